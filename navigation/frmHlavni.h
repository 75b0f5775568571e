// The main screen: one background picture with 19 invisible hot spots over
// the pictured objects. Resting the pointer on a hot spot animates its object
// in place; a click opens that hot spot's menu beside it (0 ends the program,
// 7 opens the sound settings). The keys move the pointer onto a hot spot and
// Enter clicks it. The screen also owns the program's background music.
//
// Laid out once by PripravHlavni, shown by Zobraz as item 1 of the window
// stack, loaded until the program ends. Positions are in the user scale
// 10000 x 10000 over the whole window.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/timer.h"

#include <array>
#include <cstdint>

namespace platform::mci {
class MultimediaControl;
}

class frmHlavni : public platform::forms::Form {
    Q_OBJECT
public:
    static constexpr int16_t Zadny = -5; // AktPohyb / Vybrany: no hot spot

    frmHlavni();

    // Item 1 of the window stack, shown modeless without an owner; loads the
    // menu window. When the background sound is on, the music starts from the
    // event loop once the screen's first frame is drawn, unless the screen
    // was closed or the program ended before.
    void Zobraz();
    // Closes the open hot-spot menu and gives the hot spots back; the last
    // painted frame stays.
    void SkryjMenu();

    // Handlers, public because the keyboard path and tests run them.
    void imgClick_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgClick_Click(int Index);
    void imgClick_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_Click();
    void Form_GotFocus();
    void Form_KeyDown(int &KeyCode, int Shift);
    void TmrPohyby_Timer();
    void MMControl1_Done(int NotifyCode);

    void NaplnPozice();
    // Opens the chosen background sound and plays it with its end notified.
    void ZacniHudbu();

    // Controls. imgClick 1-18 and the tooltips come from PripravHlavni.
    platform::forms::ControlArray<platform::forms::Image> *imgClick;
    platform::forms::ControlArray<platform::forms::ImageList> *imgLstPohyb; // frames of hot spot i
    platform::forms::Timer *TmrPohyby; // hover animation, 100 ms
    platform::mci::MultimediaControl *MMControl1; // background music, never shown

    int16_t Animovany() const { return AktPohyb; } // hot spot whose animation runs
    int16_t VybranyBod() const { return Vybrany; } // hot spot the pointer last rested on (keyboard choice)
    bool MaOtevreneMenu() const { return MenuZobrazeno; } // the hot-spot menu is open
    int SnimekPohybu() const { return Snimek; } // the animation's last painted frame; 0 none

private:
    int16_t AktPohyb = Zadny;
    int16_t Vybrany = Zadny;
    bool MenuZobrazeno = false;
    int Snimek = 0;
    std::array<std::array<int16_t, 2>, 21> Pozice {}; // where frames of hot spot i are painted (x, y)
};
