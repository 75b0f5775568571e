// A damaged installation: the program starts and the user walks a recipe
// through every section, the portion buttons and its links, and gets back to
// the main screen; the note typed there is stored. A book without one of the
// program's tables is damaged: the start refuses it and says which.
#include "app/SkutecnaOkna.h"
#include "navigation/Priprava.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextdocument.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmDialog.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/schema.h"
#include "tests/kit/uzivatel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;
using kit::KlikPozdeji;
using kit::Napis;

namespace {

// The one recipe ID that every damage row changes and that the walk opens; it is bound as the
// parameter of each `WHERE ID = ?`.
const int kRecept = 1;

// Answers the portion dialog with 3 whenever it comes up.
class OdpovidacDavek {
public:
    // A zero-interval timer fires on each pass of the event loop, nested loops included, so `tah`
    // runs even while a modal portion dialog waits inside its own loop.
    OdpovidacDavek()
    {
        m_casovac.setInterval(0);
        QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { tah(); });
        m_casovac.start();
    }

private:
    // Looks at every visible loaded form and handles only `frmDialog` instances not yet answered.
    // It types 3 into Text1 and clicks Command1 through `KlikPozdeji`. The dialog goes into
    // `m_hotovo` before the typing, so a tick that comes before it closes does not type a second
    // 3.
    void tah()
    {
        for (Form *f : loadedForms()) {
            if (!f->isVisible() || m_hotovo.contains(f))
                continue;
            if (auto *d = qobject_cast<frmDialog *>(f)) {
                m_hotovo << f;
                QTest::keyClicks(
                    kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->widget(), u"3"_s);
                KlikPozdeji(kit::Ovladac<platform::forms::CommandButton>(d, QStringLiteral("Command1"), 0));
            }
        }
    }

    // Dialogs already answered. A `QPointer` turns null once its dialog is destroyed.
    QList<QPointer<Form>> m_hotovo;
    QTimer m_casovac;
};

// Name of the form on top of the program's window stack, or an empty string when nothing is on it.
// The walk uses it to tell which screen is in front.
QString Vrchni()
{
    Form *f = basVesk::ZasobnikOken().Horni();
    return f ? f->name() : QString();
}

// Processing events right after the key lets the section change or window close take effect before
// the caller checks `Vrchni`.
void Klavesa(Form *f, Qt::Key k)
{
    QTest::keyClick(f->widget(), k);
    QCoreApplication::processEvents();
}

// Each file under the folder, links included.
QStringList Soubory(const QString &slozka)
{
    QStringList l;
    // `QDir::System` adds special entries that `QDir::Files` alone skips, so the damage steps
    // reach those as well.
    QDirIterator it(slozka, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << it.next();
    return l;
}

// Removing first means a link is replaced by a new plain file rather than written through. Returns
// true only when every byte was written. An empty buffer gives a zero-byte file and still returns
// true, since 0 == 0.
bool Prepis(const QString &soubor, const QByteArray &obsah)
{
    QFile::remove(soubor);
    QFile f(soubor);
    return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

void Obrazky(SoukromaAplikace &app, const QByteArray &obsah)
{
    // Every .bmp under disc, whatever the case of its extension, gets the same bytes. An ASSERT
    // failure here returns from this helper at the first file that cannot be rewritten.
    for (const QString &s : Soubory(app.cesta(u"disc"_s)))
        if (s.endsWith(u".bmp"_s, Qt::CaseInsensitive)) {
            ASSERT_TRUE(Prepis(s, obsah)) << s.toStdString();
        }
}

// Every nullable column of Recepty may be Null; Porce too, in an older file.
void ReceptyBezPovinnych(SoukromaAplikace &app)
{
    // The kit's statements are run one by one against Vesk.drc. An empty list fails setup rather
    // than silently leaving the table as it was.
    const QStringList prikazy = kit::bezPovinnychPrikazy(u"Recepty"_s);
    ASSERT_FALSE(prikazy.isEmpty());
    for (const QString &p : prikazy)
        ASSERT_TRUE(app.proved(u"Vesk.drc"_s, p)) << p.toStdString();
}

void Text(SoukromaAplikace &app, const QString &text)
{
    // The same text goes into all five text columns of recipe `kRecept`. The column name is pasted
    // in with `arg`, while the text and the ID are bound as parameters.
    for (const char *sloupec : { "Recept", "Uvod", "Prezentace", "Poznamka", "vino" })
        ASSERT_TRUE(app.proved(u"Vesk.drc"_s,
            u"UPDATE Recepty SET %1 = ? WHERE ID = ?"_s.arg(QLatin1String(sloupec)), { text, kRecept }));
}

// The file cut to 1/delitel of its length (0: to nothing).
bool Zkrat(const QString &soubor, int delitel)
{
    // For example, a 1000-byte file with `delitel` 2 is cut to 500 bytes. `delitel` 0 skips the
    // division and empties the file.
    return QFile::resize(soubor, delitel ? QFileInfo(soubor).size() / delitel : 0);
}

void ZkratPriUvodu(SoukromaAplikace &app, int delitel)
{
    // The cut happens inside the start, each time the program opens a file ending in UVOD.AVI, not
    // before it. `app` is captured by reference, so it must outlive the start. EXPECT is used
    // because a fatal ASSERT could only leave the lambda.
    app.priOtevreni = [&app, delitel](const QString &soubor) {
        if (soubor.endsWith(u"UVOD.AVI"_s, Qt::CaseInsensitive)) {
            EXPECT_TRUE(Zkrat(app.cesta(u"ZUr.bj"_s), delitel));
        }
    };
}

// One parameter row. `jmeno` becomes the test name and `proved` damages the installation.
// `startuje` says whether `basVesk::Main` must succeed. A null `zprava` means no refusal text is
// checked.
struct Poskozeni {
    const char *jmeno;
    std::function<void(SoukromaAplikace &)> proved;
    bool startuje = true;
    const char *zprava = nullptr; // what the start that refuses says, in part
};

// gtest calls this to print a parameter, so failures show the row's name instead of the raw bytes
// of a struct holding a `std::function`.
void PrintTo(const Poskozeni &p, std::ostream *os)
{
    *os << p.jmeno;
}

// Builds a damage step that drops the named table from Vesk.drc. The name is pasted into the SQL,
// so it must be a plain identifier.
const auto bezTabulky = [](const char *tabulka) {
    return [tabulka](SoukromaAplikace &app) {
        ASSERT_TRUE(app.proved(u"Vesk.drc"_s, u"DROP TABLE %1"_s.arg(QLatin1String(tabulka))));
    };
};

// "nothing" is the undamaged baseline. Each missing-table row expects a refused start that names
// the table. `disc_marker_missing` expects a refusal without checking its text. Every other row
// must start and survive the whole walk.
const Poskozeni kPoskozeni[] = {
    { "nothing", [](SoukromaAplikace &) {} },
    { "no_SpojSur", bezTabulky("SpojSur"), false, "Soubor databáze je poškozený. (chybí tabulka SpojSur)" },
    { "no_Suroviny", bezTabulky("Suroviny"), false,
        "Soubor databáze je poškozený. (chybí tabulka Suroviny)" },
    { "no_Jednotky", bezTabulky("Jednotky"), false,
        "Soubor databáze je poškozený. (chybí tabulka Jednotky)" },
    { "no_Pomucky", bezTabulky("Pomucky"), false, "Soubor databáze je poškozený. (chybí tabulka Pomucky)" },
    { "no_SpojOdkazy", bezTabulky("SpojOdkazy"), false,
        "Soubor databáze je poškozený. (chybí tabulka SpojOdkazy)" },
    { "no_Odkazy", bezTabulky("Odkazy"), false, "Soubor databáze je poškozený. (chybí tabulka Odkazy)" },
    { "no_IndexHesla", bezTabulky("IndexHesla"), false,
        "Soubor databáze je poškozený. (chybí tabulka IndexHesla)" },
    { "no_Nastav", bezTabulky("Nastav"), false, "Soubor databáze je poškozený. (chybí tabulka Nastav)" },
    { "no_Recepty", bezTabulky("Recepty"), false, "Soubor databáze je poškozený. (chybí tabulka Recepty)" },
    { "recipe_row_all_null",
        [](SoukromaAplikace &app) {
            // Runs before the update, so the Nulls below are not refused by column rules.
            ReceptyBezPovinnych(app);
            ASSERT_TRUE(app.proved(u"Vesk.drc"_s,
                u"UPDATE Recepty SET Nazev = NULL, DlouhyNazev = NULL, Porce = NULL, Recept = NULL, "
                "Uvod = NULL, Prezentace = NULL, Poznamka = NULL, vino = NULL, Vlastni = NULL WHERE ID = ?"_s,
                { kRecept }));
        } },
    { "portions_text",
        [](SoukromaAplikace &app) {
            ReceptyBezPovinnych(app);
            ASSERT_TRUE(
                app.proved(u"Vesk.drc"_s, u"UPDATE Recepty SET Porce = 'x' WHERE ID = ?"_s, { kRecept }));
        } },
    { "portions_huge",
        [](SoukromaAplikace &app) {
            // A value far beyond any integer the portion count could hold.
            ASSERT_TRUE(
                app.proved(u"Vesk.drc"_s, u"UPDATE Recepty SET Porce = 1e300 WHERE ID = ?"_s, { kRecept }));
        } },
    { "ingredient_line_to_nothing",
        [](SoukromaAplikace &app) {
            // Ingredient lines of `kRecept` that point at IDs no row carries.
            ASSERT_TRUE(app.proved(u"Vesk.drc"_s,
                u"INSERT INTO SpojSur VALUES (?, 99999, 99998, 99997, 1.5, 99996, 2.5, 99995)"_s,
                { kRecept }));
            // Negative IDs, with amounts at both ends of the double range.
            ASSERT_TRUE(app.proved(u"Vesk.drc"_s,
                u"INSERT INTO SpojSur VALUES (?, -1, -1, -1, -1e300, -1, 1e300, -1)"_s, { kRecept }));
            ASSERT_TRUE(
                app.proved(u"Vesk.drc"_s, u"INSERT INTO SpojPomucky VALUES (?, 99999)"_s, { kRecept }));
            ASSERT_TRUE(
                app.proved(u"Vesk.drc"_s, u"INSERT INTO SpojOdkazy VALUES (?, 99999)"_s, { kRecept }));
        } },
    { "linked_rows_null",
        [](SoukromaAplikace &app) {
            // Every row of each linked table loses its text, not only the rows that `kRecept`
            // uses.
            for (const QString &p : {
                     u"UPDATE Suroviny SET Polozka = NULL"_s,
                     u"UPDATE Upresneni SET Polozka = NULL"_s,
                     u"UPDATE Jednotky SET Polozka = NULL"_s,
                     u"UPDATE Pomucky SET Polozka = NULL"_s,
                     u"UPDATE Odkazy SET Polozka = NULL, Text = NULL"_s,
                     u"UPDATE IndexHesla SET nazvy = NULL, Text = NULL"_s,
                 })
                ASSERT_TRUE(app.proved(u"Vesk.drc"_s, p));
        } },
    { "settings_garbage",
        [](SoukromaAplikace &app) {
            // Every setting becomes non-numeric text.
            ASSERT_TRUE(app.proved(u"Vesk.drc"_s, u"UPDATE Nastav SET hodnota = 'x'"_s));
        } },
    { "note_garbage",
        [](SoukromaAplikace &app) {
            // The stored note is RTF cut inside an escape, with a negative font size. The note
            // check below still expects the typed words after whatever the editor shows.
            ASSERT_TRUE(app.proved(u"Vesk.drc"_s, u"UPDATE Recepty SET Vlastni = ? WHERE ID = ?"_s,
                { u"{\\rtf1\\ansi{\\fonttbl{\\f9 X;}}\\f9\\fs-40 Stará\\'"_s, kRecept }));
        } },
    { "texts_garbage",
        [](SoukromaAplikace &app) { Text(app, u"\x01\x02}}{{\\\\\\'zz \\u-99999999999 #@*"_s); } },
    { "texts_cut_in_escape", [](SoukromaAplikace &app) { Text(app, u"{\\rtf1\\ansi Pe\\'"_s); } },
    { "texts_cut_in_word", [](SoukromaAplikace &app) { Text(app, u"{\\rtf1\\ansi\\fonttbl{\\f0 Ar"_s); } },
    { "texts_links_to_nothing",
        [](SoukromaAplikace &app) {
            // Markers whose targets do not exist, markers without a number, an oversized number,
            // and one left unclosed at the end.
            Text(app,
                u"{\\rtf1\\ansi *99999heslo* #99999foto# @99999video@ *x* #-1y# *123456789012345z* #3"_s);
        } },
    { "video_link_file_missing",
        [](SoukromaAplikace &app) {
            // Video 1 loses its file and video 2 keeps an empty one, so both kinds of broken link
            // are clicked in the walk.
            Text(app, u"{\\rtf1\\ansi\\par @1film@ @2film@"_s);
            ASSERT_TRUE(QFile::remove(app.cesta(u"disc/video/1.AVI"_s)));
            ASSERT_TRUE(Prepis(app.cesta(u"disc/video/2.AVI"_s), QByteArray()));
        } },
    { "texts_nested_deep", [](SoukromaAplikace &app) { Text(app, QString(200000, u'{') + u"a"_s); } },
    // The disc without its photos, backgrounds, sounds and videos, keeping only the file that marks it.
    { "disc_media_missing",
        [](SoukromaAplikace &app) {
            // Every file under disc except Hudba.wav is removed.
            for (const QString &s : Soubory(app.cesta(u"disc"_s)))
                if (!s.endsWith(u"/Hudba.wav"_s)) {
                    ASSERT_TRUE(QFile::remove(s)) << s.toStdString();
                }
        } },
    // Without it the disc is not recognised: the user is asked for it and may give up.
    { "disc_marker_missing",
        [](SoukromaAplikace &app) { ASSERT_TRUE(QFile::remove(app.cesta(u"disc/Hudba.wav"_s))); }, false },
    { "pictures_zero_bytes", [](SoukromaAplikace &app) { Obrazky(app, QByteArray()); } },
    { "pictures_corrupt",
        [](SoukromaAplikace &app) {
            // A file header, then an info header claiming a vast picture, then nothing.
            QByteArray b("BM\x36\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18);
            b += QByteArray("\xff\xff\xff\x7f\xff\xff\xff\x7f\x01\0\x18\0", 12);
            Obrazky(app, b);
        } },
    { "backgrounds_empty",
        [](SoukromaAplikace &app) { ASSERT_TRUE(app.proved(u"ZUr.bj"_s, u"DELETE FROM TabObr"_s)); } },
    { "backgrounds_garbage",
        [](SoukromaAplikace &app) {
            // The same 10-byte blob replaces every background picture.
            ASSERT_TRUE(
                app.proved(u"ZUr.bj"_s, u"UPDATE TabObr SET obr = ?"_s, { QByteArray("BM\x01garbage", 10) }));
        } },
    { "backgrounds_null",
        [](SoukromaAplikace &app) {
            ASSERT_TRUE(app.proved(u"ZUr.bj"_s, u"UPDATE TabObr SET obr = NULL"_s));
        } },
    { "no_TabObr",
        [](SoukromaAplikace &app) { ASSERT_TRUE(app.proved(u"ZUr.bj"_s, u"DROP TABLE TabObr"_s)); } },
    // The picture file cut short (another program rewriting it, a folder going away) before the
    // start, or while the loading screen reads it: when its intro opens, between its first
    // background and the others.
    { "backgrounds_cut_to_half",
        [](SoukromaAplikace &app) { ASSERT_TRUE(Zkrat(app.cesta(u"ZUr.bj"_s), 2)); } },
    { "backgrounds_cut_to_zero_while_read", [](SoukromaAplikace &app) { ZkratPriUvodu(app, 0); } },
    { "backgrounds_cut_to_half_while_read", [](SoukromaAplikace &app) { ZkratPriUvodu(app, 2); } },
};

class PoskozenaData : public kit::CistyBeh, public ::testing::WithParamInterface<Poskozeni> { };

TEST_P(PoskozenaData, StartsWalksARecipeAndKeepsTheNote)
{
    SoukromaAplikace app(true);
    ASSERT_TRUE(app.ok());
    GetParam().proved(app);
    // An ASSERT inside the damage step only returns from its lambda, so this check is what stops
    // the test when setup failed.
    if (HasFatalFailure())
        return;
    // Every message box is answered with its last button (Cancel, No).
    kit::Odpovidac odpovidac;
    // `value` on an out-of-range index gives an empty string, so a message with no buttons is
    // answered with an empty string rather than crashing.
    odpovidac.odpoved = [](const kit::Zprava &z) { return z.tlacitka.value(z.tlacitka.size() - 1); };
    // Created before the start, so its timer is already running when any portion dialog first
    // appears.
    OdpovidacDavek davky;

    app::Nainstaluj();
    const bool start = basVesk::Main();
    QCoreApplication::processEvents();
    // On a mismatch, every message the program showed is printed, joined with " / ".
    ASSERT_EQ(start, GetParam().startuje) << odpovidac.zpravy.join(u" / "_s).toStdString();
    if (!start) {
        // A book without one of the program's tables is damaged: the start names it.
        if (GetParam().zprava) {
            // `zprava` holds UTF-8 Czech text, so it is converted with `fromUtf8` before the
            // substring search over all messages.
            EXPECT_TRUE(odpovidac.zpravy.join(u" / "_s).contains(QString::fromUtf8(GetParam().zprava)))
                << odpovidac.zpravy.join(u" / "_s).toStdString();
        }
        return;
    }
    ASSERT_EQ(Vrchni(), u"frmHlavni"_s);

    frmRecept *f = defaultInstance<frmRecept>();
    f->Zobraz(kRecept);
    QCoreApplication::processEvents();
    // When Recepty is gone, the recipe cannot open and the main screen must stay in front.
    const bool recept
        = app.hodnota(u"SELECT COUNT(*) FROM sqlite_master WHERE name = 'Recepty'"_s).toInt() > 0;
    if (!recept) {
        EXPECT_EQ(Vrchni(), u"frmHlavni"_s);
        return;
    }
    ASSERT_EQ(Vrchni(), u"frmRecept"_s);

    // Each key picks a section and Return confirms it. The walk ends on P, which the check below
    // expects to leave section 7 showing.
    for (Qt::Key k :
        { Qt::Key_F, Qt::Key_R, Qt::Key_T, Qt::Key_O, Qt::Key_V, Qt::Key_S, Qt::Key_N, Qt::Key_P }) {
        Klavesa(f, k);
        Klavesa(f, Qt::Key_Return);
        // Every auxiliary recipe offered.
        if (k == Qt::Key_O)
            for (int i : kit::Ovladace<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz")).keys())
                if (kit::Ovladac<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"), i)
                        ->isVisible()) {
                    QTest::mouseClick(
                        kit::Ovladac<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"), i)
                            ->widget(),
                        Qt::LeftButton);
                    QCoreApplication::processEvents();
                }
    }

    // The note reaches the database whatever else is broken.
    ASSERT_EQ(f->ZobrazenaSekce(), 7);
    ASSERT_TRUE(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->isVisible());
    // The note's text before typing. Ctrl+End puts the caret at the end, so the typed words are
    // appended to it.
    const QString predtim = kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))
                                ->editor()
                                .text()
                                .trimmed();
    QTest::keyClick(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->widget(),
        Qt::Key_End, Qt::ControlModifier);
    Napis(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->widget(),
        u" Zkontrolovat."_s);
    // Saving writes Vlastni. The stored RTF is then parsed back so that plain text is compared,
    // not markup. For example, an empty note must read back as "Zkontrolovat." after trimming.
    QTest::mouseClick(kit::Ovladac<platform::forms::CommandButton>(f, QStringLiteral("cmdUloz"), 0)->widget(),
        Qt::LeftButton);
    QCoreApplication::processEvents();
    platform::richtext::RichTextDocument ulozeno;
    ulozeno.setTextRtf(app.hodnota(u"SELECT Vlastni FROM Recepty WHERE ID = %1"_s.arg(kRecept)).toString());
    EXPECT_EQ(ulozeno.text().trimmed(), (predtim + u" Zkontrolovat."_s).trimmed());

    Klavesa(f, Qt::Key_S);
    Klavesa(f, Qt::Key_Return);
    // Each portion image is clicked and then `imgKgLzice` is clicked. Ending on 10 must leave
    // `VolbaPorci` at 10, with no portion dialog ever created.
    for (int i : { 2, 4, 6, 8, 10 }) {
        QTest::mouseClick(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), i)->widget(),
            Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseClick(
            kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgKgLzice"))->widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(hasDefaultInstance<frmDialog>());
    EXPECT_EQ(f->VolbaPorci(), 10);

    // Every link of every section that has text, each closed again by Esc.
    for (Qt::Key k : { Qt::Key_R, Qt::Key_T, Qt::Key_O, Qt::Key_V }) {
        Klavesa(f, k);
        Klavesa(f, Qt::Key_Return);
        // The three link-label arrays on the recipe picture. The item at `lBound` and hidden items
        // are skipped.
        for (ControlArray<Label> *pole : { OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(
                                                                       f, QStringLiteral("picRecept")))
                                               ->OdkazFoto,
                 OdkazoveStitky::NaPlose(
                     kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
                     ->OdkazIndex,
                 OdkazoveStitky::NaPlose(
                     kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
                     ->OdkazVideo })
            for (int i : pole->indexes()) {
                if (i == pole->lBound() || !pole->item(i)->isVisible())
                    continue;
                QTest::mouseClick(pole->item(i)->widget(), Qt::LeftButton);
                QCoreApplication::processEvents();
                // A link that opened a window leaves it on top. Esc must close it and bring the
                // recipe back before the next link is clicked.
                if (Vrchni() != u"frmRecept"_s)
                    Klavesa(basVesk::ZasobnikOken().Horni(), Qt::Key_Escape);
                ASSERT_EQ(Vrchni(), u"frmRecept"_s) << "link " << i;
            }
    }

    // Esc from the recipe must return to the main screen, with it alone on the window stack.
    Klavesa(f, Qt::Key_Escape);
    EXPECT_EQ(Vrchni(), u"frmHlavni"_s);
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
}

// Each test is named after `jmeno`, so every row's name must be unique and valid as a gtest name.
INSTANTIATE_TEST_SUITE_P(Rows, PoskozenaData, ::testing::ValuesIn(kPoskozeni),
    [](const ::testing::TestParamInfo<Poskozeni> &i) { return std::string(i.param.jmeno); });

}
