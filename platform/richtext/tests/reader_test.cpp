/*
 * Drives the stored-text reader with small rich-text documents and checks what it yields: words
 * with their styles and link keys, paragraph ends, the font and colour tables, the unread tail,
 * problems with their positions, and link numbers. Most cases build a document with stored(),
 * which wraps a body in a fixed header, font table and colour table. dump() then flattens
 * readDocument's tokens into one compact string that is compared with the expected text. Other
 * tests call readStoredText with a sink that stops early, or pass ReadOptions to choose how
 * markers are treated, whether faces are read whole, and the style to start from.
 */
#include "platform/richtext/rtfreader.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace platform::richtext;

namespace {

// Four fonts in the three forms a font group takes, three colours.
const QString kHeader = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"
                                       "{\\f0\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
                                       "{\\f1\\fswiss MS Sans Serif;}"
                                       "{\\f2\\froman\\fcharset238 Times New Roman;}"
                                       "{\\f3\\froman\\fcharset2 Symbol;}}\r\n");
// Three entries: black, red (255,0,0) and green (0,128,0). Cases that need to select past the end
// of the table pass a shorter table of their own.
const QString kColours = QStringLiteral(
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n");

// Puts \pard\plain before the body so each case starts from a reset style. It ends with CRLF and
// the closing brace, which the reader leaves as its dropped tail and not as a word.
QString stored(const QString &body, const QString &colours = kColours)
{
    return kHeader + colours + QStringLiteral("\\pard\\plain ") + body + QStringLiteral("\r\n}");
}

// Only deviations from the usual values show. Charset 238 and black are left out, so a bold red
// word in font f2 at 12 points reads "Times New Roman 12 b #ff0000".
QString describe(const TextStyle &s)
{
    QString d = s.font.name + u' ' + QString::number(s.font.size);
    if (s.font.bold)
        d += QStringLiteral(" b");
    if (s.font.italic)
        d += QStringLiteral(" i");
    if (s.font.underline)
        d += QStringLiteral(" u");
    // 238 is the charset of header fonts f0 and f2. Font f1 names no charset and shows as cs0, and
    // f3 shows as cs2.
    if (s.font.charset != 238)
        d += QStringLiteral(" cs") + QString::number(s.font.charset);
    // QColor::name gives lowercase "#rrggbb", the form the expected strings use.
    if (s.color != qRgb(0, 0, 0))
        d += u' ' + QColor(s.color).name();
    return d;
}

// Words as "text|", a link word with "<key>" before the bar, a paragraph
// end as "¶"; with styles, "[face size attributes colour]" wherever the style changes.
QString dump(const StoredText &doc, bool styles)
{
    QString out;
    bool first = true;
    // The default-constructed style is never compared for the first word, because first forces a
    // bracket there.
    TextStyle last;
    for (const Token &t : doc.tokens) {
        // A paragraph end leaves last unchanged, so a style that carries over a paragraph end is
        // not bracketed again.
        if (t.kind == Token::ParagraphEnd) {
            out += u'¶';
            continue;
        }
        const Word &w = t.word;
        // Brackets appear only where the style differs from the previous word's, so a run of
        // equally styled words shows one bracket.
        if (styles && (first || !(w.style == last)))
            out += u'[' + describe(w.style) + u']';
        first = false;
        last = w.style;
        out += w.text;
        // The key goes after the text and before the bar, as in "Cibule <17>|".
        if (w.link.isLink())
            out += u'<' + w.link.key() + u'>';
        out += u'|';
    }
    return out;
}

// One row: the stored text, the expected dump, whether styles are shown, and how markers are read
// (as links unless set).
struct Case {
    const char *name;
    QString rtf;
    // It is compared with QString::toStdString, which yields UTF-8.
    const char *words; // UTF-8
    bool styles = false;
    Markers markers = Markers::Links;
};

const QString nbsp(QChar(0x00A0));

// Link keys in these rows are the marker's digit (1 for *, 2 for #, 3 for @) followed by the link
// number. So "*7" gives 17, "*" alone gives 10, "#3" gives 23 and "*12" gives 112. With styles,
// \fs counts half points, so \fs25 is 12.5. Font numbers take one digit, so \f12 and \f10 select
// f1. \f0 and unknown fonts such as \f9 leave the face unchanged. \cf0 is the table's first colour
// and \cf3 is past its end.
const Case kCases[] = {
    { "PlainWordsKeepTheirBlank", stored("Dobr\\'fd den\\par "), "Dobrý |den|¶" },
    { "EscapesAreCodePage1250", stored("p\\'f8edkrm \\'e8\\'9a\\'f8\\par"), "předkrm |čšř|¶" },
    { "NoBreakSpaceJoinsWords", stored("100\\~g masa\\par"), "100\u00a0g |masa|¶" },
    { "RightDoubleQuoteStartsAWord", stored("\\ldblquote Ahoj\\rdblquote konec \\par"), "Ahoj|\"konec |¶" },
    { "UnknownWordsShowNothingButEndTheWord", stored("a\\lquote b\\lang1029 c \\par"), "a|b|c |¶" },
    { "TabEndsWordWithoutSpace", stored("a\\tab b\\par"), "a|b|¶" },
    { "CarriageReturnPairIsNotContent", stored("ab\r\ncd \\par"), "abcd |¶" },
    { "BracesAndLoneLineFeedAreCharacters", stored("a{b}\nc \\par"), "a{b}\nc |¶" },
    { "EveryTextEndsWithParagraph", stored("a\\par\\par b\\par"), "a|¶¶b|¶" },
    { "PlainSelectsTimesAndFirstColour", stored("\\b\\cf1 x \\plain y \\par"),
        "[Times New Roman 12 b #ff0000]x |[Times New Roman 12]y |¶", true },
    { "FontZeroIsIgnoredAndOneDigitCounts", stored("\\f2 A \\f0 B \\f12 C \\f10 D \\f9 E \\par"),
        "[New Roman 12]A |B |[MS Sans Serif 12 cs0]C |D |E |¶", true },
    { "FontWithoutNameKeepsTheFace", stored("\\f1 A \\f3 B \\par"),
        "[MS Sans Serif 12 cs0]A |[MS Sans Serif 12 cs2]B |¶", true },
    { "ColourNumbersAreTableOffsets", stored("\\cf1 R \\cf0 K \\cf2 G \\cf3 X \\par"),
        "[Times New Roman 12 #ff0000]R |[Times New Roman 12]K |[Times New Roman 12 #008000]G |X |¶", true },
    { "ColourBeyondTwoEntriesChangesNothing",
        stored("\\cf1 R \\cf2 S \\par", "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"),
        "[Times New Roman 12 #ff0000]R |S |¶", true },
    { "SizeAndAttributes", stored("\\fs25\\b tu\\b0 \\i k\\i0 \\ul u\\ul0 n \\par"),
        "[Times New Roman 12.5 b]tu|[Times New Roman 12.5 i]k|[Times New Roman 12.5 u]u|[Times New Roman "
        "12.5]n |¶",
        true },
    { "StyleChangeEndsWordBeforeItActs", stored("ab\\b cd \\par"),
        "[Times New Roman 12]ab|[Times New Roman 12 b]cd |¶", true },
    { "TermLinkWithNumber", stored("*7Cibule* \\par"), "Cibule <17>|¶" },
    { "TermLinkWithoutNumberIsZero", stored("*Cibule* \\par"), "Cibule <10>|¶" },
    { "OnlyThreeDigitsAreTheNumber", stored("*12345* \\par"), "45 <1123>|¶" },
    { "LeadingZeroIsNotSkipped", stored("*07x* \\par"), "7x <17>|¶" },
    { "PhotoAndVideoLinks", stored("#3foto# @5video@ \\par"), "foto <23>|video <35>|¶" },
    { "CharactersGluedToMarkersBelongToTheLink", stored("(*12olej*), dál \\par"), "(olej), <112>|dál |¶" },
    { "LinkGrowsOverBlanksAndControlWords", stored("*5dva\\b  slova* x\\par"), "dva slova <15>|x|¶" },
    { "TwoLinksWithoutBlankAreOneWord", stored("*1a*#2b# \\par"), "ab <22>|¶" },
    { "AnyMarkerClosesALink", stored("*12olej# \\par"), "olej <112>|¶" },
    { "EscapedBackslashAndBracesAreLiteral", stored("a\\\\b \\{c\\} \\par"), "a\\b |{c} |¶" },
    { "LinkOpenAtParagraphEndIsClosedThere", stored("*5olej\\par dál \\par"), "olej<15>|¶dál |¶" },
    { "OnlyPlainStartsTheBody", kHeader + kColours + QStringLiteral("\\plain A B }"), "A |B |" },
    { "OnlyParStartsTheBody", kHeader + kColours + QStringLiteral("\\pard A \\par }"), "A |¶" },
    { "MissingColourTableReadsTheWholeText",
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n\\pard\\plain A\\par\r\n}"),
        "{|Arial;}}|A|¶" },
    { "PrinterDropsMarkersAndTheirNumbers", stored("*12chl\\'e9b*5 kus\\'f9 \\par"), "chléb |kusů |¶", false,
        Markers::Dropped },
    { "ControlShowsMarkersAsText", stored("*12olej* \\par"), "*12olej* |¶", false, Markers::Literal },
    // A run of letters is taken in one step: it ends at a marker, a line end or a control word.
    { "RunOfLettersEndsAtMarkersAndLineEnds", stored("ab\r\ncd*1e* f\\b g\\b0 h\\par"),
        "abcde <11>|f|g|h|¶" },
    { "RunOfLettersGoesOverMarkersShownAsText", stored("ab*c#d@e f\\par"), "ab*c#d@e |f|¶", false,
        Markers::Literal },
    // "\\uN" and one fallback character (an escaped byte, a plain character, after an
    // optional delimiting blank) are the character N, inside the word.
    { "UnicodeEscapeWithEscapedFallback", stored("a\\u937\\'3fb \\par"), "aΩb |¶" },
    { "UnicodeEscapeWithPlainFallback", stored("\\u26085?\\u26412? x\\par"), "日本 |x|¶" },
    { "UnicodeEscapeDelimitedByABlank", stored("\\u937 ?mega \\par"), "Ωmega |¶" },
    { "NegativeUnicodeEscapesAreTheUpperHalf", stored("\\u-3913\\'3f \\u-10179?\\u-8704? \\par"), " |😀 |¶" },
    { "UnicodeEscapeBeforeAControlWordSkipsNothing", stored("\\u937\\b x \\par"), "Ω|x |¶" },
    { "UnicodeEscapeInsideALinkWord", stored("*12\\u339\\'3fuvre* \\par"), "œuvre <112>|¶" },
    { "UnderlineAndUcAreNoUnicodeEscapes", stored("\\uc1\\ul a \\ul0 \\u x \\par"), "a |x |¶" },
};

}

// All rows share one test; SCOPED_TRACE names the row in any failure message.
TEST(RtfReader, StoredTextsGiveWordsStylesAndLinks)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        ReadOptions o;
        o.markers = c.markers;
        EXPECT_EQ(dump(readDocument(c.rtf, o), c.styles).toStdString(), c.words);
    }
}

// Only the font groups under test go between \fonttbl and a one-colour table. The test expects an
// empty entry 0 followed by one entry per font group, in the order of the groups and not by their
// \f numbers.
TEST(RtfReader, FontTableForms)
{
    struct Row {
        const char *name;
        QString groups;
        QList<FontEntry> entries; // after the empty entry 0
        bool wholeFaces = false;
    };
    // Without whole faces, a name after a charset word starts after the first blank. "Times New
    // Roman" becomes "New Roman", and the one-word "Symbol" gives an empty name. A nested \fname
    // wins in both modes. Control words outside a group give no entry.
    const Row rows[] = {
        { "NestedFname", "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}", { { "Arial", 238 } } },
        { "NameAfterBlank", "{\\f0\\fswiss MS Sans Serif;}", { { "MS Sans Serif", 0 } } },
        { "CharsetLastTakesAfterFirstBlank", "{\\f2\\froman\\fcharset238 Times New Roman;}",
            { { "New Roman", 238 } } },
        { "CharsetLastOneWordGivesNoName", "{\\f3\\froman\\fcharset2 Symbol;}", { { "", 2 } } },
        { "NoGroupPerFontGivesNoEntries", "\\f0\\fswiss Arial;", {} },
        { "WholeFacesTakeTheNameAfterTheCharset",
            "{\\f2\\froman\\fcharset238 Times New Roman;}"
            "{\\f3\\froman\\fcharset2 Symbol;}",
            { { "Times New Roman", 238 }, { "Symbol", 2 } }, true },
        { "WholeFacesKeepTheNestedName",
            "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
            "{\\f0\\fswiss MS Sans Serif;}",
            { { "Arial", 238 }, { "MS Sans Serif", 0 } }, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString text = QStringLiteral("{\\rtf1{\\fonttbl") + r.groups
            + QStringLiteral("}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\pard x\\par}");
        ReadOptions o;
        o.wholeFaceNames = r.wholeFaces;
        const StoredText d = readDocument(text, o);
        QList<FontEntry> expected { FontEntry {} };
        expected += r.entries;
        EXPECT_EQ(d.result.fonts, expected);
    }
}

// The expected list has an extra black ahead of the table's two entries, and \cfN selects entry
// N+1 of that list, so \cf1 gives (0,5,0). A component above 255 is clamped (300 becomes 255). A
// component word without a number counts as 0.
TEST(RtfReader, ColourTableComponents)
{
    const QString text
        = QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
                         "{\\colortbl\\red300\\green0\\blue7;\\red\\green5\\blue;}\r\n\\pard\\cf1 x\\par}");
    const StoredText d = readDocument(text);
    EXPECT_EQ(d.result.colours, (QList<QRgb> { qRgb(0, 0, 0), qRgb(255, 0, 7), qRgb(0, 5, 0) }));
    ASSERT_FALSE(d.tokens.isEmpty());
    EXPECT_EQ(d.tokens[0].word.style.color, qRgb(0, 5, 0));
}

// The final brace is reported in droppedTail and raises no issue. Blanks or a line end after it
// leave the tail as just the brace. The tokens are still only the word and its paragraph end.
TEST(RtfReader, ClosingBraceIsPendingAtTheEndAndNeverAWord)
{
    const StoredText d = readDocument(stored("konec\\par\r\n"));
    EXPECT_EQ(d.result.droppedTail, QStringLiteral("}"));
    EXPECT_TRUE(d.result.issues.isEmpty());

    // A note stored by the print button carries a blank after its brace.
    for (const char *tail : { " ", "  \r\n" }) {
        SCOPED_TRACE(tail);
        const StoredText t = readDocument(stored("konec\\par\r\n") + QString::fromLatin1(tail));
        EXPECT_EQ(t.result.droppedTail, QStringLiteral("}"));
        ASSERT_EQ(t.tokens.size(), 2);
        EXPECT_EQ(t.tokens[0].word.text, QStringLiteral("konec"));
    }
}

// Positions are character indexes into the whole text. An open link reports its opening marker; a
// control word cut off by the end reports its backslash, which is size - 2 for "\b". A link closed
// by a paragraph reports the \par, a bad escape reports its backslash, and a missing font table
// reports 0. contains() lets other issues be reported alongside.
TEST(RtfReader, ProblemsCarryTheirPosition)
{
    struct Row {
        const char *name;
        QString rtf;
        Problem problem;
        int position;
    };
    const QString open = stored("*5olej");
    const QString atEnd = kHeader + kColours + QStringLiteral("\\pard x \\b");
    const QString linkAtPar = stored("*5olej\\par ");
    const QString escape = stored("\\'zz \\par");
    const Row rows[] = {
        { "LinkOpenAtEnd", open, Problem::LinkOpenAtEnd, int(open.lastIndexOf(u'*')) },
        { "ControlWordAtEnd", atEnd, Problem::ControlWordAtEnd, int(atEnd.size()) - 2 },
        { "LinkClosedAtParagraph", linkAtPar, Problem::LinkClosedAtParagraph,
            int(linkAtPar.indexOf(u"\\par ")) },
        { "BadEscape", escape, Problem::BadEscape, int(escape.indexOf(u"\\'zz")) },
        { "NoFontTable", QStringLiteral("{\\rtf1 \\pard x\\par}"), Problem::NoFontTable, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const StoredText d = readDocument(r.rtf);
        EXPECT_TRUE(d.result.issues.contains(Issue { r.problem, r.position }));
    }
}

// Each row gives the text after a marker, the expected number, and how many characters the reader
// reports as taken.
TEST(RtfReader, LinkNumberReadsDigitsOfThreeCharacters)
{
    struct Row {
        const char *next;
        int number;
        int consumed;
    };
    const Row rows[] = { { "7Ci", 7, 1 }, { "Cib", 0, 0 }, { "123", 123, 3 }, { "07x", 7, 1 },
        { "12", 12, 2 }, { "", 0, 0 }, { "5 2", 52, 2 }, { "-3x", 0, 0 } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.next);
        // Preset to -1 so that a call which never writes the count fails the check.
        int consumed = -1;
        EXPECT_EQ(readLinkNumber(QString::fromUtf8(r.next), &consumed), r.number);
        EXPECT_EQ(consumed, r.consumed);
    }
}

// The sink asks to stop once the first paragraph end arrives. The result is marked stopped and
// only that paragraph's words are collected, the first keeping its trailing blank.
TEST(RtfReader, SinkCanStopTheReading)
{
    struct StopAfterParagraph : ReadSink {
        QStringList words;
        bool stop = false;
        void word(const Word &w) override { words << w.text; }
        void paragraphEnd(int) override { stop = true; }
        bool keepReading() override { return !stop; }
    } sink;
    const ReadResult r = readStoredText(stored("a b\\par c d\\par"), ReadOptions {}, sink);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(sink.words, (QStringList { "a ", "b" }));
}

// With no \plain, the first word takes startStyle whole. endStyle is the style in force after the
// last token: red from \cf1, with the start style's bold still set.
TEST(RtfReader, StyleCarriesOverFromTheStartStyle)
{
    ReadOptions o;
    o.startStyle.color = qRgb(1, 2, 3);
    o.startStyle.font.bold = true;
    // No \plain: the body starts at \pard and nothing resets the style.
    const StoredText d = readDocument(kHeader + kColours + QStringLiteral("\\pard x \\cf1\\par\r\n}"), o);
    ASSERT_EQ(d.tokens.size(), 2);
    EXPECT_EQ(d.tokens[0].word.style, o.startStyle);
    EXPECT_EQ(d.result.endStyle.color, qRgb(255, 0, 0));
    EXPECT_TRUE(d.result.endStyle.font.bold);
}
