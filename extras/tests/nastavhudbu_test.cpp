/*
 * Tests the sound-settings dialog frmNastavHudbu: its layout, captions and tooltips built from the
 * Nastav rows, what "Nastav", "Storno", Esc and Enter store and ask of the music player, the
 * exclusions on Windows 95, tab order, focus, dragging and a save that fails. Each test sets up a
 * zvuk::Prostredi and registers with a zvuk::Uzivatel steps that run once the dialog is visible.
 * Those steps read controls into locals and close the dialog. Zobraz is called last, then
 * u.dobehl() and the collected values are checked. Settings are compared both as the run holds
 * them, in basVesk::Nastaveni, and as stored, through p.ulozene().
 */
#include "extras/frmNastavHudbu.h"

#include "extras/tests/zvuky.h"
#include "navigation/frmHlavni.h"
#include "platform/dao/database.h"
#include "platform/mci/control.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"
#include "tests/maly_disk.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform::forms;

namespace {

class SoundSettings : public kit::CistyBeh { };

// Returns null when no default instance exists, so callers can test for the dialog without
// creating one. otevren is the wait condition used by every step.
frmNastavHudbu *dialog()
{
    return hasDefaultInstance<frmNastavHudbu>() ? defaultInstance<frmNastavHudbu>() : nullptr;
}

bool otevren()
{
    return dialog() && dialog()->isVisible();
}

void klik(Control *c)
{
    QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// The dialog's controls as the user finds them: the setting boxes, the two
// background choices and the two buttons, by their index.
QMap<int, CheckBox *> boxy(frmNastavHudbu *d = dialog())
{
    // Keyed by control index, so iteration runs from box 1 up.
    return kit::Ovladace<CheckBox>(d, QStringLiteral("chkNastav"));
}

CheckBox *box(int k, frmNastavHudbu *d = dialog())
{
    // The default d is evaluated at each call, so box(k) always refers to the dialog currently
    // shown.
    return kit::Ovladac<CheckBox>(d, QStringLiteral("chkNastav"), k);
}

OptionButton *volba(frmNastavHudbu *d, int i)
{
    // Index 0 and index 1 are the two background choices. The dialog opens with 1 selected, and
    // the comment in FewerRowsGiveFewerBoxesAndAShorterDialog names 0 "Zvuky vín".
    return kit::Ovladac<OptionButton>(d, QStringLiteral("opthudba"), i);
}

CommandButton *tlacitko(frmNastavHudbu *d, int i)
{
    // Index 0 is "Nastav" and index 1 is "Storno".
    return kit::Ovladac<CommandButton>(d, QStringLiteral("cmdOkEnd"), i);
}

QStringList popisky()
{
    QStringList p;
    for (CheckBox *b : boxy())
        p << b->caption();
    return p;
}

// Skips element 0. The tests expect the five values 1 to 5: four boxes, then the background
// choice.
QList<bool> nastaveni()
{
    return QList<bool>(basVesk::Nastaveni.begin() + 1, basVesk::Nastaveni.end());
}

}

TEST_F(SoundSettings, ShowsOneBoxPerRowAndTheBackgroundChoiceUnderTheSecond)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    struct Misto {
        const char *co;
        double left, top;
    };
    QList<Misto> mista;
    QStringList napisy, tipy;
    bool volbyPovoleny = false, hudbaVybrana = false, nahore = false;
    double sirka = 0, vyska = 0;
    int boxu = 0;
    zvuk::Uzivatel u;
    // Values are copied out inside the step because the dialog is gone once Zobraz returns.
    u.kdyz(otevren, [&] {
        frmNastavHudbu *d = dialog();
        for (int k = 1; k <= 4; ++k)
            mista << Misto { "box", box(k)->left(), box(k)->top() };
        for (int i = 0; i < 2; ++i)
            mista << Misto { "option", volba(d, i)->left(), volba(d, i)->top() };
        for (int i = 0; i < 2; ++i)
            mista << Misto { "button", tlacitko(d, i)->left(), tlacitko(d, i)->top() };
        mista << Misto { "dialog", d->left(), d->top() };
        sirka = d->width();
        vyska = d->height();
        boxu = int(boxy(d).size());
        napisy = popisky();
        for (int k : boxy(d).keys())
            tipy << box(k)->toolTipText();
        volbyPovoleny = volba(d, 0)->isEnabled() && volba(d, 1)->isEnabled();
        hudbaVybrana = volba(d, 1)->value() && !volba(d, 0)->value();
        nahore = d->owner() == p.hlavni();
        klik(tlacitko(d, 1));
    });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    // Listed in the order mista was filled: four boxes, two options, two buttons, then the dialog.
    // Box tops step by 450, except that 690 to 1635 leaves 945 for the options at 1140 and 1365
    // under box 2.
    const Misto ocekavana[] = {
        { "box 1", 240, 240 },
        { "box 2", 240, 690 },
        { "box 3", 240, 1635 },
        { "box 4", 240, 2085 },
        { "option 0", 720, 1140 },
        { "option 1", 720, 1365 },
        { "Nastav", 480, 2655 },
        { "Storno", 2520, 2655 },
        { "dialog", 3952, 2865 },
    };
    ASSERT_EQ(mista.size(), std::size(ocekavana));
    for (size_t i = 0; i < std::size(ocekavana); ++i) {
        SCOPED_TRACE(ocekavana[i].co);
        // Places come back to the nearest pixel.
        EXPECT_NEAR(mista[int(i)].left, ocekavana[i].left, 15);
        EXPECT_NEAR(mista[int(i)].top, ocekavana[i].top, 15);
    }
    EXPECT_NEAR(sirka, 4095, 15);
    EXPECT_NEAR(vyska, 3270, 15);
    EXPECT_EQ(boxu, 4) << "the fifth row is the options' choice, not a box";
    // Each caption is the row's name plus " - Zapnuto" or " - Vypnuto". Box 1 shows off because
    // its stored value is false.
    EXPECT_EQ(napisy,
        (QStringList { "Zvuky na hlavní obrazovce - Vypnuto", "Hudba na pozadí - Zapnuto",
            "Zvuky receptů - Zapnuto", "Zvuk videí - Zapnuto" }));
    EXPECT_EQ(tipy,
        (QStringList { "Zvuky na hlavní obrazovce", "Hudba na pozadí", "Zvuky receptů", "Zvuk videí" }));
    EXPECT_TRUE(volbyPovoleny);
    EXPECT_TRUE(hudbaVybrana);
    // The dialog's owner is the main screen from the environment.
    EXPECT_TRUE(nahore);
    EXPECT_FALSE(hasDefaultInstance<frmNastavHudbu>());
}

TEST_F(SoundSettings, FewerRowsGiveFewerBoxesAndAShorterDialog)
{
    struct Row {
        const char *name;
        size_t radku;
        int boxu;
        double vyska;
        double volba0; // top of "Zvuky vín"
    };
    // Height is 975 plus 450 per further box, plus 945 once box 2 carries the options: 975, 1425,
    // 1425+945=2370, 2820, and 3270 for four boxes in the first test. With no rows, one empty
    // design box remains.
    const Row rows[] = {
        { "no rows", 0, 1, 975, 1140 }, // the design box stays, with nothing in it
        { "one row", 1, 1, 1425, 1140 },
        { "two rows", 2, 2, 2370, 1140 },
        { "three rows", 3, 3, 2820, 1140 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The environment gets only the first radku rows of zvuk::kNastav.
        zvuk::Prostredi p({ zvuk::kNastav.begin(), zvuk::kNastav.begin() + r.radku });
        ASSERT_TRUE(p.ok());
        int boxu = 0;
        double vyska = 0, volba0 = 0;
        zvuk::Uzivatel u;
        u.kdyz(otevren, [&] {
            boxu = int(boxy().size());
            vyska = dialog()->height();
            volba0 = volba(dialog(), 0)->top();
            QTest::keyClick(dialog()->widget(), Qt::Key_Escape);
        });
        defaultInstance<frmNastavHudbu>()->Zobraz();
        ASSERT_TRUE(u.dobehl());
        EXPECT_EQ(boxu, r.boxu);
        EXPECT_NEAR(vyska, r.vyska, 15);
        EXPECT_NEAR(volba0, r.volba0, 15);
    }
}

TEST_F(SoundSettings, NastavStoresTheBoxesAndStartsSwitchesOrStopsTheBackground)
{
    struct Row {
        const char *name;
        bool hudbaOtevrena; // the main screen's music is open and playing
        std::function<void(frmNastavHudbu *)> zmen; // what the user changes before "Nastav"
        QList<bool> nastaveni; // elements 1 to 5 afterwards
        QList<bool> ulozene; // the five rows afterwards
        int zapsano; // rows written
        QStringList prikazy; // what the music player was asked
        bool hraje;
    };
    // Stored defaults: boxes off, on, on, on, and false as the fifth value, which means music is
    // the background choice.
    const QList<bool> puvodni = { false, true, true, true, false };
    // Choosing wine keeps boxes and stored rows as they were but sets run value 5 to true and
    // swaps the file. Turning the background off only pauses, writes one row, and puts value 5
    // back to false although option 0 was clicked. Toggling boxes 1 and 4 writes two rows while
    // the music keeps playing.
    const Row rows[] = {
        { "nothing changed, the music goes on", true, [](frmNastavHudbu *) {}, puvodni, puvodni, 0,
            { "play" }, true },
        { "music never opened is opened and played", false, [](frmNastavHudbu *) {}, puvodni, puvodni, 0,
            { "open Hudba.wav", "play" }, true },
        { "wine sounds instead of the music", true, [](frmNastavHudbu *d) { klik(volba(d, 0)); },
            { false, true, true, true, true }, puvodni, 0, { "pause", "close", "open Vina.WAV", "play" },
            true },
        { "background off stops it and keeps the old choice", true,
            [](frmNastavHudbu *d) {
                klik(volba(d, 0));
                klik(box(2, d));
            },
            { false, false, true, true, false }, { false, false, true, true, false }, 1, { "pause" }, false },
        { "two boxes changed, two rows written", true,
            [](frmNastavHudbu *d) {
                klik(box(1, d));
                klik(box(4, d));
            },
            { true, true, true, false, false }, { true, true, true, false, false }, 2, { "play" }, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        // Without pustHudbu, "Nastav" first has to open Hudba.wav.
        if (r.hudbaOtevrena)
            p.pustHudbu();
        // The player's calls and the rows written are counted before the dialog, so only what the
        // dialog causes is compared.
        const int predtim = p.hudbaPrehravac()->calls().size();
        const int zapsanoPredtim = p.zapsano();
        zvuk::Uzivatel u;
        u.kdyz(otevren, [&] {
            r.zmen(dialog());
            klik(tlacitko(dialog(), 0));
        });
        defaultInstance<frmNastavHudbu>()->Zobraz();

        ASSERT_TRUE(u.dobehl());
        EXPECT_FALSE(hasDefaultInstance<frmNastavHudbu>());
        EXPECT_EQ(nastaveni(), r.nastaveni);
        EXPECT_EQ(p.ulozene(), r.ulozene);
        EXPECT_EQ(p.zapsano() - zapsanoPredtim, r.zapsano);
        EXPECT_EQ(p.hudbaPrehravac()->calls().mid(predtim), r.prikazy);
        EXPECT_EQ(p.hudbaPrehravac()->isPlaying(), r.hraje);
        EXPECT_TRUE(p.hudba()->notify() || !r.hraje) << "the main screen loops what plays";
    }
}

// The dialog reads the rows as the start does: a value that is no Boolean
// is off, and "Nastav" stores over it what the box shows.
TEST_F(SoundSettings, ValuesThatAreNoBooleanShowOffAndAreStoredAsShown)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    // Rows 20 and 30 get values that are not Booleans. Like the start, the run reads boxes 2 and 3
    // as off.
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("UPDATE Nastav SET hodnota = ? WHERE ID = ?"), { QStringLiteral("ano"), 20 }));
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("UPDATE Nastav SET hodnota = ? WHERE ID = ?"), { QStringLiteral(""), 30 }));
    kit::beh::nastaveni(2, false);
    kit::beh::nastaveni(3, false);
    const int zapsanoPredtim = p.zapsano();
    QStringList napisy;
    zvuk::Uzivatel u;
    u.kdyz(otevren, [&] {
        napisy = popisky();
        // Box 3 turns on. Box 2 stays off but is still written, so two rows change.
        klik(box(3));
        klik(tlacitko(dialog(), 0));
    });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(napisy,
        (QStringList { "Zvuky na hlavní obrazovce - Vypnuto", "Hudba na pozadí - Vypnuto",
            "Zvuky receptů - Vypnuto", "Zvuk videí - Zapnuto" }));
    EXPECT_EQ(nastaveni(), (QList<bool> { false, false, true, true, false }));
    EXPECT_EQ(p.ulozene(), (QList<bool> { false, false, true, true, false }));
    EXPECT_EQ(p.zapsano() - zapsanoPredtim, 2) << "the two rows that were no Boolean";
}

TEST_F(SoundSettings, StornoEscAndEnter)
{
    struct Row {
        const char *name;
        std::function<void(frmNastavHudbu *)> konec;
        bool ulozeno;
    };
    // Enter on a box acts as "Nastav", and Enter with "Storno" focused acts as "Storno". In each
    // row, box 3 was turned off and option 0 chosen before the ending. Only a save shows box 3
    // false and run value 5 true, while stored value 5 stays false.
    const Row rows[] = {
        { "Storno", [](frmNastavHudbu *d) { klik(tlacitko(d, 1)); }, false },
        { "Esc", [](frmNastavHudbu *d) { QTest::keyClick(box(3, d)->widget(), Qt::Key_Escape); }, false },
        { "Enter", [](frmNastavHudbu *d) { QTest::keyClick(box(3, d)->widget(), Qt::Key_Return); }, true },
        { "Enter on Storno",
            [](frmNastavHudbu *d) {
                tlacitko(d, 1)->setFocus();
                QTest::keyClick(tlacitko(d, 1)->widget(), Qt::Key_Return);
            },
            false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        p.pustHudbu();
        const QStringList predtim = p.hudbaPrehravac()->calls();
        zvuk::Uzivatel u;
        u.kdyz(otevren, [&] {
            klik(box(3));
            klik(volba(dialog(), 0));
            r.konec(dialog());
        });
        defaultInstance<frmNastavHudbu>()->Zobraz();

        ASSERT_TRUE(u.dobehl());
        EXPECT_FALSE(hasDefaultInstance<frmNastavHudbu>());
        const QList<bool> puvodni = { false, true, true, true, false };
        EXPECT_EQ(p.ulozene(), r.ulozeno ? QList<bool>({ false, true, false, true, false }) : puvodni);
        EXPECT_EQ(nastaveni(), r.ulozeno ? QList<bool>({ false, true, false, true, true }) : puvodni);
        if (!r.ulozeno) {
            // Storno, Esc and Enter on Storno send nothing to the music player.
            EXPECT_EQ(p.hudbaPrehravac()->calls(), predtim) << "the player is not touched";
        }
    }
}

TEST_F(SoundSettings, OnWindows95TheBackgroundSoundExcludesTheHoverAndRecipeSounds)
{
    struct Row {
        const char *name;
        std::optional<bool> novejsi;
        QStringList poZapnutiPozadi;
        QStringList poZapnutiPrvniho;
        bool volbyNakonec;
    };
    const QStringList vse = { "Zvuky na hlavní obrazovce - Zapnuto", "Hudba na pozadí - Zapnuto",
        "Zvuky receptů - Zapnuto", "Zvuk videí - Zapnuto" };
    const QStringList jen24 = { "Zvuky na hlavní obrazovce - Vypnuto", "Hudba na pozadí - Zapnuto",
        "Zvuky receptů - Vypnuto", "Zvuk videí - Zapnuto" };
    const QStringList jen14 = { "Zvuky na hlavní obrazovce - Zapnuto", "Hudba na pozadí - Vypnuto",
        "Zvuky receptů - Vypnuto", "Zvuk videí - Zapnuto" };
    // Windows 95 and an unknown version behave alike. Turning the background box on switches boxes
    // 1 and 3 off. Turning box 1 on again then switches box 2 off, box 3 stays off, and both
    // options are disabled. On newer Windows nothing is excluded.
    const Row rows[] = {
        { "Windows 95", false, jen24, jen14, false },
        { "version unknown", std::nullopt, jen24, jen14, false },
        { "newer Windows", true, vse, vse, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p({ { "Zvuky na hlavní obrazovce", true }, { "Hudba na pozadí", false },
            { "Zvuky receptů", true }, { "Zvuk videí", true } });
        ASSERT_TRUE(p.ok());
        QStringList poPozadi, poPrvnim;
        bool volbyPoPozadi = false, volbyNakonec = true;
        // The version check is replaced by a function returning the row's value, set before the
        // dialog opens.
        defaultInstance<frmNastavHudbu>()->ZjistujVerziPres([v = r.novejsi] { return v; });
        zvuk::Uzivatel u;
        u.kdyz(otevren, [&] {
            frmNastavHudbu *d = dialog();
            klik(box(2));
            poPozadi = popisky();
            volbyPoPozadi = volba(d, 0)->isEnabled() && volba(d, 1)->isEnabled();
            // On newer Windows box 1 is already on and a click would turn it off, so it is skipped
            // and the captions stay vse.
            if (r.novejsi != true)
                klik(box(1));
            poPrvnim = popisky();
            volbyNakonec = volba(d, 0)->isEnabled() && volba(d, 1)->isEnabled();
            klik(tlacitko(d, 1));
        });
        defaultInstance<frmNastavHudbu>()->Zobraz();

        ASSERT_TRUE(u.dobehl());
        EXPECT_EQ(poPozadi, r.poZapnutiPozadi);
        EXPECT_TRUE(volbyPoPozadi);
        EXPECT_EQ(poPrvnim, r.poZapnutiPrvniho);
        EXPECT_EQ(volbyNakonec, r.volbyNakonec);
    }
}

TEST_F(SoundSettings, AMusicFileThatCannotBeOpenedIsReportedAndTheDialogStillCloses)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    p.hudbaPrehravac()->setOpenFailure(QStringLiteral("Nelze otevřít zvuk"));
    kit::Odpovidac odpovidac;
    zvuk::Uzivatel u;
    u.kdyz(otevren, [&] { klik(tlacitko(dialog(), 0)); });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(odpovidac.zpravy, QStringList { "Nelze otevřít zvuk" });
    EXPECT_FALSE(hasDefaultInstance<frmNastavHudbu>());
    EXPECT_FALSE(p.hudbaPrehravac()->isPlaying()) << "after a failed open nothing is played";
    EXPECT_EQ(p.hudbaPrehravac()->calls(), QStringList { "open Hudba.wav" });
}

TEST_F(SoundSettings, TabGoesThroughTheBoxesWithTheChoiceAfterTheBackgroundBox)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    QStringList poradi;
    zvuk::Uzivatel u;
    u.kdyz(otevren, [&] {
        frmNastavHudbu *d = dialog();
        box(1)->setFocus();
        // Records the focused control before each Tab, so the list starts with box 1. The options
        // follow box 2, matching their place under it. "?" marks a widget with no Control.
        for (int i = 0; i < 8; ++i) {
            Control *c = Control::fromWidget(QApplication::focusWidget());
            poradi << (c ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : QStringLiteral("?"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        klik(tlacitko(d, 1));
    });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(poradi,
        (QStringList { "chkNastav(1)", "chkNastav(2)", "opthudba(0)", "opthudba(1)", "chkNastav(3)",
            "chkNastav(4)", "cmdOkEnd(0)", "cmdOkEnd(1)" }));
}

// The dialog opens with the focus on its first box, and the box shows it.
TEST_F(SoundSettings, OpensWithTheFocusShownOnTheFirstBox)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    QString fokus;
    bool vidimFokus = false;
    zvuk::Uzivatel u;
    u.kdyz(otevren, [&] {
        Control *c = Control::fromWidget(QApplication::focusWidget());
        fokus = c ? QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()) : QStringLiteral("?");
        // Box 1 is grabbed while it has the focus and again after box 2 takes it. The two images
        // must differ.
        const QImage s = box(1)->widget()->grab().toImage();
        box(2)->setFocus();
        vidimFokus = box(1)->widget()->grab().toImage() != s;
        klik(tlacitko(dialog(), 1));
    });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(fokus, QStringLiteral("chkNastav(1)"));
    EXPECT_TRUE(vidimFokus) << "the box looks the same with and without the focus";
}

TEST_F(SoundSettings, DraggingTheDialogMovesIt)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    double left = 0, top = 0;
    zvuk::Uzivatel u;
    u.kdyz(otevren, [&] {
        QWidget *w = dialog()->widget();
        // Press and release carry LeftButton as the causing button, a move carries none, and the
        // held buttons are passed separately.
        const auto mys = [w](QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka) {
            QMouseEvent e(typ, bod, w->mapToGlobal(bod),
                typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tlacitka, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        // The free strip between the boxes' column and the right edge.
        const QPoint bod(266, 100);
        mys(QEvent::MouseButtonPress, bod, Qt::LeftButton);
        mys(QEvent::MouseMove, bod, Qt::LeftButton);
        mys(QEvent::MouseMove, bod + QPoint(-30, 20), Qt::LeftButton);
        mys(QEvent::MouseButtonRelease, bod + QPoint(-30, 20), Qt::NoButton);
        // A move after release must not drag further. With 15 units per pixel, the dialog should
        // end at 3952−30×15=3502 and 2865+20×15=3165.
        mys(QEvent::MouseMove, bod, Qt::NoButton);
        left = dialog()->left();
        top = dialog()->top();
        klik(tlacitko(dialog(), 1));
    });
    defaultInstance<frmNastavHudbu>()->Zobraz();

    ASSERT_TRUE(u.dobehl());
    EXPECT_NEAR(left, 3952 - 30 * 15, 15);
    EXPECT_NEAR(top, 2865 + 20 * 15, 15);
}

// A write of the settings that fails says why as a note's save does, leaves the dialog open
// with the boxes as chosen, and writes nothing: the run's settings and the stored rows stay
// as they were.
TEST_F(SoundSettings, ASaveThatFailsSaysWhyAndKeepsTheDialogOpen)
{
    struct Row {
        const char *name;
        // Makes the write fail on the book at this path; the returned function ends the fault.
        std::function<std::function<void()>(const QString &kniha, MalyDisk &disk)> porucha;
        const char *duvod; // the Czech reason before the engine's text
    };
    const Row rows[] = {
        { "another program holds the book's write lock",
            [](const QString &kniha, MalyDisk &) -> std::function<void()> {
                // A second SQLite connection opens the same file and takes its write lock with
                // BEGIN IMMEDIATE. The app database's busy timeout is set to 100 before the dialog
                // writes.
                sqlite3 *jiny = nullptr;
                sqlite3_open_v2(QFile::encodeName(kniha).constData(), &jiny, SQLITE_OPEN_READWRITE, nullptr);
                if (sqlite3_exec(jiny, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
                    ADD_FAILURE() << sqlite3_errmsg(jiny);
                basVesk::Databaze->setBusyTimeout(100);
                return [jiny] { sqlite3_close(jiny); };
            },
            "Databázi právě používá jiný program." },
        { "the disk is full",
            [](const QString &, MalyDisk &disk) -> std::function<void()> {
                // The disk is filled here and freed by the returned function. The lambda holds
                // disk by reference, and disk lives until the row ends.
                EXPECT_TRUE(disk.zaplneni());
                return [&disk] { disk.uvolni(); };
            },
            "Na disku není volné místo." },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        // The book on a small disk of its own.
        QTemporaryDir misto;
        // The small disk is given a size of 4 << 20, that is 4194304.
        MalyDisk disk(misto.filePath(QStringLiteral("disk")), 4 << 20);
        if (!disk.ok())
            GTEST_SKIP() << "no small disk can be mounted here";
        const QString kniha = disk.path() + QStringLiteral("/Vesk.drc");
        const QString puvodni = basVesk::Databaze->path();
        // The running book is set to none, copied onto the small disk and reopened from there, so
        // the dialog's write goes to a file whose disk can be filled or locked.
        kit::beh::kniha(nullptr);
        ASSERT_TRUE(QFile::copy(puvodni, kniha));
        kit::beh::otevriKnihu(kniha);
        ASSERT_TRUE(basVesk::Databaze);
        const QList<bool> ulozenePredtim = p.ulozene();
        const QList<bool> nastaveniPredtim = nastaveni();

        std::function<void()> konecPoruchy;
        kit::Odpovidac odpovidac;
        // A reference, so the second step's condition sees messages as they arrive.
        const QStringList &zpravy = odpovidac.zpravy;
        bool otevrenPoZprave = false;
        QList<int> volba;
        zvuk::Uzivatel u;
        // The first step turns box 1 on and box 4 off, which gives the chosen 1,1,1,0, then starts
        // the fault just before "Nastav". The second step waits until the message has been
        // answered and the dialog is still open.
        u.kdyz(otevren,
             [&] {
                 klik(box(1));
                 klik(box(4));
                 konecPoruchy = r.porucha(kniha, disk);
                 klik(tlacitko(dialog(), 0));
             })
            .kdyz([&] { return otevren() && !zpravy.isEmpty() && !odpovidac.zobrazuje(); },
                [&] {
                    otevrenPoZprave = true;
                    for (int k = 1; k <= 4; ++k)
                        volba << box(k)->value();
                    if (konecPoruchy)
                        konecPoruchy();
                    klik(tlacitko(dialog(), 1));
                });
        defaultInstance<frmNastavHudbu>()->Zobraz();

        ASSERT_TRUE(u.dobehl());
        ASSERT_EQ(zpravy.size(), 1);
        // The message is this first line, then the Czech reason, then the engine's own text.
        const QString uvod = QStringLiteral("Nastavení se nepodařilo uložit.\n");
        EXPECT_TRUE(zpravy[0].startsWith(uvod)) << zpravy[0].toStdString();
        EXPECT_TRUE(zpravy[0].mid(uvod.size()).startsWith(QString::fromUtf8(r.duvod)))
            << zpravy[0].toStdString();
        EXPECT_TRUE(otevrenPoZprave);
        EXPECT_EQ(volba, (QList<int> { 1, 1, 1, 0 })) << "the boxes as chosen";
        EXPECT_FALSE(hasDefaultInstance<frmNastavHudbu>());
        EXPECT_EQ(nastaveni(), nastaveniPredtim);
        EXPECT_EQ(p.ulozene(), ulozenePredtim);
        // Sets the book to none again before disk and misto go out of scope at the end of the row.
        kit::beh::kniha(nullptr);
    }
}
