// The main screen, for now the least the start and the end rely on: its
// background picture, item 1 of the window stack, the background music with
// its loop, and Esc, Alt+X and Alt+F4 ending the program. Its hot spots and
// menus come with the navigation screens.
#pragma once

#include "platform/forms/form.h"

namespace platform::mci {
class MultimediaControl;
}

class frmHlavni : public platform::forms::Form {
    Q_OBJECT
public:
    frmHlavni();

    // Item 1 of the window stack, shown modeless without an owner; starts the
    // background sound when it is switched on.
    void Zobraz();

    platform::mci::MultimediaControl *MMControl1;

private:
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_GotFocus();
    void MMControl1_Done(int NotifyCode);
};
