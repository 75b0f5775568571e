#include "navigation/frmSeznam.h"

using namespace platform::forms;

frmSeznam::frmSeznam() : Form(QStringLiteral("frmSeznam"))
{
    setCaption(QStringLiteral("Seznam receptů"));
    picFoto = new PictureBox(this, QStringLiteral("picFoto"));
    lblVino = new Label(picFoto, QStringLiteral("lblVino"));
    Timer2 = new Timer(this, QStringLiteral("Timer2"));
    imgBtn = new ControlArray<Image>(this, QStringLiteral("imgBtn"));
    ImgTlacitko = new ControlArray<Image>(this, QStringLiteral("ImgTlacitko"));
    imgJablko = new Image(this, QStringLiteral("imgJablko"));
    lblSeznam = new ControlArray<Label>(this, QStringLiteral("lblSeznam"));
    imgBtnHlavni = new ControlArray<Image>(this, QStringLiteral("imgBtnHlavni"));
    imgSipky = new ControlArray<Image>(this, QStringLiteral("imgSipky"));
    lblPozice = new Label(this, QStringLiteral("lblPozice"));
}

frmSeznam::~frmSeznam() = default;

bool frmSeznam::JeNapoveda() const { return caption() == QLatin1String("Help"); }

void frmSeznam::Zobraz(QString &seznam, QString &Kde) { Q_UNUSED(seznam) Kde = Kde.toLower(); }
void frmSeznam::Zobraz(const QString &seznam, const QString &Kde)
{
    QString s = seznam, k = Kde;
    Zobraz(s, k);
}
void frmSeznam::Form_KeyDown(int &, int) {}
void frmSeznam::Form_KeyPress(int &) {}
void frmSeznam::Form_KeyUp(int &, int) {}
void frmSeznam::Form_MouseMove(int, int, double, double) {}
void frmSeznam::lblSeznam_Click(int) {}
void frmSeznam::lblSeznam_MouseMove(int, int, int, double, double) {}
void frmSeznam::picFoto_MouseMove(int, int, double, double) {}
void frmSeznam::imgSipky_MouseDown(int, int, int, double, double) {}
void frmSeznam::imgSipky_MouseUp(int, int, int, double, double) {}
void frmSeznam::imgSipky_Click(int) {}
void frmSeznam::Timer2_Timer() {}
void frmSeznam::Posun(int) {}
void frmSeznam::Zpet() {}
void frmSeznam::NastavFokus() {}
void frmSeznam::ZobrazRadky() {}
void frmSeznam::VyberRadek(int) {}
Label *frmSeznam::Radka(int Index) const { return lblSeznam->item(Index); }
