// The portion dialog: asks for any number of persons from 1 to 99. It lives
// only while the any-number portion button is handled.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"

class frmDialog : public platform::forms::Form {
    Q_OBJECT
public:
    frmDialog();

    // Shows the dialog modally over Vlastnik at (left, top) in screen twips and
    // answers the accepted entry, or "0" when it was cancelled. The dialog is
    // unloaded again before the call returns.
    static QString Zadej(platform::forms::Form *Vlastnik, double left, double top);

    void Command1_Click(int Index);
    void Form_KeyPress(int &KeyAscii);

protected:
    void onLoad() override;

private:
    platform::forms::Label *Label1;
    platform::forms::TextBox *Text1;
    platform::forms::ControlArray<platform::forms::CommandButton> *Command1;
};
