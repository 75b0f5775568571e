/*
 * Checks that writeStoredText turns styled paragraphs into 7-bit RTF that readDocument reads back
 * to the same characters, styles and links. The helpers flatten both sides to one style per
 * character (expand for the input, readBack for the reader's tokens), and show prints them as
 * strings, so runs and words may be cut differently and still compare equal. The kWriteCases table
 * drives the round-trip test. The other tests pin exact escapes, the whole layout, the fallback
 * face and size, the font limit, link markers and the font-zero option.
 */
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/system/codepage.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace platform::richtext;

namespace {

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(192, 0, 0), kGreen = qRgb(0, 128, 0);

// Every style built here carries charset 238, the same as kFallback, so charset matches on both
// sides of each comparison; the bold, italic and underline flags default to off.
TextStyle style(
    const char *face, double size, QRgb color = kBlack, bool b = false, bool i = false, bool u = false)
{
    return TextStyle { FontSpec { .name = QString::fromUtf8(face),
                           .size = size,
                           .bold = b,
                           .italic = i,
                           .underline = u,
                           .charset = 238 },
        color };
}

// 9.75 points is deliberately not a whole number of half points, which
// UnsetFaceAndSizeComeFromTheFallback relies on.
const FontSpec kFallback { .name = QStringLiteral("MS Sans Serif"), .size = 9.75, .charset = 238 };

// Each paragraph as its characters, each character with its style: what a
// reader must give back, however it cuts the text into words.
using Styled = QList<std::pair<QChar, TextStyle>>;

// Emits a bracketed style tag only at a paragraph's first character and wherever the style differs
// from the previous character's. Two runs of equal style therefore print exactly as one run would.
// The colour is printed in hex, padded to width 8.
std::string show(const QList<Styled> &paragraphs)
{
    QString out;
    for (const Styled &p : paragraphs) {
        for (qsizetype i = 0; i < p.size(); ++i) {
            const TextStyle &s = p[i].second;
            if (i == 0 || !(s == p[i - 1].second))
                out += QStringLiteral("[%1 %2 %3%4%5 %6 cs%7]")
                           .arg(s.font.name)
                           .arg(s.font.size)
                           .arg(s.font.bold ? "b" : "", s.font.italic ? "i" : "", s.font.underline ? "u" : "")
                           .arg(s.color, 8, 16)
                           .arg(s.font.charset);
            out += p[i].first;
        }
        // Closes every paragraph with a mark, so empty paragraphs still show and paragraph counts
        // are compared.
        out += u'¶';
    }
    return out.toStdString();
}

// Keeps only text and style; link data on runs is ignored.
QList<Styled> expand(const QList<StyledParagraph> &paragraphs)
{
    QList<Styled> out;
    for (const StyledParagraph &p : paragraphs) {
        Styled s;
        for (const StyledRun &r : p)
            for (QChar c : r.text)
                s.append({ c, r.style });
        out.append(s);
    }
    return out;
}

// Reads with the given markers and keeps tabs, so the tab in CharactersTheFormatUses comes back as
// a character. It also asserts that the reader leaves exactly the closing brace unread and reports
// no issues.
QList<Styled> readBack(const QString &rtf, Markers markers)
{
    ReadOptions o;
    o.markers = markers;
    o.keepTabs = true;
    const StoredText d = readDocument(rtf, o);
    // Starts with one open paragraph; each ParagraphEnd token opens the next one.
    QList<Styled> out { Styled {} };
    for (const Token &t : d.tokens) {
        if (t.kind == Token::ParagraphEnd) {
            out.append(Styled {});
            continue;
        }
        for (QChar c : t.word.text)
            out.last().append({ c, t.word.style });
    }
    EXPECT_EQ(d.result.droppedTail, QStringLiteral("}"));
    EXPECT_TRUE(d.result.issues.isEmpty());
    out.removeLast(); // nothing follows the last "\par"
    return out;
}

struct WriteCase {
    const char *name;
    QList<StyledParagraph> paragraphs;
};

// The letters of code page 1250 above 7 bits, as Unicode.
QString codePageLetters()
{
    QString letters;
    // Walks the upper half of the byte range, 0x80 to 0xFF, and keeps only the characters that
    // count as letters.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QChar c = platform::system::fromCp1250(static_cast<unsigned char>(b));
        if (c.isLetter())
            letters += c;
    }
    return letters;
}

// The cases cover an empty middle paragraph, a document with a single empty paragraph, style
// changes inside a word, the format's own special characters, and text the code page cannot hold.
const WriteCase kWriteCases[] = {
    { "CzechText",
        { { { QString::fromUtf8("Přidejte 2 lžíce soli, pepř a „česnek“."), style("Arial", 10) } } } },
    { "StylesChangeInsideAWord",
        { { { "tu", style("Arial", 10, kBlack, true) }, { QString::fromUtf8("čné "), style("Arial", 10) },
            { "kurz", style("Times New Roman", 12.5, kRed, false, true) },
            { QString::fromUtf8("íva a podtržení"),
                style("Times New Roman", 12.5, kGreen, false, false, true) } } } },
    { "CharactersTheFormatUses",
        { { { QString::fromUtf8("a\\b {c} *12x* #3 @5 \"q\" 'p' ~ 100\u00a0g\tdál"),
            style("Arial", 10) } } } },
    { "EmptyAndLeadingBlankParagraphs",
        { { { "jedna", style("Arial", 10) } }, {}, { { "  dva ", style("Arial", 10, kRed) } } } },
    { "EmptyDocumentIsOneEmptyParagraph", { {} } },
    { "CharactersOutsideTheCodePage",
        { { { QString::fromUtf8("Ωμέγα 日本 œuvre ō 😀"), style("Arial", 10) },
            { QString::fromUtf8("Ωb"), style("Arial", 10, kRed, true) } } } },
    { "EveryLetterOfTheCodePage", { { { codePageLetters(), style("Times New Roman", 12) } } } },
};

}

// Each case is read under both Markers::Links and Markers::Dropped, and both readings must equal
// the input. Every character of the output must be below 128.
TEST(RtfWriter, WrittenTextsReadBackToTheSameCharactersAndStyles)
{
    for (const WriteCase &c : kWriteCases) {
        SCOPED_TRACE(c.name);
        const QString rtf = writeStoredText(c.paragraphs, kFallback);
        // The renderer and the printer must both see what the user wrote.
        EXPECT_EQ(show(readBack(rtf, Markers::Links)), show(expand(c.paragraphs)));
        EXPECT_EQ(show(readBack(rtf, Markers::Dropped)), show(expand(c.paragraphs)));
        for (QChar ch : rtf)
            EXPECT_LT(ch.unicode(), 128) << "not 7-bit: " << rtf.toStdString();
    }
}

// A reader that skips the Unicode escape shows its fallback: the letter without its accent
// where the code page has it, else "?"; letters of the code page stay its bytes.
TEST(RtfWriter, CharactersOutsideTheCodePageCarryAFallback)
{
    // Each row pairs a character with the exact text expected between the run's style words and
    // the final paragraph mark.
    const struct {
        const char *text;
        const char *written;
    } rows[] = {
        { "Ω", "\\u937\\'3f" },
        { "日", "\\u26085\\'3f" },
        { "ō", "\\u333\\'6f" }, // o with macron: "o"
        { "ŷ", "\\u375\\'79" },
        { "😀", "\\u-10179\\'3f\\u-8704\\'3f" },
        { "č", "\\'e8" },
        { "€", "\\'80" },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.text);
        const QString rtf
            = writeStoredText({ { { QString::fromUtf8(r.text), style("Arial", 10) } } }, kFallback);
        // style("Arial", 10) is written as "\fs20 " (see the layout test). Adding its 6 characters
        // gives the start of the run's text; the slice ends at the last "\par".
        const qsizetype body = rtf.indexOf(QStringLiteral("\\fs20 ")) + 6;
        EXPECT_EQ(rtf.mid(body, rtf.lastIndexOf(QStringLiteral("\\par")) - body).toStdString(), r.written);
    }
    // A reader that does not know "\\u" reads "?" in its place: the text stays readable.
    const QString rtf
        = writeStoredText({ { { QString::fromUtf8("Ωmega"), style("Arial", 10) } } }, kFallback);
    QString skipped = rtf;
    skipped.remove(QRegularExpression(QStringLiteral("\\\\u-?\\d+")));
    EXPECT_EQ(show(readBack(skipped, Markers::Links)),
        show(expand({ { { QStringLiteral("?mega"), style("Arial", 10) } } })));
}

// Pins the whole output: header, font table, colour table, and one paragraph whose run uses font 1
// and colour 1 with bold and a 20 half-point size.
TEST(RtfWriter, LayoutIsTheOneTheReadersFindByOffset)
{
    const QString rtf
        = writeStoredText({ { { QString::fromUtf8("Ahoj č"), style("Arial", 10, kRed, true) } } }, kFallback);
    EXPECT_EQ(rtf,
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"
                       "{\\f0\\fnil\\fcharset238{\\*\\fname Arial;}Arial;}"
                       "{\\f1\\fnil\\fcharset238{\\*\\fname Arial;}Arial;}}\r\n"
                       "{\\colortbl\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\r\n"
                       "\\pard\\plain\\f1\\fs20\\b\\cf1 Ahoj \\'e8\\par\r\n}"));
}

TEST(RtfWriter, UnsetFaceAndSizeComeFromTheFallback)
{
    // A default TextStyle leaves face and size unset. The writer takes both from kFallback: 9.75
    // points is 19.5 half points, and reading back 10 means it was written as 20.
    const QString rtf = writeStoredText({ { { "x", TextStyle {} } } }, kFallback);
    const StoredText d = readDocument(rtf);
    ASSERT_FALSE(d.tokens.isEmpty());
    // 9.75 points is not a whole number of half points.
    EXPECT_EQ(
        d.tokens[0].word.style.font, (FontSpec { .name = "MS Sans Serif", .size = 10, .charset = 238 }));
}

TEST(RtfWriter, FacesBeyondNineAreWrittenAsTheFirst)
{
    StyledParagraph p;
    // Writes one more distinct face than kMaxFonts, each as its own word; the reader yields one
    // word token per run plus one more token.
    for (int i = 1; i <= kMaxFonts + 1; ++i)
        p.append(StyledRun {
            QStringLiteral("w%1 ").arg(i), style(qPrintable(QStringLiteral("Face%1").arg(i)), 10) });
    const StoredText d = readDocument(writeStoredText({ p }, kFallback));
    ASSERT_EQ(d.tokens.size(), kMaxFonts + 2);
    for (int i = 0; i < kMaxFonts; ++i)
        EXPECT_EQ(d.tokens[i].word.style.font.name, QStringLiteral("Face%1").arg(i + 1));
    // The run past the limit reads back with the first face.
    EXPECT_EQ(d.tokens[kMaxFonts].word.style.font.name, QStringLiteral("Face1"));
}

// A link run is written between its markers and reads back as that link, its
// text and style whole; the same characters typed stay characters.
TEST(RtfWriter, LinkRunsReadBackAsLinksAndTypedMarkersAsCharacters)
{
    const TextStyle s = style("Times New Roman", 12, kRed, true);
    // Link runs sit between plain runs of the same style, and one plain run types "*18x*" itself.
    const QList<StyledParagraph> text { { { QStringLiteral("na "), s },
        { QString::fromUtf8("kmínu"), s, Link { LinkKind::Term, 18 } }, { QStringLiteral(" a *18x* "), s },
        { QStringLiteral("detail"), s, Link { LinkKind::Photo, 2 } }, { QStringLiteral(" "), s },
        { QStringLiteral("film"), s, Link { LinkKind::Video, 345 } } } };
    const StoredText d = readDocument(writeStoredText(text, kFallback));
    EXPECT_TRUE(d.result.issues.isEmpty());
    QStringList words;
    for (const Token &t : d.tokens) {
        if (t.kind == Token::WordToken) {
            EXPECT_EQ(t.word.style.font.name, QStringLiteral("Times New Roman"));
            EXPECT_EQ(t.word.style.color, kRed);
            words << t.word.text + (t.word.link.isLink() ? u'=' + t.word.link.key() : QString());
        }
    }
    // The reader cuts words at spaces, so each link word carries the following space. Expected
    // keys: Term 18 gives "118", Photo 2 gives "22", Video 345 gives "3345". The typed "*18x*"
    // stays a plain word.
    EXPECT_EQ(words.join(u'|').toStdString(), "na |kmínu =118|a |*18x* |detail =22|film=3345");
}

// The book's own notes keep the editor's face as font 0: the box shows it, the
// one-digit readers skip "\f0" and keep the face "\plain" gives; other faces still count from 1.
TEST(RtfWriter, TheFallbackFaceCanBeFontZeroAsInTheBooksNotes)
{
    const FontSpec editor { .name = QStringLiteral("MS Sans Serif"), .size = 10, .charset = 238 };
    const TextStyle vlastni { editor, kBlack };
    const QString rtf
        = writeStoredText({ { { QStringLiteral("jedna "), vlastni }, { "dva", style("Arial", 10) } } },
            editor, { .fallbackAsFontZero = true });
    ReadOptions box;
    box.wholeFontNumbers = true;
    const struct {
        const char *name;
        ReadOptions options;
        QString first;
    } rows[] = {
        { "renderer and printer", ReadOptions {}, plainFont().name },
        { "rich-text box", box, QStringLiteral("MS Sans Serif") },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const StoredText d = readDocument(rtf, r.options);
        EXPECT_TRUE(d.result.issues.isEmpty());
        ASSERT_EQ(d.tokens.size(), 3);
        EXPECT_EQ(d.tokens[0].word.style.font.name, r.first);
        EXPECT_EQ(d.tokens[0].word.style.font.size, 10);
        EXPECT_EQ(d.tokens[1].word.style.font.name, QStringLiteral("Arial"));
    }
}
