// The quick-recipe panel: a small window laid over the list screen's side
// panel while a quick-recipe list is open, with the selected quick recipe's
// text in Picture1. It never keeps the focus, so the keys stay with the list.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"

class frmRychlyRecept : public platform::forms::Form {
    Q_OBJECT
public:
    frmRychlyRecept();

    // Shows the panel modeless, owned by the list screen.
    void Zobraz();

    void Form_Click();
    void Form_GotFocus();
    void Picture1_Click();
    void Picture1_GotFocus();

    platform::forms::PictureBox *Picture1;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void VratFokus();
};
