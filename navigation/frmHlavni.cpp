#include "navigation/frmHlavni.h"

#include "platform/forms/keys.h"
#include "platform/mci/control.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

using namespace platform::forms;
using basVesk::CestaMedia;
using basVesk::Nastaveni;

frmHlavni::frmHlavni() : Form(QStringLiteral("frmHlavni"))
{
    imgClick = new ControlArray<Image>(this, QStringLiteral("imgClick"));
    imgClick->create(0);
    imgLstPohyb = new ControlArray<ImageList>(this, QStringLiteral("imgLstPohyb"));
    for (int i = 0; i <= 18; ++i)
        imgLstPohyb->create(i);
    TmrPohyby = new Timer(this, QStringLiteral("TmrPohyby"));
    TmrPohyby->setInterval(100);
    TmrPohyby->setEnabled(false);
    TmrPohyby->setTag(QStringLiteral("0"));

    setCaption(QStringLiteral("Morivale Vesky"));
    canvas().setBackColor(0x000000);
    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    setKeyPreview(true);

    MMControl1 = new platform::mci::MultimediaControl(this);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));

    connect(this, &Control::keyDown, this, [this](int &k, int shift) { Form_KeyDown(k, shift); });
    connect(this, &Control::gotFocus, this, [this] { Form_GotFocus(); });
    connect(MMControl1, &platform::mci::MultimediaControl::done, this, [this](int code) { MMControl1_Done(code); });
}

void frmHlavni::Zobraz()
{
    basVesk::ZasobnikOken().Add(this);
    show();
    if (Nastaveni[2]) {
        MMControl1->setFileName(CestaMedia + (Nastaveni[5] ? QStringLiteral("zvuky\\Vina.WAV") : QStringLiteral("HUDBA.WAV")));
        MMControl1->setNotify(false);
        MMControl1->setCommand(QStringLiteral("open"));
        MMControl1->setNotify(true);
        MMControl1->setCommand(QStringLiteral("play"));
    }
}

void frmHlavni::Form_KeyDown(int &KeyCode, int Shift)
{
    if (basVesk::AktivujHorniOkno(name())) {
        KeyCode = 0;
        return;
    }
    const bool alt = (Shift & ShiftMaskAlt) != 0;
    if (KeyCode == KeyEscape || (alt && (KeyCode == 'X' || KeyCode == KeyF4))) {
        KeyCode = 0;
        basVesk::UkonciProgram();
    }
}

void frmHlavni::Form_GotFocus()
{
    basVesk::Zasobnik &zasobnik = basVesk::ZasobnikOken();
    if (zasobnik.Count() > 1) {
        if (Form *horni = zasobnik.Horni()) {
            horni->zOrder(0);
            horni->setFocus();
        }
    }
}

void frmHlavni::MMControl1_Done(int NotifyCode)
{
    if (NotifyCode != 1)
        return;
    MMControl1->setFrom(MMControl1->start());
    MMControl1->setCommand(QStringLiteral("play"));
}

void frmHlavni::SkryjMenu() {}
void frmHlavni::imgClick_MouseMove(int, int, int, double, double) {}
void frmHlavni::imgClick_Click(int) {}
void frmHlavni::imgClick_MouseDown(int, int, int, double, double) {}
void frmHlavni::Form_MouseMove(int, int, double, double) {}
void frmHlavni::Form_Click() {}
void frmHlavni::TmrPohyby_Timer() {}
void frmHlavni::NaplnPozice() {}
