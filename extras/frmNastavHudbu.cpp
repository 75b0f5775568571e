/*
 * Builds and runs the sound settings dialog. Zobraz lays out the check boxes from the stored
 * setting rows and shows the dialog modally. chkNastav_Click keeps the boxes consistent while the
 * user edits them, and cmdOkEnd_Click stores them and drives the main screen's multimedia control.
 * Nacitani silences the click handler while Zobraz sets values, and FokusNaPrvni sends the first
 * focus to box 1 once. Whether the background sound excludes the other sounds depends on the
 * JeNovejsiWindows query that the constructor installs.
 */
#include "extras/frmNastavHudbu.h"

#include "navigation/frmHlavni.h"
#include "platform/forms/color.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/numbers.h"
#include "startup/ChovaniDialogu.h"
#include "startup/basNastaveni.h"
#include "startup/basVesk.h"
#include "startup/basWinVer.h"

#include <QWidget>
#include <utility>

using namespace platform::forms;
using platform::mci::MultimediaControl;

namespace {

// The player's modeValue is compared with kNeotevreno; a match makes Nastav reopen the file even
// when the choice did not change.
constexpr int kNeotevreno = 524;
// Rows beyond the fourth are not shown: the fifth setting is the options' choice.
constexpr int kRadku = 4;

MultimediaControl *hudba()
{
    // The result is null when the main form has no default instance, and every use of the player
    // below is skipped then.
    return hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>()->MMControl1 : nullptr;
}

QString popisek(const QString &nazev, int hodnota)
{
    // Only 1 reads as on; any other value reads as off.
    return nazev + (hodnota == 1 ? QStringLiteral(" - Zapnuto") : QStringLiteral(" - Vypnuto"));
}

void ukazChybu(MultimediaControl *h)
{
    // A blank message is not shown even when an error code is set.
    if (h->error() != 0 && !h->errorMessage().trimmed().isEmpty())
        basVesk::ZobrazZpravu(h->errorMessage(), 16, false);
}

}

frmNastavHudbu::frmNastavHudbu()
    : Form(QStringLiteral("frmNastavHudbu"))
{
    setCaption(QStringLiteral("Nastavení hudby"));
    canvas().setBackColor(rgb(252, 223, 165));
    move(0, 0, 4095, 3270);
    setKeyPreview(true);

    chkNastav = new ControlArray<CheckBox>(this, QStringLiteral("chkNastav"));
    // Only box 1 is created here; Zobraz loads boxes 2 to 4 as the stored rows require.
    CheckBox *chk = chkNastav->create(1);
    chk->move(240, 240, 3615, 375);
    chk->setBackColor(rgb(255, 192, 128));

    opthudba = new ControlArray<OptionButton>(this, QStringLiteral("opthudba"));
    const QString volby[2] = { QStringLiteral("Zvuky vín"), QStringLiteral("Hudba") };
    const double volbyTop[2] = { 1140, 1365 };
    for (int i = 0; i < 2; ++i) {
        OptionButton *o = opthudba->create(i);
        o->move(720, volbyTop[i], 2655, 255);
        o->setCaption(volby[i]);
        o->setBackColor(rgb(252, 223, 165));
    }

    cmdOkEnd = new ControlArray<CommandButton>(this, QStringLiteral("cmdOkEnd"));
    const QString tlacitka[2] = { QStringLiteral("&Nastav"), QStringLiteral("&Storno") };
    const double tlacitkaLeft[2] = { 480, 2520 };
    for (int i = 0; i < 2; ++i) {
        CommandButton *b = cmdOkEnd->create(i);
        b->move(tlacitkaLeft[i], 2655, 1095, 375);
        b->setCaption(tlacitka[i]);
        b->setBackColor(rgb(208, 143, 80));
    }

    // By default the version check comes from basWinVer.
    ZjistujVerziPres([] { return basWinVer::JeNovejsiWindows(); });

    connect(chkNastav, &ControlArrayBase::click, this, [this](int i) { chkNastav_Click(i); });
    connect(cmdOkEnd, &ControlArrayBase::click, this, [this](int i) { cmdOkEnd_Click(i); });
    // Enter presses "Nastav" (the focused "Storno" itself), Esc "Storno".
    (new ChovaniDialogu(
         *this, [this] { cmdOkEnd_Click(0); }, [this] { cmdOkEnd_Click(1); }))
        ->tlacitko(cmdOkEnd->item(1), [this] { cmdOkEnd_Click(1); });
    connect(this, &Control::gotFocus, this, [this] { Form_GotFocus(); });
}

void frmNastavHudbu::ZjistujVerziPres(std::function<std::optional<bool>()> dotaz)
{
    JeNovejsiWindows = std::move(dotaz);
}

void frmNastavHudbu::Zobraz()
{
    using namespace basVesk;
    CheckBox *prvni = chkNastav->item(1);
    const int L = int(prvni->left());
    // Boxes are spaced 1.2 box heights apart; with the design height of 375 twips the step is 450.
    const int krok = platform::system::roundToWhole(prvni->height() * 1.2);
    int T = int(prvni->top());
    // Nacitani keeps chkNastav_Click from reacting to the setValue calls below.
    Nacitani = true;

    // If the settings cannot be read, the list is empty and no box gets filled in.
    const QList<RadekNastaveni> radky = CtiNastaveni().value_or(QList<RadekNastaveni>());
    for (int k = 1; k <= kRadku && k <= radky.size(); ++k) {
        // A box that fails to load ends the layout, leaving the later rows out.
        CheckBox *chk = k > 1 ? chkNastav->load(k) : prvni;
        if (!chk)
            break;
        chk->setVisible(true);
        chk->move(L, T);
        const QString &nazev = radky[k - 1].Nazev;
        // The tooltip keeps the setting's plain name, which the click handler uses to rebuild the
        // caption.
        chk->setToolTipText(nazev);
        chk->setValue(radky[k - 1].Hodnota == true ? 1 : 0);
        chk->setCaption(popisek(nazev, chk->value()));
        T += krok;
        // The options go under box 2: option 0 one step below box 2, option 1 half a step lower,
        // then 0.6 of a step before box 3. With a step of 450 these gaps are 450, 225 and 270
        // twips.
        if (k == 2) {
            opthudba->item(0)->move(opthudba->item(0)->left(), T);
            T += krok / 2;
            opthudba->item(1)->move(opthudba->item(1)->left(), T);
            T += platform::system::roundToWhole(0.6 * krok);
            // Option 0 is chosen when Nastaveni[5] is set and option 1 otherwise; both are enabled
            // only while Nastaveni[2] is on.
            opthudba->item(Nastaveni[5] ? 0 : 1)->setValue(true);
            for (int i = 0; i < 2; ++i)
                opthudba->item(i)->setEnabled(Nastaveni[2]);
        }
    }

    // The tab order follows the screen: boxes 1 and 2, the two options, boxes 3 and 4, then Nastav
    // and Storno.
    QList<Control *> poradi;
    for (int k : { 1, 2 })
        if (chkNastav->exists(k))
            poradi << chkNastav->item(k);
    poradi << opthudba->item(0) << opthudba->item(1);
    for (int k : { 3, 4 })
        if (chkNastav->exists(k))
            poradi << chkNastav->item(k);
    poradi << cmdOkEnd->item(0) << cmdOkEnd->item(1);
    for (int i = 0; i < poradi.size(); ++i)
        poradi[i]->setTabIndex(i);

    Nacitani = false;

    // The buttons sit half a margin below the last row: Nastav at twice the margin, and Storno
    // with its right edge at the box width.
    T += L / 2;
    CommandButton *nastav = cmdOkEnd->item(0);
    CommandButton *storno = cmdOkEnd->item(1);
    nastav->move(2 * L, T);
    storno->move(prvni->width() - storno->width(), T);

    // The form is one box wide plus a margin on each side and is centred on the screen.
    const int vyska = platform::system::roundToWhole(T + L + nastav->height());
    const int sirka = int(prvni->width()) + 2 * L;
    move((SirkaObrazovky - sirka) / 2, (VyskaObrazovky - vyska) / 2, sirka, vyska);
    canvas().setAutoRedraw(true);
    int32_t x = 0, y = 0, w = 0, h = vyska;
    uint8_t tloustka = 0;
    NakresliRamecek(this, x, y, w, h, tloustka);

    Screen::setMousePointer(PointerArrow);
    // FokusNaPrvni is set just before showing, so the first GotFocus moves the focus to box 1.
    FokusNaPrvni = true;
    show(true, ZasobnikOken().Item(ZasobnikOken().Count()));
}

// The dialog opens with the focus on its first box, as the keyboard order
// begins there, so Space and Tab act on a control the user can see.
void frmNastavHudbu::Form_GotFocus()
{
    if (!FokusNaPrvni)
        return;
    FokusNaPrvni = false;
    if (chkNastav->exists(1))
        chkNastav->item(1)->setFocus();
}

void frmNastavHudbu::chkNastav_Click(int Index)
{
    if (Nacitani)
        return;
    CheckBox *chk = chkNastav->item(Index);
    if (!chk)
        return;
    // The caption is rebuilt from the name kept in the tooltip.
    chk->setCaption(popisek(chk->toolTipText(), chk->value()));

    const auto hodnota = [this](int k) { return chkNastav->exists(k) ? chkNastav->item(k)->value() : 0; };
    const auto odskrtni = [this](int k) {
        if (chkNastav->exists(k))
            chkNastav->item(k)->setValue(0); // runs this handler for box k too
    };
    // Unless the system is known to be newer, box 2 excludes boxes 1 and 3, and an unknown answer
    // counts as not newer. For example, ticking box 2 while box 1 is ticked clears box 1. The
    // nested call with value 0 only updates that box's caption, and for box 2 also disables the
    // options.
    if (JeNovejsiWindows() != std::optional<bool>(true)) {
        if (Index == 2 && hodnota(2) == 1) {
            odskrtni(1);
            odskrtni(3);
        } else if (Index == 1 && hodnota(2) == 1 && hodnota(1) == 1) {
            odskrtni(2);
        } else if (Index == 3 && hodnota(2) == 1 && hodnota(3) == 1) {
            odskrtni(2);
        }
    }
    // The sound choice can be used only while box 2 is ticked.
    if (Index == 2) {
        for (int i = 0; i < 2; ++i)
            opthudba->item(i)->setEnabled(chk->value() != 0);
    }
}

void frmNastavHudbu::cmdOkEnd_Click(int Index)
{
    using namespace basVesk;
    if (Index != 0) {
        Zavri();
        return;
    }

    // All the boxes in one transaction, or none: a failed write keeps the dialog open with
    // the boxes as chosen and the run's settings as they were, and says why.
    QList<bool> hodnoty;
    // The loop stops at the first missing box, so hodnoty holds the values of boxes 1 up to that
    // gap.
    for (int k = 1; k <= kRadku && chkNastav->exists(k); ++k)
        hodnoty << (chkNastav->item(k)->value() == 1);
    QString duvod;
    if (!UlozNastaveni(hodnoty, &duvod)) {
        ZobrazZpravu(QStringLiteral("Nastavení se nepodařilo uložit.")
                + (duvod.isEmpty() ? QString() : QStringLiteral("\n") + duvod),
            48, false);
        return;
    }
    // Nastaveni changes only after the store has succeeded; setting k takes box k's value.
    for (int k = 1; k <= hodnoty.size(); ++k)
        ZmenNastaveni(std::size_t(k), hodnoty[k - 1]);

    MultimediaControl *h = hudba();
    // Nastaveni[2] now holds the new background-sound value.
    if (Nastaveni[2]) {
        const bool vina = opthudba->item(0)->value();
        // The player is reloaded when the choice changed, when there is no player, or when its
        // mode equals kNeotevreno; otherwise the open file is just played again.
        if (Nastaveni[5] != vina || !h || h->modeValue() == kNeotevreno) {
            ZmenNastaveni(5, vina);
            if (h) {
                Screen::setMousePointer(PointerHourglass);
                // Notify is off for each of the stop, close and open commands; only Play below
                // runs with it on.
                h->setNotify(false);
                h->setCommand(QStringLiteral("stop"));
                h->setNotify(false);
                h->setCommand(QStringLiteral("close"));
                h->setNotify(false);
                Screen::setMousePointer(PointerDefault);
                // With Nastaveni[5] on, the file is zvuky\vina.wav under CestaMedia, and otherwise
                // hudba.wav.
                h->setFileName(CestaMedia
                    + (Nastaveni[5] ? QStringLiteral("zvuky\\vina.wav") : QStringLiteral("hudba.wav")));
                Screen::setMousePointer(PointerHourglass);
                h->setNotify(false);
                h->setCommand(QStringLiteral("open"));
                ukazChybu(h);
                Screen::setMousePointer(PointerDefault);
            }
        }
        // Play is sent only if opening left no error.
        if (h && h->error() == 0) {
            h->setNotify(true);
            h->setCommand(QStringLiteral("Play"));
            ukazChybu(h);
        }
    } else if (h) {
        h->setNotify(false);
        h->setCommand(QStringLiteral("Stop"));
    }
    Zavri();
}

void frmNastavHudbu::Zavri()
{
    Screen::setMousePointer(PointerDefault);
    unload();
}
