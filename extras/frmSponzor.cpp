/*
 * Shows the sponsor pages full screen as bitmaps from the media folder. Zobraz draws the page for
 * a type number and pushes the window on the window stack without blocking. Type 9 adds two
 * clickable areas that each open a further page in a new instance. Type 13 builds a set of option
 * buttons from IndexHesla rows, each of which opens the index for its term. Input is ignored until
 * the timer enables the form; on pages other than 13 a click on the form closes it, and on page 13
 * the back image does.
 */
#include "extras/frmSponzor.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"

#include "recipe/frmIndex.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include <cmath>

using namespace platform::forms;

namespace {

// A colour component as the colour function takes it: above 255 is 255; a
// negative one fails the statement.
std::optional<int> Slozka(const QString &skupina)
{
    const double hodnota = platform::system::roundHalfEven(platform::system::val(skupina), 0);
    if (hodnota < 0)
        return std::nullopt;
    return int(std::min(hodnota, 255.0));
}

}

std::optional<long> BarvaZNazvu(const QString &NazevSBarvou)
{
    // The name starts with three 3-character components followed by the caption. For example,
    // "255128000Víno" gives red 255, green 128, blue 0 and the caption "Víno".
    const auto r = Slozka(NazevSBarvou.mid(0, 3));
    const auto g = Slozka(NazevSBarvou.mid(3, 3));
    const auto b = Slozka(NazevSBarvou.mid(6, 3));
    // One negative component makes the whole colour absent, and the caller then leaves the
    // button's colour unchanged.
    if (!r || !g || !b)
        return std::nullopt;
    return rgb(*r, *g, *b);
}

QString PopisekZNazvu(const QString &NazevSBarvou)
{
    return NazevSBarvou.mid(9);
}

frmSponzor::frmSponzor()
    : Form(QStringLiteral("frmSponzor"))
{
    setCaption(QStringLiteral("Sponzor"));
    canvas().setBackColor(rgb(252, 223, 165));
    setKeyPreview(true);

    tmrStart = new Timer(this, QStringLiteral("tmrStart"));
    tmrStart->setEnabled(false);
    // 200 ms after Zobraz the timer enables the form; until then the form takes no clicks.
    tmrStart->setInterval(200);

    imgClick = new ControlArray<Image>(this, QStringLiteral("imgClick"));
    // Area 1 exists from the start; Zobraz loads area 2 for type 9, and NactiTlacitka reuses area
    // 1 as the back image.
    Image *oblast = imgClick->create(1);
    oblast->setVisible(false);
    oblast->setBorderStyle(1);
    oblast->setAppearance(0);

    optBtn = new ControlArray<OptionButton>(this, QStringLiteral("optBtn"));
    OptionButton *tlacitko = optBtn->create(1);
    tlacitko->setVisible(false);
    tlacitko->setFontName(QStringLiteral("Times New Roman"));
    tlacitko->setValue(true);

    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(imgClick, &ControlArrayBase::click, this, [this](int i) { imgClick_Click(i); });
    connect(imgClick, &ControlArrayBase::mouseDown, this, [this](int i) { imgClick_MouseDown(i); });
    connect(imgClick, &ControlArrayBase::mouseUp, this, [this](int i) { imgClick_MouseUp(i); });
    connect(optBtn, &ControlArrayBase::click, this, [this](int i) { optBtn_Click(i); });
    connect(tmrStart, &Control::timer, this, [this] { tmrStart_Timer(); });
}

void frmSponzor::Zobraz(int typ, const QString &)
{
    m_typ = typ;
    Nacitani = true;
    // The form stays disabled, with Nacitani set, until tmrStart_Timer runs.
    setEnabled(false);
    canvas().setAutoRedraw(true);
    // m is an 8-pixel margin converted to twips and truncated; the bitmaps are painted at (m, m).
    const double m = std::trunc(canvas().scaleX(8, ScaleMode::Pixels, ScaleMode::Twips));

    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    canvas().setScaleMode(ScaleMode::Twips);
    basVesk::NakresliOkraje(this);

    // By default a click anywhere on the form closes it. VybranyBtn -5 means that no option button
    // is chosen.
    m_zaviraKlikem = true;
    VybranyBtn = -5;
    setMouseIcon(resources::loadResPicture(QStringLiteral("Zpet"), resources::ResIcon));
    setMousePointer(PointerCustom);

    FontSpec &pismo = canvas().font();
    pismo.name = QStringLiteral("Arial");
    pismo.charset = 238;
    pismo.size = 16;
    pismo.bold = true;
    pismo.italic = true;
    pismo.underline = false;
    // The waiting message is printed a third of the way across and 500 twips above the middle
    // while the photo loads.
    canvas().setCurrentX(std::floor(canvas().scaleWidth() / 3));
    canvas().setCurrentY(std::floor(canvas().scaleHeight() / 2) - 500);
    canvas().print(QStringLiteral("Moment prosím, načítám foto ..."));

    auto &zasobnik = basVesk::ZasobnikOken();
    // The window is shown non-modally over the current top window and then pushed, so Zobraz
    // returns at once and Skryj is the way back.
    show(false, zasobnik.Horni());
    zasobnik.Add(this);
    // m_otevreno lets Skryj act only on a window that has been shown.
    m_otevreno = true;
    zOrder(0);
    refresh();

    const QString slozka = basVesk::CestaMedia + QStringLiteral("foto\\sponzor\\");
    switch (typ) {
    case 9: {
        // Type 9 maps area 1 to page 91 and area 2 to page 92; imgClick_Click opens the mapped
        // page in a new window.
        canvas().paintPicture(basVesk::NactiObrazek(slozka + QStringLiteral("9.bmp")), m, m);
        refresh();
        Image *prvni = imgClick->item(1);
        prvni->move(1000, 650, 6900, 2350);
        m_strankyOblasti[1] = 91;
        prvni->setMouseIcon(resources::loadResPicture(QStringLiteral("Ruka"), resources::ResCursor));
        prvni->setMousePointer(PointerCustom);
        prvni->setVisible(true);
        if (Image *druhy = imgClick->load(2)) {
            druhy->setVisible(true);
            druhy->move(7900, 900, 4000, 1600);
            m_strankyOblasti[2] = 92;
        }
        break;
    }
    case 13:
        // Type 13 is the button page, and clicks on its background do not close it.
        m_zaviraKlikem = false;
        setMousePointer(PointerDefault);
        NactiTlacitka();
        break;
    default:
        // Any other type shows foto\sponzor\<type>.bmp.
        canvas().paintPicture(
            basVesk::NactiObrazek(slozka + QString::number(typ) + QStringLiteral(".bmp")), m, m);
        refresh();
        break;
    }
    tmrStart->setEnabled(true);
}

void frmSponzor::NactiTlacitka()
{
    std::unique_ptr<platform::dao::Recordset> rs;
    if (basVesk::Databaze)
        rs = basVesk::Databaze->openRecordset(
            QStringLiteral("IndexHesla"), platform::dao::RecordsetType::Table);
    if (rs && rs->isOpen())
        rs->setIndex(QStringLiteral("PrimaryKey"));
    const double m = std::trunc(canvas().scaleX(8, ScaleMode::Pixels, ScaleMode::Twips));
    double vlevo = m;
    double nahore = m;
    double sirka = 1800;

    OptionButton *prvni = optBtn->item(1);
    prvni->setHeight(650);
    prvni->setWidth(1800);
    prvni->setTop(m);
    prvni->setValue(false);
    prvni->setFontSize(12);
    prvni->setMousePointer(PointerArrow);

    // A row that is missing leaves the colour of the row before it and the
    // caption the button was created with; its term is its own key all the same.
    QString s;
    auto nastav = [&](OptionButton *b, int index, int klic) {
        // A failed seek or a null nazvy field counts as not found.
        bool nalezeno = rs && rs->isOpen() && rs->seek(QStringLiteral("="), klic) && !rs->noMatch();
        const auto nazvy = nalezeno ? rs->fields(QStringLiteral("nazvy")) : platform::dao::Field();
        nalezeno = nalezeno && !nazvy.isNull();
        if (nalezeno)
            s = nazvy.toString();
        if (const auto barva = BarvaZNazvu(s))
            b->setBackColor(*barva);
        if (nalezeno)
            b->setCaption(PopisekZNazvu(s));
        // The term key is stored whatever the lookup gave, so optBtn_Click always has one.
        m_heslaTlacitek[index] = klic;
    };

    // Buttons 1 to 4 run along the top from the left margin, each starting where the one before
    // ended. Button 5 starts a bottom row at 120 twips. Widths are 2600 for button 5, 2400 for 6
    // and 7, and 1800 for 8 and 9.
    for (int k = 1; k <= 9; ++k) {
        OptionButton *b = k == 1 ? prvni : optBtn->load(k);
        if (!b)
            continue;
        if (k == 5) {
            // nahore is still m here, so the bottom row sits m twips above the bottom edge.
            nahore = canvas().scaleHeight() - nahore - b->height();
            vlevo = 120;
            sirka = 2600;
        } else if (k == 6) {
            sirka = 2400;
        } else if (k == 8) {
            sirka = 1800;
        }
        // Button k uses term key 499 + k: button 1 gets key 500 and button 9 key 508, while button
        // 10 uses 509.
        nastav(b, k, 499 + k);
        b->move(vlevo, nahore, sirka);
        vlevo += b->width();
    }
    if (OptionButton *b = optBtn->load(10)) {
        nastav(b, 10, 509);
        b->move(10800, 1100, 1000, 400);
    }
    if (rs)
        rs->close();

    // Area 1 becomes the back image near the bottom-right corner; on this page a click on it
    // closes the window.
    Image *zpet = imgClick->item(1);
    zpet->setPicture(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
    zpet->move(11300, 8300);
    zpet->setBorderStyle(0);
    zpet->setAppearance(1);
    zpet->setVisible(true);

    canvas().paintPicture(
        basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\sponzor\\13.bmp")), m, m);

    // The buttons are shown only after all of them are placed.
    for (int i : optBtn->indexes())
        optBtn->item(i)->setVisible(true);
    // Cleared again at the end so the page opens with no button chosen, matching VybranyBtn -5.
    prvni->setValue(false);
    VybranyBtn = -5;
}

void frmSponzor::tmrStart_Timer()
{
    tmrStart->setEnabled(false);
    tmrStart->setInterval(0);
    // Enabling the form and clearing Nacitani end the guard that Zobraz set.
    setEnabled(true);
    setFocus();
    Nacitani = false;
}

void frmSponzor::Skryj()
{
    // Acts once per window, and only after Zobraz has shown it.
    if (!m_otevreno || m_zavreno)
        return;
    m_zavreno = true;
    tmrStart->setEnabled(false);
    auto &zasobnik = basVesk::ZasobnikOken();
    zasobnik.Remove(this);
    hide();
    unload();
    // The new top of the stack is brought forward and focused.
    if (Form *horni = zasobnik.Horni()) {
        horni->zOrder(0);
        horni->setFocus();
    }
}

void frmSponzor::Form_Click()
{
    if (m_zaviraKlikem) {
        Skryj();
        return;
    }
    // On the button page a click on the background clears the chosen button.
    if (VybranyBtn > 0)
        if (OptionButton *b = optBtn->item(VybranyBtn))
            b->setValue(false);
    VybranyBtn = -5;
}

void frmSponzor::Form_KeyDown(int &KeyCode, int Shift)
{
    if (KeyCode != 'X' && KeyCode != KeyF4)
        return;
    // Alt+X and Alt+F4 end the program; X or F4 with any other modifiers is swallowed.
    if (Shift == ShiftMaskAlt)
        basVesk::UkonciProgram();
    else
        KeyCode = 0;
}

void frmSponzor::Form_KeyPress(int &KeyAscii)
{
    // When basVesk::AktivujHorniOkno returns true for this form's name, the key is consumed and
    // nothing else happens.
    if (basVesk::AktivujHorniOkno(name())) {
        KeyAscii = 0;
        return;
    }
    // Esc closes the page.
    if (KeyAscii == 27) {
        KeyAscii = 0;
        Skryj();
    }
}

void frmSponzor::imgClick_Click(int Index)
{
    // On the button page the only area is the back image, so a click on it closes the page.
    if (!m_zaviraKlikem) {
        Skryj();
        return;
    }
    if (!imgClick->item(Index))
        return;
    const auto typ = platform::system::toInt16(StrankaOblasti(Index));
    if (!typ)
        return;
    // The page opens in a new instance stacked over this one.
    newInstance<frmSponzor>()->Zobraz(*typ, QString());
}

void frmSponzor::imgClick_MouseDown(int Index)
{
    if (Image *oblast = imgClick->item(Index)) {
        // Pressing an area sets border style 1 and appearance 1; releasing it sets the appearance
        // back to 0.
        oblast->setBorderStyle(1);
        oblast->setAppearance(1);
    }
}

void frmSponzor::imgClick_MouseUp(int Index)
{
    if (Image *oblast = imgClick->item(Index))
        oblast->setAppearance(0);
}

int frmSponzor::StrankaOblasti(int Index) const
{
    // An area with no page gives 0.
    const auto it = m_strankyOblasti.find(Index);
    return it == m_strankyOblasti.end() ? 0 : it->second;
}

int frmSponzor::HesloTlacitka(int Index) const
{
    // A button with no stored term gives 0.
    const auto it = m_heslaTlacitek.find(Index);
    return it == m_heslaTlacitek.end() ? 0 : it->second;
}

void frmSponzor::optBtn_Click(int Index)
{
    // Clicks during loading beep and are ignored.
    if (Nacitani) {
        platform::system::beep();
        return;
    }
    OptionButton *b = optBtn->item(Index);
    // Only a button that is now selected acts.
    if (!b || !b->value())
        return;
    // The previous button is cleared first, so only one button shows as chosen.
    if (VybranyBtn > 0)
        if (OptionButton *predtim = optBtn->item(VybranyBtn))
            predtim->setValue(false);
    // VybranyBtn is updated only after frmIndex::Zobraz returns.
    frmIndex::Zobraz(b, HesloTlacitka(Index));
    VybranyBtn = Index;
}
