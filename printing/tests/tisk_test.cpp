// The printed pages, read back from a PDF: titles and headings, rescaled
// amounts, justified paragraphs and page breaks.
#include "printing/TiskovaUloha.h"

#include "printing/SazbaTisku.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/picture.h"
#include "platform/printer/printer.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "printing/tests/tiskprostredi.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/receptyfixture.h"
#include "tests/kit/schema.h"
#include "tests/testpaths.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using platform::printer::Printer;
using tisk::SlovaObrazovky;

namespace {

// Lookup rows the recipes refer to, run statement by statement in SetUp after splitting at each
// ';', so no value here may hold a semicolon. The unit ' ks ' keeps its blanks on purpose: the
// first test checks that it prints trimmed as "(ks)".
const char *const kSuroviny = R"(
INSERT INTO Suroviny VALUES (2, 'Cibule'), (5, 'Hovězí maso'), (6, 'Šalotka'), (7, 'Máslo'), (9, 'Paprika sladká');
INSERT INTO Upresneni VALUES (3, 'nadrobno');
INSERT INTO Jednotky VALUES (1, 'g'), (2, ' ks '), (3, 'lžička'), (4, 'lžíce');
)";

// Wraps an RTF body in the header every stored text here uses: a font table where \f0 is the serif
// face and \f1 the sans one, a colour table with black at 0 and red at 1, CRLF line ends and the
// group's closing brace. Callers pass a body such as "\pard\plain\f0\fs24 text\par".
QString Ulozeny(const QString &telo)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\froman\\fcharset238"
                          "{\\*\\fname Times New Roman;}Times New Roman CE;}{\\f1\\fswiss\\fcharset238"
                          "{\\*\\fname Arial;}Arial CE;}}\r\n"
                          "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n")
        + telo + QStringLiteral("\r\n}");
}

// Numbered words each followed by a blank, e.g. Odstavec(3) gives "slovo1 slovo2 slovo3 ". The
// numbers let a test count the printed words and check that the last one, such as slovo600,
// reached the paper.
QString Odstavec(int slov)
{
    QString t;
    for (int i = 1; i <= slov; ++i)
        t += QStringLiteral("slovo%1 ").arg(i);
    return t;
}

// One word read back from the PDF by Slova(), with its box converted to twips of the printable
// area.
struct Slovo {
    QString text;
    // Left, top and right edges; the bottom of the box is not kept.
    double x1, y1, x2; // twips of the printable area
    // Page number counted from 1 in the order pdftotext reports the pages.
    int strana;
};

// Each test starts from the fixture database with the lookup rows, a printer writing to a PDF in a
// temporary directory, and options for 4 portions with the default logo. The job is built lazily
// by U(), so a test may change zadani or the printer before its first use.
class Tisk : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok());
        // The split leaves a piece holding only the final newline; it is skipped so that no blank
        // statement reaches exec.
        for (const QString &prikaz : QString::fromUtf8(kSuroviny).split(u';', Qt::SkipEmptyParts)) {
            if (!prikaz.trimmed().isEmpty()) {
                ASSERT_TRUE(db.exec(prikaz)) << qPrintable(prikaz);
            }
        }
        // The rows are inserted through the fixture first, and only then is its database handed on
        // with takeDb.
        kit::beh::kniha(db.takeDb());
        // The PDF lives in the temporary directory and goes away with it when the fixture is
        // destroyed.
        pdf = dir.filePath(QStringLiteral("tisk.pdf"));
        // Needs pdf set just above, since the new Printer is built over that path.
        NovaTiskarna();
        zadani.porce = 4;
        zadani.logo = VychoziLogoTisku();
    }

    void TearDown() override
    {
        // The job is dropped before the base class's teardown runs.
        uloha.reset();
        CistyBeh::TearDown();
    }

    // The job over the options as they are and the printer as it is when
    // first asked for; its first item starts the document.
    TiskovaUloha &U()
    {
        // Built only on the first call. After NovaTiskarna resets it, the next call builds a job
        // over the printer that is current at that moment.
        if (!uloha)
            uloha = std::make_unique<TiskovaUloha>(zadani, platform::printer::printer(), nikdo);
        return *uloha;
    }

    // A fresh printer, and a fresh job for it.
    void NovaTiskarna()
    {
        // The old job goes first, so no job is left holding the printer that is about to be
        // replaced.
        uloha.reset();
        // Uses the value of pdf at call time, which lets a test point each pass at a file of its
        // own.
        platform::printer::setPrinter(std::make_unique<Printer>(pdf));
    }

    void Vytiskni(const QString &tabulka, int id)
    {
        // An ASSERT in this void helper only leaves the helper; the test is marked failed but its
        // caller carries on.
        ASSERT_TRUE(U().otevriTabulku(tabulka));
        ASSERT_TRUE(U().najdiPolozku(id));
        U().tiskniPolozku();
    }

    // A page prepared by hand for the engine alone.
    void Stranka(int levy, int sirka, int vyska)
    {
        // Column from levy to levy + sirka, 1200 twips at the top and the given page height. For
        // example, Stranka(1000, 6000, 16838) gives a column from 1000 to 7000 twips, the edges
        // the justification test measures against.
        U().nastavSloupec(levy, sirka, 1200, vyska);
        U().novaStrana();
    }

    QString Text()
    {
        // Ends the document so the PDF is complete before an outside tool reads it; nothing
        // printed afterwards reaches this file.
        platform::printer::printer().endDoc();
        QProcess p;
        // -layout keeps each printed line on a text line of its own, which the regular expressions
        // below rely on; "-" sends the text to standard output.
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        p.waitForFinished(-1);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QList<Slovo> Slova()
    {
        platform::printer::printer().endDoc();
        QProcess p;
        // -bbox writes an HTML listing with a <page> element per page and a <word> element per
        // word, carrying its box in PDF points.
        p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        p.waitForFinished(-1);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        // The alternation matches either a page start or a word, so one pass over the text sees
        // both in document order.
        static const QRegularExpression re(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
        QList<Slovo> slova;
        int strana = 0;
        // PDF points from the sheet's corner; the printable area starts 360 twips in.
        const auto twipy = [](const QString &pt) { return pt.toDouble() * 20 - 360; };
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                // The counter starts at 0 and the first <page raises it, so words on the first
                // page get 1.
                ++strana;
                continue;
            }
            slova.append(
                { m.captured(4), twipy(m.captured(1)), twipy(m.captured(2)), twipy(m.captured(3)), strana });
        }
        return slova;
    }

    // Test database with the recipes the tests print by ReceptyFixture ids.
    ReceptyFixture db;
    QTemporaryDir dir;
    QString pdf;
    // The options each job is built from; tests change them before the first U().
    ZadaniTisku zadani;
    PrubehTisku nikdo; // the job prints unwatched
    std::unique_ptr<TiskovaUloha> uloha;
};

}

TEST_F(Tisk, ARecipeWithEverySectionPrintsItsHeadingsListsAndTexts)
{
    // Fills the personal-note field with a stored text, so that the note section has something to
    // print.
    ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("UPDATE Recepty SET Vlastni = ? WHERE ID = 1"),
        { Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 Moje pozn\\'e1mka.\\par")) }));
    zadani.porce = 6;
    // With gramy set, amounts print in the gram column, as the next checks expect.
    zadani.gramy = true;
    Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::S_Vsim);
    const QString t = Text();

    EXPECT_TRUE(t.contains(QStringLiteral("CD talvirna - Morivale Vesky")));
    EXPECT_TRUE(t.contains(QStringLiteral("Segedínský guláš")));
    EXPECT_TRUE(t.contains(QStringLiteral("Porce: 6")));
    // 500 g for 4 portions printed for 6; an ingredient without unit or amount keeps its name.
    EXPECT_TRUE(t.contains(QStringLiteral("Hovězí maso (g): 750")));
    // The unit stored as ' ks ' must not print with its blanks inside the brackets.
    EXPECT_TRUE(t.contains(QStringLiteral("Cibule - nadrobno ( ks )")) == false);
    // Amounts print with a decimal comma.
    EXPECT_TRUE(t.contains(QStringLiteral("Cibule - nadrobno (ks): 0,8")));
    // The alternative ingredient starts a line of its own, beginning "- nebo".
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("\\n\\s*- nebo Šalotka"))));
    EXPECT_TRUE(t.contains(QStringLiteral("Paprika sladká: 30")));
    // Links print as their plain text.
    EXPECT_TRUE(t.contains(QStringLiteral("Nakrájíme cibuli a maso (foto), jak ukazuje video.")));
    // Neither marker character from the stored texts may reach the paper.
    EXPECT_FALSE(t.contains(u'*'));
    EXPECT_FALSE(t.contains(u'#'));
    EXPECT_TRUE(t.contains(QStringLiteral("Úvod s paprikou.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Na talíř.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Frankovka, viz víno.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Vlastní poznámka:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Moje poznámka.")));
    // Tools in Czech order, one paragraph.
    EXPECT_TRUE(t.contains(QStringLiteral("Pomůcky:")));
    EXPECT_TRUE(t.contains(QStringLiteral("Cedník, Hrnec, Chňapka, Sítko, Šlehač")));
    // Auxiliary recipes by title, each with its heading and text.
    const QStringList odkazy { QStringLiteral("Odkaz: Bešamel"), QStringLiteral("Odkaz: Čirý vývar"),
        QStringLiteral("Odkaz: Demi-glace"), QStringLiteral("Odkaz: Žampionová omáčka") };
    // Each title must be found after the previous one, so the four come in this order. A missing
    // title returns -1 and fails the check, and std::max keeps the search position from moving
    // back.
    qsizetype kde = 0;
    for (const QString &o : odkazy) {
        const qsizetype dalsi = t.indexOf(o, kde);
        EXPECT_GT(dalsi, kde) << qPrintable(o);
        kde = std::max(kde, dalsi);
    }
    EXPECT_TRUE(t.contains(QStringLiteral("Omáčka s houbami.")));
    // The sections come in the printed order: list, procedure, wine, note, tools, auxiliary recipes.
    EXPECT_LT(t.indexOf(QStringLiteral("Porce: 6")), t.indexOf(QStringLiteral("Úvod s paprikou")));
    EXPECT_LT(t.indexOf(QStringLiteral("Frankovka")), t.indexOf(QStringLiteral("Vlastní poznámka")));
    EXPECT_LT(t.indexOf(QStringLiteral("Vlastní poznámka")), t.indexOf(QStringLiteral("Pomůcky:")));
    EXPECT_LT(t.indexOf(QStringLiteral("Šlehač")), t.indexOf(QStringLiteral("Odkaz: Bešamel")));
}

TEST_F(Tisk, SpoonsAndSectionChoicesShapeTheRecipePage)
{
    // Only the shopping list, in spoons for 2 portions (half the recipe).
    zadani.casti = { 1 };
    zadani.gramy = false;
    zadani.porce = 2;
    Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::S_Vsim);
    const QString t = Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Porce: 2")));
    // The amounts come from the spoon columns scaled to 2 portions, with the units in brackets.
    EXPECT_TRUE(t.contains(QStringLiteral("Cibule - nadrobno (lžíce): 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Paprika sladká (lžička): 0,8")));
    // No spoon amount for the meat: its name only.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Hovězí maso\\s*\\n"))));
    EXPECT_FALSE(t.contains(QStringLiteral("Nakrájíme")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pomůcky")));
    EXPECT_FALSE(t.contains(QStringLiteral("Odkaz:")));
}

TEST_F(Tisk, AHelpTopicPrintsItsTitleAndTextOnly)
{
    // Help topic 7 is inserted with a title and a stored text.
    ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("INSERT INTO Help VALUES (7, ?, ?)"),
        { QStringLiteral("Jak tisknout"),
            Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 Zvolte recepty.\\par")) }));
    Vytiskni(QStringLiteral("Help"), 7);
    const QString t = Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Jak tisknout")));
    EXPECT_TRUE(t.contains(QStringLiteral("Zvolte recepty.")));
    EXPECT_FALSE(t.contains(QStringLiteral("Porce")));
    EXPECT_FALSE(t.contains(QStringLiteral("Pomůcky")));
}

// A note with characters the code page lacks prints them as typed, as the screen shows them.
TEST_F(Tisk, ANoteOutsideTheCodePagePrintsItsCharacters)
{
    const QString poznamka = QString::fromUtf8("Ωμέγα 日本 œuvre, řeč");
    // The note is written as a stored text in a font that declares charset 238, while it holds
    // characters from several other scripts.
    const QString ulozena = platform::richtext::writeStoredText(
        { { { poznamka,
            platform::richtext::TextStyle { platform::richtext::FontSpec {
                .name = QStringLiteral("Arial"), .size = 10, .charset = 238 } } } } },
        platform::richtext::FontSpec { .name = QStringLiteral("Arial"), .size = 10, .charset = 238 });
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("UPDATE Recepty SET Vlastni = ? WHERE ID = 2"), { ulozena }));
    Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::Bez_Niceho);
    // On failure the message shows the whole extracted text.
    EXPECT_TRUE(Text().contains(poznamka)) << Text().toStdString();
}

TEST_F(Tisk, ABlankPersonalNotePrintsNoHeading)
{
    // Both a NULL note and a note of only blanks must leave out the heading.
    for (const QVariant &pozn :
        { QVariant(), QVariant(Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24    \\par"))) }) {
        ASSERT_TRUE(basVesk::Databaze->execute(
            QStringLiteral("UPDATE Recepty SET Vlastni = ? WHERE ID = 2"), { pozn }));
        // Each pass starts a new printer over the same path, so the second pass reads only its own
        // document.
        NovaTiskarna();
        Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::Bez_Niceho);
        const QString t = Text();
        EXPECT_TRUE(t.contains(QStringLiteral("Chléb s máslem")));
        EXPECT_FALSE(t.contains(QStringLiteral("Vlastní poznámka")));
        EXPECT_FALSE(t.contains(QStringLiteral("Pomůcky")));
    }
}

TEST_F(Tisk, FullLinesAreJustifiedToTheColumnAndTheLastLineIsNot)
{
    // Column from 1000 to 7000 twips on a full page.
    Stranka(1000, 6000, 16838);
    QString text
        = Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 ") + Odstavec(60) + QStringLiteral("\\par"));
    // The call consumes its argument; the check below relies on the text being emptied once it is
    // printed.
    U().tiskniRtf(text);
    EXPECT_TRUE(text.isEmpty());
    // Nothing of the text is left over for the next one: it starts a line of its own.
    QString dalsi = Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 konec\\par"));
    // A second text whose single word must start its own line, left of and below the paragraph.
    U().tiskniRtf(dalsi);

    QMap<int, QList<Slovo>> radky;
    QList<Slovo> konec;
    // Words are grouped by their rounded top, so each map key stands for one printed line, in
    // order from the top.
    for (const Slovo &s : Slova()) {
        if (s.text.startsWith(QLatin1String("slovo")))
            radky[qRound(s.y1)].append(s);
        else if (s.text == QLatin1String("konec"))
            konec << s;
    }
    ASSERT_GE(radky.size(), 4);
    ASSERT_EQ(konec.size(), 1);
    // The word of the next text starts at the column's left edge and more than 100 twips below the
    // paragraph's last line.
    EXPECT_NEAR(konec[0].x1, 1000, 30);
    EXPECT_GT(konec[0].y1, radky.lastKey() + 100);
    const auto posledni = radky.lastKey();
    int slov = 0;
    for (auto it = radky.cbegin(); it != radky.cend(); ++it) {
        const QList<Slovo> &r = it.value();
        slov += r.size();
        EXPECT_NEAR(r.first().x1, 1000, 30);
        if (it.key() != posledni) {
            // Ends, with its trailing blank, at the column's right edge.
            EXPECT_GT(r.last().x2, 7000 - 120) << qPrintable(r.last().text);
            EXPECT_LE(r.last().x2, 7000 + 20) << qPrintable(r.last().text);
        } else {
            // The last line keeps its natural spacing and so ends at least 500 twips short of the
            // right edge.
            EXPECT_LT(r.last().x2, 7000 - 500);
        }
    }
    // All 60 words printed, none lost or doubled across the line breaks.
    EXPECT_EQ(slov, 60);
}

TEST_F(Tisk, StoredTextsPrintTheirCharactersWithoutMarkersOrBraces)
{
    // All four cases print one after another on the same page.
    Stranka(1000, 9000, 16838);
    const struct {
        const char *telo;
        const char *tiskne;
    } pripady[] = {
        { "\\pard\\plain\\f2\\fs20 Ahoj\\par }", "Ahoj" },
        { "\\pard\\plain *12chl\\'e9b* kus\\'f9\\par", "chléb kusů" },
        { "\\pard\\plain p\\'f8edkrm\\par", "předkrm" },
        { "\\pard\\plain \\f1\\b\\cf1 Tu\\'e8n\\'e9 \\b0\\i kurz\\'edva\\par", "Tučné kurzíva" },
    };
    for (const auto &p : pripady) {
        QString text = Ulozeny(QString::fromUtf8(p.telo));
        U().tiskniRtf(text);
    }
    const QString t = Text();
    for (const auto &p : pripady)
        EXPECT_TRUE(t.contains(QString::fromUtf8(p.tiskne))) << p.tiskne;
    EXPECT_FALSE(t.contains(u'}'));
    EXPECT_FALSE(t.contains(u'*'));
}

TEST_F(Tisk, PlainStringsEndWithABlankAndEmptyOnesPrintOneLine)
{
    Stranka(1000, 9000, 16838);
    auto &p = platform::printer::printer();
    // tiskniText takes its argument by reference and appends a blank to it, as the next check
    // shows.
    QString text = QStringLiteral("Nůž, prkénko");
    const double y = p.currentY();
    U().tiskniText(text);
    EXPECT_EQ(text, QStringLiteral("Nůž, prkénko "));
    // The height of one printed line, measured through the printer's current position.
    const double radek = p.currentY() - y;
    EXPECT_GT(radek, 0);
    QString prazdny;
    U().tiskniText(prazdny);
    // An empty string still moves down by one line, so two prints give twice the line height,
    // within one twip.
    EXPECT_NEAR(p.currentY() - y, 2 * radek, 1);
    EXPECT_TRUE(Text().contains(QStringLiteral("Nůž, prkénko")));
}

TEST_F(Tisk, LongTextsAndListsBreakOntoNewPagesWithTheirHeader)
{
    // A column 5000 twips wide, narrow enough for 600 words to run over several pages.
    Stranka(1000, 5000, 16838);
    QString text
        = Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 ") + Odstavec(600) + QStringLiteral("\\par"));
    U().tiskniRtf(text);
    const QList<Slovo> slova = Slova();
    ASSERT_FALSE(slova.isEmpty());
    const int stran = slova.last().strana;
    EXPECT_GE(stran, 2);
    int hlavicek = 0;
    for (const Slovo &s : slova) {
        // The header's word appears once on each page, so counting it counts the headers.
        if (s.text == QLatin1String("talvirna"))
            ++hlavicek;
        // Nothing of the text runs into the bottom margin.
        if (s.text.startsWith(QLatin1String("slovo"))) {
            // Allows 400 twips past the 1200 reserved at the foot for a word's top.
            EXPECT_LT(s.y1, 16838 - 1200 + 400);
        }
    }
    EXPECT_EQ(hlavicek, stran);
    // The final word is the last one on the paper: nothing was dropped at the page breaks.
    EXPECT_EQ(slova.last().text, QStringLiteral("slovo600"));
}

TEST_F(Tisk, AHeadingNearTheBottomGoesToTheNextPageAndSizeZeroReadsTwelve)
{
    Stranka(1000, 9000, 16838);
    auto &p = platform::printer::printer();
    // The current position is put 300 twips above the 1200-twip limit at the foot, too little room
    // for the heading.
    p.setCurrentY(16838 - 1200 - 300);
    QString nadpis = QStringLiteral("Pomůcky: ");
    // Size and underline are passed by reference; a size of 0 is written back as 12.
    int16_t velikost = 0;
    bool podtrzeni = false;
    U().tiskniNadpis(nadpis, velikost, podtrzeni);
    EXPECT_EQ(velikost, 12);
    // The heading leaves the printer set to italic Times New Roman at 12 points.
    EXPECT_EQ(p.font().name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(p.font().size, 12);
    EXPECT_TRUE(p.font().italic);
    int nalezeno = 0;
    for (const Slovo &s : Slova()) {
        if (s.text == QStringLiteral("Pomůcky:")) {
            EXPECT_EQ(s.strana, 2);
            ++nalezeno;
        }
    }
    EXPECT_EQ(nalezeno, 1);
}

TEST_F(Tisk, ACancelledRecipeStopsAfterItsTitle)
{
    // Cancelling before the item is printed still lets its title through, but nothing after it.
    U().prerus();
    Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::S_Vsim);
    const QString t = Text();
    EXPECT_TRUE(t.contains(QStringLiteral("Segedínský guláš")));
    EXPECT_FALSE(t.contains(QStringLiteral("Porce")));
    EXPECT_FALSE(t.contains(QStringLiteral("Nakrájíme")));
    EXPECT_FALSE(t.contains(QStringLiteral("Odkaz:")));
}

TEST_F(Tisk, AnIngredientAndItsAlternativeMoveToTheNextPageTogether)
{
    const struct {
        const char *name;
        double radkuNadLimitem; // lines between the first row and the page test's limit
        int cibule; // the page of the onion and of its alternative
    } pripady[] = {
        // The onion fits, its alternative would not: both go on.
        { "AlternativeAtTheFoot", 1.5, 2 },
        // The onion and its alternative both fit.
        { "BothFit", 2.5, 1 },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.name);
        NovaTiskarna();
        zadani.gramy = true;
        // The document is started explicitly before the hand-made page is prepared.
        U().zacniDokument();
        Stranka(1000, 9000, 16838);
        auto &p = platform::printer::printer();
        const double radek = p.textHeight();
        // Places the first ingredient row a given number of lines above the limit, which is 400
        // twips above the foot. With 1.5 lines, the meat row fits, the onion row would fit, but
        // its alternative would cross the limit, so both move to page 2.
        p.setCurrentY(p.scaleHeight() - 400 - c.radkuNadLimitem * radek);
        ASSERT_TRUE(U().otevriTabulku(QStringLiteral("Recepty")));
        ASSERT_TRUE(U().najdiPolozku(ReceptyFixture::S_Vsim));
        // Prints only the ingredient section, 1, of the found recipe.
        U().tiskniSuroviny(1);
        QMap<QString, Slovo> slova;
        // Keyed by text, so each word keeps its last occurrence.
        for (const Slovo &s : Slova())
            slova[s.text] = s;
        EXPECT_EQ(slova.value(QStringLiteral("Hovězí")).strana, 1);
        EXPECT_EQ(slova.value(QStringLiteral("Cibule")).strana, c.cibule);
        EXPECT_EQ(slova.value(QStringLiteral("Šalotka")).strana, c.cibule);
        EXPECT_EQ(slova.value(QStringLiteral("Paprika")).strana, 2);
        // Nothing below the printable area: each line's box ends above its foot.
        for (const Slovo &s : slova)
            EXPECT_LT(s.y1 + radek, p.scaleHeight()) << qPrintable(s.text);
    }
}

TEST_F(Tisk, PortionsThatCannotRescalePrintThePortionsLineWithoutTheList)
{
    // The chosen portions come from the dialog, which accepts only 1 to 99;
    // the recipe's own number decides whether there is anything to rescale by.
    const struct {
        // Text that goes straight into the SQL, so the quoted string and NULL are written as they
        // must appear there.
        const char *porceReceptu;
        int zvolene;
        bool seznam;
    } pripady[] = {
        { "4", 6, true },
        { "0", 4, false },
        { "NULL", 4, false },
        { "'čtyři'", 2, false },
    };
    // Must succeed before the updates, which store a NULL and a text in Porce.
    ASSERT_TRUE(kit::bezPovinnych(*basVesk::Databaze, QStringLiteral("Recepty")));
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.porceReceptu);
        // The value is pasted into the statement, so each case writes its own literal.
        ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("UPDATE Recepty SET Porce = %1 WHERE ID = 1")
                                                   .arg(QString::fromUtf8(c.porceReceptu))));
        NovaTiskarna();
        zadani.porce = c.zvolene;
        Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::S_Vsim);
        const QString t = Text();
        // The number must be followed by a blank or the end, so "Porce: 4" does not match a longer
        // number.
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Porce: %1(\\s|$)").arg(c.zvolene))));
        // The list prints only when the recipe's own portions give something to rescale by.
        EXPECT_EQ(t.contains(QStringLiteral("Hovězí maso")), c.seznam);
    }
}

TEST_F(Tisk, EveryItemStartsWithItsGeometryAndTheLogoInTheHeaderBand)
{
    // A solid red image whose sides, 238 by 377, fix the aspect ratio checked below.
    QImage logo(238, 377, QImage::Format_RGB32);
    logo.fill(Qt::red);
    zadani.logo.obraz = logo;
    Vytiskni(QStringLiteral("Recepty"), ReceptyFixture::Bez_Niceho);
    // A4 with 360-twip margins: a tenth of the printable width on each side.
    const sazba::Stranka sloupec = U().strankaTextu();
    EXPECT_EQ(sloupec.levyOkraj, 1119);
    EXPECT_EQ(sloupec.sirkaTextu, 8948);
    EXPECT_EQ(sloupec.horniOkraj, 1200);
    EXPECT_EQ(sloupec.vyskaStranky, 16838);
    // The item's page is the document's first; the next item starts a sheet of its own.
    EXPECT_EQ(platform::printer::printer().pageCount(), 1);
    // Called only to end the document before pdftoppm reads it; the text itself is not needed
    // here.
    Text();

    // At 144 dpi a pixel is 10 twips; the sheet's corner is 360 twips outside the printable area.
    QProcess p;
    // Renders just the first page at 144 dpi into strana.png; -singlefile drops the page number
    // from the name.
    p.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
            pdf, dir.filePath(QStringLiteral("strana")) });
    p.waitForFinished(-1);
    const QImage strana(dir.filePath(QStringLiteral("strana.png")));
    ASSERT_FALSE(strana.isNull());
    QRect cervena;
    // The bounding box of every strongly red pixel, built by joining 1-pixel rectangles.
    for (int y = 0; y < strana.height(); ++y)
        for (int x = 0; x < strana.width(); ++x) {
            const QColor c = strana.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                cervena |= QRect(x, y, 1, 1);
        }
    // Converted to pixels: the logo's left edge sits at the column edge, 1119 twips in, and its
    // top 247 twips into the printable area.
    EXPECT_NEAR(cervena.left(), (360 + 1119) / 10.0, 2);
    EXPECT_NEAR(cervena.top(), (360 + 247) / 10.0, 2);
    // 44.6 by 70.6 pixels is 446 by 706 twips, which keeps the image's 238:377 ratio.
    EXPECT_NEAR(cervena.width(), 44.6, 2);
    EXPECT_NEAR(cervena.height(), 70.6, 2);
}

TEST_F(Tisk, UnderlinedNeighboursOnAJustifiedLineShareOneUnderline)
{
    // Column from 1000 to 5000 twips. The long last word cannot join the first line, so that line
    // is justified.
    Stranka(1000, 4000, 16838);
    QString text = Ulozeny(QStringLiteral("\\pard\\plain\\f0\\fs24 \\ul aaaa bbbb \\ul0 cccc dddd "
                                          "dddddddddddddddddddddddddddddd\\par"));
    U().tiskniRtf(text);
    QMap<QString, Slovo> slova;
    for (const Slovo &s : Slova())
        slova.insert(s.text, s);
    ASSERT_TRUE(slova.contains(QStringLiteral("aaaa")) && slova.contains(QStringLiteral("cccc")));
    // Both gaps are wide: the line is spread to the column.
    ASSERT_GT(slova[QStringLiteral("bbbb")].x1 - slova[QStringLiteral("aaaa")].x2, 300);
    ASSERT_GT(slova[QStringLiteral("cccc")].x1 - slova[QStringLiteral("bbbb")].x2, 300);

    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-singlefile"),
            pdf, dir.filePath(QStringLiteral("radek")) });
    p.waitForFinished(-1);
    const QImage img(dir.filePath(QStringLiteral("radek.png")));
    ASSERT_FALSE(img.isNull());
    // Twips of the printable area to pixels at 144 dpi, 10 twips a pixel, shifted by the 360-twip
    // margin.
    const auto px = [](double twipy) { return qRound((twipy + 360) / 10); };
    // Whether some pixel row of the line is dark all the way across the gap between two words.
    const auto podtrzeno = [&](const Slovo &a, const Slovo &b) {
        // Looks through 40 pixel rows, 400 twips, below the first word's top, and leaves 2 pixels
        // clear at each end of the gap so the glyphs themselves are not counted.
        for (int y = px(a.y1); y < px(a.y1) + 40 && y < img.height(); ++y) {
            bool cela = true;
            for (int x = px(a.x2) + 2; x < px(b.x1) - 2 && cela; ++x)
                cela = qGray(img.pixel(x, y)) < 128;
            if (cela)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(podtrzeno(slova[QStringLiteral("aaaa")], slova[QStringLiteral("bbbb")]));
    // The gap after the last underlined word and before the plain one stays clear.
    EXPECT_FALSE(podtrzeno(slova[QStringLiteral("bbbb")], slova[QStringLiteral("cccc")]));
}

TEST_F(Tisk, AWordWiderThanTheColumnIsBrokenAtItsEdge)
{
    // A column only 1000 twips wide, from 1000 to 2000.
    Stranka(1000, 1000, 16838);
    auto &p = platform::printer::printer();
    // The font is set by hand, so the line height measured next matches the text that is printed.
    p.font() = platform::forms::FontSpec {
        .name = QStringLiteral("Times New Roman"), .size = 12, .italic = true, .charset = 238
    };
    const double radek = p.textHeight();
    const double y = p.currentY();
    const QString siroke = QStringLiteral("nejneobhospodařovávatelnějšímu");
    QString text = siroke + QStringLiteral(" a");
    U().tiskniText(text);
    const double posun = p.currentY() - y;
    QList<Slovo> slova;
    // Only words below the 1200-twip header band count.
    for (const Slovo &s : Slova())
        if (s.y1 > 1200)
            slova << s;
    ASSERT_GE(slova.size(), 3);
    // Its pieces one below another inside the column, then the rest after the last.
    QString kusy;
    // All entries but the last are pieces of the wide word; the last must be "a".
    for (qsizetype i = 0; i + 1 < slova.size(); ++i) {
        SCOPED_TRACE(qPrintable(slova[i].text));
        EXPECT_NEAR(slova[i].x1, 1000, 30);
        EXPECT_LE(slova[i].x2, 2000 + 10);
        // Piece i stands i lines below the first one, within 2 twips.
        EXPECT_NEAR(slova[i].y1 - slova[0].y1, i * radek, 2);
        kusy += slova[i].text;
    }
    EXPECT_EQ(kusy, siroke);
    EXPECT_EQ(slova.back().text, QStringLiteral("a"));
    EXPECT_NEAR(slova.back().y1, slova[slova.size() - 2].y1, 2) << "the next word follows the last piece";
    // The position moves down one line per piece, the line the "a" shares with the last piece
    // included.
    EXPECT_NEAR(posun, (slova.size() - 1) * radek, 1);
}

TEST_F(Tisk, EveryLetterOfAWordWiderThanTheColumnIsOnThePaper)
{
    QString dlouhe;
    // Repeats ten letters until there are at least three million; 3,000,000 is a multiple of 10,
    // so the loop stops at exactly that length.
    while (dlouhe.size() < 3'000'000)
        dlouhe += QStringLiteral("abcdefghij");
    const struct {
        const char *jmeno;
        QString slovo;
    } pripady[] = {
        { "TwoHundredAndOneLetters", QString(201, u'ž') },
        { "ThreeMillionLetters", dlouhe },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.jmeno);
        NovaTiskarna();
        U().zacniDokument();
        auto &p = platform::printer::printer();
        // The column of a recipe's page.
        const int levy = int(p.scaleWidth() / 10);
        Stranka(levy, int(p.scaleWidth()) - 2 * levy, int(p.scaleHeight()));
        QString text = Ulozeny(
            QStringLiteral("\\pard\\plain\\f0\\fs24 slovo ") + c.slovo + QStringLiteral(" konec\\par"));
        U().tiskniRtf(text);
        const double sirka = p.scaleWidth();
        const double vyska = p.scaleHeight();
        QString pismena;
        int venku = 0;
        for (const Slovo &s : Slova()) {
            // Words outside the sheet and, below the header band, words more than 30 twips outside
            // the column are counted as out of place.
            const bool naPapire = s.x1 >= 0 && s.x2 <= sirka && s.y1 >= 0 && s.y1 <= vyska;
            // Below the header band, the text's column.
            const bool telo = s.y1 > 1200;
            if (!naPapire || (telo && (s.x1 < levy - 30 || s.x2 > sirka - levy + 30)))
                ++venku;
            // The letters of the wide word are gathered from the body in print order, without the
            // words around them.
            if (telo && s.text != QStringLiteral("slovo") && s.text != QStringLiteral("konec"))
                pismena += s.text;
        }
        EXPECT_EQ(venku, 0) << "words outside the printable area or the column";
        // The count and then the order: every letter is printed once and none is added.
        EXPECT_EQ(pismena.size(), c.slovo.size());
        EXPECT_TRUE(pismena == c.slovo) << "the letters in their order";
    }
}

namespace {

// The words a text shows on the recipe screen: its reading split at blanks.
QStringList PismaPdf(const QString &pdf)
{
    QProcess p;
    // Lists the fonts embedded in the PDF. The first two lines of the output are column titles and
    // a rule, so reading starts at the third; each name is the first field, without the subset
    // prefix before '+'.
    p.start(QStringLiteral("pdffonts"), { pdf });
    p.waitForFinished(-1);
    QStringList jmena;
    const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < radky.size(); ++i)
        jmena << radky[i].section(u' ', 0, 0).section(u'+', -1);
    return jmena;
}

}

TEST_F(Tisk, StoredTextsPrintTheWordsAndFacesTheRecipeScreenReads)
{
    const QString serif
        = QStringLiteral("{\\f0\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}");
    const struct {
        const char *name;
        // The groups placed inside the font table for this case.
        QString fonty; // the font table's groups
        const char *telo;
        const char *slova; // what the paper shows
        const char *pismo; // the face every printed word is set in
        bool zalomene = false; // a word is broken at the column's edge: compared without the breaks
    } pripady[] = {
        { "DigitsAfterAClosingMarkerAreText", serif, "je *24duste* 8 a\\'9e 10 minut",
            "je duste 8 až 10 minut", "LiberationSerif" },
        { "DigitsGluedToAClosingMarkerStayWithIt", serif, "*12chl\\'e9b*5 kus\\'f9", "chléb5 kusů",
            "LiberationSerif" },
        { "FaceAfterTheCharsetWord",
            QStringLiteral("{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset238 Times New Roman;}"),
            "\\f1 patka", "patka", "LiberationSerif" },
        { "FaceAfterAFamilyWord", serif + QStringLiteral("{\\f1\\fmodern Courier New;}"), "\\f1 strojopis",
            "strojopis", "LiberationMono" },
        { "FaceInANestedName",
            QStringLiteral("{\\f0\\fswiss MS Sans Serif;}{\\f1\\fmodern\\fcharset238{\\*\\fname Courier "
                           "New;}Courier New CE;}"),
            "\\f1 strojopis", "strojopis", "LiberationMono" },
        { "FontNumbersReadOneDigit",
            serif + QStringLiteral("{\\f1\\fmodern\\fcharset238{\\*\\fname Courier New;}Courier New CE;}"),
            "\\f12 dvan\\'e1ct", "dvanáct", "LiberationMono" },
        { "TabIsABlank", serif, "a\\tab b", "a b", "LiberationSerif" },
        { "WordWiderThanTheColumnOpensTheFirstLine", serif,
            "nejneobhospoda\\'f8ov\\'e1vateln\\'ecj\\'9a\\'edmu a", "nejneobhospodařovávatelnějšímu a",
            "LiberationSerif", true },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.name);
        // A PDF of its own per case, so pdffonts sees only that case's fonts.
        pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        NovaTiskarna();
        // A column narrower than the wide word, and no page header, so that
        // the document holds only the text's own faces.
        U().nastavSloupec(1000, 2500, 1200, 16838);
        auto &p = platform::printer::printer();
        const double y0 = 2000;
        // The text starts at a known height, so the first word's position can be checked.
        p.setCurrentY(y0);
        // The stored text is built with this case's font table, with \f0 as default and 12-point
        // text.
        const QString ulozeny = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl") + c.fonty
            + QStringLiteral("}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\pard\\plain\\fs24 ")
            + QString::fromUtf8(c.telo) + QStringLiteral("\\par\r\n}");
        QString text = ulozeny;
        U().tiskniRtf(text);

        const QList<Slovo> slova = Slova();
        QStringList papir;
        for (const Slovo &s : slova)
            papir << s.text;
        if (c.zalomene) {
            // The pieces of a broken word are separate words on paper, so both sides are compared
            // without blanks.
            EXPECT_EQ(papir.join(QString()), SlovaObrazovky(ulozeny).join(QString()));
            EXPECT_EQ(papir.join(QString()), QString::fromUtf8(c.slova).remove(u' '));
        } else {
            // The paper must show the same words as the recipe screen reads from the same stored
            // text.
            EXPECT_EQ(papir, SlovaObrazovky(ulozeny));
            EXPECT_EQ(papir.join(u' '), QString::fromUtf8(c.slova));
        }
        // The first word stands on the first line: its baseline is where the text began.
        ASSERT_FALSE(slova.isEmpty());
        // The first word's top lies within 300 twips above where the text began.
        EXPECT_LT(slova.first().y1, y0);
        EXPECT_GT(slova.first().y1, y0 - 300);
        const QStringList pisma = PismaPdf(pdf);
        ASSERT_FALSE(pisma.isEmpty());
        // Every font in the document must be the expected face; a stray second face fails here.
        for (const QString &jmeno : pisma)
            EXPECT_EQ(jmeno, QString::fromLatin1(c.pismo));
    }
}

TEST_F(Tisk, EveryRecipeOfAJobSetsItsHeaderAndPortionsLineAlike)
{
    // Stored texts in every item leave the printer on baselines for the next one.
    for (int id : { 2, 3 })
        ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("UPDATE Recepty SET Recept = ? WHERE ID = ?"),
            { Ulozeny(QStringLiteral("\\pard\\plain\\f1\\fs32 Postup.\\par")), id }));
    // The same recipe printed first and last, with another in between.
    for (int id : { ReceptyFixture::Bez_Niceho, 3, ReceptyFixture::Bez_Niceho })
        Vytiskni(QStringLiteral("Recepty"), id);

    QMap<int, Slovo> hlavicka, porce, titul;
    for (const Slovo &s : Slova()) {
        if (s.text == QLatin1String("talvirna"))
            hlavicka[s.strana] = s;
        else if (s.text == QLatin1String("Porce:"))
            porce[s.strana] = s;
        else if (!titul.contains(s.strana) && s.y1 > 1200)
            titul[s.strana] = s;
    }
    // Three items fill three sheets, each carrying a header.
    ASSERT_EQ(hlavicka.keys(), (QList<int> { 1, 2, 3 })) << "each recipe starts a new sheet";
    ASSERT_EQ(porce.keys(), (QList<int> { 1, 2, 3 }));
    for (int strana : { 2, 3 }) {
        SCOPED_TRACE(strana);
        EXPECT_NEAR(hlavicka[strana].x1, hlavicka[1].x1, 1);
        EXPECT_NEAR(hlavicka[strana].y1, hlavicka[1].y1, 1);
        EXPECT_NEAR(titul[strana].y1, titul[1].y1, 1);
        EXPECT_NEAR(porce[strana].x1, porce[1].x1, 1);
        EXPECT_NEAR(porce[strana].y1, porce[1].y1, 1);
    }
}

TEST_F(Tisk, APageBreakBesideThePhotoKeepsTheHeaderOnThePaper)
{
    // Enough ingredients beside the photo to run onto a second page.
    for (int i = 0; i < 70; ++i)
        ASSERT_TRUE(basVesk::Databaze->execute(
            QStringLiteral("INSERT INTO SpojSur (ID_Receptu, ID_Polozky, ID_Upresneni, ID_JdnKg, MnozstviKg, "
                           "ID_Jdnlzice, MnozstviLzice, ID_nahrSur) VALUES (3, 7, 0, 1, ?, 0, 0, 0)"),
            { i + 1 }));
    // Sections 1 and 2 are printed, so the list runs beside the photo.
    zadani.casti = { 1, 2 };
    zadani.gramy = true;
    Vytiskni(QStringLiteral("Recepty"), 3);

    // The sheet's right edge in printable-area twips; the header's last word must end left of it.
    const double papir = platform::printer::printer().width() - 360;
    QMap<int, Slovo> hlavicka;
    int polozek = 0, naDruhe = 0;
    for (const Slovo &s : Slova()) {
        if (s.text == QLatin1String("Vesky"))
            hlavicka[s.strana] = s;
        if (s.text == QStringLiteral("Máslo")) {
            ++polozek;
            // Counts the rows that reached the second page.
            naDruhe += s.strana == 2;
        }
    }
    EXPECT_EQ(polozek, 70);
    EXPECT_GT(naDruhe, 0);
    ASSERT_EQ(hlavicka.keys(), (QList<int> { 1, 2 }));
    // The header ends at the right edge of the page's text column on both pages.
    EXPECT_LT(hlavicka[2].x2, papir);
    EXPECT_NEAR(hlavicka[2].x2, hlavicka[1].x2, 1);
    EXPECT_NEAR(hlavicka[2].y1, hlavicka[1].y1, 1);
}

TEST_F(Tisk, TheSampleBookPrintsTheWordsItsRecipeScreensRead)
{
    // The sample book is copied into the temporary directory, and the test opens the copy.
    const QString kniha = dir.filePath(QStringLiteral("Vesk.drc"));
    ASSERT_TRUE(QFile::copy(testpaths::appDir() + QStringLiteral("/Vesk.drc"), kniha));
    ASSERT_TRUE(kit::beh::otevriKnihu(kniha));
    zadani.gramy = true;
    constexpr int kReceptu = 50;
    for (int id = 1; id <= kReceptu; ++id)
        Vytiskni(QStringLiteral("Recepty"), id);

    const QList<Slovo> slova = Slova();
    const double sirkaPapiru = platform::printer::printer().width() - 360;
    const double vyskaPapiru = platform::printer::printer().height() - 360;
    // The characters of the page bodies, blanks left out: how the justified
    // lines spread the words does not matter here, their order does.
    QString papir;
    // Each word must lie on the sheet, whose corner sits 360 twips outside the printable area.
    for (const Slovo &s : slova) {
        EXPECT_TRUE(s.x1 > -360 && s.x2 < sirkaPapiru && s.y1 > -360 && s.y1 < vyskaPapiru)
            << qPrintable(s.text);
        // Body text only, below the header band, concatenated without blanks.
        if (s.y1 > 1200)
            papir += s.text;
    }
    EXPECT_TRUE(Text().contains(QStringLiteral("duste 8 až 10 minut")));

    // Each stored text, as the recipe screen reads it, stands on the paper in
    // the order the recipe page prints them.
    auto rs
        = basVesk::Databaze->openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
    ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
    qsizetype kde = 0;
    for (int id = 1; id <= kReceptu; ++id) {
        ASSERT_TRUE(rs->seek(QStringLiteral("="), id));
        // The fields in the order the recipe page prints them; a null field is read as an empty
        // string.
        for (const char *pole : { "Uvod", "Recept", "Poznamka", "Prezentace", "vino" }) {
            const QVariant v = rs->field(QString::fromLatin1(pole));
            const QString text = SlovaObrazovky(v.isNull() ? QString() : v.toString()).join(QString());
            const qsizetype nalezeno = papir.indexOf(text, kde);
            ASSERT_GE(nalezeno, 0) << "recipe " << id << ", " << pole << ": " << qPrintable(text);
            // The next field is searched after the end of this one, so the texts must appear in
            // this order.
            kde = nalezeno + text.size();
        }
    }
}

namespace {

// The printed words of a document, one a line: page, left and top in whole
// twips, and the word.
QString SoupisSlov(const QList<Slovo> &slova)
{
    // Rounded to whole twips, so only a change of at least half a twip shows as a difference.
    QString s;
    for (const Slovo &w : slova)
        s += QStringLiteral("%1\t%2\t%3\t%4\n").arg(w.strana).arg(qRound(w.x1)).arg(qRound(w.y1)).arg(w.text);
    return s;
}

}

// The whole sample book, every recipe with every section, every help topic and
// quick recipe, prints word for word where it printed when the stored file was
// written. VESK_VZOR_TISKU names a file to write what is printed now into.
TEST_F(Tisk, TheWholeSampleBookPrintsEveryWordWhereItPrinted)
{
    const QString kniha = dir.filePath(QStringLiteral("Vesk.drc"));
    ASSERT_TRUE(QFile::copy(testpaths::appDir() + QStringLiteral("/Vesk.drc"), kniha));
    ASSERT_TRUE(kit::beh::otevriKnihu(kniha));
    zadani.gramy = true;
    // Every id of each table, in ascending order, printed into one document.
    for (const char *tabulka : { "Recepty", "Help", "RychleRecepty" }) {
        QList<int> ids;
        auto rs = basVesk::Databaze->openRecordset(
            QStringLiteral("SELECT ID FROM %1 ORDER BY ID").arg(QString::fromLatin1(tabulka)));
        for (; rs->isOpen() && !rs->eof(); rs->moveNext())
            ids << rs->field(QStringLiteral("ID")).toInt();
        rs->close();
        // Each table must hold more than ten items, so an empty or wrongly opened book fails here.
        ASSERT_GT(ids.size(), 10) << tabulka;
        for (int id : ids) {
            SCOPED_TRACE(id);
            Vytiskni(QString::fromLatin1(tabulka), id);
        }
    }
    const QString soupis = SoupisSlov(Slova());
    // When the variable is set, the current listing is written out as a new expected file; the
    // comparison still runs.
    if (const QByteArray vzor = qgetenv("VESK_VZOR_TISKU"); !vzor.isEmpty()) {
        QFile ven(QString::fromLocal8Bit(vzor));
        ASSERT_TRUE(ven.open(QIODevice::WriteOnly));
        ven.write(soupis.toUtf8());
    }
    QFile ulozeny(testpaths::fixture(QStringLiteral("printing/tests/data/kniha_vytisk.txt")));
    ASSERT_TRUE(ulozeny.open(QIODevice::ReadOnly));
    // Both texts end with a newline, so both splits end with the same empty entry.
    const QStringList cekano = QString::fromUtf8(ulozeny.readAll()).split(u'\n');
    const QStringList vytisteno = soupis.split(u'\n');
    // The size check does not stop the test, so the lines are still compared up to the shorter
    // listing.
    EXPECT_EQ(vytisteno.size(), cekano.size());
    for (qsizetype i = 0; i < std::min(vytisteno.size(), cekano.size()); ++i)
        ASSERT_EQ(vytisteno[i], cekano[i]) << "printed word " << i + 1;
}
