/*
 * Tests the list window frmSeznam. Before each test the Seznam fixture builds a fresh book with 30
 * recipes, three quick recipes and help topics, then pushes a full-screen frmDole onto the window
 * stack beneath the list. It then lays the default list instance out over a flat green picture.
 * Each test calls Zobraz with a comma-ended ID string and a table name, drives the window with
 * keys, mouse events or direct handler calls, and checks selection, paging, visible and bold
 * lines, the position caption, spoken texts and the stack depth. Table-driven rows end with
 * Escape, so the same default instance is back in its parked state for the next row. Help lists
 * use separate instances shown modally, so their checks run from zero-delay timers that fire while
 * Zobraz is still running.
 */
#include "navigation/PripravSeznam.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/basMenu.h"
#include "navigation/frmRychlyRecept.h"
#include "navigation/frmSeznam.h"
#include "navigation/tests/zachyt_napovedy.h"
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/frmRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/schema.h"
#include "tests/testpaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform::forms;

namespace {

// Builds the path of a PNG in the test snapshot folder; the screenshot tests save their grabs
// there.
QString Snimek(const QString &jmeno)
{
    return QDir(testpaths::snimkyDir()).filePath(jmeno);
}

// Fill colour of the backdrop given to PripravSeznam; the layout test expects it to show through
// at (600, 450) and to be painted over at (759, 559).
const QColor kPozadi(30, 90, 30);

// Recipes 1-30 named "Recept n", quick recipes 1-3, three help topics.
QString Radky()
{
    // The quick recipe texts 'text 1' to 'text 3' come back as reading-window arguments, e.g.
    // '0|text 1|Chlebíček'. Of the three help rows, the help-list test expects only 100 and 200 to
    // be listed.
    QString sql = QStringLiteral(
        "INSERT INTO RychleRecepty VALUES (1, 'Chlebíček', 'text 1'), (2, 'Jednohubky', 'text 2'),"
        " (3, 'Topinky', 'text 3');"
        "INSERT INTO Help VALUES (1, 'skrytá', ''), (100, 'Hlavní obrazovka', ''), (200, 'Seznamy', '');");
    // Each recipe gets its number in both names and four portions, so a caption such as 'Recept
    // 12' names its ID directly.
    for (int i = 1; i <= 30; ++i)
        sql += QStringLiteral(
            "INSERT INTO Recepty (ID, Nazev, DlouhyNazev, Porce) VALUES (%1, 'Recept %1', 'Recept %1', 4);")
                   .arg(i);
    return sql;
}

// Builds an inclusive, comma-terminated ID list in the form Zobraz takes, e.g. Ids(1, 3) gives
// '1,2,3,'. When od > po the result is empty.
QString Ids(int od, int po)
{
    QString s;
    for (int i = od; i <= po; ++i)
        s += QString::number(i) + QLatin1Char(',');
    return s;
}

// The window below the list: item 1 of the window stack.
class frmDole : public Form {
    Q_OBJECT
public:
    // Sized 12000 by 9000, the same area the list leaves when it parks at -12000, -9000, so it
    // fills the screen under the list.
    frmDole()
        : Form(QStringLiteral("frmDole"))
    {
        move(0, 0, 12000, 9000);
    }
};

using kit::Odpovidac;

// Fixture giving every test a new book in a temporary folder and the default frmSeznam already
// laid out, with a message answerer and a recorder of opened windows in place.
class Seznam : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        // Called only for its effect, before any form is created or shown.
        Screen::host();
        const QString cesta = dir.filePath(QStringLiteral("Vesk.drc"));
        QString chyba;
        // A failed schema build stops SetUp with the error text, so no test runs against a missing
        // book.
        ASSERT_TRUE(kit::vytvorVesk(cesta, Radky(), &chyba)) << chyba.toStdString();
        kit::beh::otevriKnihu(cesta);
        // Opening the book must set basVesk::Databaze; later tests execute SQL through it
        // directly.
        ASSERT_TRUE(basVesk::Databaze);
        kit::beh::aplikace(hookwt_twin::folder());
        kit::beh::media(QString());
        // The answerer lives for the whole test and answers every message box with 'Ne'. That
        // answer is what lets Alt+F4 leave the list open. Tests that check message texts create
        // their own local Odpovidac.
        uzivatel.emplace();
        uzivatel->odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); };
        // Each call of the reading window's FrmTabulkyZobraz is recorded as 'first|second|third'
        // in cteni, e.g. '0|text 1|Chlebíček' for quick recipe 1.
        okna.priVolani<&Okna::FrmTabulkyZobraz>([this](const QVariantList &a) {
            cteni << QStringLiteral("%1|%2|%3").arg(a[0].toInt()).arg(a[1].toString(), a[2].toString());
        });

        // The window below is loaded, shown and pushed first, so the stack holds one window while
        // the list is parked and two while it is open. The tests check Count() against those
        // values.
        dole = new frmDole();
        dole->load();
        dole->show();
        basVesk::ZasobnikOken().Add(dole);

        // A plain 800 by 600 picture in kPozadi is the backdrop PripravSeznam lays the list out
        // on, so any pixel the layout leaves unpainted keeps that colour.
        QImage obr(800, 600, QImage::Format_RGB32);
        obr.fill(kPozadi);
        PripravSeznam(Picture(obr));
        // The instance PripravSeznam prepared; most tests reuse it across all their rows.
        f = defaultInstance<frmSeznam>();
    }

    void TearDown() override
    {
        // The answerer is dropped first, then the base class runs its own teardown.
        uzivatel.reset();
        CistyBeh::TearDown();
    }

    // Sends a press and release to the list's widget; the modifier argument drives Shift+Tab and
    // Alt+F4.
    void Klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f->widget(), k, m); }

    // Bold lines, which must be the selected one alone.
    QList<int> Tucne() const
    {
        QList<int> t;
        for (int i = 1; i <= f->RadkuStranky(); ++i)
            if (f->lblSeznam->item(i)->fontSpec().bold)
                t << i;
        return t;
    }

    int Viditelne() const
    {
        int n = 0;
        for (int i = 1; i <= f->RadkuStranky(); ++i)
            n += f->lblSeznam->item(i)->isVisible();
        return n;
    }

    // Holds Vesk.drc; the folder is removed when the fixture is destroyed.
    QTemporaryDir dir;
    // A guarded pointer, so it reads null if the window is deleted elsewhere.
    QPointer<frmDole> dole;
    // Default instance set by SetUp; the help-list tests create separate instances and expect this
    // one to stay parked.
    frmSeznam *f = nullptr;
    // Filled by the SetUp handler, one entry per reading-window call.
    QStringList cteni;
    std::optional<Odpovidac> uzivatel; // at the question before the end: "Ne"
    // Intercepts window-opening calls through handlers installed with priVolani.
    ZaznamOken okna;
};

}

TEST_F(Seznam, LayoutMakesTwentyOneHiddenLinesAndParksTheWindowOffScreen)
{
    ASSERT_EQ(f->lblSeznam->uBound(), 21);
    EXPECT_TRUE(f->lblSeznam->item(1)->isVisible());
    for (int i = 2; i <= 21; ++i) {
        SCOPED_TRACE(i);
        const Label *l = f->lblSeznam->item(i);
        EXPECT_FALSE(l->isVisible());
        EXPECT_EQ(l->left(), 40);
        EXPECT_EQ(l->top(), 24 + 25 * (i - 1));
        EXPECT_EQ(l->width(), 313);
        EXPECT_EQ(l->fontSpec(), f->lblSeznam->item(1)->fontSpec());
        EXPECT_EQ(l->mousePointer(), PointerCustom);
    }
    EXPECT_EQ(f->left(), -12000);
    EXPECT_EQ(f->top(), -9000);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->imgJablko->picture().isNull());
    EXPECT_FALSE(f->ImgTlacitko->item(0)->picture().isNull());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(f->imgBtnHlavni->item(i)->picture().isNull()) << i;
    // Expected left edges of imgSipky items 0 to 3. In the scroll tests below, item 0 scrolls one
    // line and item 3 takes a larger step.
    const double sipky[4] = { 299, 37, 15, 321 };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->imgSipky->item(i)->left(), sipky[i]) << i;
    EXPECT_EQ(f->lblPozice->left(), 136);

    // The list box, its frame and the bottom icons are the window's own background.
    const QImage obr = f->canvas().image();
    EXPECT_EQ(obr.pixelColor(100, 300), QColor(252, 223, 165));
    EXPECT_EQ(obr.pixelColor(175, 574), QColor(252, 223, 165));
    EXPECT_EQ(obr.pixelColor(10, 300), QColor(0xB4, 0xB4, 0xB4));
    EXPECT_EQ(obr.pixelColor(340, 300), QColor(0, 0, 0));
    EXPECT_EQ(obr.pixelColor(600, 450), kPozadi);
    EXPECT_NE(obr.pixelColor(759, 559), kPozadi);
}

TEST_F(Seznam, OpensAtTheFirstItemOnTheMainScreenAndAnnouncesIt)
{
    hookwt_twin::Recording rec;
    QString seznam = Ids(1, 22);
    QString kde = QStringLiteral("RECEPTY");
    f->Zobraz(seznam, kde);

    EXPECT_EQ(kde, QStringLiteral("recepty"));
    EXPECT_EQ(f->Polozek(), 22);
    EXPECT_EQ(f->VybranyRadek(), 1);
    EXPECT_EQ(f->Vybrany(), 1);
    EXPECT_EQ(f->left(), 0);
    EXPECT_EQ(f->top(), 0);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 2);
    EXPECT_EQ(Viditelne(), 21);
    EXPECT_EQ(Tucne(), QList<int> { 1 });
    EXPECT_EQ(f->imgJablko->top(), 24);
    EXPECT_EQ(f->lblPozice->caption(), QStringLiteral("1 z 22"));
    EXPECT_EQ(rec.texts(), QStringList { QStringLiteral("1Recept 1") });
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f->imgSipky->item(i)->isVisible()) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(f->imgBtn->item(i)->isVisible()) << i;
}

// The position box shows only the selected line's position: a list with no
// line selected shows it empty, also as the first list of a run.
TEST_F(Seznam, ThePositionBoxIsEmptyUntilALineIsSelected)
{
    struct Row {
        const char *name;
        const char *ids;
        const char *kde;
        const char *pozice;
    };
    // ID 99 is not a recipe and 77 not a quick recipe, so those lists are empty. The rows run in
    // order on one window, so the third row checks that a filled caption is cleared again.
    const Row rows[] = {
        { "first list of the run, its ID not in the table", "99,", "recepty", "" },
        { "recipes", "1,2,", "recepty", "1 z 2" },
        { "empty after a full one", "99,", "recepty", "" },
        { "quick recipes, none readable", "77,", "RychleRecepty", "" },
        { "quick recipes", "3,1,", "RychleRecepty", "1 z 2" },
    };
    // Escape after each row closes the list, so the next Zobraz starts from the parked state.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        f->Zobraz(QString::fromLatin1(r.ids), QString::fromLatin1(r.kde));
        EXPECT_EQ(f->lblPozice->caption(), QString::fromLatin1(r.pozice));
        Klavesa(Qt::Key_Escape);
    }

    // A help topic that is not listed selects nothing in the fresh help list.
    QString pozice = QStringLiteral("unread");
    // The help list opened by ZobrazNapovedu is modal, so its caption is read and it is closed
    // from a zero-delay timer that fires inside that call. The loop skips f because the default
    // instance is also among the loaded forms.
    QTimer::singleShot(0, [&] {
        for (Form *okno : loadedForms())
            if (auto *s = qobject_cast<frmSeznam *>(okno); s && s != f) {
                pozice = s->lblPozice->caption();
                QTest::keyClick(s->widget(), Qt::Key_Escape);
            }
    });
    // Topic 555 is not among the help IDs, so the new help list opens with no line selected.
    basVesk::ZobrazNapovedu(QStringLiteral("555"));
    EXPECT_EQ(pozice, QString());
}

TEST_F(Seznam, ListsTheIdsInOrderUpToTheFirstOneNotInTheTable)
{
    // Zobraz stops at the first entry that has no row: in '2,99,3,' the 99 ends the list after
    // Recept 2, and in '4,5 OR 1=1,6,' the piece '5 OR 1=1' ends it after Recept 4. In '7,8' the
    // last ID lacks its comma, so only 7 is listed.
    struct Row {
        const char *name;
        QString seznam;
        QStringList radky;
    } rows[] = {
        { "given order kept", QStringLiteral("12,5,30,"),
            { QStringLiteral("Recept 12"), QStringLiteral("Recept 5"), QStringLiteral("Recept 30") } },
        { "missing id ends the list", QStringLiteral("2,99,3,"), { QStringLiteral("Recept 2") } },
        { "text past the ids ends the list", QStringLiteral("4,5 OR 1=1,6,"),
            { QStringLiteral("Recept 4") } },
        { "last id without comma", QStringLiteral("7,8"), { QStringLiteral("Recept 7") } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->Zobraz(row.seznam, QStringLiteral("recepty"));
        QStringList radky;
        for (int i = 1; i <= f->RadkuStranky(); ++i)
            if (f->lblSeznam->item(i)->isVisible())
                radky << f->lblSeznam->item(i)->caption();
        EXPECT_EQ(radky, row.radky);
        EXPECT_EQ(f->Polozek(), row.radky.size());
        Klavesa(Qt::Key_Escape);
    }
    // Each row was closed with Escape, so only the window below is left.
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
}

// The query that chose a recipe list has read its names (in name order): the
// list takes those and reads only the rows it lacks; once the holder is gone
// it reads the table again.
TEST_F(Seznam, ListTakesTheNamesHeldForItsTableAndReadsOnlyTheRest)
{
    const auto radky = [this] {
        QStringList r;
        for (int i = 1; i <= f->RadkuStranky(); ++i)
            if (f->lblSeznam->item(i)->isVisible())
                r << f->lblSeznam->item(i)->caption();
        return r;
    };
    {
        // While drzene exists it holds names for IDs 12 and 30 of table Recepty. The list shows
        // those held names, reads only ID 5 from the table and keeps the requested order 12, 5,
        // 30.
        const basMenu::DrzeneNazvy drzene(QStringLiteral("Recepty"),
            { { 12, QStringLiteral("Přečteno 12") }, { 30, QStringLiteral("Přečteno 30") } });
        f->Zobraz(QStringLiteral("12,5,30,"), QStringLiteral("recepty"));
        EXPECT_EQ(radky(),
            (QStringList {
                QStringLiteral("Přečteno 12"), QStringLiteral("Recept 5"), QStringLiteral("Přečteno 30") }));
        Klavesa(Qt::Key_Escape);
        // Held for another table: the quick recipes read their own.
        f->Zobraz(QStringLiteral("1,2,"), QStringLiteral("rychlerecepty"));
        EXPECT_EQ(radky(), (QStringList { QStringLiteral("Chlebíček"), QStringLiteral("Jednohubky") }));
        Klavesa(Qt::Key_Escape);
    }
    // The holder's scope has closed, so the same IDs take their names from the table again.
    f->Zobraz(QStringLiteral("12,5,"), QStringLiteral("recepty"));
    EXPECT_EQ(radky(), (QStringList { QStringLiteral("Recept 12"), QStringLiteral("Recept 5") }));
    Klavesa(Qt::Key_Escape);
}

TEST_F(Seznam, KeysMoveTheSelectionAndScrollThePage)
{
    struct Row {
        const char *name;
        int pocet;
        std::vector<Qt::Key> keys;
        int prvni, radek;
        int viditelne;
    } rows[] = {
        { "end on 22 items leaves half a page", 22, { Qt::Key_End }, 12, 10, 10 },
        { "down walks to the last item with the page full", 22, std::vector<Qt::Key>(25, Qt::Key_Down), 1, 21,
            21 },
        { "up on line 1 at the top stays", 22, { Qt::Key_Up }, 0, 1, 21 },
        { "up on line 1 scrolls one line", 30, { Qt::Key_PageDown, Qt::Key_Up }, 19, 1, 11 },
        { "page down then page up", 30, { Qt::Key_PageDown, Qt::Key_PageUp }, 0, 1, 21 },
        { "page down selects the item a page further", 30, { Qt::Key_Down, Qt::Key_PageDown }, 20, 2, 10 },
        { "home after end", 30, { Qt::Key_End, Qt::Key_Home }, 0, 1, 21 },
        { "short list: page down selects the last", 5, { Qt::Key_PageDown }, 0, 5, 5 },
        { "short list: end", 5, { Qt::Key_End }, 0, 5, 5 },
        { "short list: down past the end stays", 5, std::vector<Qt::Key>(9, Qt::Key_Down), 0, 5, 5 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->Zobraz(Ids(1, row.pocet), QStringLiteral("recepty"));
        for (Qt::Key k : row.keys)
            Klavesa(k);
        EXPECT_EQ(f->PrvniNaStrance(), row.prvni);
        EXPECT_EQ(f->VybranyRadek(), row.radek);
        EXPECT_EQ(Viditelne(), row.viditelne);
        EXPECT_EQ(Tucne(), QList<int> { row.radek });
        // In every row the selected item must equal the scrolled offset plus the selected line,
        // and the caption shows the same sum over the item count.
        EXPECT_EQ(f->Vybrany(), f->PrvniNaStrance() + f->VybranyRadek());
        EXPECT_EQ(f->lblPozice->caption(),
            QStringLiteral("%1 z %2").arg(f->PrvniNaStrance() + f->VybranyRadek()).arg(row.pocet));
        Klavesa(Qt::Key_Escape);
    }
}

TEST_F(Seznam, ReleasingUpOrDownAnnouncesTheSelectedItemAgain)
{
    // Recording starts after Zobraz, so the opening announcement is not counted.
    f->Zobraz(Ids(1, 22), QStringLiteral("recepty"));
    hookwt_twin::Recording rec;
    // Up on the first item cannot move; only the release speaks it again, hence one '1Recept 1'.
    // Down then moves to item 2 and speaks it on the move and again on the release.
    Klavesa(Qt::Key_Up);
    EXPECT_EQ(rec.texts(), QStringList { QStringLiteral("1Recept 1") });
    Klavesa(Qt::Key_Down);
    EXPECT_EQ(rec.texts(),
        (QStringList {
            QStringLiteral("1Recept 1"), QStringLiteral("2Recept 2"), QStringLiteral("2Recept 2") }));
}

TEST_F(Seznam, AHeldDownKeyAnnouncesOnlyTheMovesUntilItIsLetGo)
{
    f->Zobraz(Ids(1, 22), QStringLiteral("recepty"));
    hookwt_twin::Recording rec;
    QWidget *w = f->widget();
    for (int i = 0; i < 3; ++i) {
        // Three presses with the second and third marked as autorepeat, each but the last followed
        // by an autorepeat release, as a held key sends them. Every press moves one line and is
        // spoken, while the autorepeat releases only set DrziSipku. The final plain release clears
        // it and speaks item 4 once more.
        QKeyEvent dolu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(w, &dolu);
        if (i < 2) {
            QKeyEvent opakovani(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w, &opakovani);
            EXPECT_TRUE(f->DrziSipku());
        }
    }
    QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w, &pusteni);
    EXPECT_FALSE(f->DrziSipku());
    EXPECT_EQ(rec.texts(),
        (QStringList { QStringLiteral("2Recept 2"), QStringLiteral("3Recept 3"), QStringLiteral("4Recept 4"),
            QStringLiteral("4Recept 4") }));
}

TEST_F(Seznam, EnterPressesTheButtonTheKeyboardIsOn)
{
    // taby counts Tab presses from the list. One reaches the wines button, which sets side panel
    // mode 1, and two reach the photograph. Five reach the back button, which closes the list and
    // leaves one window on the stack.
    struct Row {
        const char *name;
        int taby;
        int rezim; // side panel mode afterwards
        int hloubka; // window stack afterwards
    } rows[] = {
        { "wines", 1, 1, 2 },
        { "photograph", 2, 0, 2 },
        { "back", 5, 0, 1 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->Zobraz(Ids(1, 5), QStringLiteral("recepty"));
        for (int i = 0; i < row.taby; ++i)
            Klavesa(Qt::Key_Tab);
        Klavesa(Qt::Key_Return);
        EXPECT_EQ(f->RezimBocnihoPanelu(), row.rezim);
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), row.hloubka);
        // Escape only when the pressed button left the list open.
        if (basVesk::ZasobnikOken().Count() > 1)
            Klavesa(Qt::Key_Escape);
    }
}

// Keys on the three kinds of list: what each one opened or pressed, once.
TEST_F(Seznam, EnterAndCActOnceOnWhatIsSelectedOrFocused)
{
    // Gives every help row the text 'pomoc ID' and adds topics 1001 to 1030. That makes 32 listed
    // topics, so 1025 lands on the second page of the help list.
    ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("UPDATE Help SET Recept = 'pomoc ' || ID"), {}));
    for (int i = 1; i <= 30; ++i)
        ASSERT_TRUE(basVesk::Databaze->execute(
            QStringLiteral("INSERT INTO Help (ID, Nazev, Recept) VALUES (?, ?, ?)"),
            { 1000 + i, QStringLiteral("Téma %1").arg(i), QStringLiteral("pomoc %1").arg(1000 + i) }));
    QStringList deje;
    // Reading-window calls are written into deje as 'čtení|...', so opened windows, messages and
    // help calls end up in one ordered list per row.
    okna.priVolani<&Okna::FrmTabulkyZobraz>([&](const QVariantList &a) {
        deje << QStringLiteral("čtení|%1|%2|%3").arg(a[0].toInt()).arg(a[1].toString(), a[2].toString());
    });
    okna.priVolani<&Okna::frmNastavHudbuZobraz>(
        [&](const QVariantList &) { deje << QStringLiteral("nastavení"); });
    okna.priVolani<&Okna::frmSaveZobraz>(
        [&](const QVariantList &a) { deje << QStringLiteral("tisk|") + a[1].toString(); });
    // The program's own box says that nothing is selected, or asks before the end ("Ne").
    Odpovidac odpovidac;
    // Each message text is noted. A box offering 'Ne' gets that answer and any other box an empty
    // one.
    odpovidac.odpoved = [&](const kit::Zprava &z) {
        deje << QStringLiteral("zpráva|") + z.text.trimmed();
        return z.tlacitka.contains(u"Ne") ? QStringLiteral("Ne") : QString();
    };
    enum Druh { Recepty, Rychle, Napoveda };
    struct Row {
        const char *name;
        Druh druh;
        QString seznam; // the list, or the help topic
        const char *klavesy; // R Right, E Enter, C, U Up, P the page-down arrow
        QStringList deje;
        int vybranyId; // 0: not looked at
    };
    const QString pozor = QStringLiteral("zpráva|Není vybrán recept");
    // Right moves the keyboard along the side buttons of a quick list in the order sound, print,
    // help, back, end, but only sound then back on the help list. On an empty quick list or an
    // unlisted help topic, C does nothing while Enter reports that no recipe is selected. With
    // back focused, C still opens the selected quick recipe's text.
    const Row rows[] = {
        { "QuickEnterOnTheList", Rychle, QStringLiteral("1,2,3,"), "E", { "čtení|0|text 1|Chlebíček" }, 0 },
        { "QuickCOnTheList", Rychle, QStringLiteral("1,2,3,"), "C", { "čtení|0|text 1|Chlebíček" }, 0 },
        { "QuickEnterOnSound", Rychle, QStringLiteral("1,2,3,"), "RE", { "nastavení" }, 0 },
        { "QuickEnterOnPrint", Rychle, QStringLiteral("1,2,3,"), "RRE", { "tisk|RychleRecepty" }, 0 },
        { "QuickEnterOnHelp", Rychle, QStringLiteral("1,2,3,"), "RRRE", { "nápověda|200" }, 0 },
        { "QuickEnterOnBack", Rychle, QStringLiteral("1,2,3,"), "RRRRE", { "zpět" }, 0 },
        { "QuickEnterOnEnd", Rychle, QStringLiteral("1,2,3,"), "RRRRRE", { "zpráva|Chcete ukončit program?" },
            0 },
        { "QuickCWithBackFocusedOpensTheText", Rychle, QStringLiteral("1,2,3,"), "RRRRC",
            { "čtení|0|text 1|Chlebíček" }, 0 },
        { "EmptyQuickEnter", Rychle, QString(), "E", { pozor }, 0 },
        { "EmptyQuickC", Rychle, QString(), "C", {}, 0 },
        { "HelpEnterOnTheTopic", Napoveda, QStringLiteral("100"), "E",
            { "čtení|0|pomoc 100|Hlavní obrazovka" }, 0 },
        { "HelpEnterOnSound", Napoveda, QStringLiteral("100"), "RE", { "nastavení" }, 0 },
        { "HelpEnterOnBack", Napoveda, QStringLiteral("100"), "RRE", { "zpět" }, 0 },
        { "HelpTopicNotListedEnter", Napoveda, QStringLiteral("10"), "E", { pozor }, 0 },
        { "HelpTopicNotListedC", Napoveda, QStringLiteral("10"), "C", {}, 0 },
        { "HelpTopicOnPageTwoEnter", Napoveda, QStringLiteral("1025"), "E", { "čtení|0|pomoc 1025|Téma 25" },
            1025 },
        { "RecipesEnterWithTheSelectionScrolledAway", Recepty, Ids(1, 30), "PE", { pozor }, 1 },
        { "RecipesUpAboveAHalfEmptyLastPage", Recepty, Ids(1, 30), "PU", {}, 30 },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        deje.clear();
        // A guarded pointer, because the help instances are deleted after closing.
        QPointer<frmSeznam> h = f;
        // Plays the key string, notes 'zpět' if the list has left the stack, checks the selected
        // ID where the row gives one, and closes the list if it is still open, so each row ends
        // with one window.
        const auto stiskni = [&] {
            for (const char *k = row.klavesy; *k; ++k) {
                switch (*k) {
                case 'R':
                    QTest::keyClick(h->widget(), Qt::Key_Right);
                    break;
                case 'E':
                    QTest::keyClick(h->widget(), Qt::Key_Return);
                    break;
                case 'C':
                    QTest::keyClick(h->widget(), Qt::Key_C);
                    break;
                case 'U':
                    QTest::keyClick(h->widget(), Qt::Key_Up);
                    break;
                case 'P':
                    // Calls the handler of arrow 3 directly rather than sending a key.
                    h->imgSipky_Click(3);
                    break;
                }
            }
            // A stack of one means the keys closed the list, which the row expects as 'zpět'.
            if (basVesk::ZasobnikOken().Count() == 1)
                deje << QStringLiteral("zpět");
            if (row.vybranyId) {
                EXPECT_EQ(h->Vybrany(), row.vybranyId);
            }
            if (row.druh == Napoveda && row.vybranyId) {
                EXPECT_TRUE(h->picFoto->isVisible()) << "its text shows in the panel";
            }
            if (basVesk::ZasobnikOken().Count() > 1)
                QTest::keyClick(h->widget(), Qt::Key_Escape);
        };
        // A help row uses a new instance captioned 'Help', laid out with MerRadky and NactiRadky.
        // Its Zobraz is modal, so the keys are played from a timer parented to h and queued before
        // the call.
        if (row.druh == Napoveda) {
            h = newInstance<frmSeznam>();
            h->setCaption(QStringLiteral("Help"));
            RozvrzeniSeznamu::NactiRadky(h, RozvrzeniSeznamu::MerRadky(h));
            QTimer::singleShot(0, h, stiskni);
            h->Zobraz(row.seznam, QStringLiteral("Help"));
            // Runs pending deferred deletes so the closed help instance is gone before the next
            // row.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // A help list the keys open is noted and closed; the help rows show their own.
            ZachytNapovedy napoveda;
            // Each help topic the keys ask for is noted as 'nápověda|topic', e.g. 'nápověda|200'
            // from the help button of a quick list.
            napoveda.zapis = [&](const QString &tema) { deje << QStringLiteral("nápověda|") + tema; };
            f->Zobraz(
                row.seznam, row.druh == Rychle ? QStringLiteral("RychleRecepty") : QStringLiteral("recepty"));
            stiskni();
        }
        EXPECT_EQ(deje, row.deje);
        // Whatever the row did, it must end with only the window below on the stack.
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    }
}

TEST_F(Seznam, ExactlyAPageOfItemsShowsNoArrows)
{
    // 21 items fill the 21 lines exactly, so no arrow is shown, whereas 22 items in the opening
    // test show all four.
    f->Zobraz(Ids(1, 21), QStringLiteral("recepty"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(f->imgSipky->item(i)->isVisible()) << i;
}

TEST_F(Seznam, ArrowsScrollWithoutChangingTheSelectedItem)
{
    f->Zobraz(Ids(1, 30), QStringLiteral("recepty"));
    Klavesa(Qt::Key_Down);
    Klavesa(Qt::Key_Down);
    ASSERT_EQ(f->VybranyRadek(), 3);

    // Arrow 0 scrolls the page one line forward while item 3 stays selected, so the first offset
    // becomes 1 and the selected line drops to 2.
    f->imgSipky_Click(0);
    EXPECT_EQ(f->PrvniNaStrance(), 1);
    EXPECT_EQ(f->VybranyRadek(), 2);
    EXPECT_EQ(f->Vybrany(), 3);

    // Off the page: no line bold, the marker above the window, Enter complains.
    f->imgSipky_Click(3);
    EXPECT_EQ(f->PrvniNaStrance(), 20);
    // Arrow 3 sets the offset to 20 while item 3 stays selected, so its line is 3 - 20 = -17 and
    // the marker is placed two of its heights above the window.
    EXPECT_EQ(f->VybranyRadek(), -17);
    EXPECT_TRUE(Tucne().isEmpty());
    EXPECT_EQ(f->imgJablko->top(), -2 * f->imgJablko->height());
    {
        // A local answerer records the message that Enter raises while the selection is off the
        // page.
        Odpovidac odpovidac;
        Klavesa(Qt::Key_Return);
        EXPECT_EQ(odpovidac.zpravy, QStringList { QStringLiteral("Není vybrán recept") });
    }
    // Down then selects the first line of the page.
    Klavesa(Qt::Key_Down);
    EXPECT_EQ(f->VybranyRadek(), 1);
    EXPECT_EQ(f->Vybrany(), 21);
}

TEST_F(Seznam, HeldArrowStepsTwentyTimesASecondUntilItIsLetGo)
{
    // Raises the table to 200 recipes so that long holds have room to scroll.
    for (int i = 31; i <= 200; ++i)
        ASSERT_TRUE(basVesk::Databaze->execute(
            QStringLiteral("INSERT INTO Recepty (ID, Nazev, Porce) VALUES (?, ?, 4)"),
            { i, QStringLiteral("Recept %1").arg(i) }));
    kit::OdpovidacPlochy plocha; // its clock, set in milliseconds below
    // Converts milliseconds to the seconds the clock holds, e.g. 1500 becomes 1.5.
    const auto casSipky = [&](double ms) { plocha.cas = ms / 1000; };
    enum class Konec { Drzi, Pusteni, Esc, Mys };
    // The clock reads 1000 ms at the press, so a tick at t is read at 1000 + t. Nothing moves
    // before 500 ms and the first step comes at 500. After that the pace is twenty lines a second,
    // so a single late tick at 1500 still reaches 1 + 20 = 21. Arrow 3 steps ten at a time,
    // reaching 30 by 600 ms, and 200 items stop at offset 190.
    struct Row {
        const char *name;
        int sipka;
        QList<int> tiky; // milliseconds after the press at which the timer fires
        int prvni;
        Konec konec;
    } rows[] = {
        { "NothingBeforeHalfASecond", 0, { 499 }, 0, Konec::Drzi },
        { "FirstStepAtHalfASecond", 0, { 500 }, 1, Konec::Drzi },
        { "TwentyStepsInTheNextSecond", 0, { 500, 550, 600, 1000, 1500 }, 21, Konec::Drzi },
        { "ALateTickCatchesUpToTheSamePace", 0, { 1500 }, 21, Konec::Drzi },
        { "PageArrowStepsHalfAPage", 3, { 600 }, 30, Konec::Drzi },
        { "StopsAtTheEndWithHalfAPageLeft", 0, { 100000 }, 190, Konec::Drzi },
        { "ReleaseStops", 0, { 1500 }, 21, Konec::Pusteni },
        { "EscStops", 0, { 1500 }, 21, Konec::Esc },
        { "PointerOverTheWindowStops", 0, { 1500 }, 21, Konec::Mys },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->Zobraz(Ids(1, 200), QStringLiteral("recepty"));
        ASSERT_EQ(f->Polozek(), 200);
        casSipky(1000);
        QWidget *sipka = f->imgSipky->item(row.sipka)->widget();
        // Pressing an arrow gives it border style 1 and starts the hold.
        QTest::mousePress(sipka, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(f->imgSipky->item(row.sipka)->borderStyle(), 1);
        for (int t : row.tiky) {
            casSipky(1000 + t);
            // Ticks are called directly, each reading the clock set just before it.
            f->Timer2_Timer();
        }
        EXPECT_EQ(f->PrvniNaStrance(), row.prvni);
        switch (row.konec) {
        case Konec::Drzi:
            break;
        case Konec::Pusteni:
            // Away from the arrow, so that no click adds a step.
            QTest::mouseRelease(sipka, Qt::LeftButton, {}, QPoint(-5, -5));
            break;
        case Konec::Esc:
            Klavesa(Qt::Key_Escape);
            break;
        case Konec::Mys:
            // Moving over the window away from the arrow ends the hold but, unlike release and
            // Escape, leaves the border at 1.
            f->Form_MouseMove(0, 0, 100, 100);
            break;
        }
        if (row.konec != Konec::Drzi) {
            EXPECT_FALSE(f->Timer2->isEnabled());
            EXPECT_EQ(f->imgSipky->item(row.sipka)->borderStyle(), row.konec == Konec::Mys ? 1 : 0);
            *plocha.cas += 5; // seconds
            // Five seconds after the stop a tick must not step, so the hold is shown to be over
            // and not just slowed down.
            f->Timer2_Timer();
            EXPECT_EQ(f->PrvniNaStrance(), row.prvni) << "no step after it stopped";
        }
        // Cleans up what the chosen ending did not: the still-pressed button, then the still-open
        // list.
        if (row.konec != Konec::Pusteni)
            QTest::mouseRelease(sipka, Qt::LeftButton, {}, QPoint(-5, -5));
        if (row.konec != Konec::Esc)
            Klavesa(Qt::Key_Escape);
    }
}

TEST_F(Seznam, TabPlacesThePointerOnTheNextButtonAndAnnouncesIt)
{
    // fokus is the index Fokus() reports. On recipes, Tab reaches wines (1) and Shift+Tab goes
    // back to sound (7), while on quick recipes Tab goes straight to sound. The pointer is moved
    // to the button's centre in host coordinates, e.g. (391, 559) for sound, and the button's tip
    // is spoken.
    struct Row {
        const char *name;
        const char *kde;
        Qt::KeyboardModifiers mod;
        int fokus;
        const char *tip;
        QPoint stred;
    } rows[] = {
        { "recipes: tab to wines", "recepty", Qt::NoModifier, 1, "Doporučený výběr nápoje",
            QPoint(559, 380) },
        { "recipes: shift tab to sound", "recepty", Qt::ShiftModifier, 7, " Nastavení hudby ",
            QPoint(391, 559) },
        { "quick recipes: tab to sound", "RychleRecepty", Qt::NoModifier, 7, " Nastavení hudby ",
            QPoint(391, 559) },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        f->Zobraz(QStringLiteral("1,2,3,"), QString::fromLatin1(row.kde));
        hookwt_twin::Recording rec;
        Klavesa(Qt::Key_Tab, row.mod);
        EXPECT_EQ(f->Fokus(), row.fokus);
        EXPECT_EQ(rec.texts(), QStringList { QString::fromUtf8(row.tip) });
        EXPECT_EQ(Screen::host()->mapFromGlobal(QCursor::pos()), row.stred);
        Klavesa(Qt::Key_Escape);
    }
}

TEST_F(Seznam, EscGoesBackAndTheSameWindowServesTheQuickRecipes)
{
    f->Zobraz(Ids(1, 22), QStringLiteral("recepty"));
    // Escape parks the window again at -12000, -9000 and clears its lines, bold line, position,
    // wine caption and photograph.
    Klavesa(Qt::Key_Escape);
    EXPECT_EQ(f->left(), -12000);
    EXPECT_EQ(f->top(), -9000);
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    EXPECT_EQ(Viditelne(), 0);
    EXPECT_TRUE(Tucne().isEmpty());
    EXPECT_TRUE(f->lblPozice->caption().isEmpty());
    EXPECT_TRUE(f->lblVino->caption().isEmpty());
    EXPECT_FALSE(f->picFoto->isVisible());

    QString kde = QStringLiteral("RychleRecepty");
    QString seznam = QStringLiteral("3,1,");
    // The same default instance serves the quick recipes. It lowercases the table name, reports
    // RychleNeboNapoveda, lists ID 3 first as in '3,1,', hides imgBtn and ImgTlacitko, and shows
    // the frmRychlyRecept panel at 350 * 15, 14 * 15.
    f->Zobraz(seznam, kde);
    EXPECT_EQ(defaultInstance<frmSeznam>(), f);
    EXPECT_EQ(kde, QStringLiteral("rychlerecepty"));
    EXPECT_TRUE(f->RychleNeboNapoveda());
    EXPECT_EQ(f->lblSeznam->item(1)->caption(), QStringLiteral("Topinky"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f->imgBtn->item(i)->isVisible()) << i;
        EXPECT_FALSE(f->ImgTlacitko->item(i)->isVisible()) << i;
    }
    ASSERT_TRUE(hasDefaultInstance<frmRychlyRecept>());
    frmRychlyRecept *panel = defaultInstance<frmRychlyRecept>();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->left(), 350 * 15);
    EXPECT_EQ(panel->top(), 14 * 15);

    // Enter and C send the selected quick recipe to the reading window.
    Klavesa(Qt::Key_Down);
    // Down moved to the second entry of '3,1,', which is ID 1, so C sends text 1 and Chlebíček to
    // the reading window.
    Klavesa(Qt::Key_C);
    EXPECT_EQ(cteni, QStringList { QStringLiteral("0|text 1|Chlebíček") });

    Klavesa(Qt::Key_Escape);
    // The panel is deleted later; flushing deferred deletes lets the test see its default instance
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hasDefaultInstance<frmRychlyRecept>());
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
}

TEST_F(Seznam, EnterOpensTheSelectedRecipeAndF1TheListHelp)
{
    f->Zobraz(QStringLiteral("5,6,7,"), QStringLiteral("recepty"));
    {
        // F1 on a recipe list asks for help topic 200, which is captured here instead of opening a
        // help list.
        ZachytNapovedy napoveda;
        Klavesa(Qt::Key_F1);
        EXPECT_EQ(napoveda.temata, QStringList { QStringLiteral("200") });
    }

    Klavesa(Qt::Key_Down);
    // Down then Return opens recipe 6, the second entry of '5,6,7,'; the recipe window becomes the
    // top of the stack.
    Klavesa(Qt::Key_Return);
    ASSERT_TRUE(hasDefaultInstance<frmRecept>());
    frmRecept *recept = defaultInstance<frmRecept>();
    EXPECT_EQ(recept->ZobrazenyRecept(), 6);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), recept);
    // The list is not the top window: its keys only bring the recipe forward.
    const int prvni = f->VybranyRadek();
    Klavesa(Qt::Key_Down);
    EXPECT_EQ(f->VybranyRadek(), prvni);
    EXPECT_TRUE(cteni.isEmpty());
}

TEST_F(Seznam, AltF4AnsweredNoLeavesTheListOpen)
{
    f->Zobraz(Ids(1, 22), QStringLiteral("recepty"));
    Klavesa(Qt::Key_Down);
    // Alt+F4 raises exactly one question, which the fixture answers 'Ne', so the selected line,
    // the position at 0 and the top of the stack all stay as they were.
    Klavesa(Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(uzivatel->zpravy.size(), 1);
    EXPECT_EQ(f->VybranyRadek(), 2);
    EXPECT_EQ(f->left(), 0);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
}

TEST_F(Seznam, HelpListShowsTheTopicsModallyAtTheRequestedTopic)
{
    struct Row {
        const char *tema;
        int radek;
    } rows[] = { { "100", 1 }, { "200", 2 }, { "10", frmSeznam::MimoStranku } };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tema);
        QPointer<frmSeznam> h = newInstance<frmSeznam>();
        h->setCaption(QStringLiteral("Help"));
        RozvrzeniSeznamu::NactiRadky(h, RozvrzeniSeznamu::MerRadky(h));
        int radek = 0;
        int hloubka = 0;
        bool modalni = false;
        QStringList radky;
        // The help Zobraz is modal, so the selection, stack depth, modality and visible lines are
        // sampled and Escape is sent from a timer that fires inside that call.
        QTimer::singleShot(0, h, [&] {
            radek = h->VybranyRadek();
            hloubka = basVesk::ZasobnikOken().Count();
            modalni = h->isModal();
            for (int i = 1; i <= h->RadkuStranky(); ++i)
                if (h->lblSeznam->item(i)->isVisible())
                    radky << h->lblSeznam->item(i)->caption();
            QTest::keyClick(h->widget(), Qt::Key_Escape);
        });
        QString tema = QString::fromLatin1(row.tema);
        QString kde = QStringLiteral("Help");
        h->Zobraz(tema, kde);

        EXPECT_TRUE(modalni);
        EXPECT_EQ(radek, row.radek);
        EXPECT_EQ(hloubka, 2);
        EXPECT_EQ(radky, (QStringList { QStringLiteral("Hlavní obrazovka"), QStringLiteral("Seznamy") }));
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
        // Closing deletes the instance later; once deferred deletes have run, the guarded pointer
        // must be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(h.isNull());
    }
    // The default instance was left alone.
    EXPECT_EQ(f->left(), -12000);
}

TEST_F(Seznam, Screenshots)
{
    f->Zobraz(Ids(1, 30), QStringLiteral("recepty"));
    Klavesa(Qt::Key_Down);
    EXPECT_TRUE(Screen::host()->grab().save(Snimek(QStringLiteral("vesk-seznam-recepty.png"))));
    Klavesa(Qt::Key_Escape);
    f->Zobraz(QStringLiteral("1,2,3,"), QStringLiteral("RychleRecepty"));
    EXPECT_TRUE(Screen::host()->grab().save(Snimek(QStringLiteral("vesk-seznam-rychle.png"))));
}

// The sample book and disc: a menu's list of recipes with their photographs,
// and the quick recipes with their texts.
class SeznamVzorek : public kit::CistyBeh { };

// Uses the sample book copied from the application folder and an empty picture, with drive D
// mapped to the disc folder. A missing ID would end the list early, so the count of 5 shows that
// all of '23,1,42,34,3,' exist in that book.
TEST_F(SeznamVzorek, ShowsTheSampleListsWithTheirPanels)
{
    Screen::host();
    QTemporaryDir dir;
    const QString app = testpaths::appDir();
    ASSERT_TRUE(QFile::copy(app + QStringLiteral("/Vesk.drc"), dir.filePath(QStringLiteral("Vesk.drc"))));
    kit::beh::otevriKnihu(dir.filePath(QStringLiteral("Vesk.drc")));
    ASSERT_TRUE(basVesk::Databaze);
    platform::system::setUpMachine(
        app, platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=disc\n")), {});
    kit::beh::media();
    kit::beh::aplikace(hookwt_twin::folder());
    frmDole *dole = new frmDole();
    dole->load();
    dole->show();
    basVesk::ZasobnikOken().Add(dole);
    PripravSeznam(Picture());
    frmSeznam *f = defaultInstance<frmSeznam>();

    f->Zobraz(QStringLiteral("23,1,42,34,3,"), QStringLiteral("recepty"));
    EXPECT_EQ(f->Polozek(), 5);
    EXPECT_EQ(f->lblSeznam->item(2)->caption(), QStringLiteral("Kapr na kmíně"));
    EXPECT_EQ(f->lblPozice->caption(), QStringLiteral("1 z 5"));
    EXPECT_TRUE(Screen::host()->grab().save(Snimek(QStringLiteral("vesk-seznam-vzorek.png"))));
    QTest::keyClick(f->widget(), Qt::Key_Escape);

    f->Zobraz(QStringLiteral("1,2,3,"), QStringLiteral("RychleRecepty"));
    EXPECT_EQ(f->Polozek(), 3);
    EXPECT_TRUE(Screen::host()->grab().save(Snimek(QStringLiteral("vesk-seznam-vzorek-rychle.png"))));
    QTest::keyClick(f->widget(), Qt::Key_Escape);
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
}

#include "seznam_test.moc"
