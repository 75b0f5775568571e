// The loading screen: the loading picture with its growing bar and status
// word, the title, the display and font checks, the intro video (a key or a
// click skips it) while the pre-built screens are laid out, the sound
// settings, and at the end of the program the closing video.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/shape.h"

#include <QSize>

namespace platform::dao {
class DataControl;
}
namespace platform::mci {
class MultimediaControl;
}
class QEventLoop;

class frmSplash : public platform::forms::Form {
    Q_OBJECT
public:
    frmSplash();

    // The loading screen's caption; it titles the program's window from the moment
    // the window first appears, which is when this screen is built.
    static QString Nadpis();

    // The start sequence. Returns when the screens are laid out (the program's
    // windows leave the recipe and list screens for after the main screen's
    // first frame), the settings read and the intro video over; false when the
    // user chose to end the program at the display or font question.
    bool Zobraz();
    // Plays the closing video on this (fresh) loading screen; returns when it
    // ended, was skipped or failed.
    void KonecVideo();

    // The stored display setting ("800,600"), or the current display size in
    // pixels in the same form when none is stored.
    QString NactiRozliseni();
    // The display and font checks; false when the user chose to end.
    bool ZkontrolujObrazovku();
    // The sound settings from the table Nastav, row i to element i.
    void NactiNastaveni();

    // The picture the screens being laid out take their backgrounds from.
    platform::forms::Image *imgPomPic;

protected:
    void onUnload(int &cancel) override;

private:
    platform::forms::Image *Image1;
    platform::forms::Shape *Shape1;
    platform::forms::Label *Label1;
    platform::forms::PictureBox *Picture1;
    platform::mci::MultimediaControl *MMControl1;

    void Form_KeyPress(int &KeyAscii);
    void Form_Click();
    void Image1_Click();
    void Label1_Click();
    void Picture1_Click();
    void MMControl1_Done(int NotifyCode);

    // Zobraz's steps: the loading screen centred and shown; the screens
    // loaded; the picture store opened onto its first picture; the screens
    // laid out, a picture each; the bar full, the intro waited for, its
    // player and the pictures let go.
    void UkazNacitani();
    void NactiObrazovky();
    void OtevriObrazky();
    void PripravObrazovky();
    void UkonciNacitani();

    void Pruh(int sirka);
    void Slovo(const QString &slovo);
    void Titulek();
    void UvodniVideo();
    // Opens a video of the disc into Picture1 without playing it.
    void OtevriVideo(const QString &soubor);
    void NavazObrazek();
    void Vycentruj(platform::forms::Control *c);
    void Cekej();
    // The video ended, was skipped or failed: the wait ends now.
    void Skonceno();

    platform::dao::DataControl *Data1; // the picture store the screens take their backgrounds from
    QEventLoop *m_spanek = nullptr;
    bool VideoSkonceno = false;
    bool ZaverecneVideo = false;
};

namespace basVesk {

// Whether the start asks to switch the display: S the stored setting, the
// screen's width and height in twips. A screen of exactly 12000 x 9000 twips
// never asks; one whose both sides differ always does; one with a single
// matching side asks only when S is not "800,600".
bool PtatSeNaRozliseni(const QString &S, double SirkaTwips, double VyskaTwips);

}
