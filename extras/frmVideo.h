// The video player: one numbered video of the disc in a small borderless
// window over the current screen, with its own buttons (sound, play, end,
// pause, to the start, to the end). Modal; while a video plays with its sound
// on the main screen's music is silenced, and it comes back on closing.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/picturebutton.h"
#include "platform/forms/timer.h"

#include <cstdint>

namespace platform::mci {
class MultimediaControl;
}

class frmVideo : public platform::forms::Form {
    Q_OBJECT
public:
    frmVideo();

    // Opens video number odkaz ("VIDEO\<odkaz>.AVI" under the media root) and
    // returns when the player has been closed.
    void Zobraz(int odkaz);
    // Stops and closes the video, gives the music back when background sound
    // is on, leaves the window stack and unloads the player.
    void Skryj();

    void tmrStart_Timer();
    void ImgTlacitko_Click(int Index);
    void MMControlVideo_Done(int NotifyCode);
    void Form_KeyDown(int &KeyCode, int Shift);
    // X and Y in the form's pixels.
    void Form_MouseMove(int Button, int Shift, double X, double Y);

protected:
    void onLoad() override;
    void onDeactivate() override;

private:
    platform::forms::PictureBox *Picture1;
    platform::forms::Label *Label1;
    platform::mci::MultimediaControl *MMControlVideo;
    platform::forms::ControlArray<platform::forms::PictureButton> *ImgTlacitko; // frames, imgBtn on them
    platform::forms::ControlArray<platform::forms::Image> *imgBtn;
    platform::forms::Timer *tmrStart;

    // The drag, with the pointer's place in twips relative to the control under it.
    void Tahni(int Button, double Xtwips, double Ytwips);
    void Stav(const QString &text, bool ohlasit);
    void Ramecek(int i, bool stisknuty);
    void UkazZvuk();

    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
    bool Zavreno = false;
};
