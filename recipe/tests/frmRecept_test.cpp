/*
 * Tests the recipe screen frmRecept: opening and closing it on the window stack, its sections and
 * link labels, the auxiliary-recipe options, keyboard and button handling, the drawn title band,
 * sound playback and the drawing of long RTF texts. ReceptTest gives each test a database from
 * ReceptyFixture and a frmHlavni form at the bottom of the stack, so a depth of 1 means the recipe
 * screen is closed. It also gives a frmRecept laid out by PripravRecept. Calls to the help, music
 * and print windows, and every question put to the user, are logged as strings in volani. The user
 * answers every question with "Ne", and tests compare that log with what a key or click should
 * cause.
 */
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/textbox.h"
#include "platform/mci/soundbackend.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/PripravRecept.h"
#include "recipe/ZvukReceptu.h"
#include "recipe/basZobrazRtfVesk.h"
#include "recipe/frmRecept.h"
#include "recipe/tests/receptove_ovladace.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/dlouhy_text.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/receptyfixture.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

// SetUp order matters: the screen host and database come first, then the main form is pushed, and
// only then is the recipe form fetched and laid out.
class ReceptTest : public kit::CistyBeh {
public:
    void SetUp() override
    {
        Screen::host();
        Screen::window()->show();
        ASSERT_TRUE(data.ok());
        kit::beh::kniha(data.takeDb());

        hlavni = new Form(QStringLiteral("frmHlavni"));
        hlavni->move(0, 0, 12000, 9000);
        hlavni->show();
        basVesk::ZasobnikOken().Add(hlavni);

        // Each test has a recipe window of its own, laid out as the start does it.
        f = defaultInstance<frmRecept>();
        PripravRecept(Picture());

        okna.priVolani<&Okna::ZobrazNapovedu>(
            [this](const QVariantList &a) { volani << QStringLiteral("napoveda ") + a[0].toString(); });
        okna.priVolani<&Okna::frmNastavHudbuZobraz>(
            [this](const QVariantList &) { volani << QStringLiteral("hudba"); });
        // Each print call is logged as the first element of the list argument, then the portion
        // count, the bool as 0 or 1 and the string in brackets, for example "tisk 1 4 1 []".
        okna.priVolani<&Okna::frmPrintZobraz>([this](const QVariantList &a) {
            volani << QStringLiteral("tisk %1 %2 %3 [%4]")
                          .arg(a[0].value<QList<int>>().value(0))
                          .arg(a[1].toInt())
                          .arg(a[2].toBool())
                          .arg(a[3].toString());
        });
        // The answerer is held in an optional so TearDown can drop it before the base fixture
        // tears down.
        uzivatel.emplace();
        uzivatel->odpoved = [this](const kit::Zprava &z) {
            volani << QStringLiteral("otazka ") + z.text.trimmed();
            return QStringLiteral("Ne"); // the program goes on
        };
    }

    void TearDown() override
    {
        // Skryj runs only when the recipe screen is on top, so it never pops a window some test
        // left above it; hide runs either way.
        if (basVesk::ZasobnikOken().Horni() == f)
            f->Skryj();
        f->hide();
        uzivatel.reset();
        CistyBeh::TearDown();
    }

    int Hloubka() const { return basVesk::ZasobnikOken().Count(); }

    void Klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f->widget(), k, m); }

    // Sums the labels of all three link kinds. With no section text shown, each kind keeps one
    // template label, so the idle total is 3.
    int Stitku() const
    {
        return recept::Stitky(f)->OdkazIndex->count() + recept::Stitky(f)->OdkazFoto->count()
            + recept::Stitky(f)->OdkazVideo->count();
    }

    ReceptyFixture data;
    Form *hlavni = nullptr;
    frmRecept *f = nullptr;
    QStringList volani;
    ZaznamOken okna;
    std::optional<kit::Odpovidac> uzivatel;
};

// An ID with no recipe neither shows the form nor pushes it, and the index labels stay at the
// single template.
TEST_F(ReceptTest, UnknownRecipeShowsNothingAndPushesNothing)
{
    f->Zobraz(99);
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(recept::Stitky(f)->OdkazIndex->count(), 1);
}

// A known recipe opens on section 1 with the cursor at 7, and tab 1 and the first link are
// highlighted. The procedure's links add one label of each kind to the templates, so each uBound
// is 1.
TEST_F(ReceptTest, OpeningShowsProcedureOnTopOfTheStack)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Hloubka(), 2);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
    EXPECT_EQ(f->ZobrazenaSekce(), 1);
    EXPECT_EQ(f->PoziceKurzoru(), 7);
    EXPECT_EQ(f->ZvyraznenaZalozka(), 1);
    EXPECT_EQ(f->ZvolenyOdkaz(), 1);
    EXPECT_EQ(recept::PopisekZalozky(f, 1)->foreColor(), 0);
    EXPECT_EQ(recept::PopisekZalozky(f, 0)->foreColor(), 0x0000C0);
    // The procedure's three links have their labels, one of each kind.
    EXPECT_EQ(recept::Stitky(f)->OdkazIndex->uBound(), 1);
    EXPECT_EQ(recept::Stitky(f)->OdkazFoto->uBound(), 1);
    EXPECT_EQ(recept::Stitky(f)->OdkazVideo->uBound(), 1);
}

// A Zobraz on an already open screen swaps the recipe in place without a second push, and a single
// Skryj then brings the depth back to 1.
TEST_F(ReceptTest, OpeningWhileOpenDoesNotPushTwice)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    f->Zobraz(ReceptyFixture::S_Jednim);
    EXPECT_EQ(Hloubka(), 2);
    EXPECT_EQ(f->ZobrazenyRecept(), ReceptyFixture::S_Jednim);
    // An unknown ID leaves the shown recipe as it is.
    f->Zobraz(99);
    EXPECT_EQ(f->ZobrazenyRecept(), ReceptyFixture::S_Jednim);
    EXPECT_TRUE(f->isVisible());
    f->Skryj();
    EXPECT_EQ(Hloubka(), 1);
}

// The first recipe shown in a run sets the portion choice to its own 6 portions. The next recipe
// reports its own 2 portions but keeps the choice and selection at 6.
TEST_F(ReceptTest, PortionsOfTheFirstRecipeCarryOverToTheNext)
{
    f->Zobraz(ReceptyFixture::S_Jednim); // the first recipe of the run
    EXPECT_EQ(f->PorceReceptu(), 6);
    EXPECT_EQ(f->VolbaPorci(), 6);
    f->Skryj();
    f->Zobraz(ReceptyFixture::Bez_Niceho);
    EXPECT_EQ(f->PorceReceptu(), 2);
    EXPECT_EQ(f->VolbaPorci(), 6);
    EXPECT_EQ(f->VyberPorci(), 6);
}

struct Cesta {
    const char *jmeno;
    std::function<void(ReceptTest &, frmRecept *)> ven;
};

// Each route is taken from section 3 with its options and labels shown. Every route must pop the
// screen, hide it, drop back to the 3 template labels and a single option, clear the chosen link
// and release the held row.
TEST_F(ReceptTest, EveryWayOutPopsTheScreenAndCleansItsSection)
{
    const Cesta cesty[] = {
        { "Esc", [](ReceptTest &t, frmRecept *) { t.Klavesa(Qt::Key_Escape); } },
        { "back button",
            [](ReceptTest &, frmRecept *f) {
                QTest::mouseClick(recept::HlavniTlacitko(f, 3)->widget(), Qt::LeftButton);
            } },
        { "Enter on the back button",
            [](ReceptTest &t, frmRecept *f) {
                // Left walks the cursor from the tabs onto the main buttons: 10 is back.
                for (int i = f->PoziceKurzoru(); i < 10; ++i)
                    t.Klavesa(Qt::Key_Left);
                ASSERT_EQ(f->PoziceKurzoru(), 10);
                t.Klavesa(Qt::Key_Return);
            } },
        { "Skryj", [](ReceptTest &, frmRecept *f) { f->Skryj(); } },
    };
    for (const Cesta &c : cesty) {
        SCOPED_TRACE(c.jmeno);
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 3));
        ASSERT_EQ(Hloubka(), 2);
        c.ven(*this, f);
        EXPECT_EQ(Hloubka(), 1);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Stitku(), 3);
        EXPECT_EQ(int(recept::Odkazy(f).size()), 1);
        EXPECT_EQ(f->ZvolenyOdkaz(), 0);
        EXPECT_FALSE(f->DrziRadek());
    }
}

// Each row gives a section, the labels its texts add to the 3 templates, and the options it shows.
// Switching from it to section 0 or 6 must remove the added labels and leave one hidden option
// with ID 0. It then switches back so the next leave starts from the same state.
TEST_F(ReceptTest, LeavingASectionLeavesOnlyTheTemplateLabels)
{
    struct Sekce {
        int index;
        int stitku; // labels of the section's texts
        int moznosti; // auxiliary-recipe options while it is shown
    };
    const Sekce sekce[] = { { 1, 3, 1 }, { 2, 1, 1 }, { 3, 0, 4 }, { 4, 1, 1 } };
    f->Zobraz(ReceptyFixture::S_Vsim);
    for (const Sekce &s : sekce) {
        SCOPED_TRACE(s.index);
        recept::Klikni(recept::Zalozka(f, s.index));
        EXPECT_EQ(Stitku(), 3 + s.stitku);
        EXPECT_EQ(int(recept::Odkazy(f).size()), s.moznosti);
        for (int dalsi : { 0, 6 }) {
            recept::Klikni(recept::Zalozka(f, dalsi));
            EXPECT_EQ(Stitku(), 3);
            EXPECT_EQ(int(recept::Odkazy(f).size()), 1);
            EXPECT_FALSE(recept::Odkaz(f, 1)->isVisible());
            EXPECT_EQ(f->IdOdkazuVolby(1), 0);
            recept::Klikni(recept::Zalozka(f, s.index));
        }
        recept::Klikni(recept::Zalozka(f, 0));
    }
}

// Clicking the tab of the section already shown keeps the chosen option and rebuilds no labels.
TEST_F(ReceptTest, ChoosingTheShownSectionAgainDoesNothing)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 3));
    QTest::mouseClick(recept::Odkaz(f, 3)->widget(), Qt::LeftButton);
    ASSERT_EQ(f->ZvolenyOdkaz(), 3);
    const int stitku = Stitku();
    recept::Klikni(recept::Zalozka(f, 3));
    EXPECT_EQ(f->ZvolenyOdkaz(), 3);
    EXPECT_EQ(Stitku(), stitku);
    EXPECT_TRUE(recept::Odkaz(f, 3)->value());
}

// Options are sorted by title in Czech order, and the first is chosen on entry. After another
// option is chosen, leaving the section and coming back restores that choice rather than the
// first.
TEST_F(ReceptTest, AuxiliaryRecipesInTitleOrderAndTheLastChoiceComesBack)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 3));
    QStringList tituly;
    for (int i : recept::Odkazy(f).keys())
        tituly << recept::Odkaz(f, i)->caption();
    EXPECT_EQ(tituly, QStringList({ "Bešamel", "Čirý vývar", "Demi-glace", "Žampionová omáčka" }));
    EXPECT_TRUE(recept::Odkaz(f, 1)->value());
    // Places are whole pixels: within 15 twips of the twips asked for.
    EXPECT_NEAR(recept::Odkaz(f, 1)->left(), 100, 15);
    // Each option follows the one before at 100 twips.
    for (int i = 2; i <= 4; ++i) {
        const OptionButton *a = recept::Odkaz(f, i - 1);
        EXPECT_NEAR(recept::Odkaz(f, i)->left(), a->left() + a->width() + 100, 15) << i;
    }

    QTest::mouseClick(recept::Odkaz(f, 4)->widget(), Qt::LeftButton); // the one with a term link
    EXPECT_EQ(recept::Stitky(f)->OdkazIndex->uBound(), 1);
    recept::Klikni(recept::Zalozka(f, 6));
    recept::Klikni(recept::Zalozka(f, 3));
    EXPECT_EQ(f->ZvolenyOdkaz(), 4);
    EXPECT_TRUE(recept::Odkaz(f, 4)->value());
    EXPECT_EQ(recept::Stitky(f)->OdkazIndex->uBound(), 1);
}

TEST_F(ReceptTest, RecipeWithoutAuxiliaryRecipesShowsNoOption)
{
    f->Zobraz(ReceptyFixture::Bez_Niceho);
    recept::Klikni(recept::Zalozka(f, 3));
    EXPECT_EQ(int(recept::Odkazy(f).size()), 1);
    EXPECT_FALSE(recept::Odkaz(f, 1)->isVisible());
    EXPECT_EQ(f->IdOdkazuVolby(1), 0);
}

// The tools section of a recipe without tools is the reference image, and a recipe with tools must
// draw something different in the same box.
TEST_F(ReceptTest, ToolsSectionDrawsOnlyWhenTheRecipeHasTools)
{
    f->Zobraz(ReceptyFixture::Bez_Niceho);
    recept::Klikni(recept::Zalozka(f, 6));
    const QImage prazdny = recept::Obsah(f)->canvas().image();
    f->Skryj();
    f->Zobraz(ReceptyFixture::S_Jednim);
    recept::Klikni(recept::Zalozka(f, 6));
    EXPECT_NE(recept::Obsah(f)->canvas().image(), prazdny);
}

struct Klic {
    const char *jmeno;
    Qt::Key klavesa;
    Qt::KeyboardModifiers mod;
    QStringList volani;
    int kurzor; // -1: unchanged
    // Whether the screen is still shown and pushed after the key.
    bool otevreny;
};

// Each row opens a fresh S_Vsim, clears the log, sends one key and checks the logged calls, the
// cursor, visibility and stack depth. Letters jump to cursor positions 7 down to 0, and Left from
// the starting 7 gives 8, the print button. Alt+X and Alt+F4 only ask, and the "Ne" answer keeps
// the screen open.
TEST_F(ReceptTest, KeysOfTheScreen)
{
    const QString konec = QStringLiteral("otazka Chcete ukončit program?");
    const Klic klice[] = {
        { "F1 opens help at the recipe topic", Qt::Key_F1, Qt::NoModifier, { "napoveda 300" }, -1, true },
        { "Alt+X asks to end", Qt::Key_X, Qt::AltModifier, { konec }, -1, true },
        { "Alt+F4 asks to end", Qt::Key_F4, Qt::AltModifier, { konec }, -1, true },
        { "X alone does nothing", Qt::Key_X, Qt::NoModifier, {}, -1, true },
        { "Ctrl+Alt+X does nothing", Qt::Key_X, Qt::AltModifier | Qt::ControlModifier, {}, -1, true },
        { "F goes to Foto", Qt::Key_F, Qt::NoModifier, {}, 7, true },
        { "R goes to Postup", Qt::Key_R, Qt::NoModifier, {}, 6, true },
        { "T goes to Servis", Qt::Key_T, Qt::NoModifier, {}, 5, true },
        { "O goes to Odkazy", Qt::Key_O, Qt::NoModifier, {}, 4, true },
        { "V goes to Víno", Qt::Key_V, Qt::NoModifier, {}, 3, true },
        { "S goes to Nákup", Qt::Key_S, Qt::NoModifier, {}, 2, true },
        { "N goes to Nářadí", Qt::Key_N, Qt::NoModifier, {}, 1, true },
        { "P goes to Pozn.", Qt::Key_P, Qt::NoModifier, {}, 0, true },
        { "Left from Foto reaches the print button", Qt::Key_Left, Qt::NoModifier, {}, 8, true },
        { "Esc closes", Qt::Key_Escape, Qt::NoModifier, {}, -1, false },
    };
    for (const Klic &k : klice) {
        SCOPED_TRACE(k.jmeno);
        f->Zobraz(ReceptyFixture::S_Vsim);
        volani.clear();
        Klavesa(k.klavesa, k.mod);
        EXPECT_EQ(volani, k.volani);
        if (k.kurzor >= 0) {
            EXPECT_EQ(f->PoziceKurzoru(), k.kurzor);
        }
        EXPECT_EQ(f->isVisible(), k.otevreny);
        EXPECT_EQ(Hloubka(), k.otevreny ? 2 : 1);
        // Rows that keep the screen open close it here, so each row starts from depth 1.
        if (f->isVisible())
            f->Skryj();
        EXPECT_EQ(Hloubka(), 1);
    }
}

// Before each row the canvas gets a plain beige picture, as before a run's first recipe. The top
// 64 rows drawn by two openings of the same recipe must be identical. The title, even on two
// lines, must leave every pixel of the area below it, x 21 to 679 and y 64 to 119, beige.
TEST_F(ReceptTest, EveryOpeningShowsTheSameTitleBandWithWholeTitles)
{
    const QRgb bezova = qRgb(240, 225, 190);
    QImage podklad(800, 120, QImage::Format_RGB32);
    podklad.fill(bezova);
    const struct {
        const char *name;
        int recipe;
    } rows[] = { { "one_line", ReceptyFixture::S_Vsim }, { "two_lines", ReceptyFixture::Dlouhy } };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The screen's own background, as the layout leaves it before the first recipe of a run.
        f->canvas().paintPicture(Picture(podklad), 0, 0);
        f->Zobraz(r.recipe);
        const QImage prvni = f->canvas().image();
        f->Skryj();
        f->Zobraz(r.recipe);
        const QImage druhy = f->canvas().image();
        f->Skryj();
        EXPECT_EQ(prvni.copy(0, 0, 800, 64), druhy.copy(0, 0, 800, 64));
        // Nothing of the title reaches under the content box, descenders included.
        int podBoxem = 0;
        for (int y = 64; y < 120; ++y)
            for (int x = 21; x < 680; ++x)
                podBoxem += (prvni.pixel(x, y) & 0xFFFFFF) != (bezova & 0xFFFFFF);
        EXPECT_EQ(podBoxem, 0);
    }
}

// A letter only moves the cursor; Enter or Space on that caption then draws its section. Cursor 4
// draws section 3 with its four options, and cursor 1 draws section 6 with one option.
TEST_F(ReceptTest, EnterOnASectionCaptionDrawsThatSection)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    Klavesa(Qt::Key_O);
    Klavesa(Qt::Key_Return);
    EXPECT_EQ(f->ZobrazenaSekce(), 3);
    EXPECT_EQ(int(recept::Odkazy(f).size()), 4);
    Klavesa(Qt::Key_N);
    Klavesa(Qt::Key_Space);
    EXPECT_EQ(f->ZobrazenaSekce(), 6);
    EXPECT_EQ(int(recept::Odkazy(f).size()), 1);
}

// With another form pushed above it, Form_KeyDown leaves the key code untouched, the cursor
// unmoved and F1 unlogged.
TEST_F(ReceptTest, KeysWaitWhileAnotherWindowIsOnTop)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    Form *nahore = new Form(QStringLiteral("frmIndex"));
    nahore->move(3000, 3000, 3000, 2000);
    nahore->show(false, f);
    basVesk::ZasobnikOken().Add(nahore);
    int k = 'F';
    f->Form_KeyDown(k, 0);
    EXPECT_EQ(k, 'F'); // not acted on
    EXPECT_EQ(f->PoziceKurzoru(), 7);
    k = platform::forms::KeyF1;
    f->Form_KeyDown(k, 0);
    EXPECT_TRUE(volani.isEmpty());
    // Remove with the current Count removes the top entry, the form pushed above.
    basVesk::ZasobnikOken().Remove(basVesk::ZasobnikOken().Count());
    nahore->unload();
}

// After the units switch to grams, buttons 1, 2 and 5 log print, help and music in click order.
// Print passes the recipe's 4 portions with its flag at 1, while the next test, without the
// switch, logs 0. Button 4 only asks, and "Ne" keeps the screen.
TEST_F(ReceptTest, MainButtonsCallTheirWindows)
{
    f->Zobraz(ReceptyFixture::S_Vsim); // four portions, the recipe's own
    recept::Klikni(recept::Zalozka(f, 5));
    QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
    ASSERT_TRUE(f->VGramech());
    for (int i : { 1, 2, 5 })
        QTest::mouseClick(recept::HlavniTlacitko(f, i)->widget(), Qt::LeftButton);
    EXPECT_EQ(volani, QStringList({ "tisk 1 4 1 []", "napoveda 300", "hudba" }));
    EXPECT_EQ(Hloubka(), 2);
    volani.clear();
    recept::Klikni(recept::HlavniTlacitko(f, 4)); // declined: the recipe stays
    EXPECT_EQ(volani, QStringList({ "otazka Chcete ukončit program?" }));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Hloubka(), 2);
}

// Choosing the 10 option opens frmDialog, where the scripted user types 7 and presses Enter. The
// choice stays 10, yet print passes the typed 7.
TEST_F(ReceptTest, PrintWithAnyNumberPassesTheNumberInTheTag)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 5));
    kit::Uzivatel u;
    u.naOkno(QStringLiteral("frmDialog"), [](Form *d) {
        auto *pocet = kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"));
        pocet->setText(QStringLiteral("7"));
        QTest::keyClick(pocet->widget(), Qt::Key_Return);
    });
    QTest::mouseClick(recept::Porce(f, 10)->widget(), Qt::LeftButton);
    ASSERT_TRUE(u.dobehl());
    ASSERT_EQ(f->VolbaPorci(), 10);
    recept::Klikni(recept::HlavniTlacitko(f, 1));
    EXPECT_EQ(volani, QStringList({ "tisk 1 7 0 []" }));
}

// Pressing inside the main button gives it border 1, and releasing at (-5,-5), outside it, brings
// border 0 back.
TEST_F(ReceptTest, PressedMainButtonHasABorder)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    // Released away from it, it rises and opens nothing.
    QTest::mousePress(recept::HlavniTlacitko(f, 2)->widget(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(recept::HlavniTlacitko(f, 2)->borderStyle(), 1);
    QTest::mouseRelease(recept::HlavniTlacitko(f, 2)->widget(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(recept::HlavniTlacitko(f, 2)->borderStyle(), 0);
}

// In the mode set by rezimS the screen opens at section 6, with the cursor there, only the
// template labels, and tab 1 in 0x0000C0 instead of the 0 of a normal opening.
TEST_F(ReceptTest, KeyboardModeOpensWithNoSectionDrawn)
{
    kit::beh::rezimS(true);
    f->Zobraz(ReceptyFixture::S_Vsim);
    EXPECT_EQ(f->ZobrazenaSekce(), 6);
    EXPECT_EQ(f->PoziceKurzoru(), 6);
    EXPECT_EQ(Stitku(), 3);
    EXPECT_EQ(recept::PopisekZalozky(f, 1)->foreColor(), 0x0000C0);
}

}

namespace {

// One player plays every recipe's sound: each recipe plays its own file,
// never the one of the recipe before, and a recipe without a sound file
// plays nothing, also after one that had a sound.
TEST_F(ReceptTest, EachRecipePlaysItsOwnSoundOnTheOnePlayer)
{
    QTemporaryDir disk;
    // Sound files for two recipes go under zvuky in a temporary disk, named from each recipe's ID.
    ASSERT_TRUE(QDir(disk.path()).mkpath(QStringLiteral("zvuky")));
    for (int id : { ReceptyFixture::S_Vsim, ReceptyFixture::S_Jednim }) {
        QFile wav(disk.filePath(QStringLiteral("zvuky/č%1.wav").arg(id)));
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
        wav.write("RIFF");
    }
    // Drive D maps to the temporary directory, so the recipe's sound path resolves there.
    platform::system::setUpMachine(disk.path(),
        platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=") + disk.path() + u'\n'), {});
    kit::beh::media();
    kit::beh::nastaveni(3, true);

    // The run starts without the recipe's player: the first sound makes it from this factory.
    int vyrobeno = 0;
    QPointer<kit::MediaDouble> hrac;
    // The factory counts the players it makes and keeps a guard on the latest. The final count of
    // 1 shows that one player serves all five openings.
    platform::mci::setSoundBackendFactory([&]() -> std::unique_ptr<platform::mci::MediaBackend> {
        ++vyrobeno;
        auto b = std::make_unique<kit::MediaDouble>();
        hrac = b.get();
        return b;
    });

    const struct {
        int recept;
        const char *hraje; // the file that plays; "" none
    } kroky[] = {
        { ReceptyFixture::S_Vsim, "č1.wav" },
        { ReceptyFixture::S_Jednim, "č3.wav" },
        { ReceptyFixture::Bez_Niceho, "" },
        { ReceptyFixture::S_Vsim, "č1.wav" },
        { ReceptyFixture::Bez_Niceho, "" },
    };
    for (const auto &k : kroky) {
        SCOPED_TRACE(k.recept);
        f->Zobraz(int16_t(k.recept));
        ASSERT_TRUE(hrac);
        const QString hraje = QString::fromUtf8(k.hraje);
        EXPECT_EQ(hrac->isPlaying(), !hraje.isEmpty());
        if (!hraje.isEmpty()) {
            EXPECT_EQ(QFileInfo(hrac->openedPath()).fileName(), hraje);
        }
        f->Skryj();
        // Skryj stops the sound every time, whether or not a file was playing.
        EXPECT_FALSE(hrac->isPlaying());
    }
    EXPECT_EQ(vyrobeno, 1);
}

}

// A text over 300 KiB is stored as the procedure, so opening reads it from the row in pieces. The
// image and labels drawn that way must equal those from ZobrazRtf with the whole text. That
// comparison starts from a reset canvas with the same background, font, word colour and start Y of
// 50.
TEST_F(ReceptTest, ALongProcedureReadFromItsRowInPiecesShowsWhatTheWholeTextShows)
{
    const QString text = kit::dlouhyRtf();
    ASSERT_GT(text.toUtf8().size(), 300 * 1024);
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("UPDATE Recepty SET Recept = ? WHERE ID = ?"), { text, ReceptyFixture::S_Vsim }));
    Canvas &c = recept::Obsah(f)->canvas();
    const FontSpec pismo = c.fontSpec();
    // The word colour is taken before opening, the same state the piecewise drawing started from.
    const rtflayout::CarriedColour barva = basVesk::Stav().BarvaSlova;
    f->Zobraz(ReceptyFixture::S_Vsim);
    const QImage poKusech = c.image();
    const QStringList stitky = kit::stitkyNaPlose(recept::Stitky(f));
    EXPECT_GT(stitky.size(), 10);

    // The same text handed over whole, from the same start.
    recept::Stitky(f)->OdstranStitky();
    c.cls();
    c.paintPicture(f->Podklad(), 0, 0);
    c.setFontSpec(pismo);
    c.setCurrentY(50);
    basZobrazRtfVesk::ZobrazRtf(
        recept::Obsah(f), text, barva, basZobrazRtfVesk::MereniPlatna(c), recept::Stitky(f));
    EXPECT_TRUE(c.image() == poKusech);
    EXPECT_EQ(kit::stitkyNaPlose(recept::Stitky(f)), stitky);

    // Without the large word the box shows less: it did reach up from below.
    recept::Stitky(f)->OdstranStitky();
    c.cls();
    c.paintPicture(f->Podklad(), 0, 0);
    c.setFontSpec(pismo);
    c.setCurrentY(50);
    basZobrazRtfVesk::ZobrazRtf(recept::Obsah(f),
        QString(text).replace(QStringLiteral("\\fs600 OBR"), QStringLiteral("\\fs24 OBR")), barva,
        basZobrazRtfVesk::MereniPlatna(c), recept::Stitky(f));
    // Only the size of one word differs from the first text, so the changed image shows that word
    // affects what the box shows.
    EXPECT_FALSE(c.image() == poKusech);
}

// An auxiliary recipe's long text is read from its row in pieces, as far as
// the box shows it, and shows there what the whole text shows.
TEST_F(ReceptTest, ALongAuxiliaryRecipeReadFromItsRowInPiecesShowsWhatTheWholeTextShows)
{
    const QString text = kit::dlouhyRtf();
    // "Bešamel", the first of the recipe's auxiliary recipes in Czech order.
    ASSERT_TRUE(
        basVesk::Databaze->execute(QStringLiteral("UPDATE Odkazy SET Text = ? WHERE ID = 11"), { text }));
    f->Zobraz(ReceptyFixture::S_Vsim);
    const rtflayout::CarriedColour barva = basVesk::Stav().BarvaSlova;
    recept::Klikni(recept::Zalozka(f, 3));
    ASSERT_EQ(f->ZvolenyOdkaz(), 1);
    ASSERT_EQ(f->IdOdkazuVolby(1), 11);
    Canvas &c = recept::Obsah(f)->canvas();
    const QImage poKusech = c.image();
    const QStringList stitky = kit::stitkyNaPlose(recept::Stitky(f));
    EXPECT_GT(stitky.size(), 10);

    // The same text handed over whole, from the same start in the options' font.
    FontSpec pismo;
    pismo.name = QStringLiteral("Times New Roman");
    pismo.size = 12;
    pismo.bold = true;
    pismo.charset = 238;
    recept::Stitky(f)->OdstranStitky();
    c.cls();
    c.paintPicture(f->Podklad(), 0, 0);
    c.setFontSpec(pismo);
    c.setCurrentY(500);
    basZobrazRtfVesk::ZobrazRtf(
        recept::Obsah(f), text, barva, basZobrazRtfVesk::MereniPlatna(c), recept::Stitky(f));
    EXPECT_TRUE(c.image() == poKusech);
    EXPECT_EQ(kit::stitkyNaPlose(recept::Stitky(f)), stitky);
}
