#include "recipe/RozvrzeniTextu.h"

#include <QColor>
#include <QRectF>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

using namespace rtflayout;

namespace {

// Every character is 10 units a point wide, a line 20 units a point high:
// at 10 points a character is 100 wide and a line 200 high.
class FixedMetrics : public TextMetrics {
public:
    double textWidth(const QString &text, const platform::richtext::FontSpec &font) const override
    {
        return double(text.size()) * font.size * 10;
    }
    double textHeight(const platform::richtext::FontSpec &font) const override { return font.size * 20; }
};

const QString kHeader
    = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*"
                     "\\fname Arial;}Arial CE;}"
                     "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
                     // The other forms a font table names a face in: after the character-set
                     // word, after a family word, and a one-word face after the character set.
                     "{\\f2\\froman\\fcharset238 Times New Roman;}{\\f3\\fmodern Courier "
                     "New;}{\\f4\\froman\\fcharset2 Symbol;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\r\n");

// 10-point Arial: one character 100 units.
QString stored(const char *body)
{
    return kHeader + QStringLiteral("\\pard\\plain\\f1\\fs20 ") + QString::fromUtf8(body)
        + QStringLiteral("\r\n}");
}

const QRgb kTerm = qRgb(0, 128, 0), kPhoto = qRgb(0, 0, 255), kVideo = qRgb(192, 0, 192);
const LinkColours kLinkColours { qRgb(0, 0, 0), kTerm, kPhoto, kVideo };

// The usable width is 1000: a full line of ten characters.
Target start()
{
    Target t;
    t.scaleWidth = 1105;
    t.font = platform::richtext::FontSpec { .name = QStringLiteral("Arial"), .size = 10, .charset = 238 };
    return t;
}

Layout layout(const QString &text, const CarriedColour &carried = qRgb(0, 0, 0))
{
    return Rozvrhni(text, start(), carried, FixedMetrics(), kLinkColours);
}

// Lines by baseline, "y|"; each run as x'text', "_" when underlined, the
// colour when not black, the face in brackets when not Arial.
std::string dump(const Layout &l)
{
    QString out;
    double y = -1;
    for (const TextRun &r : l.runs) {
        if (r.baseline != y) {
            if (y >= 0)
                out += QStringLiteral(" ; ");
            y = r.baseline;
            out += QString::number(y) + u'|';
        }
        out += QStringLiteral(" %1'%2'").arg(r.x).arg(r.text);
        if (r.font.underline)
            out += u'_';
        if (r.color != qRgb(0, 0, 0))
            out += QColor(r.color).name();
        if (r.font.name != QLatin1String("Arial"))
            out += u'[' + r.font.name + u']';
    }
    return out.toStdString();
}

}

TEST(RtfLayout, LinesFillJustifyAndEndLeftAligned)
{
    struct Row {
        const char *name;
        const char *body;
        const char *runs;
    };
    const Row rows[] = {
        { "LastWordWithoutBlankFits", "aaaa bbbbb\\par", "200| 70'aaaa ' 570'bbbbb'" },
        { "TrailingBlankCountsInTheWidth", "aaaa bbbbb \\par", "200| 70'aaaa ' ; 400| 70'bbbbb '" },
        { "GapSpreadsTheSpareWidth", "aa bbb c dddd\\par", "200| 70'aa ' 420'bbb ' 870'c ' ; 400| 70'dddd'" },
        { "GapPositionsRoundEachStep", "a b c d eeeeeeee\\par",
            "200| 70'a ' 337'b ' 604'c ' 871'd ' ; 400| 70'eeeeeeee'" },
        { "LastLineIsLeftAligned", "aaaaa bbbbbb c d\\par",
            "200| 70'aaaaa ' ; 400| 70'bbbbbb ' 770'c ' 970'd'" },
        { "WordWiderThanTheLineOpensTheFirstLineAlone", "xxxxxxxxxxxx y\\par",
            "200| 70'xxxxxxxxxxxx ' ; 400| 70'y'" },
        { "WordWiderThanTheLineMidParagraphTakesTheNextLine", "aa xxxxxxxxxxxx y\\par",
            "200| 70'aa ' ; 400| 70'xxxxxxxxxxxx ' ; 600| 70'y'" },
        { "TabIsABlankOnTheLastLine", "a\\tab b\\par", "200| 70'a' 170' ' 270'b'" },
        { "TabIsAWordOfTheJustifiedLine", "aa\\tab bb cccccc\\par",
            "200| 70'aa' 470' ' 770'bb ' ; 400| 70'cccccc'" },
        { "TabInsideALinkIsABlank", "*3a\\tab b* c\\par", "200| 70'a b '_#008000 470'c'" },
        { "FaceAfterTheCharsetWordIsWhole", "\\f2 patka\\par", "200| 70'patka'[Times New Roman]" },
        { "FaceAfterAFamilyWord", "\\f3 stroj\\par", "200| 70'stroj'[Courier New]" },
        { "OneWordFaceAfterTheCharsetWord", "\\f4 x\\par", "200| 70'x'[Symbol]" },
        { "FontNumberReadsOneDigitAndF0SelectsNothing", "\\f31 a \\f0 b\\par",
            "200| 70'a '[Courier New] 270'b'[Courier New]" },
        { "BlankRunJoinsTwoUnderlinedWords", "\\ul aa bb \\ul0 c dddddddd\\par",
            "200| 70'aa '_ 370'  '_ 470'bb '_ 870'c ' ; 400| 70'dddddddd'" },
        { "LinkNextToUnderlinedWordHasNoBlankRun", "\\ul aa \\ul0 *5bb* c dddddddd\\par",
            "200| 70'aa '_ 470'bb '_#008000 870'c ' ; 400| 70'dddddddd'" },
        { "WordAfterLinkGetsItsOwnColourBack", "\\cf1 *12ab* cd\\par",
            "200| 70'ab '_#008000 370'cd'#c00000" },
        { "MixedSizesShareTheBaseline", "aa \\fs40 BB \\fs20 cc\\par\\par dd\\par",
            "200| 70'aa ' 470'BB ' ; 600| 70'cc' ; 1000| 70'dd'" },
        { "ClosingBraceIsNeverDrawn", "konec\\par", "200| 70'konec'" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(dump(layout(stored(r.body))), r.runs);
    }
}

TEST(RtfLayout, LinkAreasLieOverTheirWords)
{
    const Layout l = layout(stored("aaaa *3bbbb* cccc #12x# @7v@\\par"));
    // Line 1 is justified with no spare width: the term link ends it at 570.
    ASSERT_EQ(l.links.size(), 3);
    const LinkArea &term = l.links[0];
    EXPECT_EQ(term.kind, LinkKind::Term);
    EXPECT_EQ(term.tag, QStringLiteral("3"));
    // Top: the baseline less the line height, then 70 lower.
    EXPECT_EQ(QRectF(term.left, term.top, term.width, term.height), QRectF(570, 70, 500, 200));
    EXPECT_EQ(l.links[1].kind, LinkKind::Photo);
    EXPECT_EQ(l.links[1].tag, QStringLiteral("12"));
    EXPECT_EQ(QRectF(l.links[1].left, l.links[1].top, l.links[1].width, l.links[1].height),
        QRectF(570, 270, 200, 200));
    EXPECT_EQ(l.links[2].kind, LinkKind::Video);
    EXPECT_EQ(l.links[2].left, 770);
}

TEST(RtfLayout, TextOfBlanksOnlyChangesNothing)
{
    for (const QString &text : { QString(), QStringLiteral("   ") }) {
        const Layout l = layout(text, qRgb(1, 2, 3));
        EXPECT_FALSE(l.drawn);
        EXPECT_TRUE(l.runs.isEmpty());
        EXPECT_EQ(l.end.currentY, 0);
        EXPECT_EQ(l.carriedColour.value(), qRgb(1, 2, 3));
    }
}

TEST(RtfLayout, TargetIsLeftBelowTheLastLineInTheLastFont)
{
    const Layout l = layout(stored("a\\par b \\fs40 c\\par"));
    EXPECT_TRUE(l.drawn);
    EXPECT_EQ(l.end.currentX, 0);
    // Lines at 200 and 400; the second ends in the 20-point font of "c", and
    // the end of the text ends one more (empty) line in that font.
    EXPECT_EQ(l.end.currentY, 1200);
    EXPECT_EQ(l.end.font.size, 20);
}

TEST(RtfLayout, ColourCarriesIntoTheNextText)
{
    // No \plain: the first words keep the colour the previous text left.
    const QString text = kHeader + QStringLiteral("\\pard x \\cf1 y\\par\r\n}");
    const Layout l = layout(text, qRgb(0, 0, 200));
    ASSERT_EQ(l.runs.size(), 2);
    EXPECT_EQ(l.runs[0].color, qRgb(0, 0, 200));
    EXPECT_EQ(l.runs[0].font.name, FontSpec {}.name);
    EXPECT_EQ(l.carriedColour.value(), qRgb(192, 0, 0));
}

// Screen and paper draw runs through the same step: each run in its own font
// and colour from its own place, the surface left in the last run's font
// (the printer's next line is one line of it lower).
TEST(RtfLayout, RunsBecomeTheSameDrawingCallsOnEverySurface)
{
    class Zapis : public rtflayout::Plocha {
    public:
        void setFont(const FontSpec &font) override { m_font = font; }
        void setForeColor(QRgb colour) override { m_barva = colour; }
        void setCurrentX(double x) override { m_x = x; }
        void setCurrentY(double y) override { m_y = y; }
        void print(const QString &text) override
        {
            vytisteno.append(TextRun { text, m_font, m_barva, m_x, m_y });
            m_x += text.size();
        }
        QList<TextRun> vytisteno;
        FontSpec m_font;
        QRgb m_barva = 0;
        double m_x = 0;
        double m_y = 0;
    };
    const Layout l = layout(stored("a \\b *1bb* \\cf1 cc\\par \\fs40 d\\par"));
    ASSERT_GE(l.runs.size(), 4);
    Zapis z;
    rtflayout::Nakresli(l.runs, z);
    ASSERT_EQ(z.vytisteno.size(), l.runs.size());
    for (qsizetype i = 0; i < l.runs.size(); ++i) {
        SCOPED_TRACE(l.runs[i].text.toStdString());
        EXPECT_EQ(z.vytisteno[i].text, l.runs[i].text);
        EXPECT_EQ(z.vytisteno[i].font, l.runs[i].font);
        EXPECT_EQ(z.vytisteno[i].color, l.runs[i].color);
        EXPECT_EQ(z.vytisteno[i].x, l.runs[i].x);
        EXPECT_EQ(z.vytisteno[i].baseline, l.runs[i].baseline);
    }
    EXPECT_EQ(z.m_font, l.runs.last().font);
    EXPECT_EQ(z.m_barva, l.runs.last().color);
}

namespace {

// One 10-point term link a line, line k at baseline 200 k, far more lines
// than any box holds; `obr` is put on line 8 in 100 points; `konec` ends it.
QString dlouhyText(bool obr, const char *konec = "")
{
    QString body;
    for (int k = 1; k <= 2000; ++k)
        body += k == 8 && obr ? QStringLiteral("\\fs200 OBR\\fs20\\par ")
                              : QStringLiteral("*%1r*\\par ").arg(k);
    return stored((body + QString::fromUtf8(konec)).toUtf8().constData());
}

// Paragraphs `od` to `az` of the filler: a numbered link word each.
QString odkazy(int od, int az)
{
    QString body;
    for (int k = od; k <= az; ++k)
        body += QStringLiteral("*%1r*\\par ").arg(k);
    return body;
}

struct CelaAKratka {
    Layout cela; // laid out whole
    Layout kratka; // cut at the box's bottom, 1000
};

CelaAKratka celaAKratka(const QString &text, Target t, const TextMetrics &m)
{
    CelaAKratka out;
    out.cela = Rozvrhni(text, t, qRgb(0, 0, 0), m, kLinkColours);
    t.bottom = 1000;
    out.kratka = Rozvrhni(text, t, qRgb(0, 0, 0), m, kLinkColours);
    return out;
}

Layout doSpodu(const QString &text, double bottom, const CarriedColour &carried = qRgb(0, 0, 0))
{
    Target t = start();
    t.bottom = bottom;
    return Rozvrhni(text, t, carried, FixedMetrics(), kLinkColours);
}

}

TEST(RtfLayout, TextLongerThanTheBoxIsLaidOutOnlyWhereItShows)
{
    for (const bool obr : { false, true }) {
        SCOPED_TRACE(obr ? "with a large word below the bottom" : "lines of one size");
        const Layout cela = layout(dlouhyText(obr));
        const Layout kratka = doSpodu(dlouhyText(obr), 1000);
        EXPECT_TRUE(cela.complete);
        EXPECT_FALSE(kratka.complete);
        EXPECT_LT(kratka.runs.size(), cela.runs.size() / 4);
        // Every run and link area it keeps is the whole layout's, in its order;
        // all those that start above the bottom are kept.
        qsizetype i = 0;
        for (const TextRun &r : cela.runs) {
            const bool ponechan = i < kratka.runs.size() && kratka.runs[i].text == r.text
                && kratka.runs[i].baseline == r.baseline && kratka.runs[i].x == r.x;
            if (ponechan)
                ++i;
            else
                EXPECT_GE(r.baseline, 1000) << r.text.toStdString();
        }
        EXPECT_EQ(i, kratka.runs.size());
        QStringList odkazy, odkazyNad;
        for (const LinkArea &a : kratka.links)
            odkazy << a.tag + u'@' + QString::number(a.top);
        for (const LinkArea &a : cela.links)
            if (a.top < 1000)
                odkazyNad << a.tag + u'@' + QString::number(a.top);
        // Line 5 (baseline 1000) has its label over the bottom; line 6's lies below it.
        EXPECT_EQ(odkazy, odkazyNad);
        EXPECT_EQ(odkazy.last(), QStringLiteral("5@870"));
    }
    // A word whose glyphs reach up into the box from below the bottom is drawn.
    const Layout kratka = doSpodu(dlouhyText(true), 1000);
    const auto obr = std::find_if(
        kratka.runs.cbegin(), kratka.runs.cend(), [](const TextRun &r) { return r.text == u"OBR"; });
    ASSERT_NE(obr, kratka.runs.cend());
    EXPECT_EQ(obr->baseline, 1600);
    EXPECT_EQ(obr->font.size, 100);
}

TEST(RtfLayout, ColourOfATextCutShortIsReadOnlyWhenTheNextTextNeedsIt)
{
    // The long text ends in the second colour; it starts in the first.
    const QString dlouhy = dlouhyText(false, "\\cf1 x\\par");
    const Layout kratka = doSpodu(dlouhy, 1000, qRgb(0, 0, 200));
    ASSERT_FALSE(kratka.complete);
    EXPECT_FALSE(kratka.carriedColour.isKnown());

    // A text that sets its own colour first leaves it unread.
    const Layout sBarvou = layout(stored("\\cf1 a\\par"), kratka.carriedColour);
    EXPECT_FALSE(kratka.carriedColour.isKnown());
    EXPECT_EQ(sBarvou.carriedColour.value(), qRgb(192, 0, 0));

    // One that draws a word before it sets one draws it in the colour the
    // whole long text leaves, and passes it on.
    const Layout bezBarvy = layout(kHeader + QStringLiteral("\\pard y\\par\r\n}"), kratka.carriedColour);
    ASSERT_EQ(bezBarvy.runs.size(), 1);
    EXPECT_EQ(bezBarvy.runs[0].color, qRgb(192, 0, 0));
    EXPECT_EQ(bezBarvy.carriedColour.value(), qRgb(192, 0, 0));
    EXPECT_EQ(bezBarvy.runs[0].color, layout(dlouhy).carriedColour.value());
}

namespace {

// Lines no higher than 12 points, so that the reach below a box is a few
// lines and a short text already goes far past it.
class NizkeRadky : public FixedMetrics {
public:
    double textHeight(const platform::richtext::FontSpec &font) const override
    {
        return std::min(font.size, 12.0) * 20;
    }
};

// Its first call gives the first `prvni` characters, the next ones the whole
// text; `cely` answers what `textNaKonci` holds by then.
class Kusy : public CtenyText {
public:
    Kusy(QString text, qsizetype prvni)
        : m_text(std::move(text))
        , m_prvni(prvni)
    {
    }
    QString zacatek(qsizetype, bool *cely) override
    {
        const qsizetype n = m_volani++ == 0 ? m_prvni : m_text.size();
        *cely = n >= m_text.size();
        return m_text.left(n);
    }
    std::optional<QString> cely() override
    {
        ++m_celych;
        return textNaKonci;
    }
    int volani() const { return m_volani; }
    int celych() const { return m_celych; }
    std::optional<QString> textNaKonci;

private:
    QString m_text;
    qsizetype m_prvni;
    int m_volani = 0;
    int m_celych = 0;
};

// Every construct the reader looks ahead in, so that some beginning ends in
// each: links and their numbers, escapes, tabs, control words, sizes.
QString pestryText()
{
    QString body;
    for (int k = 1; k <= 25; ++k)
        body += QStringLiteral("*%1\\u345\\'e1dek* \\b tu\\'e8n\\'e9\\b0  a\\tab b #12foto# "
                               "\\cf1 barva\\cf0  @3v@ \\fs30 VELK\\'c9\\fs20  konec\\par\r\n")
                    .arg(k);
    return stored(body.toUtf8().constData());
}

std::string vsechno(const Layout &l)
{
    std::string out = dump(l);
    for (const LinkArea &a : l.links)
        out += QStringLiteral(" [%1 %2 %3,%4]")
                   .arg(int(a.kind))
                   .arg(a.tag)
                   .arg(a.left)
                   .arg(a.top)
                   .toStdString();
    out += QStringLiteral(" end %1,%2 %3 %4 %5")
               .arg(l.end.currentX)
               .arg(l.end.currentY)
               .arg(l.end.font.size)
               .arg(l.end.font.bold)
               .arg(l.end.foreColor)
               .toStdString();
    return out + (l.complete ? " complete" : " cut");
}

}

TEST(RtfLayout, TextReadAPieceAtATimeIsLaidOutAsWhereverThePieceEnds)
{
    const QString text = pestryText();
    Target t = start();
    t.bottom = 1000;
    const NizkeRadky metriky;
    const Layout cela = Rozvrhni(text, t, qRgb(0, 0, 200), metriky, kLinkColours);
    ASSERT_FALSE(cela.complete);
    const std::string ocekavano = vsechno(cela);
    int prvniStacil = 0;
    for (qsizetype k = 0; k <= text.size(); ++k) {
        SCOPED_TRACE(k);
        const auto kusy = std::make_shared<Kusy>(text, k);
        kusy->textNaKonci = text;
        const Layout l = Rozvrhni(kusy, t, qRgb(0, 0, 200), metriky, kLinkColours);
        ASSERT_EQ(vsechno(l), ocekavano);
        ASSERT_EQ(l.carriedColour.value(), cela.carriedColour.value());
        prvniStacil += kusy->volani() == 1;
    }
    // Most beginnings past the bottom's reach are enough on their own.
    EXPECT_GT(prvniStacil, text.size() / 2);
}

TEST(RtfLayout, ColourOfATextReadInPiecesFallsBackWhenTheTextIsGoneOrChanged)
{
    // The long text draws in the second colour and ends in the first.
    QString body = QStringLiteral("\\cf1 a\\par ");
    for (int k = 1; k <= 2000; ++k)
        body += QStringLiteral("*%1r*\\par ").arg(k);
    const QString dlouhy = stored((body + QStringLiteral("\\cf0 x\\par")).toUtf8().constData());
    const qsizetype kus = dlouhy.size() / 2;
    struct Row {
        const char *name;
        std::optional<QString> naKonci;
        QRgb barva;
    };
    const Row rows[] = {
        { "the whole text is read", dlouhy, qRgb(0, 0, 0) },
        // Then the colour where the drawn part stopped.
        { "the text is gone", std::nullopt, qRgb(192, 0, 0) },
        { "another text is stored", stored("\\cf0 jiny\\par"), qRgb(192, 0, 0) },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const auto kusy = std::make_shared<Kusy>(dlouhy, kus);
        kusy->textNaKonci = r.naKonci;
        Target t = start();
        t.bottom = 1000;
        const Layout l = Rozvrhni(kusy, t, qRgb(0, 0, 200), FixedMetrics(), kLinkColours);
        ASSERT_EQ(kusy->volani(), 1);
        ASSERT_FALSE(l.complete);
        EXPECT_FALSE(l.carriedColour.isKnown());
        EXPECT_EQ(kusy->celych(), 0);
        EXPECT_EQ(l.carriedColour.value(), r.barva);
        EXPECT_EQ(kusy->celych(), 1);
    }
}

TEST(RtfLayout, AWordInATallerFaceOfTheFontTableReachesUpFromFarBelow)
{
    // Courier New's line is three times the others': a word in it at the
    // largest size reaches up into the box from 90,000 below its bottom.
    class VysokyCourier : public FixedMetrics {
    public:
        double textHeight(const platform::richtext::FontSpec &font) const override
        {
            return FixedMetrics::textHeight(font) * (font.name == QLatin1String("Courier New") ? 3 : 1);
        }
    };
    QString body;
    for (int k = 1; k <= 1000; ++k)
        body += k == 455 ? QStringLiteral("\\f3\\fs3277 OBR\\f1\\fs20\\par ")
                         : QStringLiteral("*%1r*\\par ").arg(k);
    const QString text = stored(body.toUtf8().constData());
    const VysokyCourier metriky;
    Target t = start();
    t.bottom = 1000;
    const Layout kratka = Rozvrhni(text, t, qRgb(0, 0, 0), metriky, kLinkColours);
    ASSERT_FALSE(kratka.complete);
    const auto obr = std::find_if(
        kratka.runs.cbegin(), kratka.runs.cend(), [](const TextRun &r) { return r.text == u"OBR"; });
    ASSERT_NE(obr, kratka.runs.cend());
    EXPECT_GT(obr->baseline, 90000);
    EXPECT_EQ(obr->font.name, QStringLiteral("Courier New"));
}

namespace {

// Courier New's line is three times the others'.
class VysokyCourier : public FixedMetrics {
public:
    double textHeight(const platform::richtext::FontSpec &font) const override
    {
        return FixedMetrics::textHeight(font) * (font.name == QLatin1String("Courier New") ? 3 : 1);
    }
};

// Two thousand one-link lines, line k at baseline 200 k, with `vlozeno` put
// in place of line `radek`.
QString sVlozenym(int radek, const QString &vlozeno)
{
    QString body;
    for (int k = 1; k <= 2000; ++k)
        body += k == radek ? vlozeno : QStringLiteral("*%1r*\\par ").arg(k);
    return stored(body.toUtf8().constData());
}

// What the box shows of `cela`, the text laid out whole, is what `kratka`,
// the same text laid out down to `spodek`, draws: the runs whose glyphs or
// labels can reach above the bottom (one and a half lines above their
// baseline), each with its place and font, and no run the whole layout has
// not.
void ukazujeTotez(const Layout &kratka, const Layout &cela, double spodek, const TextMetrics &m)
{
    const auto klic = [](const TextRun &r) {
        return QStringLiteral("%1@%2,%3 %4 %5")
            .arg(r.text)
            .arg(r.x)
            .arg(r.baseline)
            .arg(r.font.name)
            .arg(r.font.size);
    };
    QStringList vsechny, videt, nakreslene;
    for (const TextRun &r : cela.runs) {
        vsechny << klic(r);
        if (r.baseline - 1.5 * m.textHeight(r.font) < spodek)
            videt << klic(r);
    }
    qsizetype i = 0;
    for (const TextRun &r : kratka.runs) {
        nakreslene << klic(r);
        while (i < vsechny.size() && vsechny[i] != klic(r))
            ++i;
        EXPECT_LT(i, vsechny.size()) << "not in the whole layout: " << klic(r).toStdString();
    }
    for (const QString &v : videt)
        EXPECT_TRUE(nakreslene.contains(v)) << "missing: " << v.toStdString();
}

bool maSlovo(const Layout &l, QStringView slovo)
{
    return std::any_of(
        l.runs.cbegin(), l.runs.cend(), [&](const TextRun &r) { return r.text.contains(slovo); });
}

}

TEST(RtfLayout, ALargeSizeFarBelowTheBoxReachesUpInEveryWayItCanBeWritten)
{
    const FixedMetrics rovne;
    const VysokyCourier vysoky;
    struct Row {
        const char *name;
        int radek; // the line it stands in for
        const char *vlozeno;
        const TextMetrics &metriky;
    };
    // At the largest size a line of one link reaches up 49,140 from its
    // baseline: from line 150 (baseline 30,000) into a box ending at 1,000.
    const Row rows[] = {
        { "a size word", 150, "\\fs3276 OBR\\fs20\\par ", rovne },
        { "in braces", 150, "{\\fs3276 OBR}\\fs20\\par ", rovne },
        { "after \\plain", 150, "\\plain\\fs3276 OBR\\plain\\f1\\fs20\\par ", rovne },
        { "ended by the next control word", 150, "\\fs3276\\b OBR\\b0\\fs20\\par ", rovne },
        { "a sign", 150, "\\fs+3276 OBR\\fs20\\par ", rovne },
        { "a point and an exponent", 150, "\\fs3.276e3 OBR\\fs20\\par ", rovne },
        { "a tab inside the number", 150, "\\fs32\t76 OBR\\fs20\\par ", rovne },
        // Too many sizes to measure them all on the way.
        { "after forty other sizes", 150,
            "\\fs2 a\\fs3 a\\fs4 a\\fs5 a\\fs6 a\\fs7 a\\fs8 a\\fs9 a\\fs10 a\\fs11 a\\fs12 a\\fs13 a\\fs14 "
            "a\\fs15 a\\fs16 a\\fs17 a\\fs18 a\\fs19 a\\fs20 a\\fs21 a\\fs22 a\\fs23 a\\fs24 a\\fs25 a\\fs26 "
            "a\\fs27 a\\fs28 a\\fs29 a\\fs30 a\\fs31 a\\fs32 a\\fs33 a\\fs34 a\\fs35 a\\fs36 a\\fs37 a\\fs38 "
            "a\\fs39 a\\fs40 a\\fs41 a\\fs3276 OBR\\fs20\\par ",
            rovne },
        // 300 points: short of the reach of any other face from line 100.
        { "in a taller face of the font table", 100, "\\f3\\fs600 OBR\\f1\\fs20\\par ", vysoky },
        // The sixth word opens line 7 below the box's reach; the size word
        // that ends it is read after the layout has it.
        { "in the control word that ends the word starting a line", 6, "a a a a a a\\fs3276 OBR\\fs20\\par ",
            rovne },
        // Set after the last word of the line above, or before any word, and
        // read before the paragraph end that lets the look start.
        { "after the last word of the line above", 6, "*6r*\\fs3276\\par OBR\\fs20\\par ", rovne },
        { "before paragraph ends that open the text", 1,
            "\\fs3276\\par\\par\\par\\par\\par\\par OBR\\fs20\\par ", rovne },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString text = sVlozenym(r.radek, QString::fromUtf8(r.vlozeno));
        const auto [cela, kratka] = celaAKratka(text, start(), r.metriky);
        EXPECT_FALSE(kratka.complete);
        EXPECT_TRUE(maSlovo(kratka, u"OBR"));
        ukazujeTotez(kratka, cela, 1000, r.metriky);
        // Read in pieces, the first ending well above the size word.
        const auto kusy = std::make_shared<Kusy>(text, text.indexOf(u"OBR") / 2);
        kusy->textNaKonci = text;
        Target t = start();
        t.bottom = 1000;
        EXPECT_EQ(vsechno(Rozvrhni(kusy, t, qRgb(0, 0, 0), r.metriky, kLinkColours)), vsechno(kratka));
        EXPECT_GE(kusy->volani(), 2);
    }
}

TEST(RtfLayout, OnlyParagraphEndsTheReadingTakesMoveTheLookAheadDown)
{
    // Four hundred of each in a row, then a word in the largest size. As
    // paragraph ends they would put the word 80,000 lower, out of its reach;
    // read as they are read, they are one long word and the word shows.
    struct Row {
        const char *name;
        const char *kus;
        bool videt;
    };
    const Row rows[] = {
        { "paragraph ends", "\\par ", false },
        { "an escaped backslash", "\\\\par", true },
        { "after a line break", "\r\\par", true },
        { "inside an escaped byte", "\\'\\par", true },
        { "inside an escaped byte, one character in", "\\'4\\par", true },
        { "inside an escaped byte after a character number", "\\u345\\'\\par", true },
        { "a longer word", "\\pard", true },
        { "before an escaped byte", "\\par'41", true },
        { "before a no-break space", "\\par~", true },
        { "before a tab", "\\par\t", true },
        { "before a brace", "\\par}", true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString body = odkazy(1, 10) + QString::fromUtf8(r.kus).repeated(400)
            + QStringLiteral(" \\fs3276 OBR\\fs20\\par ") + odkazy(1, 2000);
        const QString text = stored(body.toUtf8().constData());
        const FixedMetrics metriky;
        const auto [cela, kratka] = celaAKratka(text, start(), metriky);
        EXPECT_EQ(maSlovo(kratka, u"OBR"), r.videt);
        ukazujeTotez(kratka, cela, 1000, metriky);
    }
}

TEST(RtfLayout, TextInSmallSizesIsMeasuredOnlyAFewLinesBelowTheBox)
{
    // Every line a word of its own, so that the widths asked for tell which lines were laid out.
    class Pocitadlo : public FixedMetrics {
    public:
        double textWidth(const QString &text, const platform::richtext::FontSpec &font) const override
        {
            if (text.startsWith(u'w'))
                nejdal = std::max(nejdal, text.mid(1).trimmed().toInt());
            return FixedMetrics::textWidth(text, font);
        }
        mutable int nejdal = 0;
    };
    struct Row {
        const char *name;
        int radek; // the line in 20 points, none: 0
        int nejdal;
    };
    // Line 5 is the last in the box; a line of the largest size would reach
    // up from line 245.
    const Row rows[] = {
        { "one size", 0, 8 },
        // It reaches up from line 7; the lines below it do not.
        { "a larger line just below the box", 7, 10 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QString body;
        for (int k = 1; k <= 2000; ++k)
            body += QString::fromLatin1(
                k == r.radek ? "\\fs40 w%1\\fs20  \\b x\\b0\\par " : "w%1 \\b x\\b0\\par ")
                        .arg(k);
        const QString text = stored(body.toUtf8().constData());
        Target t = start();
        t.bottom = 1000;
        const Pocitadlo metriky;
        const Layout kratka = Rozvrhni(text, t, qRgb(0, 0, 0), metriky, kLinkColours);
        EXPECT_FALSE(kratka.complete);
        EXPECT_GE(metriky.nejdal, 5);
        EXPECT_LE(metriky.nejdal, r.nejdal);
        ukazujeTotez(kratka, Rozvrhni(text, start(), qRgb(0, 0, 0), metriky, kLinkColours), 1000, metriky);
    }
}

TEST(RtfLayout, TheNextTextAfterOneCutShortStartsBelowAllItCouldDraw)
{
    // The next text in the box starts where the long one ends; its word in
    // the largest size must not show from where the long one was left.
    const QString dlouhy = dlouhyText(false);
    const QString dalsi = stored("\\fs3276 OBR\\par");
    const FixedMetrics metriky;
    const auto [cela, kratka] = celaAKratka(dlouhy, start(), metriky);
    ASSERT_FALSE(kratka.complete);
    EXPECT_LE(kratka.end.currentY, cela.end.currentY);
    for (const Layout *l : { &cela, &kratka }) {
        Target za = l->end;
        za.bottom = 1000;
        EXPECT_TRUE(Rozvrhni(dalsi, za, qRgb(0, 0, 0), metriky, kLinkColours).runs.isEmpty());
    }
}

TEST(RtfLayout, ALineWhoseFirstWordReachesUpIsLaidOutToItsEnd)
{
    // Line 7 starts with an underlined 20-point word that reaches up from
    // its baseline at 1,400; the line is justified once its last word does
    // not fit, and the blank run after the large word, in its font, shows.
    const QString body = odkazy(1, 5) + QStringLiteral("a a a a a \\ul\\fs40 B\\fs20  a a\\ul0  aaaaaa\\par ")
        + odkazy(1, 2000);
    const QString text = stored(body.toUtf8().constData());
    const FixedMetrics metriky;
    const auto [cela, kratka] = celaAKratka(text, start(), metriky);
    EXPECT_FALSE(kratka.complete);
    EXPECT_TRUE(std::any_of(kratka.runs.cbegin(), kratka.runs.cend(), [](const TextRun &r) {
        return r.text == u" " && r.font.size == 20 && r.x == 270 && r.baseline == 1400;
    }));
    ukazujeTotez(kratka, cela, 1000, metriky);
}

TEST(RtfLayout, SizesThatComeBackFarBelowTheBoxReachUp)
{
    // Text in 1-point print, 20 units a line, and 10 lines below the box a
    // word in the size \plain gives (12 points, reaching up 360), or in the
    // fresh font's before the text has set any.
    struct Row {
        const char *name;
        QString text;
        double y; // where the text starts
        double velikost; // the target's font's size
    };
    const QString drobne = odkazy(1, 50);
    const QString dal = odkazy(1, 3000);
    const Row rows[] = {
        { "after \\plain",
            kHeader + QStringLiteral("\\pard\\plain\\fs2 ") + drobne
                + QStringLiteral("\\plain OBR\\fs2\\par ") + dal + QStringLiteral("\r\n}"),
            0, 10 },
        // Starting just below the box, as after a text above it, in a target
        // whose font is smaller than the fresh one.
        { "before the first size word",
            kHeader + QStringLiteral("\\pard OBR\\fs2\\par ") + dal + QStringLiteral("\r\n}"), 1100, 1 },
    };
    const FixedMetrics metriky;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Target t = start();
        t.currentY = r.y;
        t.font.size = r.velikost;
        const auto [cela, kratka] = celaAKratka(r.text, t, metriky);
        EXPECT_FALSE(kratka.complete);
        EXPECT_TRUE(maSlovo(kratka, u"OBR"));
        ukazujeTotez(kratka, cela, 1000, metriky);
    }
}

namespace {
// Counts the characters it is asked to measure.
class CountingMetrics : public FixedMetrics {
public:
    double textWidth(const QString &text, const platform::richtext::FontSpec &font) const override
    {
        measured += text.size();
        return FixedMetrics::textWidth(text, font);
    }
    mutable qint64 measured = 0;
};
}

// A word far wider than the line runs on out of sight: a word of millions of
// letters, with or without words around it, shows and moves the rest as one
// of a few thousand does, and is never measured whole.
TEST(RtfLayout, AWordOfMillionsOfLettersShowsAsOneOfAFewThousand)
{
    const struct {
        const char *name;
        QString before, after;
    } rows[] = {
        { "AloneInTheText", {}, {} },
        { "BetweenWords", QStringLiteral("jedna dva "), QStringLiteral(" tri ctyri\\par\r\npet") },
        { "LettersOfTwoCharacters", QStringLiteral("a "), QStringLiteral(" b") },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const bool dvojite = QLatin1String(r.name) == QLatin1String("LettersOfTwoCharacters");
        const auto slovo = [&](qsizetype n) {
            QString s;
            s.reserve(n);
            for (qsizetype i = 0; i < n; ++i)
                s += dvojite ? QStringLiteral("\U0001F41F") : QStringLiteral("x");
            return s;
        };
        const auto text = [&](qsizetype n) {
            return stored((r.before + slovo(n) + r.after + QStringLiteral("\\par")).toUtf8().constData());
        };
        CountingMetrics metriky;
        const Layout dlouhe
            = Rozvrhni(text(dvojite ? 1500000 : 3000000), start(), qRgb(0, 0, 0), metriky, kLinkColours);
        EXPECT_LT(metriky.measured, 100000) << "the word was measured whole";
        const Layout kratsi = layout(text(dvojite ? 2500 : 5000));
        EXPECT_EQ(dump(dlouhe), dump(kratsi));
        EXPECT_EQ(dlouhe.end.currentY, kratsi.end.currentY);
    }
}
