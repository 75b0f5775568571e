/*
 * Drives the photograph grid form frmSit through its hosted window. The Sit fixture maps a drive
 * to a temporary folder holding five solid-colour 800×600 bitmaps and builds a database with
 * recipes 1 to 50 except 13. It then shows the main form and lays out the grid over a background
 * picture, as the loading screen does. Tests move and click the mouse on the window, click control
 * widgets or call key and button handlers directly. They check photograph visibility and geometry,
 * canvas pixel colours, the window stack, messages caught by the answerer and beeps counted by the
 * surface double.
 */
#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmSit.h"
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "startup/frmSplash.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform::forms;

namespace {

// Each picture of the grid in its own colour, so the screen tells which one is up.
const QColor kPozadiSite(20, 20, 120);
const QColor kCela(40, 160, 40);
const QColor kSkupina[4]
    = { QColor(200, 200, 0), QColor(0, 200, 200), QColor(200, 0, 200), QColor(120, 60, 0) };
// The highlight frame's colour; oramovana looks for it just above a photograph.
const QColor kVyber(208, 143, 80);

// Sized to the whole 800×600 screen so any sampled point shows the picture's single colour.
QImage Plocha(const QColor &barva)
{
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(barva);
    return img;
}

// The centre of photograph k on the screen, in pixels: 50 in the top row,
// 1 to 49 in rows 1 to 7.
QPoint StredFotky(int k)
{
    // Cells are 107×75 pixels, the layout test's 1605×1125 units divided by 15. Photograph 20
    // lands in row 19 / 7 + 1 = 3 and column 19 % 7 = 5, so its centre is (588, 262); photograph
    // 50 sits in column 3 of row 0 at (374, 37).
    const int radek = k == 50 ? 0 : (k - 1) / 7 + 1;
    const int sloupec = k == 50 ? 3 : (k - 1) % 7;
    return QPoint(sloupec * 107 + 53, radek * 75 + 37);
}

// A spot of the top row's column 2 beside the recipe button: free surface.
const QPoint kVolnaPlocha(216, 2);

using kit::Odpovidac;

class Sit : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        Screen::host();

        QDir().mkpath(tmp.filePath(QStringLiteral("d/foto")));
        // One bitmap for the whole grid and one per group (sit0 to sit3), each in its own colour,
        // so a pixel at the screen centre tells which picture frmSit loaded.
        ASSERT_TRUE(Plocha(kCela).save(tmp.filePath(QStringLiteral("d/foto/sitCela.bmp"))));
        for (int g = 0; g < 4; ++g)
            ASSERT_TRUE(Plocha(kSkupina[g]).save(tmp.filePath(QStringLiteral("d/foto/sit%1.bmp").arg(g))));
        // The ini maps drive D to the d folder under the temporary directory, where the bitmaps
        // were just saved.
        platform::system::setUpMachine(
            tmp.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
        kit::beh::media();
        kit::beh::aplikace(hookwt_twin::folder());

        // Every recipe of the grid but 13; one name with blanks.
        QString sql;
        // Id 13 gets no row, so photograph 13 has no recipe; id 12's name holds two blanks in a
        // row for the name-strip test.
        for (int id = 1; id <= 50; ++id) {
            if (id == 13)
                continue;
            const QString nazev
                = id == 12 ? QStringLiteral("Pstruh na  másle") : QStringLiteral("Ryba %1").arg(id);
            sql += QStringLiteral(
                "INSERT INTO Recepty (ID, Nazev, DlouhyNazev, Porce) VALUES (%1, '%2', '%2', 4);")
                       .arg(id)
                       .arg(nazev);
        }
        const QString cesta = tmp.filePath(QStringLiteral("Vesk.drc"));
        QString chyba;
        // On failure the assertion prints the error text returned by vytvorVesk.
        ASSERT_TRUE(kit::vytvorVesk(cesta, sql, &chyba)) << chyba.toStdString();
        kit::beh::otevriKnihu(cesta);
        ASSERT_TRUE(basVesk::Databaze);

        // Every media backend created from here on is the test double.
        platform::mci::setBackendFactory([] { return std::make_unique<kit::MediaDouble>(); });
        uzivatel.emplace();
        // Every message is answered "Ne", so the exit question asked on Alt+X or Alt+F4 leaves the
        // program and the grid open.
        uzivatel->odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); };
        defaultInstance<frmHlavni>();
        hlavni = defaultInstance<frmHlavni>();
        hlavni->Zobraz();

        // As the loading screen does it: load, then lay out over the last picture.
        defaultInstance<frmSit>();
        // The background picture must be in place before PripravSit, which receives it; the layout
        // test then finds kPozadiSite at the screen centre.
        defaultInstance<frmSplash>()->imgPomPic->setPicture(Picture(Plocha(kPozadiSite)));
        PripravSit(defaultInstance<frmSplash>()->imgPomPic->picture());
        sit = defaultInstance<frmSit>();
    }

    void TearDown() override
    {
        // The host window outlives the test and Qt sends no move onto the
        // spot the pointer stands on: the next test's first move must reach it.
        QTest::mouseMove(okno(), QPoint(0, 0));
        uzivatel.reset();
        CistyBeh::TearDown();
    }

    QWindow *okno() const { return Screen::window()->windowHandle(); }
    void najed(QPoint bod) { QTest::mouseMove(okno(), bod); }
    void klikni(QPoint bod) { QTest::mouseClick(okno(), Qt::LeftButton, {}, bod); }
    // Clicks the button's own widget rather than a point on the window.
    void klikniTlacitko(int i) { QTest::mouseClick(sit->imgBtnHlavni->item(i)->widget(), Qt::LeftButton); }
    QColor barva(QPoint bod) const { return QColor(sit->canvas().image().pixel(bod)); }
    // Whether photograph k carries the highlight frame: its brown line lies
    // 2 to 5 pixels outside the photograph's top edge.
    bool oramovana(int k) const
    {
        const QPoint s = StredFotky(k);
        // Traced for photograph 12: centre (481, 187), row top at 150, sample at (481, 147), three
        // pixels above the edge. Photographs 1 to 7 always report false.
        return k > 7 && barva(QPoint(s.x(), s.y() - 37 - 3)) == kVyber;
    }
    QList<int> viditelne() const
    {
        QList<int> v;
        for (int i = 1; i <= 50; ++i)
            if (sit->imgFoto->item(i)->isVisible())
                v << i;
        return v;
    }
    // Form_KeyDown can clear the code it is passed, and the tests expect 0 back for a swallowed
    // key.
    int stisk(int keyCode, int shift)
    {
        sit->Form_KeyDown(keyCode, shift);
        return keyCode;
    }
    QString nazev() const { return sit->Label1->caption(); }
    frmFotoBig *prohlizec() const
    {
        // Checks for an instance first so that asking for the viewer never creates one.
        return hasDefaultInstance<frmFotoBig>() ? defaultInstance<frmFotoBig>() : nullptr;
    }

    QTemporaryDir tmp;
    frmHlavni *hlavni = nullptr;
    frmSit *sit = nullptr;
    std::optional<Odpovidac> uzivatel; // at the question before the end: "Ne"
    // Counts beeps in pipnuti; tests reset it before they count.
    kit::OdpovidacPlochy plocha;
};

// Od1Do(3) gives {1, 2, 3}; it is the expected list when the whole grid is shown.
QList<int> Od1Do(int n)
{
    QList<int> l;
    for (int i = 1; i <= n; ++i)
        l << i;
    return l;
}

}

TEST_F(Sit, LayoutPutsPhotograph50AndTheGroupsInTheTopRowAndTheNameStripRightOfTheGrid)
{
    struct Row {
        const char *name;
        Image *bunka;
        double left, top;
    };
    // Columns step by 1605 and rows by 1125: photograph 50 in column 3 is at 3 × 1605 = 4815,
    // photograph 8 in row 2 at 2250.
    const Row rows[] = {
        { "group0", sit->imgSkupina->item(0), 0, 0 },
        { "group1", sit->imgSkupina->item(1), 1605, 0 },
        { "group2", sit->imgSkupina->item(2), 8025, 0 },
        { "group3", sit->imgSkupina->item(3), 9630, 0 },
        { "photo50_between_the_groups", sit->imgFoto->item(50), 4815, 0 },
        { "photo1_row1_left", sit->imgFoto->item(1), 0, 1125 },
        { "photo7_row1_right", sit->imgFoto->item(7), 9630, 1125 },
        { "photo8_row2_left", sit->imgFoto->item(8), 0, 2250 },
        { "photo49_bottom_right", sit->imgFoto->item(49), 9630, 7875 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.bunka);
        EXPECT_DOUBLE_EQ(r.bunka->left(), r.left);
        EXPECT_DOUBLE_EQ(r.bunka->top(), r.top);
        EXPECT_DOUBLE_EQ(r.bunka->width(), 1605);
        EXPECT_DOUBLE_EQ(r.bunka->height(), 1125);
        EXPECT_TRUE(r.bunka->isVisible());
    }
    EXPECT_EQ(sit->imgFoto->indexes(), Od1Do(50));
    EXPECT_EQ(viditelne(), Od1Do(50));
    // The top row's columns 2 and 4 hold the buttons, not photographs.
    for (Control *c : sit->controls()) {
        if (c->name() == QLatin1String("imgFoto") || c->name() == QLatin1String("imgSkupina")) {
            // 3210 and 6420 are columns 2 and 4, 2 × 1605 and 4 × 1605.
            EXPECT_FALSE(c->top() == 0 && (c->left() == 3210 || c->left() == 6420)) << c->index();
        }
    }

    // Seven columns end at 7 × 1605 = 11235, so the strip begins just right of the grid.
    EXPECT_DOUBLE_EQ(sit->Label1->left(), 11240);
    EXPECT_DOUBLE_EQ(sit->Label1->top(), 2);
    EXPECT_DOUBLE_EQ(sit->Label1->width(), 760);
    EXPECT_DOUBLE_EQ(sit->Label1->height(), 8998);
    EXPECT_TRUE(sit->Label1->isVisible());
    EXPECT_EQ(nazev(), QString());

    // The background stays under the drawing, which persists no more.
    EXPECT_EQ(barva(QPoint(400, 300)), kPozadiSite);
    EXPECT_FALSE(sit->canvas().autoRedraw());
    // Group 3 is the same list the group test expects to see visible.
    EXPECT_EQ(sit->FotkySkupiny(3), (QList<int> { 9, 35, 46, 50 }));
}

TEST_F(Sit, OpensOverTheMainScreenAndEscGoesBack)
{
    // The main form's motion timer is switched on so that opening the grid is seen to stop it.
    hlavni->TmrPohyby->setEnabled(true);
    sit->Zobraz();
    EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
    EXPECT_TRUE(sit->isVisible());
    // Opening pushes the grid over the main form, giving two windows on the stack.
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 2);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), sit);
    EXPECT_EQ(sit->owner(), hlavni);
    EXPECT_EQ(sit->caption(), QStringLiteral("Zobrazení fotografií"));

    najed(StredFotky(20));
    klikni(StredFotky(20));
    ASSERT_TRUE(sit->Zamcena());

    // Escape here arrives as a real key event on the widget, not through Form_KeyDown.
    QTest::keyClick(sit->widget(), Qt::Key_Escape);
    EXPECT_FALSE(sit->isVisible());
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), hlavni);
    EXPECT_FALSE(sit->Zamcena());
    EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);

    // Back by the button, after a second opening.
    sit->Zobraz();
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 2);
    // Pressed, the button shows a thin border; let go, it goes back. It
    // lies inside the name strip, and the click is its own.
    const QPoint zpet(775, 574);
    QTest::mousePress(okno(), Qt::LeftButton, {}, zpet);
    EXPECT_EQ(sit->imgBtnHlavni->item(3)->borderStyle(), 1);
    QTest::mouseRelease(okno(), Qt::LeftButton, {}, zpet);
    EXPECT_EQ(sit->imgBtnHlavni->item(3)->borderStyle(), 0);
    EXPECT_FALSE(sit->isVisible());
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), hlavni);
}

TEST_F(Sit, AnswersOnlyEscAltXAndAltF4AndSwallowsEveryOtherKeyWithoutABeep)
{
    struct Row {
        const char *name;
        int key, shift;
        bool open, asked;
    };
    // open is whether the grid is still shown after the key; asked is whether the exit question
    // appeared.
    const Row rows[] = {
        { "esc", KeyEscape, 0, false, false },
        { "alt_x", 'X', ShiftMaskAlt, true, true },
        { "alt_f4", KeyF4, ShiftMaskAlt, true, true },
        { "ctrl_alt_x", 'X', ShiftMaskAlt | ShiftMaskCtrl, true, false },
        { "x", 'X', 0, true, false },
        { "enter", KeyReturn, 0, true, false },
        { "f1", KeyF1, 0, true, false },
        { "arrow", KeyRight, 0, true, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        uzivatel->zpravy.clear();
        plocha.pipnuti = 0;
        sit->Zobraz();
        // Every key, answered or not, comes back as 0.
        EXPECT_EQ(stisk(r.key, r.shift), 0);
        EXPECT_EQ(sit->isVisible(), r.open);
        EXPECT_EQ(uzivatel->zpravy,
            r.asked ? QStringList { QStringLiteral("Chcete ukončit program?  ") } : QStringList {});
        EXPECT_EQ(plocha.pipnuti, r.asked ? 1 : 0); // the question's own beep alone
        if (sit->isVisible())
            stisk(KeyEscape, 0);
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    }
}

TEST_F(Sit, PointingWritesTheNameDownTheStripAndAnnouncesIt)
{
    sit->Zobraz();
    // The recording collects the texts announced while it exists, checked once both names are
    // shown.
    hookwt_twin::Recording rec;

    najed(StredFotky(12));
    EXPECT_EQ(sit->Vybrana(), 12);
    // One character a line; the two blanks give two empty lines.
    EXPECT_EQ(nazev(), QStringLiteral("P\ns\nt\nr\nu\nh\n \nn\na\n \n \nm\ná\ns\nl\ne\n"));
    EXPECT_TRUE(oramovana(12));

    najed(StredFotky(19));
    EXPECT_EQ(nazev(), QStringLiteral("R\ny\nb\na\n \n1\n9\n"));
    EXPECT_FALSE(oramovana(12));
    EXPECT_TRUE(oramovana(19));
    EXPECT_EQ(rec.texts(), (QStringList { QStringLiteral("Pstruh na  másle"), QStringLiteral("Ryba 19") }));

    // A photograph whose recipe is missing beeps and shows no name.
    najed(StredFotky(13));
    EXPECT_EQ(plocha.pipnuti, 1);
    EXPECT_EQ(nazev(), QString());
    EXPECT_TRUE(oramovana(13));
}

TEST_F(Sit, BackOntoTheSamePhotographAfterTheFreeSurfaceLeavesTheNameEmpty)
{
    sit->Zobraz();
    najed(StredFotky(20));
    ASSERT_FALSE(nazev().isEmpty());
    // The free surface empties the name but keeps the selection and frame on 20.
    najed(kVolnaPlocha);
    EXPECT_EQ(nazev(), QString());
    EXPECT_TRUE(oramovana(20));
    EXPECT_EQ(sit->Vybrana(), 20);

    najed(StredFotky(20));
    // Coming back onto the still-selected photograph does not rewrite the name; only a different
    // one, 21, does.
    EXPECT_EQ(nazev(), QString());

    najed(StredFotky(21));
    EXPECT_EQ(nazev(), QStringLiteral("R\ny\nb\na\n \n2\n1\n"));
}

TEST_F(Sit, AFixedPhotographIgnoresThePointerUntilAClickOnTheFreeSurfaceReleasesIt)
{
    sit->Zobraz();
    najed(StredFotky(30));
    klikni(StredFotky(30));
    EXPECT_TRUE(sit->Zamcena());

    // While fixed, moving onto 31 changes neither the selection nor the frames.
    najed(StredFotky(31));
    EXPECT_EQ(sit->Vybrana(), 30);
    EXPECT_TRUE(oramovana(30));
    EXPECT_FALSE(oramovana(31));

    najed(kVolnaPlocha);
    EXPECT_EQ(nazev(), QString());
    EXPECT_TRUE(sit->Zamcena());
    EXPECT_TRUE(oramovana(30));

    // Only a click on the free surface releases the fix and clears the selection.
    klikni(kVolnaPlocha);
    EXPECT_FALSE(sit->Zamcena());
    EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
    EXPECT_FALSE(oramovana(30));

    // Clicking another photograph fixes that one instead.
    klikni(StredFotky(31));
    klikni(StredFotky(32));
    EXPECT_TRUE(sit->Zamcena());
    EXPECT_EQ(sit->Vybrana(), 32);
    EXPECT_TRUE(oramovana(32));
    EXPECT_FALSE(oramovana(31));
}

TEST_F(Sit, AGroupShowsItsPictureAndOnlyItsPhotographsAnswer)
{
    // Group membership as the database's data gives it; the first photograph of each list is fixed
    // before its group is chosen.
    const QList<int> skupiny[4] = {
        { 15, 16, 20, 41, 44 },
        { 1, 3, 4, 5, 6, 7, 10, 13, 14, 18, 19, 23, 24, 26, 27, 28, 30, 32, 33, 34, 36, 37, 38, 39, 40, 42,
            43, 45, 47 },
        { 2, 5, 8, 9, 11, 12, 13, 17, 19, 21, 22, 25, 29, 31, 35, 36, 37, 39, 46, 48, 49, 50 },
        { 9, 35, 46, 50 },
    };
    sit->Zobraz();
    for (int g : { 3, 0, 2, 1 }) {
        SCOPED_TRACE(g);
        najed(StredFotky(skupiny[g].first()));
        klikni(StredFotky(skupiny[g].first()));
        // Choosing a group releases the fixed photograph and clears the selection, as the checks
        // below assert.
        QTest::mouseClick(sit->imgSkupina->item(g)->widget(), Qt::LeftButton);
        EXPECT_EQ(sit->Skupina(), g);
        EXPECT_EQ(viditelne(), skupiny[g]);
        EXPECT_EQ(barva(QPoint(400, 300)), kSkupina[g]);
        EXPECT_FALSE(sit->Zamcena());
        EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
        EXPECT_TRUE(sit->isEnabled());
        EXPECT_FALSE(sit->canvas().autoRedraw());
    }

    // In group 3 a photograph outside it is free surface: a click there
    // restores the whole grid with all its hot spots.
    QTest::mouseClick(sit->imgSkupina->item(3)->widget(), Qt::LeftButton);
    // Photograph 10 is not in group 3, so pointing at it selects nothing.
    najed(StredFotky(10));
    EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
    klikni(StredFotky(10));
    EXPECT_EQ(sit->Skupina(), frmSit::Zadna);
    EXPECT_EQ(viditelne(), Od1Do(50));
    EXPECT_EQ(barva(QPoint(400, 300)), kCela);
}

TEST_F(Sit, AClickOnTheGroupAlreadyShownChangesNothing)
{
    sit->Zobraz();
    QTest::mouseClick(sit->imgSkupina->item(3)->widget(), Qt::LeftButton);
    klikni(StredFotky(46));
    ASSERT_TRUE(sit->Zamcena());
    // Clicking the group already shown keeps the fix on 46 and its frame.
    QTest::mouseClick(sit->imgSkupina->item(3)->widget(), Qt::LeftButton);
    EXPECT_TRUE(sit->Zamcena());
    EXPECT_EQ(sit->Vybrana(), 46);
    EXPECT_TRUE(oramovana(46));
}

TEST_F(Sit, ShowLargeBrowsesTheWholeGridOrOnlyTheGroupFromTheFixedPhotograph)
{
    struct Row {
        const char *name;
        int skupina; // -1 the whole grid
        int foto;
        QList<int> seznam;
        int pozice;
    };
    const Row rows[] = {
        { "whole_grid_first", -1, 1, Od1Do(50), 0 },
        { "whole_grid_50", -1, 50, Od1Do(50), 49 },
        { "group3_46", 3, 46, { 9, 35, 46, 50 }, 2 },
        { "group0_15", 0, 15, { 15, 16, 20, 41, 44 }, 0 },
    };
    sit->Zobraz();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A group row chooses its group; a whole-grid row first leaves any group by clicking the
        // free surface.
        if (r.skupina >= 0)
            QTest::mouseClick(sit->imgSkupina->item(r.skupina)->widget(), Qt::LeftButton);
        else if (sit->Skupina() != frmSit::Zadna)
            klikni(kVolnaPlocha);
        klikni(StredFotky(r.foto));
        // Button 0 opens the viewer and releases the grid's fixed photograph.
        klikniTlacitko(0);
        frmFotoBig *f = prohlizec();
        ASSERT_TRUE(f);
        EXPECT_EQ(f->SeznamFotek(), r.seznam);
        EXPECT_EQ(f->PoziceFotky(), r.pozice);
        EXPECT_FALSE(sit->Zamcena());
        EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
        f->Skryj();
        // Runs the deletions posted while hiding the viewer, so the next row starts with the grid
        // on top again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(basVesk::ZasobnikOken().Horni(), sit);
    }
}

TEST_F(Sit, ADoubleClickOnAPhotographOpensItLargeAtOnce)
{
    sit->Zobraz();
    // No earlier click fixes 33; the double click alone opens it large.
    QTest::mouseDClick(okno(), Qt::LeftButton, {}, StredFotky(33));
    frmFotoBig *f = prohlizec();
    ASSERT_TRUE(f);
    ASSERT_FALSE(f->SeznamFotek().isEmpty());
    EXPECT_EQ(f->SeznamFotek().at(f->PoziceFotky()), 33);
}

TEST_F(Sit, TheButtonsWithoutAFixedPhotographSayOneRecipeMustBeChosen)
{
    sit->Zobraz();
    najed(StredFotky(5)); // pointed at, not fixed
    // This answerer collects the two warnings raised by buttons 0 and 2.
    Odpovidac odpovidac;
    for (int i : { 0, 2 }) {
        SCOPED_TRACE(i);
        // The handler is called directly with each button's index, with no mouse click.
        sit->imgBtnHlavni_Click(i);
    }
    EXPECT_EQ(odpovidac.zpravy,
        (QStringList { QStringLiteral("Jeden recept musí být vybrán"),
            QStringLiteral("Jeden recept musí být vybrán") }));
    EXPECT_FALSE(prohlizec());
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), sit);
}

TEST_F(Sit, TheRecipeButtonOpensTheFixedPhotographsRecipeOverTheGrid)
{
    sit->Zobraz();
    klikni(StredFotky(27));
    // Button 2 opens the fixed photograph's recipe, 27, on top of the grid.
    klikniTlacitko(2);
    frmRecept *r = defaultInstance<frmRecept>();
    EXPECT_EQ(r->ZobrazenyRecept(), 27);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), r);
    EXPECT_FALSE(sit->Zamcena());
    EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
    r->Skryj();
}

TEST_F(Sit, OpeningAgainAfterAGroupShowsTheWholeGridAgain)
{
    sit->Zobraz();
    QTest::mouseClick(sit->imgSkupina->item(0)->widget(), Qt::LeftButton);
    stisk(KeyEscape, 0);
    sit->Zobraz();
    // Reopening after group 0 was shown drops the group and restores every photograph and the
    // whole-grid picture.
    EXPECT_EQ(sit->Skupina(), frmSit::Zadna);
    EXPECT_EQ(viditelne(), Od1Do(50));
    EXPECT_EQ(barva(QPoint(400, 300)), kCela);
}

TEST_F(Sit, ReopensWithoutTheFrameOrNameOfAPhotographPointedAtBefore)
{
    struct Row {
        const char *name;
        bool fixed;
        bool esc; // else the back button
    } rows[] = {
        { "PointedAtThenEsc", false, true },
        { "FixedThenTheBackButton", true, false },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        sit->Zobraz();
        // Both rows leave photograph 12 framed and named before closing, one merely pointed at and
        // one fixed.
        najed(StredFotky(12));
        if (row.fixed)
            klikni(StredFotky(12));
        ASSERT_TRUE(oramovana(12));
        ASSERT_FALSE(nazev().isEmpty());
        if (row.esc)
            stisk(KeyEscape, 0);
        else
            sit->imgBtnHlavni_Click(3);
        ASSERT_FALSE(sit->isVisible());

        sit->Zobraz();
        EXPECT_FALSE(oramovana(12));
        EXPECT_EQ(nazev(), QString());
        EXPECT_EQ(sit->Vybrana(), frmSit::Zadna);
        EXPECT_FALSE(sit->Zamcena());
        // Closes again so the next row opens from the main form.
        stisk(KeyEscape, 0);
    }
}
