/*
 * Exercises the main screen's start-up, keyboard and mouse handling, hover animation, hot-spot
 * menus and background music against test doubles. The Hlavni fixture builds a temporary drive
 * with two empty sound files and routes every media player through a recording double, which it
 * collects in players. It also answers every message with "Ne", counts beeps and opened help
 * lists, and installs a menu database in which only hot spots 5 and 12 have rows. Spust replays
 * the start order: splash background, layout, show, then the splash unload. Table-driven tests
 * call TearDown and SetUp for each row, so each row starts with a fresh screen, player list and
 * beep count.
 */
#include "navigation/BodyHlavni.h"
#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/tests/menufixture.h"
#include "navigation/tests/zachyt_napovedy.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using kit::Odpovidac;
using platform::forms::defaultInstance;
using platform::forms::Form;
using platform::forms::hasDefaultInstance;

namespace {

// Colour painted into the splash picture; screen grabs compare against it to tell free surface
// from anything drawn over it.
const QColor kPozadi(10, 120, 30);

// Notes the paints of one widget while it lives.
class Malovani : public QObject {
public:
    // Counts the paints of w and, if given, runs priMalovani on each one; Qt drops a destroyed
    // filter, so counting ends with this object's scope.
    explicit Malovani(QWidget *w, std::function<void()> priMalovani = {})
        : m_priMalovani(std::move(priMalovani))
    {
        w->installEventFilter(this);
    }
    int pocet = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            // The count rises before the callback runs, so a callback reading pocet sees 1 at the
            // first paint.
            ++pocet;
            if (m_priMalovani)
                m_priMalovani();
        }
        // Returning false lets the paint go on to the widget, so watching never changes what is
        // drawn.
        return false;
    }

private:
    std::function<void()> m_priMalovani;
};

// Runs the events until the form's next paint and what was queued behind it.
void PoSnimku(Form *f)
{
    Malovani m(f->widget());
    // The forced update makes sure a paint is coming even if the form was already drawn; the wait
    // fails the test if none arrives before QTest's default timeout.
    f->widget()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.pocet > 0; }));
    // One more pass delivers events posted during or right after the paint, so work queued behind
    // the frame has run before the caller checks the state.
    QCoreApplication::processEvents();
}

QColor BodObrazovky(QPoint p)
{
    // Grabs the whole host screen on each call, so the colour reflects every window stacked over
    // the point, not only the main screen's widget.
    return QColor(platform::forms::Screen::host()->grab().toImage().pixel(p));
}

class Hlavni : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        // Creates the music file and the wine sound, with any missing subfolders, under the temp
        // dir's d folder; the files stay empty.
        for (const char *f : { "d/Hudba.wav", "d/zvuky/Vina.WAV" }) {
            QDir().mkpath(QFileInfo(tmp.filePath(QString::fromUtf8(f))).path());
            QFile file(tmp.filePath(QString::fromUtf8(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // The ini maps drive D to the folder d inside the temp dir, where the two files above were
        // made.
        platform::system::setUpMachine(
            tmp.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
        kit::beh::media();
        players.clear();
        // Each player the code creates is kept as a raw pointer before ownership passes to the
        // caller, so players[0] is the first player made since this SetUp; the list is cleared
        // because SetUp runs again for each table row.
        platform::mci::setBackendFactory([this] {
            auto p = std::make_unique<kit::MediaDouble>();
            players << p.get();
            return p;
        });
        // Kept in an optional so TearDown can drop it before the base teardown, and the next SetUp
        // starts with a fresh, empty message list.
        uzivatel.emplace();
        uzivatel->odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); };
        kit::beh::aplikace(hookwt_twin::folder());
        plocha.emplace();
        nastaveni = 0;
        // Menus 5 and 12 have rows; every other hot spot's menu has none.
        menu = std::make_unique<MenuFixture>();
        ASSERT_TRUE(menu->ok());
        for (const char *id : { "50", "51", "120", "121" })
            ASSERT_TRUE(
                menu->radek(QString::fromLatin1(id), QStringLiteral("Položka"), QStringLiteral("1,")));
        // The main screen's help topic, for the help list to open at.
        ASSERT_TRUE(menu->db().execute(
            QStringLiteral("INSERT INTO Help (ID, Nazev, Recept) VALUES (100, 'Hlavní obrazovka', '')"), {}));
        // After takeDb the rows belong to the program; adding more means a new fixture handed over
        // again, as AHotSpotsMenuOpensBesideItsAnimation does.
        kit::beh::kniha(menu->takeDb());
        // Counts each recorded call to frmNastavHudbuZobraz; the Z and Y rows of the key test
        // expect exactly one.
        okna.priVolani<&Okna::frmNastavHudbuZobraz>([this](const QVariantList &) { ++nastaveni; });
    }

    // The start's part: the background in the loading screen, the layout, the show.
    frmHlavni *Spust()
    {
        // Filled with kPozadi, so grabs at free points later read that colour back.
        QImage pozadi(800, 600, QImage::Format_RGB32);
        pozadi.fill(kPozadi);
        defaultInstance<frmSplash>()->imgPomPic->setPicture(platform::forms::Picture(pozadi));
        // Creating the default instance first gives PripravHlavni a loaded screen to lay out.
        defaultInstance<frmHlavni>();
        PripravHlavni();
        defaultInstance<frmHlavni>()->Zobraz();
        // The splash goes only after the main screen is shown;
        // ShowsItsBackgroundAsTheFirstWindowOfTheStack checks that the background still shows once
        // it is gone.
        defaultInstance<frmSplash>()->unload();
        frmHlavni *hlavni = defaultInstance<frmHlavni>();
        hlavni->setFocus();
        return hlavni;
    }

    // The pointer onto the middle of a hot spot's own rectangle.
    static void Ukaz(int bod)
    {
        // Obdelnik works in a 10000 by 10000 scale; the factors 0.08 and 0.06 map it onto the 800
        // by 600 screen, truncating, so a centre at 5000, 5000 lands on pixel 400, 300.
        const QRect r = BodyHlavni::Obdelnik(bod);
        platform::forms::Screen::setCursorPos(int(r.center().x() * 0.08), int(r.center().y() * 0.06));
    }

    void TearDown() override
    {
        // The answerer goes first, so none is left while the base class tears the program down.
        uzivatel.reset();
        CistyBeh::TearDown();
    }

    std::optional<kit::OdpovidacPlochy> plocha; // counts the beeps; afresh with each SetUp
    QTemporaryDir tmp;
    std::unique_ptr<MenuFixture> menu;
    QList<kit::MediaDouble *> players;
    std::optional<Odpovidac> uzivatel; // at the question before the end: "Ne"
    ZachytNapovedy napoveda; // the help lists opened, closed at once
    int nastaveni = 0;
    ZaznamOken okna;
};

}

TEST_F(Hlavni, ShowsItsBackgroundAsTheFirstWindowOfTheStack)
{
    QImage background(800, 600, QImage::Format_RGB32);
    background.fill(QColor(10, 120, 30));
    defaultInstance<frmSplash>()->imgPomPic->setPicture(platform::forms::Picture(background));
    defaultInstance<frmHlavni>();
    PripravHlavni();
    defaultInstance<frmHlavni>()->Zobraz();

    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    // Item is 1-based: the main screen is the only window on the stack and sits at position 1.
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    EXPECT_EQ(basVesk::ZasobnikOken().Item(1), hlavni);
    EXPECT_TRUE(hlavni->isVisible());
    defaultInstance<frmSplash>()->unload();
    const QImage shot = platform::forms::Screen::host()->grab().toImage();
    // 400, 300 is the middle of the 800 by 600 picture; seeing the splash colour there after the
    // splash has gone shows that the main screen carries the background itself.
    EXPECT_EQ(QColor(shot.pixel(400, 300)), QColor(10, 120, 30));
}

TEST_F(Hlavni, EscAltXAndAltF4AskToEnd)
{
    defaultInstance<frmHlavni>()->Zobraz();
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool asks;
    };
    const Row rows[] = {
        { Qt::Key_Escape, Qt::NoModifier, true },
        { Qt::Key_X, Qt::AltModifier, true },
        { Qt::Key_F4, Qt::AltModifier, true },
        { Qt::Key_X, Qt::NoModifier, false },
        { Qt::Key_F4, Qt::NoModifier, false },
        { Qt::Key_Return, Qt::NoModifier, false },
    };
    for (const Row &r : rows) {
        // Names the key combination in failure messages, since one loop covers all six rows.
        SCOPED_TRACE(QKeySequence(r.key | r.modifiers).toString().toStdString());
        uzivatel->zpravy.clear();
        QTest::keyClick(hlavni->widget(), r.key, r.modifiers);
        EXPECT_EQ(uzivatel->zpravy, r.asks ? QStringList { "Chcete ukončit program?  " } : QStringList {});
    }
    // Three rows asked and each got "Ne", so the screen is still loaded.
    EXPECT_FALSE(hlavni->isUnloaded()); // "Ne"
}

TEST_F(Hlavni, AKeyWithAnotherWindowOnTopGoesToThatWindow)
{
    defaultInstance<frmHlavni>()->Zobraz();
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    Form *recept = new Form(QStringLiteral("frmRecept"));
    recept->load();
    recept->show();
    basVesk::ZasobnikOken().Add(recept);
    hlavni->setFocus();
    // With frmRecept on the window stack above the main screen, an Escape sent to the main screen
    // asks nothing, and activation moves to frmRecept.
    QTest::keyClick(hlavni->widget(), Qt::Key_Escape);
    EXPECT_TRUE(uzivatel->zpravy.isEmpty());
    EXPECT_EQ(platform::forms::Screen::activeForm(), recept);
}

TEST_F(Hlavni, BackgroundMusicLoops)
{
    struct Row {
        bool on, wine;
        const char *file;
    };
    const Row rows[]
        = { { true, false, "Hudba.wav" }, { true, true, "Vina.WAV" }, { false, false, nullptr } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file ? r.file : "off");
        // A fresh fixture per row, so players.size() counts only the player of this row's screen.
        TearDown();
        SetUp();
        // Setting 2 switches the music on and setting 5 picks the wine sound, as the row's fields
        // name them.
        kit::beh::nastaveni(2, r.on);
        kit::beh::nastaveni(5, r.wine);
        defaultInstance<frmHlavni>()->Zobraz();
        platform::mci::MultimediaControl *hudba = defaultInstance<frmHlavni>()->MMControl1;
        ASSERT_NE(hudba, nullptr);
        ASSERT_EQ(players.size(), 1);
        // With the music off, a player is still created, but after a full frame it has received no
        // calls and its mode stays 524.
        if (!r.file) {
            PoSnimku(defaultInstance<frmHlavni>());
            EXPECT_EQ(hudba->modeValue(), 524);
            EXPECT_EQ(players[0]->calls(), QStringList {});
            continue;
        }
        // The music follows the screen's first frame.
        ASSERT_TRUE(QTest::qWaitFor([&] { return hudba->modeValue() == 526; }));
        EXPECT_EQ(QFileInfo(players[0]->openedPath()).fileName(), QString::fromUtf8(r.file));
        EXPECT_EQ(hudba->modeValue(), 526);
        // Two rounds show the loop holds more than once: after each finish and the delivery of
        // hudba's posted events, the mode is still 526 and the position is back at 0.
        for (int round = 0; round < 2; ++round) {
            players[0]->finish();
            QCoreApplication::sendPostedEvents(hudba);
            EXPECT_EQ(hudba->modeValue(), 526);
            EXPECT_EQ(hudba->position(), 0);
        }
    }
}

TEST_F(Hlavni, LayoutPlacesNineteenHotSpotsWithTheirTitles)
{
    frmHlavni *hlavni = Spust();
    // Nineteen hot spots, indexes 0 to 18.
    ASSERT_EQ(hlavni->imgClick->indexes().size(), 19);
    struct Row {
        int bod;
        QRect pixely;
        const char *tip;
    };
    const Row rows[] = {
        // 8595 + 1470 in the 10000 scale runs just past the right edge
        { 0, QRect(688, 0, 118, 88), "Konec programu" },
        { 1, QRect(0, 0, 244, 65), " Sponzor Dorn " },
        { 4, QRect(15, 75, 157, 102), " Nápověda a nastavení " },
        { 17, QRect(644, 82, 116, 88), " Časová náročnost " },
        { 18, QRect(619, 362, 177, 162), " Vína " },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.bod);
        platform::forms::Image *bod = hlavni->imgClick->item(r.bod);
        EXPECT_TRUE(bod->isVisible());
        EXPECT_EQ(bod->toolTipText(), QString::fromUtf8(r.tip));
        EXPECT_EQ(bod->mousePointer(), platform::forms::PointerCustom); // the hand
        EXPECT_FALSE(bod->mouseIcon().isNull());
        const QRect g = bod->widget()->geometry();
        // A tolerance of one pixel absorbs rounding from the 10000 scale: hot spot 0's left edge
        // of 8595 gives 8595 x 0.08 = 687.6, about 688.
        EXPECT_NEAR(g.left(), r.pixely.left(), 1);
        EXPECT_NEAR(g.top(), r.pixely.top(), 1);
        EXPECT_NEAR(g.width(), r.pixely.width(), 1);
        EXPECT_NEAR(g.height(), r.pixely.height(), 1);
    }
    // Where 6 and 7 overlap, the pointer finds 7.
    for (QPoint p : { QPoint(424, 132), QPoint(440, 145) })
        EXPECT_EQ(hlavni->widget()->childAt(p), hlavni->imgClick->item(7)->widget()) << p.x();
    // A point that no hot spot covers still shows the splash background.
    EXPECT_EQ(BodObrazovky(QPoint(400, 300)), kPozadi);
}

TEST_F(Hlavni, HoverAnimatesInPlaceUntilThePointerReachesTheFreeSurface)
{
    frmHlavni *hlavni = Spust();
    // The point 56, 30 shows the free background before the first tick, is drawn over after the
    // ticks, and is free again once hovering moves on.
    const QPoint ramecek1(25 + 31, 1 + 29); // inside hot spot 1's frames at 317, 13
    Ukaz(1);
    EXPECT_EQ(hlavni->Animovany(), 1);
    EXPECT_EQ(hlavni->VybranyBod(), 1);
    EXPECT_TRUE(hlavni->TmrPohyby->isEnabled());
    EXPECT_EQ(BodObrazovky(ramecek1), kPozadi); // the first frame comes with the first tick
    QList<int> snimky;
    for (int tik = 0; tik < 5; ++tik) {
        // Calling the timer handler directly gives exact ticks without waiting on the real timer.
        hlavni->TmrPohyby_Timer();
        snimky << hlavni->SnimekPohybu();
    }
    // Frames run from 1 to 4 and wrap back to 1 on the fifth tick; frame 0 is the state before any
    // tick.
    EXPECT_EQ(snimky, QList<int>({ 1, 2, 3, 4, 1 }));
    EXPECT_NE(BodObrazovky(ramecek1), kPozadi);

    // Straight onto another hot spot: the animation starts again there.
    Ukaz(2);
    EXPECT_EQ(hlavni->Animovany(), 2);
    // Moving straight to another hot spot resets the frame to 0 and restores the old spot's
    // background.
    EXPECT_EQ(hlavni->SnimekPohybu(), 0);
    EXPECT_EQ(BodObrazovky(ramecek1), kPozadi);

    // 400, 20 is free surface: the animation stops and its timer is disabled, but the chosen hot
    // spot stays 2.
    platform::forms::Screen::setCursorPos(400, 20);
    EXPECT_EQ(hlavni->Animovany(), frmHlavni::Zadny);
    EXPECT_EQ(hlavni->VybranyBod(), 2);
    EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
    // A stray tick after stopping must not advance the frame.
    hlavni->TmrPohyby_Timer();
    EXPECT_EQ(hlavni->SnimekPohybu(), 0);
}

TEST_F(Hlavni, ArrowsVisitEveryHotSpotAndAnnounceIt)
{
    frmHlavni *hlavni = Spust();
    hookwt_twin::Recording rec;
    QStringList ocekavane;
    QList<int> vybrane;
    for (int krok = 1; krok <= 19; ++krok) {
        QTest::keyClick(hlavni->widget(), Qt::Key_Right);
        vybrane << hlavni->VybranyBod();
        // Right wraps around: nineteen presses from nothing chosen visit 1 to 18 and end on 0,
        // since 19 % 19 = 0.
        const int bod = krok % 19;
        // Every announcement reads number, space, title, space, except hot spot 0's, which has no
        // spaces and gives "0Konec programu".
        ocekavane << QString::number(bod) + (bod == 0 ? QString() : QStringLiteral(" "))
                + BodyHlavni::Retezec(100 + bod) + (bod == 0 ? QString() : QStringLiteral(" "));
    }
    QList<int> kruh;
    for (int krok = 1; krok <= 19; ++krok)
        kruh << krok % 19;
    EXPECT_EQ(vybrane, kruh);
    EXPECT_EQ(rec.texts(), ocekavane);
    EXPECT_EQ(rec.texts().last(), "0Konec programu");
    // Moving with the arrows never beeps.
    EXPECT_EQ(plocha->pipnuti, 0);
}

TEST_F(Hlavni, KeysChooseByLetterAndEnterClicksTheChosenHotSpot)
{
    struct Klik {
        Klik(Qt::Key k, Qt::KeyboardModifiers m = {})
            : key(k)
            , modifiers(m)
        {
        }
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    struct Row {
        const char *name;
        QList<Klik> keys;
        int vybrany;
        bool asks, settings, menu;
        int beeps;
    };
    // Columns: the keys pressed, the hot spot chosen after them, whether the end question, the
    // sound settings or a menu opened, and the beeps. D picks 3, H picks 12, Z and Y pick 7, C
    // picks 16, and End picks 0.
    const Row rows[] = {
        { "EnterWithNothingChosenBeeps", { Qt::Key_Return }, frmHlavni::Zadny, false, false, false, 1 },
        // The question beeps as it shows.
        { "EndThenEnterAsksToEnd", { Qt::Key_End, Qt::Key_Return }, 0, true, false, false, 1 },
        { "ZThenEnterOpensTheSoundSettings", { Qt::Key_Z, Qt::Key_Return }, 7, false, true, false, 0 },
        { "YIsZ", { Qt::Key_Y, Qt::Key_Return }, 7, false, true, false, 0 },
        { "HThenEnterOpensItsMenu", { Qt::Key_H, Qt::Key_Return }, 12, false, false, true, 0 },
        { "PgUpFrom3Gives18", { Qt::Key_D, Qt::Key_PageUp }, 18, false, false, false, 0 },
        { "TabGoesOn", { Qt::Key_Tab, Qt::Key_Tab }, 2, false, false, false, 0 },
        { "ShiftTabGoesBack", { { Qt::Key_Backtab, Qt::ShiftModifier } }, 18, false, false, false, 0 },
        { "AltLetterChoosesToo", { { Qt::Key_C, Qt::AltModifier } }, 16, false, false, false, 0 },
        { "KeysWithoutMeaningBeep", { Qt::Key_B, Qt::Key_X, Qt::Key_F4, Qt::Key_Space }, frmHlavni::Zadny,
            false, false, false, 4 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row begins from a fresh start, so choices and beeps from one row cannot carry into
        // the next.
        TearDown();
        SetUp();
        frmHlavni *hlavni = Spust();
        for (const Klik &k : r.keys)
            QTest::keyClick(hlavni->widget(), k.key, k.modifiers);
        EXPECT_EQ(hlavni->VybranyBod(), r.vybrany);
        EXPECT_EQ(uzivatel->zpravy.size(), r.asks ? 1 : 0);
        EXPECT_EQ(nastaveni, r.settings ? 1 : 0);
        EXPECT_EQ(hlavni->MaOtevreneMenu(), r.menu);
        EXPECT_EQ(plocha->pipnuti, r.beeps);
    }
}

TEST_F(Hlavni, F1OpensTheMainScreensHelpWithoutABeep)
{
    frmHlavni *hlavni = Spust();
    QTest::keyClick(hlavni->widget(), Qt::Key_F1);
    // F1 opens the help list at topic 100, the main screen's row inserted in SetUp.
    EXPECT_EQ(napoveda.temata, QStringList { "100" });
    EXPECT_EQ(plocha->pipnuti, 0);
}

TEST_F(Hlavni, AnOpenMenuTakesEveryKeyAndAClickAnywhereClosesIt)
{
    frmHlavni *hlavni = Spust();
    // Hot spot 5 has menu rows, so the click opens a menu instead of beeping.
    QTest::mouseClick(hlavni->imgClick->item(5)->widget(), Qt::LeftButton);
    ASSERT_TRUE(hlavni->MaOtevreneMenu());
    ASSERT_TRUE(hasDefaultInstance<frmMenu>());
    EXPECT_EQ(defaultInstance<frmMenu>()->Otevrel(), hlavni);
    EXPECT_EQ(hlavni->Animovany(), 5);
    EXPECT_TRUE(hlavni->TmrPohyby->isEnabled()); // the clicked object goes on moving
    EXPECT_EQ(hlavni->mousePointer(), platform::forms::PointerCustom);
    // While the menu is open, every hot spot is disabled.
    for (int i = 0; i < 19; ++i)
        EXPECT_FALSE(hlavni->imgClick->item(i)->isEnabled()) << i;

    {
        hookwt_twin::Recording rec;
        // Recording covers only these keys: with the menu open, none of them is announced, asks to
        // end, opens help or beeps.
        for (Qt::Key k : { Qt::Key_Escape, Qt::Key_Right, Qt::Key_Return, Qt::Key_F1 })
            QTest::keyClick(hlavni->widget(), k);
        EXPECT_TRUE(rec.texts().isEmpty());
    }
    EXPECT_TRUE(uzivatel->zpravy.isEmpty());
    EXPECT_TRUE(napoveda.temata.isEmpty());
    EXPECT_EQ(plocha->pipnuti, 0);
    EXPECT_TRUE(hlavni->MaOtevreneMenu());

    // On a hot spot, which takes no clicks while the menu is open.
    QTest::mouseClick(hlavni->imgClick->item(0)->widget(), Qt::LeftButton);
    // The menu window is deleted later; delivering the deferred deletes lets hasDefaultInstance
    // report it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hlavni->MaOtevreneMenu());
    EXPECT_FALSE(hasDefaultInstance<frmMenu>());
    EXPECT_TRUE(uzivatel->zpravy.isEmpty());
    EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
    EXPECT_EQ(hlavni->Animovany(), 5); // the last frame stays until the free surface
    EXPECT_EQ(hlavni->mousePointer(), platform::forms::PointerDefault);
    for (int i = 0; i < 19; ++i)
        EXPECT_TRUE(hlavni->imgClick->item(i)->isEnabled()) << i;
}

// Closing the menu activates the main screen, and once more when the menu's
// window has gone, unless another screen or a new menu is on top by then.
TEST_F(Hlavni, TheMainScreenIsActiveAgainOnceTheClosedMenuHasGone)
{
    struct Row {
        const char *name;
        bool screenOnTop; // a screen pushed on the window stack before the menu is deleted
        bool newMenu; // a menu opened again before the old one is deleted
        bool hlavniActive;
    };
    const Row rows[] = {
        { "NothingInBetween", false, false, true },
        { "AScreenOnTopStays", true, false, false },
        { "ANewMenuStays", false, true, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        frmHlavni *hlavni = Spust();
        QTest::mouseClick(hlavni->imgClick->item(5)->widget(), Qt::LeftButton);
        ASSERT_TRUE(hlavni->MaOtevreneMenu());
        // SkryjMenu activates the main screen at once, before the menu window is deleted.
        hlavni->SkryjMenu();
        EXPECT_EQ(platform::forms::Screen::activeForm(), hlavni);

        // A new menu opened from the same hot spot while the old one is still going.
        if (r.newMenu)
            QTest::mouseClick(hlavni->imgClick->item(5)->widget(), Qt::LeftButton);
        // Something else takes the activation while the menu is still going.
        Form *jine = new Form(r.screenOnTop ? QStringLiteral("frmRecept") : QStringLiteral("frmJine"));
        jine->load();
        jine->show();
        if (r.screenOnTop)
            basVesk::ZasobnikOken().Add(jine);
        ASSERT_EQ(platform::forms::Screen::activeForm(), jine);

        // The old menu's deferred delete makes the main screen active again only in the
        // NothingInBetween row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::forms::Screen::activeForm() == hlavni, r.hlavniActive);
        // Clears up so that the next row's TearDown finds no menu and no extra window on the
        // stack.
        hlavni->SkryjMenu();
        basVesk::ZasobnikOken().Remove(jine);
        jine->unload();
    }
}

TEST_F(Hlavni, AMenuWithoutRowsGivesTheMainScreenBackWithABeep)
{
    struct Row {
        const char *name;
        QList<Qt::Key> open; // empty: a click on hot spot 3
    };
    const Row rows[] = {
        { "Click", {} },
        { "LetterAndEnter", { Qt::Key_D, Qt::Key_Return } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TearDown();
        SetUp();
        frmHlavni *hlavni = Spust();
        if (r.open.isEmpty())
            QTest::mouseClick(hlavni->imgClick->item(3)->widget(), Qt::LeftButton);
        for (Qt::Key k : r.open)
            QTest::keyClick(hlavni->widget(), k);
        // Any menu window created is deleted here, so the checks see the state after the empty
        // menu has given control back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(hlavni->MaOtevreneMenu());
        EXPECT_FALSE(hasDefaultInstance<frmMenu>() && defaultInstance<frmMenu>()->isVisible());
        // One beep for the empty menu, whether it was opened by a click or by D and Enter.
        EXPECT_EQ(plocha->pipnuti, 1);
        EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
        EXPECT_EQ(hlavni->mousePointer(), platform::forms::PointerDefault);
        for (int i = 0; i < 19; ++i)
            EXPECT_TRUE(hlavni->imgClick->item(i)->isEnabled()) << i;

        // The keys reach the main screen again: Esc and Alt+X ask to end.
        QTest::keyClick(hlavni->widget(), Qt::Key_Escape);
        QTest::keyClick(hlavni->widget(), Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(uzivatel->zpravy, QStringList(2, QStringLiteral("Chcete ukončit program?  ")));
        QTest::keyClick(hlavni->widget(), Qt::Key_H);
        EXPECT_EQ(hlavni->VybranyBod(), 12) << "the arrows and letters choose hot spots again";
    }
}

TEST_F(Hlavni, MusicStoppedByAnotherScreenStaysStopped)
{
    kit::beh::nastaveni(2, true);
    defaultInstance<frmHlavni>()->Zobraz();
    platform::mci::MultimediaControl *hudba = defaultInstance<frmHlavni>()->MMControl1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return hudba->modeValue() == 526; }));
    // With notify turned off before the stop, the looping seen in BackgroundMusicLoops does not
    // restart the music: after hudba's posted events the mode reads 525, not 526.
    hudba->setNotify(false);
    hudba->setCommand(QStringLiteral("stop"));
    QCoreApplication::sendPostedEvents(hudba);
    EXPECT_EQ(hudba->modeValue(), 525);
}

TEST_F(Hlavni, TheScreensFirstFrameComesBeforeTheMusicOpens)
{
    kit::beh::nastaveni(2, true);
    defaultInstance<frmHlavni>();
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    // Starts with a marker, so the check shows a clear value if the screen never paints.
    QStringList priPrvnimSnimku { "nothing painted" };
    Malovani m(hlavni->widget(), [&] {
        // Records the player's calls at the moment of the first paint; the fallback covers a paint
        // that comes before any player exists.
        if (m.pocet == 1)
            priPrvnimSnimku = players.value(0) ? players[0]->calls() : QStringList { "no player" };
    });
    hlavni->Zobraz();
    ASSERT_EQ(players.size(), 1);
    // Zobraz has already created the player but has issued nothing on it.
    EXPECT_EQ(players[0]->calls(), QStringList {}) << "Zobraz returns before the player opens";

    ASSERT_TRUE(QTest::qWaitFor([&] { return hlavni->MMControl1->modeValue() == 526; }));
    // At the first paint the player had still received no calls, so the open followed the frame.
    EXPECT_EQ(priPrvnimSnimku, QStringList {});
    EXPECT_EQ(QFileInfo(players[0]->openedPath()).fileName(), u"Hudba.wav");
    // The first call is the open; mid(1) skips it to check that play is the only other call.
    EXPECT_EQ(players[0]->calls().mid(1), QStringList { "play" });
    EXPECT_TRUE(hlavni->MMControl1->notify()) << "the end of the music restarts it";
}

// Whatever happens between the show and the first frame stands: the music
// does not start behind it.
TEST_F(Hlavni, NoMusicWhenTheScreenOrThePlayerWasTakenBeforeItsFirstFrame)
{
    struct Row {
        const char *what;
        std::function<void(frmHlavni *)> act;
        QStringList calls; // of the music's player once the events ran
        int mode;
    };
    // Counts program ends across all rows; only the program-ended row adds to it, and the total
    // must be exactly 1.
    int konec = 0;
    const Row rows[] = {
        { "the screen unloaded", [](frmHlavni *h) { h->unload(); }, {}, 524 },
        { "the screen hidden", [](frmHlavni *h) { h->setVisible(false); }, {}, 524 },
        { "the program ended",
            [&](frmHlavni *h) {
                // Answered before the screen's first frame, which the question's
                // own wait would otherwise let come.
                h->widget()->setUpdatesEnabled(false);
                // Says "Ano" to the end question for as long as it lives.
                Odpovidac ano({ QStringLiteral("Ano") });
                basVesk::UkonciProgram();
                konec += plocha->konce;
            },
            {}, 524 },
        { "a video silenced the player",
            [](frmHlavni *h) {
                h->MMControl1->setSilent(true);
                h->MMControl1->setNotify(false);
                h->MMControl1->setCommand(QStringLiteral("stop"));
            },
            {}, 524 },
        { "the sound settings chose the wine sounds",
            [](frmHlavni *h) {
                kit::beh::nastaveni(5, true);
                h->MMControl1->setNotify(false);
                h->MMControl1->setCommand(QStringLiteral("stop"));
                h->MMControl1->setCommand(QStringLiteral("close"));
                h->MMControl1->setFileName(basVesk::CestaMedia + QStringLiteral("zvuky\\Vina.WAV"));
                h->MMControl1->setCommand(QStringLiteral("open"));
                h->MMControl1->setNotify(true);
                h->MMControl1->setCommand(QStringLiteral("play"));
            },
            { "open Vina.WAV", "play" }, 526 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        kit::beh::nastaveni(2, true);
        defaultInstance<frmHlavni>();
        // QPointer becomes null if a row's action deletes the screen, so later checks can skip it.
        QPointer<frmHlavni> hlavni = defaultInstance<frmHlavni>();
        hlavni->Zobraz();
        ASSERT_EQ(players.size(), 1);
        // The player goes with its screen; a player gone has played nothing since.
        QPointer<kit::MediaDouble> hudba = players[0];
        r.act(hlavni);
        // Until the screen's wait for its first frame is over, by a paint or
        // by its time limit.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return !hlavni || !hlavni->widget()->findChild<QObject *>(QStringLiteral("HudbaPoSnimku"));
        }));
        QStringList calls;
        // Open calls carry a full path; only the file name is kept, so a row can name "open
        // Vina.WAV".
        for (const QString &c : hudba ? hudba->calls() : QStringList {})
            calls << (c.startsWith(u"open ") ? QStringLiteral("open ") + QFileInfo(c.mid(5)).fileName() : c);
        EXPECT_EQ(calls, r.calls);
        // The mode is checked only when the screen survived the row's action.
        if (hlavni) {
            EXPECT_EQ(hlavni->MMControl1->modeValue(), r.mode);
        }
    }
    EXPECT_EQ(konec, 1);
}

TEST_F(Hlavni, AHotSpotsMenuOpensBesideItsAnimation)
{
    MenuFixture data;
    ASSERT_TRUE(data.ok());
    // Rows for menus 1 and 18 go into a second database that replaces the one from SetUp, so hot
    // spots 1 and 18 open menus.
    for (const char *id : { "10", "11", "180", "181" })
        ASSERT_TRUE(data.radek(QString::fromLatin1(id), QStringLiteral("Položka"), QStringLiteral("1,")));
    kit::beh::kniha(data.takeDb());
    frmHlavni *hlavni = Spust();

    // Hot spot 1 paints its 63-pixel frames at 317, 13: the menu starts right
    // of them, at 317 x 1.2 + 63 x 15 twips, level with their top.
    QTest::mouseClick(hlavni->imgClick->item(1)->widget(), Qt::LeftButton);
    ASSERT_TRUE(hasDefaultInstance<frmMenu>());
    frmMenu *menu = defaultInstance<frmMenu>();
    ASSERT_TRUE(menu->isVisible());
    // Worked out: 317 x 1.2 = 380.4, plus 63 x 15 = 945 twips for the frame width, gives a left of
    // 1325.4.
    EXPECT_NEAR(menu->left(), 380.4 + 945, 0.01);
    EXPECT_NEAR(menu->top(), 11.7, 0.01);
    // A click on hot spot 0 closes the open menu without asking to end, as in
    // AnOpenMenuTakesEveryKeyAndAClickAnywhereClosesIt.
    QTest::mouseClick(hlavni->imgClick->item(0)->widget(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(hasDefaultInstance<frmMenu>());

    // Hot spot 18's frames stand too far right: the menu ends where they start.
    QTest::mouseClick(hlavni->imgClick->item(18)->widget(), Qt::LeftButton);
    ASSERT_TRUE(hasDefaultInstance<frmMenu>());
    menu = defaultInstance<frmMenu>();
    // The menu's right edge, left plus width, must equal 8736 x 1.2 = 10483.2, where hot spot 18's
    // frames start.
    EXPECT_NEAR(menu->left() + menu->width(), 8736 * 1.2, 0.01);
}
