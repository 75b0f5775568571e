// The printer's line setting with fixed metrics: which words share a line,
// where each stands, when a page starts and how far the printer moves down.
#include "printing/SazbaTisku.h"
#include "printing/tests/pevna_metrika.h"

#include <QStringList>
#include <gtest/gtest.h>

using sazba::FontSpec;
using sazba::Pero;
using sazba::Sazba;
using sazba::SazbaTisku;
using sazba::Stranka;
using tisk::PevnaMetrika;

namespace {

FontSpec Pismo(double velikost)
{
    return FontSpec { .name = QStringLiteral("Times New Roman"), .size = velikost, .italic = true };
}

// A column 1000 wide from 500; a fresh page's text starts at 1400 in 12 points.
const Stranka kStranka { .levyOkraj = 500,
    .sirkaTextu = 1000,
    .horniOkraj = 1200,
    .vyskaStranky = 10000,
    .zacatekTextu = 1400,
    .pismoStranky = Pismo(12) };

QString Ulozeny(const char *telo)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New "
                          "Roman;}}\r\n{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
                          "\\pard\\plain\\f0\\fs20 ")
        + QString::fromUtf8(telo) + QStringLiteral("\\par\r\n}");
}

// One line a row: "^" where a page starts, the line's y, each run as its text
// without blanks (a run of blanks as "_" and their number) at its x, "|" at
// a paragraph's end; then where the printer stands after the text.
QString Popis(const Sazba &s)
{
    QStringList radky;
    for (const sazba::Radek &r : s.radky) {
        QString l = (r.novaStrana ? QStringLiteral("^") : QString()) + QString::number(r.y) + u':';
        for (const rtflayout::TextRun &run : r.runs) {
            const QString t = run.text.trimmed();
            l += u' ' + (t.isEmpty() ? QStringLiteral("_%1").arg(run.text.size()) : t) + u'@'
                + QString::number(run.x);
        }
        if (r.konciOdstavec)
            l += QStringLiteral(" |");
        radky << l;
    }
    radky << QStringLiteral("-> %1").arg(s.konec.y);
    return radky.join(u'\n');
}

struct Pripad {
    const char *name;
    bool ulozeny; // a stored text's body, else a plain string
    const char *text;
    Pero start;
    const char *cekano;
};

const Pripad kPripady[] = {
    // Full lines spread over the column with the spare room between the words.
    { "JustifiedLineAndALeftAlignedLastLine", false, "aa bb cc dd", { 0, 1000, Pismo(10) },
        "1000: aa@500 bb@850 cc@1200\n"
        "1200: dd@500 |\n"
        "-> 1400" },
    { "StoredTextLinesAlike", true, "aa bb cc dd", { 0, 1000, Pismo(10) },
        "1000: aa@500 bb@850 cc@1200\n"
        "1200: dd@500 |\n"
        "1400: |\n"
        "-> 1600" },
    // The plain string's first line is short by where the printer stood.
    { "FirstPlainLineShortByTheStart", false, "aa bb cc", { 400, 1000, Pismo(10) },
        "1000: aa@500 bb@800\n"
        "1200: cc@500 |\n"
        "-> 1400" },
    // A word wider than the column is broken at its edge; its last piece is a word like any other.
    { "AWordWiderThanTheColumnBreaksAtItsEdge", false, "abcdefghijkl a", { 0, 1000, Pismo(10) },
        "1000: abcdefghij@500\n"
        "1200: kl@500 a@800 |\n"
        "-> 1400" },
    { "AWideWordAfterWordsStartsTheNextLine", false, "aa abcdefghijklmnopqrstuvw bb", { 0, 1000, Pismo(10) },
        "1000: aa@500 |\n"
        "1200: abcdefghij@500\n"
        "1400: klmnopqrst@500\n"
        "1600: uvw@500 bb@900 |\n"
        "-> 1800" },
    { "AWideStoredWordBreaksToo", true, "abcdefghijklmnopqrstuvwxy", { 0, 1000, Pismo(10) },
        "1000: abcdefghij@500\n"
        "1200: klmnopqrst@500\n"
        "1400: uvwxy@500 |\n"
        "1600: |\n"
        "-> 1800" },
    // The lines start at the column's left edge whatever the start's x.
    { "AWideWordOnAShortFirstLineFillsWholeLines", false, "abcdefghijkl", { 400, 1000, Pismo(10) },
        "1000: abcdefghij@500\n"
        "1200: kl@500 |\n"
        "-> 1400" },
    // The emoji is two units wide here, as it is two UTF-16 units.
    { "ABreakNeverSplitsACharacter", false, "abcdefghi\xF0\x9F\x98\x80x", { 0, 1000, Pismo(10) },
        "1000: abcdefghi@500\n"
        "1200: \xF0\x9F\x98\x80x@500 |\n"
        "-> 1400" },
    { "CarriageReturnEndsAParagraph", false, "aa\r\nbb", { 0, 1000, Pismo(10) },
        "1000: aa@500 |\n"
        "1200: bb@500 |\n"
        "-> 1400" },
    // A word that reads like the paragraph end's own marker is a word.
    { "AWordNamedLikeTheParagraphEndPrints", false, "x endpara\r\ny", { 0, 1000, Pismo(10) },
        "1000: x@500 endpara@700 |\n"
        "1200: y@500 |\n"
        "-> 1400" },
    { "AStoredWordNamedLikeTheParagraphEndPrints", true, "endpara", { 0, 1000, Pismo(10) },
        "1000: endpara@500 |\n"
        "1200: |\n"
        "-> 1400" },
    // Underlined neighbours get blanks across the gap, measured in the last word's font.
    { "UnderlinedNeighboursAreJoined", true, "\\ul aa bb \\ul0 cc dd", { 0, 1000, Pismo(10) },
        "1000: aa@500 _1@800 bb@850 cc@1200\n"
        "1200: dd@500 |\n"
        "1400: |\n"
        "-> 1600" },
    // The printer moves down by the line of the last word's font.
    { "TheLineHeightIsTheLastWordsFont", true, "aa \\fs40 bb", { 0, 1000, Pismo(10) },
        "1000: aa@500 bb@800 |\n"
        "1400: |\n"
        "-> 1800" },
    // A line that would start in the bottom margin starts a page.
    { "ALineInTheBottomMarginStartsAPage", false, "aa", { 0, 8900, Pismo(10) },
        "^1400: aa@500 |\n"
        "-> 1600" },
    // An empty line on a fresh page moves down by the page start's font.
    { "AnEmptyLineOnAFreshPageMovesByThePagesFont", false, "", { 0, 8900, Pismo(10) },
        "^1400: |\n"
        "-> 1640" },
    { "ALineThatStartsAtTheMarginStaysOnThePage", false, "aa", { 0, 8800, Pismo(10) },
        "8800: aa@500 |\n"
        "-> 9000" },
};

void PrintTo(const Pripad &p, std::ostream *os)
{
    *os << p.name;
}

class SazbaPripady : public testing::TestWithParam<Pripad> { };

}

TEST_P(SazbaPripady, SetsTheLinesAsThePaperShowsThem)
{
    const Pripad &c = GetParam();
    const PevnaMetrika metrika;
    const SazbaTisku sazba(kStranka, metrika);
    const Sazba s
        = c.ulozeny ? sazba.rtf(Ulozeny(c.text), c.start, 0) : sazba.text(QString::fromUtf8(c.text), c.start);
    EXPECT_EQ(Popis(s), QString::fromUtf8(c.cekano));
}

INSTANTIATE_TEST_SUITE_P(Sazba, SazbaPripady, testing::ValuesIn(kPripady),
    [](const testing::TestParamInfo<Pripad> &i) { return std::string(i.param.name); });

TEST(Sazba, PagesCountOnAndEveryLineOfALongTextFitsItsPage)
{
    const PevnaMetrika metrika;
    const SazbaTisku sazba(kStranka, metrika);
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("ab ");
    const Sazba s = sazba.text(text, { 0, 1400, Pismo(10) });
    // Three words a line, 200 a line, 38 lines a page from 1400 to 8800.
    ASSERT_EQ(s.radky.size(), 134);
    int stran = 0, slov = 0;
    for (const sazba::Radek &r : s.radky) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(r.novaStrana, r.strana > stran);
        stran = r.strana;
        EXPECT_GE(r.y, 1400);
        EXPECT_LE(r.y + kStranka.horniOkraj, kStranka.vyskaStranky);
        slov += int(r.runs.size());
    }
    EXPECT_EQ(stran, 3);
    EXPECT_EQ(slov, 400);
}

namespace {

// Counts what is measured: the line setting must not measure a long word
// whole, nor any piece of it more than a few times.
class PocitanaMetrika : public PevnaMetrika {
public:
    double textWidth(const QString &text, const platform::forms::FontSpec &font) const override
    {
        m_znaku += text.size();
        return PevnaMetrika::textWidth(text, font);
    }
    mutable qsizetype m_znaku = 0;
};

// Takes the lines as they are set, and checks each: its runs inside the
// column; stops once it has `dost`.
class Zaznam : public sazba::Vysazovani {
public:
    explicit Zaznam(int dost = -1)
        : m_dost(dost)
    {
    }
    void radek(const sazba::Radek &r) override
    {
        ++m_radku;
        for (const rtflayout::TextRun &run : r.runs) {
            const QString t = run.text.trimmed();
            if (run.x < kStranka.levyOkraj
                || run.x + m_metrika.textWidth(t, run.font) > kStranka.levyOkraj + kStranka.sirkaTextu)
                ++m_venku;
            m_pismen += t.size();
        }
    }
    bool pokracovat() override
    {
        ++m_dotazu;
        return m_dost < 0 || m_radku < m_dost;
    }
    qsizetype m_radku = 0;
    qsizetype m_pismen = 0;
    qsizetype m_venku = 0; // runs outside the column
    qsizetype m_dotazu = 0;

private:
    const PevnaMetrika m_metrika;
    int m_dost;
};

}

TEST(Sazba, AWordOfMillionsOfLettersIsSetLineByLineInsideTheColumnAtTheCostOfItsLetters)
{
    const PocitanaMetrika metrika;
    const SazbaTisku sazba(kStranka, metrika);
    constexpr qsizetype kPismen = 3'000'000;
    const QString slovo(kPismen, u'x');
    for (const bool ulozeny : { false, true }) {
        SCOPED_TRACE(ulozeny);
        metrika.m_znaku = 0;
        Zaznam zaznam;
        const QString text = ulozeny ? Ulozeny(qPrintable(slovo)) : slovo;
        const Sazba s = ulozeny ? sazba.rtf(text, { 0, 1000, Pismo(10) }, 0, zaznam)
                                : sazba.text(text, { 0, 1000, Pismo(10) }, zaznam);
        EXPECT_TRUE(s.radky.isEmpty()) << "the lines went to the drawing, none kept";
        // Ten letters a line.
        EXPECT_GE(zaznam.m_radku, kPismen / 10);
        EXPECT_EQ(zaznam.m_pismen, kPismen);
        EXPECT_EQ(zaznam.m_venku, 0);
        EXPECT_LT(metrika.m_znaku, 8 * kPismen) << "measured far more than its letters";
        EXPECT_GE(zaznam.m_dotazu, kPismen / 10) << "asked whether to go on between its lines";
    }
}

TEST(Sazba, ALongTextIsHandedOverALineAtATimeAndStopsWhenAsked)
{
    const PevnaMetrika metrika;
    const SazbaTisku sazba(kStranka, metrika);
    QString telo;
    for (int i = 0; i < 2000; ++i)
        telo += QStringLiteral("aa bb cc dd ");
    const QString dlouheSlovo(500, u'y');
    for (const QString &text : { Ulozeny(qPrintable(telo)), Ulozeny(qPrintable(dlouheSlovo)) }) {
        Zaznam zaznam(5);
        const Sazba s = sazba.rtf(text, { 0, 1000, Pismo(10) }, 0, zaznam);
        EXPECT_TRUE(s.radky.isEmpty());
        // The five lines asked for, and those the ends of the paragraph and the text still close.
        EXPECT_LE(zaznam.m_radku, 7);
        EXPECT_GE(zaznam.m_radku, 5);
    }
}

TEST(Sazba, AStoredTextStartsInTheColourThePreviousOneLeftAndPassesItsOwnOn)
{
    const PevnaMetrika metrika;
    const SazbaTisku sazba(kStranka, metrika);
    const QRgb modra = qRgb(0, 0, 255);
    // "\plain" sets black; a text without it sets no colour.
    const Sazba bez
        = sazba.rtf(Ulozeny("aa").remove(QStringLiteral("\\plain")), { 0, 1000, Pismo(10) }, modra);
    ASSERT_FALSE(bez.radky.isEmpty());
    ASSERT_EQ(bez.radky[0].runs.size(), 1);
    EXPECT_EQ(bez.radky[0].runs[0].color, modra);
    EXPECT_EQ(bez.barva, modra);

    const Sazba cervena = sazba.rtf(Ulozeny("aa \\cf1 bb"), { 0, 1000, Pismo(10) }, modra);
    ASSERT_EQ(cervena.radky[0].runs.size(), 2);
    EXPECT_EQ(cervena.radky[0].runs[1].color, qRgb(255, 0, 0));
    EXPECT_EQ(cervena.barva, qRgb(255, 0, 0));
}
