// The authoring markup becomes stored texts that show, through the program's reader,
// the words, styles and links the markup names.
#include "platform/richtext/rtfreader.h"
#include "sampledata/sqlitefile.h"
#include "sampledata/storedtext.h"

#include <gtest/gtest.h>

namespace {

int term(const QString &key)
{
    return key == "kmin" ? 18 : key == "velky" ? 123 : throw sample::Failure("unknown");
}

// What a stored text shows, read by the program's reader as the screen and the
// printer read it: each word with its face, size, bold/italic/underline, colour
// (when not black) and link key, "|" for a paragraph's end.
QStringList shown(const QString &rtf, bool editor = false)
{
    using platform::richtext::Token;
    platform::richtext::ReadOptions o;
    o.keepTabs = true;
    o.wholeFaceNames = true;
    o.startStyle.font = platform::forms::FontSpec {};
    // The note editor reads font numbers whole.
    o.wholeFontNumbers = editor;
    const platform::richtext::StoredText doc = platform::richtext::readDocument(rtf, o);
    EXPECT_TRUE(doc.result.issues.isEmpty());
    QStringList out;
    for (const Token &t : doc.tokens) {
        if (t.kind == Token::ParagraphEnd) {
            out << QStringLiteral("|");
            continue;
        }
        const platform::richtext::Word &w = t.word;
        QString s
            = w.text + QStringLiteral(" / ") + w.style.font.name + u' ' + QString::number(w.style.font.size);
        s += QString(w.style.font.bold ? "b" : "") + (w.style.font.italic ? "i" : "")
            + (w.style.font.underline ? "u" : "");
        if (w.style.color != qRgb(0, 0, 0))
            s += QStringLiteral(" #%1").arg(w.style.color & 0xffffff, 6, 16, QChar(u'0'));
        if (w.link.isLink())
            s += QStringLiteral(" link ") + w.link.key();
        out << s;
    }
    return out;
}

TEST(StoredText, MarkupShowsItsWordsStylesAndLinks)
{
    const struct {
        const char *name;
        const char *markup;
        QStringList shown;
    } cases[] = {
        { "plain text", "Kapr", { "Kapr / Times New Roman 12", "|" } },
        { "Czech letters", "čšř ŽÝ", { "čšř  / Times New Roman 12", "ŽÝ / Times New Roman 12", "|" } },
        { "no-break space", "200\u00a0°C", { "200\u00a0°C / Times New Roman 12", "|" } },
        { "an empty paragraph between two", "a\n\nb",
            { "a / Times New Roman 12", "|", "|", "b / Times New Roman 12", "|" } },
        { "heading", "^Ryba", { "Ryba / Arial 14b #800000", "|" } },
        { "a heading's style ends with it", "^Ryba\nkapr",
            { "Ryba / Arial 14b #800000", "|", "kapr / Times New Roman 12", "|" } },
        { "styles", "{b}tučně {/b}a {i}{u}x{/u}{/i}{c2}m{/c}{tab}y",
            { "tučně  / Times New Roman 12b", "a  / Times New Roman 12", "x / Times New Roman 12iu",
                "m / Times New Roman 12 #0000a0", "\t / Times New Roman 12", "y / Times New Roman 12",
                "|" } },
        { "term link", "na [t:kmin|kmínu].",
            { "na  / Times New Roman 12", "kmínu. / Times New Roman 12 link 118", "|" } },
        { "three-digit term may start with a digit", "[t:velky|7 minut]",
            { "7 minut / Times New Roman 12 link 1123", "|" } },
        { "photograph and video links", "[f:2|detail] [v:5|video]",
            { "detail  / Times New Roman 12 link 22", "video / Times New Roman 12 link 35", "|" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sample::StoredText t = sample::toStoredText(QString::fromUtf8(c.markup), term);
        EXPECT_EQ(shown(t.rtf).join(u'\n').toStdString(), c.shown.join(u'\n').toStdString());
        EXPECT_TRUE(t.rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        EXPECT_TRUE(t.rtf.endsWith("\\par\r\n}"));
    }
}

TEST(StoredText, LinksAreReportedInOrder)
{
    const sample::StoredText t = sample::toStoredText("[t:kmin|a b] x [f:3|foto] [v:12|film]", term);
    ASSERT_EQ(t.links.size(), 3);
    EXPECT_EQ(t.links[0].marker, '*');
    EXPECT_EQ(t.links[0].number, 18);
    EXPECT_EQ(t.links[0].text, "a b");
    EXPECT_EQ(t.links[1].marker, '#');
    EXPECT_EQ(t.links[1].number, 3);
    EXPECT_EQ(t.links[2].marker, '@');
    EXPECT_EQ(t.links[2].number, 12);
}

TEST(StoredText, MarkupTheFormatCannotCarryIsRefused)
{
    const char *const bad[] = {
        "5 * 3", // a marker character in plain text would open a link
        "#1", // likewise
        "e@mail",
        "a\\b", // a backslash would read as a control word
        "{x}", // unknown tag
        "[f:1|2 kusy]", // link text starting with a digit after a short number
        "[f:0|nula]", // numbers run from 1
        "[f:1000|moc]", // at most three digits
        "[t:neznamy|slovo]", // unknown term
        "[v:1|]", // empty link text
        "\u4e2d", // no byte in code page 1250
    };
    for (const char *markup : bad)
        EXPECT_THROW(sample::toStoredText(QString::fromUtf8(markup), term), sample::Failure) << markup;
}

// A note shows in the editor's face in the note editor, and in the face "\\plain" gives on the
// screen and on paper, as the book's notes always have.
TEST(StoredText, NotesUseTheEditorsFontAndNoLinks)
{
    const QString note = sample::noteText("Méně soli.\nPříště déle.");
    EXPECT_EQ(shown(note),
        (QStringList { "Méně  / Times New Roman 10", "soli. / Times New Roman 10", "|",
            "Příště  / Times New Roman 10", "déle. / Times New Roman 10", "|" }));
    EXPECT_EQ(shown(note, true),
        (QStringList { "Méně  / MS Sans Serif 10", "soli. / MS Sans Serif 10", "|",
            "Příště  / MS Sans Serif 10", "déle. / MS Sans Serif 10", "|" }));
}

}
