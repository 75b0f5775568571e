// The list screen's side panel, its buttons and bottom buttons, the
// quick-recipe panel and the help list's layout, on a small database and
// sample disc of their own.
#include "navigation/PripravSeznam.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmRychlyRecept.h"
#include "navigation/frmSeznam.h"
#include "platform/dao/database.h"
#include "platform/forms/buttons.h"
#include "platform/forms/screen.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/basZobrazRtfVesk.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/dlouhy_text.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/schema.h"
#include "tests/kit/uzivatel.h"
#include "tests/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform::forms;

namespace {

// Builds the path of a screenshot file in the test snapshot folder; the help layout test and
// Vzorek::Snimek save their grabs there.
QString CestaSnimku(const QString &jmeno)
{
    return QDir(testpaths::snimkyDir()).filePath(jmeno);
}

// Recipe 1 has three wines stored out of key order, recipe 2 none, recipe 3
// one whose name carries blanks; recipe 4 makes a list longer than a page.
// Help 1 and quick recipe 1 hold a term link.
const char *const kData = R"(
INSERT INTO Recepty (ID, Nazev, Porce) VALUES (1, 'Losos', 4), (2, 'Kapr', 4), (3, 'Pstruh', 4), (4, 'Sumec', 4);
INSERT INTO Vino VALUES (1, 'Ryzlink'), (2, 'Sauvignon'), (3, 'Tramín'), (4, ' Pálava ');
INSERT INTO SpojVino VALUES (1, 3), (3, 4), (1, 1), (1, 2);
)";

// The same RTF goes into rows 1 and 2 of both Help and RychleRecepty in SetUp; the starred run is
// the term link the comment above names, so drawing any of these rows puts link text on the panel.
const QString kText = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
    "\\pard\\plain\\f0\\fs28 Nejprve *12 osolte* rybu a pak ji opecte na m\\'e1sle.\\par\r\n}");

// A solid picture of the given size and colour, used both for the photographs saved to the disc
// and, in Vzorek, as the backdrop handed to PripravSeznam.
QImage Plocha(int w, int h, QColor barva)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(barva);
    return i;
}

using kit::Odpovidac;

// Each test gets its own disc folder and database: two small photos, a wine background, the kData
// rows and two help and quick-recipe rows. The list screen is then shown with a three-line page in
// photograph mode.
class Panel : public kit::CistyBeh {
protected:
    // The order matters: the screen host comes first, then the picture files, the machine setup
    // that finds them, media and application, then the database file, which is closed before the
    // book opens it, and only then the list form.
    void SetUp() override
    {
        Screen::host();
        ASSERT_TRUE(tmp.isValid());
        // Recipes 1 and 2 get 60x40 red and blue photos, recipe 3 none, and vino256.bmp (200x150
        // green) is the wine-mode background the wine tests look for at the panel's top-left.
        QDir(tmp.path()).mkpath(QStringLiteral("d/foto/Male"));
        ASSERT_TRUE(Plocha(60, 40, Qt::red).save(tmp.filePath(QStringLiteral("d/foto/Male/r1.bmp")), "BMP"));
        ASSERT_TRUE(Plocha(60, 40, Qt::blue).save(tmp.filePath(QStringLiteral("d/foto/Male/r2.bmp")), "BMP"));
        ASSERT_TRUE(
            Plocha(200, 150, Qt::green).save(tmp.filePath(QStringLiteral("d/foto/vino256.bmp")), "BMP"));
        // The Drives section maps drive D to the folder d under tmp, the folder the pictures were
        // just written to.
        platform::system::setUpMachine(
            tmp.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
        kit::beh::media();
        kit::beh::aplikace(hookwt_twin::folder());

        const QString cesta = tmp.filePath(QStringLiteral("Vesk.drc"));
        // Every step is chained into ok, so the first failure stops the later SQL. The handle is
        // still closed before the single ASSERT at 544 reports it.
        sqlite3 *db = nullptr;
        bool ok = sqlite3_open_v2(QFile::encodeName(cesta).constData(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                == SQLITE_OK
            && kit::vytvorVesk(db, QString::fromUtf8(kData));
        sqlite3_stmt *st = nullptr;
        // Each table gets rows 1 and 2, named "Téma 1" and "Téma 2", with the same text; print and
        // help tests rely on these two names.
        for (const char *tabulka : { "Help", "RychleRecepty" }) {
            const QByteArray sql = "INSERT INTO " + QByteArray(tabulka) + " VALUES (?, ?, ?)";
            ok = ok && sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK;
            const QByteArray text = kText.toUtf8();
            for (int id : { 1, 2 }) {
                const QByteArray nazev = QStringLiteral("Téma %1").arg(id).toUtf8();
                sqlite3_bind_int(st, 1, id);
                // SQLITE_TRANSIENT has sqlite copy the bytes, so the temporary QByteArrays may go
                // before the step runs.
                sqlite3_bind_text(st, 2, nazev.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(st, 3, text.constData(), -1, SQLITE_TRANSIENT);
                ok = ok && sqlite3_step(st) == SQLITE_DONE;
                // Reset lets the one prepared statement be stepped again for the second ID; it is
                // finalized once per table.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        ASSERT_TRUE(ok);
        // The file is opened through the book only after sqlite3_close, so basVesk::Databaze sees
        // every row written above.
        kit::beh::otevriKnihu(cesta);
        ASSERT_TRUE(basVesk::Databaze);

        // The designed screen with a page of three lines and the photograph
        // mode's frames.
        f = defaultInstance<frmSeznam>();
        for (int i = 2; i <= 3; ++i)
            f->lblSeznam->create(i);
        // Only frame 0 starts pressed, matching photograph mode, the mode a fresh list screen
        // starts in.
        for (int i = 0; i <= 2; ++i)
            f->ImgTlacitko->item(i)->setPressed(i == 0);
        f->show();
    }

    void TearDown() override { CistyBeh::TearDown(); }

    // The sunk frame (dovnitr true) or the raised one, from the resources; Vmackly compares a
    // button's picture with the sunk one.
    static Picture Ram(bool dovnitr)
    {
        return resources::loadResPicture(
            dovnitr ? QStringLiteral("RamDovnitr") : QStringLiteral("RamVen"), 0);
    }

    // Opens the list of recipes 1 to 3 (or of rows 1 and 2 of the table) as
    // the menus do, and selects line `radek` as a click does.
    void Naplnit(const QString &tabulka, int radek)
    {
        const bool recepty = tabulka == QLatin1String("Recepty");
        f->Zobraz(recepty ? QStringLiteral("1,2,3,") : QStringLiteral("1,2,"),
            recepty ? QStringLiteral("recepty") : tabulka);
        f->lblSeznam_Click(radek);
    }

    // Reads one pixel of the side panel's canvas as a colour.
    QColor Bod(int x, int y) const { return QColor(f->picFoto->canvas().image().pixel(x, y)); }
    bool Vmackly(int i) const { return f->ImgTlacitko->item(i)->picture().image() == Ram(true).image(); }

    QTemporaryDir tmp;
    frmSeznam *f = nullptr;
    ZaznamOken okna;
};

}

// r1.bmp is 60x40, so pixels (0,0) and (59,39) are inside it and (60,40) is just outside. Hiding
// the panel first shows that ObnovPanel makes it visible again.
TEST_F(Panel, PhotographModePaintsTheSmallPhotoOfTheSelectedRecipeAtTheTopLeft)
{
    Naplnit(QStringLiteral("Recepty"), 1);
    f->picFoto->hide();
    f->ObnovPanel();
    EXPECT_TRUE(f->picFoto->isVisible());
    EXPECT_EQ(Bod(0, 0), QColor(Qt::red));
    EXPECT_EQ(Bod(59, 39), QColor(Qt::red));
    EXPECT_NE(Bod(60, 40), QColor(Qt::red));

    // A recipe without a photograph gets the blank picture, no message.
    Odpovidac odpovidac;
    // Recipe 3 has no file on the disc; the panel must go white and leave no message in the
    // Odpovidac capture.
    f->lblSeznam_Click(3);
    f->ObnovPanel();
    // Events queued by the refresh are delivered before the captured messages are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Bod(0, 0), QColor(Qt::white));
    EXPECT_TRUE(odpovidac.zpravy.isEmpty());
}

// Recipe 1's links were inserted as wines 3, 1, 2, and the label keeps that order (Tramín,
// Ryzlink, Sauvignon), not key order. Recipe 3's " Pálava " is trimmed on the label, yet the
// announcement keeps its blanks, giving two spaces after "Víno".
TEST_F(Panel, WineModeListsTheWinesInStoredOrderCentredAndAnnouncesThem)
{
    struct Row {
        const char *name;
        int radek;
        QString popisek;
        QString oznameni;
    };
    const Row rows[] = {
        { "three wines, one a line, no empty first line", 1, QStringLiteral("Tramín\r\nRyzlink\r\nSauvignon"),
            QStringLiteral("Losos Víno Tramín\r\nRyzlink\r\nSauvignon") },
        { "no wines", 2, QString(), QStringLiteral("Kapr Víno ") },
        { "blanks trimmed on the label only", 3, QStringLiteral("Pálava"),
            QStringLiteral("Pstruh Víno  Pálava ") },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Naplnit(QStringLiteral("Recepty"), row.radek);
        // Going to photograph mode first makes the wine click a real change of mode, and it sets
        // the starting state each row asserts.
        f->imgBtn_Click(0);
        ASSERT_EQ(f->RezimBocnihoPanelu(), 0);
        // The recording starts just before the wine click, so texts() holds only what that click
        // announced.
        hookwt_twin::Recording rec;
        f->imgBtn_Click(1);
        EXPECT_EQ(f->RezimBocnihoPanelu(), 1);
        EXPECT_EQ(f->lblVino->caption(), row.popisek);
        EXPECT_TRUE(f->lblVino->isVisible());
        EXPECT_EQ(rec.texts(), QStringList { row.oznameni });
        // The wine label's centre must lie within one unit of the canvas centre on both axes.
        const double sw = f->picFoto->canvas().scaleWidth(), sh = f->picFoto->canvas().scaleHeight();
        EXPECT_NEAR(f->lblVino->left() + f->lblVino->width() / 2, sw / 2, 1);
        EXPECT_NEAR(f->lblVino->top() + f->lblVino->height() / 2, sh / 2, 1);
        EXPECT_EQ(Bod(0, 0), QColor(Qt::green));
        // Each row leaves the screen in photograph mode again for the next.
        f->imgBtn_Click(0);
    }
}

TEST_F(Panel, PhotographOverTheWineBackgroundKeepsTheBackgroundItDoesNotCover)
{
    // Recipe 2's blue 60x40 photo is drawn over the green 200x150 wine background. (10,10) falls
    // on the photo, while (100,100) is past it and must still be green.
    Naplnit(QStringLiteral("Recepty"), 2);
    f->imgBtn_Click(1);
    f->imgBtn_Click(0);
    EXPECT_EQ(f->RezimBocnihoPanelu(), 0);
    EXPECT_FALSE(f->lblVino->isVisible());
    EXPECT_EQ(Bod(10, 10), QColor(Qt::blue));
    EXPECT_EQ(Bod(100, 100), QColor(Qt::green));
}

TEST_F(Panel, RefreshFollowsTheModeAndWineModeReadsTheNewRecipeAtOnce)
{
    Naplnit(QStringLiteral("Recepty"), 1);
    f->imgBtn_Click(1);
    f->ObnovPanel();
    EXPECT_EQ(f->lblVino->caption(), QStringLiteral("Tramín\r\nRyzlink\r\nSauvignon"));
    f->lblSeznam_Click(3);
    f->ObnovPanel();
    EXPECT_EQ(f->lblVino->caption(), QStringLiteral("Pálava"));
    EXPECT_EQ(f->RezimBocnihoPanelu(), 1);
}

// A press lands at (2,2) on the button. A release at (-5,-5) lands off it, so only the pressed
// look changes and no click runs.
TEST_F(Panel, PressedLooksOfThePanelButtons)
{
    struct Krok {
        int tlacitko;
        bool dolu; // pressed on the button's picture, else released away from it
    };
    struct Row {
        const char *name;
        int rezim;
        std::vector<Krok> kroky;
        std::array<bool, 3> vmackle;
    };
    const Row rows[] = {
        { "the wine button sinks at once and raises the photo button", 0, { { 1, true } },
            { false, true, false } },
        { "the open button sinks while pressed, the mode stays sunk", 0, { { 2, true } },
            { true, false, true } },
        { "and rises again when released", 0, { { 2, true }, { 2, false } }, { true, false, false } },
        { "pressing the current mode changes nothing", 1, { { 1, true }, { 1, false } },
            { false, true, false } },
        { "the photo button from wine mode", 1, { { 0, true }, { 0, false } }, { true, false, false } },
    };
    Naplnit(QStringLiteral("Recepty"), 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->imgBtn_Click(row.rezim);
        ASSERT_EQ(f->RezimBocnihoPanelu(), row.rezim);
        // The frames are set to match the row's mode before its steps, since the previous row's
        // presses leave their own looks behind.
        for (int i = 0; i <= 2; ++i)
            f->ImgTlacitko->item(i)->setPressed(i == row.rezim);
        for (const Krok &k : row.kroky) {
            QWidget *w = f->imgBtn->item(k.tlacitko)->widget();
            if (k.dolu)
                QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
            else
                QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
        }
        for (int i = 0; i <= 2; ++i)
            EXPECT_EQ(Vmackly(i), row.vmackle[size_t(i)]) << "frame " << i;
    }
}

// Four recipes on a three-line page: the down arrow scrolls the first line off, so VybranyRadek is
// 0. A wine press and click must then only warn, with mode, frames, wine label and photo canvas
// all as before.
TEST_F(Panel, APanelButtonWithTheSelectionOffThePageWarnsAndKeepsModeAndLooks)
{
    // A list longer than the page, its first line selected and then scrolled off.
    f->Zobraz(QStringLiteral("1,2,3,4,"), QStringLiteral("recepty"));
    f->imgBtn_Click(0);
    const QImage predtim = f->picFoto->canvas().image();
    ASSERT_TRUE(f->imgSipky->item(0)->isVisible());
    f->imgSipky_Click(0);
    ASSERT_EQ(f->VybranyRadek(), 0);
    Odpovidac odpovidac;
    // The mouse-down comes first so the check also shows that the press did not sink the wine
    // frame.
    f->imgBtn_MouseDown(1, 1, 0, 0, 0);
    f->imgBtn_Click(1);
    EXPECT_EQ(odpovidac.zpravy, QStringList { QStringLiteral("Není vybrán recept") });
    EXPECT_EQ(f->RezimBocnihoPanelu(), 0);
    EXPECT_TRUE(Vmackly(0));
    EXPECT_FALSE(Vmackly(1));
    EXPECT_FALSE(f->lblVino->isVisible());
    EXPECT_EQ(f->picFoto->canvas().image(), predtim);
}

TEST_F(Panel, PhotoClickBrowsesTheListedRecipesFromTheSelectedOne)
{
    Naplnit(QStringLiteral("Recepty"), 2);
    f->picFoto_Click();
    ASSERT_TRUE(hasDefaultInstance<frmFotoBig>());
    frmFotoBig *foto = defaultInstance<frmFotoBig>();
    EXPECT_EQ(foto->SeznamFotek(), (QList<int> { 1, 2, 3 }));
    EXPECT_EQ(foto->PoziceFotky(), 1);
    EXPECT_TRUE(foto->Prochazi());
    // The viewer is hidden and deleted so the checks below cannot see this instance.
    foto->Skryj();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Not in wine mode, and not in the other lists.
    f->imgBtn_Click(1);
    // In wine mode, and later in the quick-recipe list, a photo click must not bring a visible
    // viewer.
    f->picFoto_Click();
    f->imgBtn_Click(0);
    Naplnit(QStringLiteral("RychleRecepty"), 1);
    f->picFoto_Click();
    EXPECT_FALSE(hasDefaultInstance<frmFotoBig>() && defaultInstance<frmFotoBig>()->isVisible());
}

TEST_F(Panel, PrintOffersEveryListedItemWithTheKindOfList)
{
    QList<QPair<QString, long>> nabidka;
    QStringList kde;
    // The print offer arrives as (name, ID) pairs plus a kind. nabidka is overwritten on each
    // call, while kde collects every call's kind in order.
    okna.priVolani<&Okna::frmSaveZobraz>([&](const QVariantList &a) {
        nabidka = a[0].value<QList<QPair<QString, long>>>();
        kde << a[1].toString();
    });
    Naplnit(QStringLiteral("Recepty"), 1);
    f->imgBtnHlavni_Click(1);
    EXPECT_EQ(nabidka,
        (QList<QPair<QString, long>> { { QStringLiteral("Losos"), 1 }, { QStringLiteral("Kapr"), 2 },
            { QStringLiteral("Pstruh"), 3 } }));
    Naplnit(QStringLiteral("RychleRecepty"), 1);
    f->imgBtnHlavni_Click(1);
    // The kind follows the caption: with "Help" the same two rows are offered as "Help", while the
    // recipe list's kind is an empty string.
    f->setCaption(QStringLiteral("Help"));
    f->imgBtnHlavni_Click(1);
    EXPECT_EQ(nabidka,
        (QList<QPair<QString, long>> { { QStringLiteral("Téma 1"), 1 }, { QStringLiteral("Téma 2"), 2 } }));
    EXPECT_EQ(kde, (QStringList { QString(), QStringLiteral("RychleRecepty"), QStringLiteral("Help") }));
}

TEST_F(Panel, BottomButtonsOpenTheSoundSettingsAndAskBeforeTheEnd)
{
    int nastaveni = 0;
    okna.priVolani<&Okna::frmNastavHudbuZobraz>([&](const QVariantList &) { ++nastaveni; });
    Odpovidac odpovidac;
    odpovidac.odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); };
    // Button 5 opens the sound settings once. Button 4 asks the exit question; the reply "Ne"
    // leaves the screen visible.
    f->imgBtnHlavni_Click(5);
    f->imgBtnHlavni_Click(4);
    EXPECT_EQ(nastaveni, 1);
    EXPECT_EQ(odpovidac.zpravy, QStringList { QStringLiteral("Chcete ukončit program?  ") });
    EXPECT_TRUE(f->isVisible());

    // Pressed, the button sinks; released away from it, it rises and opens nothing.
    QTest::mousePress(f->imgBtnHlavni->item(2)->widget(), Qt::LeftButton, {}, QPoint(2, 2));
    // borderStyle 1 is the sunk look while held, and 0 after a release off the button.
    EXPECT_EQ(f->imgBtnHlavni->item(2)->borderStyle(), 1);
    QTest::mouseRelease(f->imgBtnHlavni->item(2)->widget(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(f->imgBtnHlavni->item(2)->borderStyle(), 0);
}

TEST_F(Panel, HelpAndQuickRecipeTextsAreDrawnWithoutLeavingLinkLabelsOnTheRecipeScreen)
{
    // A separate form with a picRecept picture and its own link labels; after both panels are
    // drawn it must still hold only its template label.
    Form nosic(QStringLiteral("frmNosic"));
    auto *pic = new PictureBox(&nosic, QStringLiteral("picRecept"));
    OdkazoveStitky stitky(pic, [] { return 1; });
    // Counts pixels whose grey value is under 100, i.e. drawn text; more than 50 means the RTF was
    // drawn.
    auto tmave = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    };

    Naplnit(QStringLiteral("Help"), 1);
    f->setCaption(QStringLiteral("Help"));
    f->ObnovPanel();
    EXPECT_GT(tmave(f->picFoto->canvas().image()), 50);

    f->setCaption(QStringLiteral("Seznam receptů"));
    Naplnit(QStringLiteral("RychleRecepty"), 2);
    // The quick-recipe panel is shown before the refresh so it has a surface to draw on.
    defaultInstance<frmRychlyRecept>()->Zobraz();
    f->ObnovPanel();
    EXPECT_GT(tmave(defaultInstance<frmRychlyRecept>()->Picture1->canvas().image()), 50);

    EXPECT_EQ(stitky.OdkazIndex->count(), 1); // the template only
}

// A help topic's or a quick recipe's long text is read from its row in
// pieces, as far as its panel shows it, and shows there what the whole text
// shows.
TEST_F(Panel, ALongTextReadFromItsRowInPiecesShowsWhatTheWholeTextShows)
{
    // Row 2 of each table gets a long text. The panel drawn from pieces is compared with the same
    // text drawn in one call from the same font and colour.
    const QString text = kit::dlouhyRtf();
    for (const QString &tabulka : { QStringLiteral("Help"), QStringLiteral("RychleRecepty") }) {
        SCOPED_TRACE(tabulka.toStdString());
        ASSERT_TRUE(basVesk::Databaze->execute(
            QStringLiteral("UPDATE %1 SET Recept = ? WHERE ID = 2").arg(tabulka), { text }));
        const bool napoveda = tabulka == QLatin1String("Help");
        if (!napoveda)
            f->setCaption(QStringLiteral("Seznam receptů"));
        PictureBox *pic = napoveda ? f->picFoto : defaultInstance<frmRychlyRecept>()->Picture1;
        // The labels already on the surface are used if there are any; otherwise they come from
        // NaPanelu.
        OdkazoveStitky *stitky = OdkazoveStitky::NaPlose(pic);
        if (!stitky)
            stitky = OdkazoveStitky::NaPanelu(pic);
        Naplnit(tabulka, 2);
        // The help list's own instance: its caption makes it one.
        if (napoveda)
            f->setCaption(QStringLiteral("Help"));
        else
            defaultInstance<frmRychlyRecept>()->Zobraz();
        Canvas &c = pic->canvas();
        // The font and BarvaSlova are saved before the refresh, so the one-call drawing at 847
        // starts from the state the refresh started from.
        const FontSpec pismo = c.fontSpec();
        const rtflayout::CarriedColour barva = basVesk::Stav().BarvaSlova;
        f->ObnovPanel();
        const QImage poKusech = c.image();
        const QStringList popisky = kit::stitkyNaPlose(stitky);
        EXPECT_GT(popisky.size(), 10);

        // The same text handed over whole, from the same start.
        stitky->OdstranStitky();
        // Labels and canvas are cleared and the font restored, so any difference must come from
        // reading in pieces.
        c.cls();
        c.setFontSpec(pismo);
        basZobrazRtfVesk::ZobrazRtf(pic, text, barva, basZobrazRtfVesk::MereniPlatna(c), stitky);
        EXPECT_TRUE(c.image() == poKusech);
        EXPECT_EQ(kit::stitkyNaPlose(stitky), popisky);
    }
}

TEST_F(Panel, QuickRecipePanelIsFramedAndGivesTheFocusBackToTheList)
{
    frmRychlyRecept *r = defaultInstance<frmRychlyRecept>();
    // Sizes are in twips at 15 per pixel: a 433x513-pixel form. Picture1 is inset 120 twips (8
    // pixels) on each side, hence 240 less in each dimension.
    EXPECT_EQ(r->width(), 433 * 15);
    EXPECT_EQ(r->height(), 513 * 15);
    EXPECT_EQ(r->Picture1->left(), 120);
    EXPECT_EQ(r->Picture1->top(), 120);
    EXPECT_EQ(r->Picture1->width(), 433 * 15 - 240);
    EXPECT_EQ(r->Picture1->height(), 513 * 15 - 240);
    // The bevelled frame along the edge, inside the margin around Picture1.
    EXPECT_NE(QColor(r->canvas().image().pixel(1, 100)), QColor(0xFC, 0xDF, 0xA5));

    // The panel belongs to the list screen; clicking its text or focusing it leaves the list
    // screen active, while the panel stays shown.
    r->Zobraz();
    EXPECT_EQ(r->owner(), f);
    QTest::mouseClick(r->Picture1->widget(), Qt::LeftButton);
    EXPECT_EQ(Screen::activeForm(), f);
    r->setFocus();
    EXPECT_EQ(Screen::activeForm(), f);
    EXPECT_TRUE(r->isVisible());
}

TEST(HelpListGeometry, PanelFollowsTheMeasuredTopicLine)
{
    struct Row {
        const char *name;
        int titulek, vyska;
        int N, sirka, left, width;
    };
    const Row rows[] = {
        { "a 19-pixel line: pitch 23, 23 lines", 250, 19, 23, 290, 330, 450 },
        { "the designed 21-pixel line: 21 lines", 250, 21, 21, 290, 330, 450 },
        { "a wide topic narrows the panel", 400, 19, 23, 440, 480, 300 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The pitch is line height plus 4, and N is 600 divided by the pitch, less 3. A 19-pixel
        // line gives 23 and 26-3=23; a 21-pixel one gives 25 and 24-3=21.
        const SeznamVypocty::Radky r = SeznamVypocty::RadkyZPrvni(40, 24, row.vyska, 600);
        // Row width is the title plus 40 (250 to 290), Left is that plus 40 (330), and Width runs
        // to 780: 780-330=450. A 400-wide title gives 440, 480 and 300.
        const basVesk::PanelNapovedy p = basVesk::SpoctiPanel(r, row.titulek, 800, 24, 536);
        EXPECT_EQ(r.N, row.N);
        EXPECT_EQ(p.SirkaRadky, row.sirka);
        EXPECT_EQ(p.Left, row.left);
        EXPECT_EQ(p.Width, row.width);
        // Height 504 starts at 24, and 24+504+8 reaches the button row at 536.
        EXPECT_EQ(p.Left + p.Width, 780); // 20 from the right edge
        EXPECT_EQ(p.Height, 504); // its 8-pixel frame ends just above the buttons at 536
    }
}

TEST_F(Panel, HelpListLayoutHidesThePanelButtonsAndDisablesItsOwnHelpButton)
{
    // A fresh list screen as designed, laid out as the help list.
    QPointer<frmSeznam> h = newInstance<frmSeznam>();
    // The first label is taken before the layout so its designed height and width give the
    // expected pitch and panel left.
    Label *prvni = h->lblSeznam->item(1);
    basVesk::PostavNapovedu(h);

    EXPECT_EQ(h->caption(), QStringLiteral("Help"));
    EXPECT_TRUE(h->JeNapoveda());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FALSE(h->imgBtn->item(i)->isVisible());
        EXPECT_FALSE(h->ImgTlacitko->item(i)->isVisible());
    }
    EXPECT_FALSE(h->imgBtnHlavni->item(2)->isEnabled());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(h->imgBtnHlavni->item(i)->picture().isNull()) << i;
    const int p = int(prvni->height()) + 4;
    EXPECT_EQ(h->lblSeznam->uBound(), 600 / p - 3);
    EXPECT_EQ(int(h->lblSeznam->item(2)->top()), 24 + p);
    EXPECT_EQ(h->picFoto->left() + h->picFoto->width(), 780);
    EXPECT_EQ(h->picFoto->height(), 504);
    EXPECT_EQ(h->picFoto->left(), prvni->width() + 40);
    EXPECT_EQ(h->picFoto->borderStyle(), 1);
    EXPECT_EQ(h->picFoto->canvas().backColor(), 0xA5DFFC);
    EXPECT_FALSE(h->canvas().autoRedraw());
    // Blue background, the list box in its colour, the print icon painted in.
    const QImage img = h->canvas().image();
    EXPECT_EQ(QColor(img.pixel(430, 580)), QColor(Qt::blue));
    EXPECT_EQ(QColor(img.pixel(100, 300)), QColor(0xFC, 0xDF, 0xA5));
    // At the first button's centre the print icon has been painted into the form's canvas, though
    // the button's own picture is null; the next button position shows only blue.
    EXPECT_NE(QColor(img.pixel(458 + 23, 536 + 23)), QColor(Qt::blue));
    EXPECT_EQ(QColor(img.pixel(556 + 23, 536 + 23)), QColor(Qt::blue));
    // The grab is saved for inspection before the instance is unloaded.
    h->widget()->grab().save(CestaSnimku(QStringLiteral("help_layout.png")));
    h->unload();
}

namespace {

// The laid-out list screen over a plain window, on a copy of the sample
// database and the sample disc.
class Vzorek : public kit::CistyBeh {
protected:
    // The sample book is copied into tmp and made owner-writable, so tests may add rows without
    // touching the file in the application folder.
    void SetUp() override
    {
        Screen::host();
        ASSERT_TRUE(tmp.isValid());
        const QString kopie = tmp.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(QFile::copy(testpaths::appDir() + QStringLiteral("/Vesk.drc"), kopie));
        QFile(kopie).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        kit::beh::otevriKnihu(kopie);
        ASSERT_TRUE(basVesk::Databaze);
        platform::system::setUpMachine(testpaths::appDir(), QStringLiteral("vesk.ini"));
        kit::beh::media();
        kit::beh::aplikace(hookwt_twin::folder());

        // A full-screen dark form goes onto the window stack first, so the help test can check it
        // is on top again once the help list closes.
        dole = new Form(QStringLiteral("frmDole"));
        dole->move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
        dole->canvas().setBackColor(0x303030);
        dole->show();
        basVesk::ZasobnikOken().Add(dole);
        PripravSeznam(Picture(Plocha(800, 600, QColor(60, 110, 60))));
        f = defaultInstance<frmSeznam>();
    }

    void TearDown() override { CistyBeh::TearDown(); }

    // Saves a grab of the whole host screen into the snapshot folder.
    static void Snimek(const char *jmeno)
    {
        Screen::host()->grab().save(CestaSnimku(QLatin1String(jmeno) + QStringLiteral(".png")));
    }

    QTemporaryDir tmp;
    QPointer<Form> dole;
    frmSeznam *f = nullptr;
    ZaznamOken okna;
};

}

TEST_F(Vzorek, RecipeListShowsThePhotoThenTheWinesByTheButton)
{
    QString ids = QStringLiteral("1,2,3,4,");
    QString kde = QStringLiteral("recepty");
    ASSERT_EQ(f->RezimBocnihoPanelu(), 0) << "a fresh list screen starts with the photograph";
    f->Zobraz(ids, kde);
    QCoreApplication::processEvents();
    Snimek("panel_foto");
    // The centre pixel of the sample disc's r1.bmp must match the panel at the same point, i.e.
    // drawn unscaled from the top-left.
    const QImage male = basVesk::NactiObrazek(QStringLiteral("D:\\foto\\Male\\r1.bmp")).image();
    ASSERT_FALSE(male.isNull());
    EXPECT_TRUE(f->picFoto->isVisible());
    EXPECT_EQ(f->picFoto->canvas().image().pixel(male.width() / 2, male.height() / 2),
        male.pixel(male.width() / 2, male.height() / 2));

    hookwt_twin::Recording rec;
    QTest::mouseClick(f->imgBtn->item(1)->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    Snimek("panel_vina");
    EXPECT_EQ(f->RezimBocnihoPanelu(), 1);
    EXPECT_EQ(f->lblVino->caption(), QStringLiteral("Veltlínské zelené\r\nRyzlink vlašský"));
    EXPECT_TRUE(rec.texts().contains(QStringLiteral("%1 Víno Veltlínské zelené\r\nRyzlink vlašský")
                                         .arg(f->lblSeznam->item(1)->caption())));

    // Down selects the next recipe; the wines follow it at once.
    QTest::keyClick(f->widget(), Qt::Key_Down);
    // The down key both selects the next recipe and updates the wines with no explicit refresh.
    EXPECT_EQ(f->lblVino->caption(), QStringLiteral("Chardonnay\r\nRulandské šedé"));
    QTest::mouseClick(f->imgBtn->item(0)->widget(), Qt::LeftButton);
}

TEST_F(Vzorek, QuickRecipeListShowsTheTextInItsPanelOverTheSidePanel)
{
    QString ids = QStringLiteral("1,2,3,");
    QString kde = QStringLiteral("RychleRecepty");
    f->Zobraz(ids, kde);
    QCoreApplication::processEvents();
    Snimek("panel_rychly_recept");
    ASSERT_TRUE(hasDefaultInstance<frmRychlyRecept>());
    frmRychlyRecept *r = defaultInstance<frmRychlyRecept>();
    EXPECT_TRUE(r->isVisible());
    // The panel sits 350 pixels right of and 14 pixels below the list screen's corner, in twips at
    // 15 per pixel.
    EXPECT_EQ(r->left(), f->left() + 350 * 15);
    EXPECT_EQ(r->top(), f->top() + 14 * 15);
    const QImage text = r->Picture1->canvas().image();
    int tmave = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            tmave += qGray(text.pixel(x, y)) < 100;
    EXPECT_GT(tmave, 100);
    EXPECT_EQ(Screen::activeForm(), f);
}

TEST_F(Vzorek, HelpListOpensModallyAtTheTopicAndIsGoneWhenClosed)
{
    struct Row {
        const char *tema;
        const char *vybrany;
    };
    // Each opening is a fresh instance: nothing of the previous visit carries over.
    const Row rows[]
        = { { "200", "Seznamy receptů" }, { "100", "Hlavní obrazovka" }, { "10", "Obsah nápovědy" } };
    // tisk collects only the "200" row's print offer, the one row that clicks print; kde and
    // napovedaZije come from that row too.
    QStringList tisk;
    QString kde;
    bool napovedaZije = true;
    okna.priVolani<&Okna::frmSaveZobraz>([&](const QVariantList &a) {
        for (const auto &p : a[0].value<QList<QPair<QString, long>>>())
            tisk << p.first;
        kde = a[1].toString();
    });
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tema);
        QPointer<frmSeznam> napoveda;
        int radky = 0;
        QString vybrany;
        bool modalni = false;
        // ZobrazNapovedu runs a modal loop, so this timer fires inside it. It finds the list
        // screen that is not f, reads it, then moves down and presses Escape, which ends the loop.
        QTimer::singleShot(50, [&] {
            for (Form *okno : loadedForms())
                if (auto *s = qobject_cast<frmSeznam *>(okno); s && s != f)
                    napoveda = s;
            if (!napoveda)
                return;
            if (row.tema == QLatin1String("200")) {
                Snimek("napoveda");
                QTest::mouseClick(napoveda->imgBtnHlavni->item(1)->widget(), Qt::LeftButton);
                napovedaZije = napoveda->imgBtnHlavni->item(2)->isEnabled();
            }
            radky = napoveda->lblSeznam->uBound();
            modalni = napoveda->isModal();
            if (Label *l = napoveda->lblSeznam->item(napoveda->VybranyRadek()))
                vybrany = l->caption();
            QTest::keyClick(napoveda->widget(), Qt::Key_Down);
            QTest::keyClick(napoveda->widget(), Qt::Key_Escape);
        });
        basVesk::ZobrazNapovedu(QString::fromUtf8(row.tema));
        EXPECT_TRUE(modalni);
        EXPECT_EQ(vybrany, QString::fromUtf8(row.vybrany));
        EXPECT_GT(radky, 3);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(napoveda.isNull());
        EXPECT_EQ(basVesk::ZasobnikOken().Horni(), dole.data());
        EXPECT_EQ(Screen::mousePointer(), 0);
    }
    // Print offers every topic between 1 and 10000 in key order; the help
    // list's own help button is dead.
    EXPECT_FALSE(napovedaZije);
    // The offer reports the kind "Help" and 12 topics, first and last as named.
    EXPECT_EQ(kde, QStringLiteral("Help"));
    ASSERT_EQ(tisk.size(), 12);
    EXPECT_EQ(tisk.first(), QStringLiteral("Obsah nápovědy"));
    EXPECT_EQ(tisk.last(), QStringLiteral("Ovládání klávesnicí"));
}

namespace {

// A term, a photo and a video link in one text.
const QString kOdkazy = QStringLiteral(
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n"
    "\\pard\\plain\\f0\\fs24 Rybu *12osolte* a podle fotky #3filetu# a videa @4kuchani@ ji "
    "nakrajejte.\\par\r\n}");

// pole names the label array on the panel, tip its tooltip, and otevreno the single line a click
// should produce.
struct Odkaz {
    const char *name;
    const char *pole; // the label array
    const char *tip;
    const char *otevreno; // what the click opened
};

// Term 12 of the sample is "Jíška"; the recipe screen shows recipe 1, whose photo 3 the disc has.
const Odkaz kOdkazyPanelu[] = {
    { "term", "OdkazIndex", " Vysvětlení pojmu ", "term Jíška" },
    { "photo", "OdkazFoto", " Doprovodné foto ", "photo podfota\\male\\r1t3.bmp" },
    { "video", "OdkazVideo", " Ukázka videa ", "frmVideoZobraz(4)" },
};

// Whether the photo viewer shows the picture of this name below "foto\", pixel for pixel.
bool UkazujeFotku(frmFotoBig *prohlizec, const QString &nazev)
{
    // The viewer draws the photo from its top-left, so three points of the file are compared with
    // the viewer's canvas; a missing file or empty canvas counts as no match.
    const QImage fotka
        = basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\") + nazev).image();
    const QImage plocha = prohlizec->canvas().image();
    if (fotka.isNull() || plocha.isNull())
        return false;
    // Inside the drawn frame and below the drag strip.
    for (const QPoint &bod : { fotka.rect().center(), QPoint(fotka.width() / 4, fotka.height() / 3),
             QPoint(fotka.width() * 3 / 4, fotka.height() * 3 / 4) })
        if (plocha.pixel(bod) != fotka.pixel(bod))
            return false;
    return true;
}

// What a click opened, read off the real term pop-up and photo viewer, which
// are closed again: "term <heading>", "photo <picture>" for the single
// picture, "browse" for the photographs of recipes.
QStringList Otevreno()
{
    // Each window found is hidden again and the deferred deletes run, so the next click starts
    // with neither window shown.
    QStringList otevreno;
    if (hasDefaultInstance<frmIndex>() && defaultInstance<frmIndex>()->isVisible()) {
        frmIndex *heslo = defaultInstance<frmIndex>();
        otevreno << QStringLiteral("term ")
                + kit::Ovladac<platform::forms::Label>(heslo, QStringLiteral("lblNadpis"))->caption();
        heslo->Skryj();
    }
    if (hasDefaultInstance<frmFotoBig>() && defaultInstance<frmFotoBig>()->isVisible()) {
        frmFotoBig *foto = defaultInstance<frmFotoBig>();
        const QString r1t3 = QStringLiteral("podfota\\male\\r1t3.bmp");
        // A browsing viewer gives "browse"; otherwise the picture is checked against r1t3.bmp.
        otevreno << (foto->Prochazi() ? QStringLiteral("browse")
                                      : QStringLiteral("photo ")
                    + (UkazujeFotku(foto, r1t3) ? r1t3 : QStringLiteral("another picture")));
        foto->Skryj();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return otevreno;
}

// Clicks the one label of each kind on the panel `pic` and tells what each click opened.
void KlikniNaOdkazy(PictureBox *pic, ZaznamOken &okna)
{
    // Index 0 of each array is the template and 1 the only link of that kind, which the index
    // check enforces.
    OdkazoveStitky *stitky = OdkazoveStitky::NaPlose(pic);
    ASSERT_NE(stitky, nullptr);
    QStringList otevreno;
    for (const Odkaz &o : kOdkazyPanelu) {
        SCOPED_TRACE(o.name);
        auto *pole = pic->findChild<ControlArray<Label> *>(QLatin1String(o.pole));
        ASSERT_NE(pole, nullptr);
        ASSERT_EQ(pole->indexes(), (QList<int> { 0, 1 }));
        Label *l = pole->item(1);
        EXPECT_TRUE(l->isVisible());
        EXPECT_GT(l->width(), 0);
        EXPECT_EQ(l->mousePointer(), PointerCustom);
        EXPECT_EQ(l->toolTipText(), QString::fromUtf8(o.tip));
        otevreno.clear();
        // The call log is cleared so only this click's video call is counted. The video goes
        // through frmVideoZobraz and is read from the log, not from a window.
        okna.hovory.clear();
        QTest::mouseClick(l->widget(), Qt::LeftButton);
        otevreno << Otevreno();
        for (const ZaznamOken::Hovor &h : okna.volani<&Okna::frmVideoZobraz>())
            otevreno << h.text();
        EXPECT_EQ(otevreno, QStringList { QString::fromUtf8(o.otevreno) });
    }
}

}

// The links of the help text and of the quick recipe open what they open on the
// recipe screen; a photo is named by the recipe the recipe screen shows.
TEST_F(Vzorek, LinksInTheHelpAndQuickRecipePanelsOpenTheirTargets)
{
    // Help topics 2 and 3 come first in the help list; quick recipes 90 and 91 are new.
    for (const char *sql : { "INSERT INTO Help (ID, Nazev, Recept) VALUES (2, 'Odkazy', ?), (3, 'Zase', ?)",
             "INSERT INTO RychleRecepty (ID, Nazev, Recept) VALUES (90, 'Odkazy', ?), (91, 'Zase', ?)" })
        ASSERT_TRUE(basVesk::Databaze->execute(QString::fromLatin1(sql), { kOdkazy, kOdkazy }));
    // Showing recipe 1 once and hiding it sets the recipe the photo link resolves against, giving
    // r1t3.bmp.
    defaultInstance<frmRecept>()->Zobraz(1); // the recipe screen has shown recipe 1
    defaultInstance<frmRecept>()->Skryj();

    {
        SCOPED_TRACE("help list");
        bool videno = false;
        // A zero timer still runs inside the help list's modal loop, after the list has shown
        // topic 2.
        QTimer::singleShot(0, [&] {
            for (Form *okno : loadedForms())
                if (auto *s = qobject_cast<frmSeznam *>(okno); s && s != f) {
                    videno = true;
                    KlikniNaOdkazy(s->picFoto, okna);
                    QTest::keyClick(s->widget(), Qt::Key_Escape);
                }
        });
        basVesk::ZobrazNapovedu(QStringLiteral("2"));
        EXPECT_TRUE(videno);
    }
    {
        SCOPED_TRACE("quick recipes");
        f->Zobraz(QStringLiteral("90,91,"), QStringLiteral("RychleRecepty"));
        ASSERT_TRUE(hasDefaultInstance<frmRychlyRecept>());
        KlikniNaOdkazy(defaultInstance<frmRychlyRecept>()->Picture1, okna);
        // The next quick recipe's text brings its own links in place of the old ones.
        QTest::keyClick(f->widget(), Qt::Key_Down);
        // Selecting 91 redraws the panel with the same text. The second pass would find more than
        // indexes 0 and 1 if the old labels stayed.
        EXPECT_EQ(f->Vybrany(), 91);
        KlikniNaOdkazy(defaultInstance<frmRychlyRecept>()->Picture1, okna);
    }
}
