// The authoring markup becomes the stored-text layout: escapes in code page 1250,
// one blank after a control word before text, markers and numbers as visible text.
#include "sampledata/sqlitefile.h"
#include "sampledata/storedtext.h"

#include <gtest/gtest.h>

namespace {

int term(const QString &key)
{
    return key == "kmin" ? 18 : key == "velky" ? 123 : throw sample::Failure("unknown");
}

// The body of a stored text: everything from the paragraph start to the closing brace.
QString body(const QString &rtf)
{
    const qsizetype at = rtf.indexOf("\\pard");
    return at < 0 ? QString() : rtf.mid(at, rtf.size() - at - 1);
}

TEST(StoredText, MarkupBecomesTheBodyTheReadersExpect)
{
    const struct {
        const char *name;
        const char *markup;
        const char *body;
    } cases[] = {
        { "plain text", "Kapr", "\\pard\\plain\\f2\\fs24 Kapr\\par\r\n" },
        { "Czech letters are escaped", "čšř ŽÝ",
            "\\pard\\plain\\f2\\fs24 \\'e8\\'9a\\'f8 \\'8e\\'dd\\par\r\n" },
        { "no-break space", "200\u00a0°C", "\\pard\\plain\\f2\\fs24 200\\~\\'b0C\\par\r\n" },
        { "two paragraphs", "a\nb", "\\pard\\plain\\f2\\fs24 a\\par\r\n\\plain\\f2\\fs24 b\\par\r\n" },
        { "empty paragraph", "a\n\nb",
            "\\pard\\plain\\f2\\fs24 a\\par\r\n\\plain\\f2\\fs24\\par\r\n\\plain\\f2\\fs24 b\\par\r\n" },
        { "heading", "^Ryba", "\\pard\\plain\\f1\\fs28\\b\\cf1 Ryba\\par\r\n" },
        { "styles", "{b}tučně {/b}a {i}{u}x{/u}{/i}{c2}m{/c}{tab}y",
            "\\pard\\plain\\f2\\fs24\\b tu\\'e8n\\'ec \\b0 a \\i\\ul x\\ul0\\i0\\cf2 m\\cf0\\tab "
            "y\\par\r\n" },
        { "term link", "na [t:kmin|kmínu].", "\\pard\\plain\\f2\\fs24 na *18km\\'ednu*.\\par\r\n" },
        { "three-digit term may start with a digit", "[t:velky|7 minut]",
            "\\pard\\plain\\f2\\fs24 *1237 minut*\\par\r\n" },
        { "photograph and video links", "[f:2|detail] [v:5|video]",
            "\\pard\\plain\\f2\\fs24 #2detail# @5video@\\par\r\n" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const sample::StoredText t = sample::toStoredText(QString::fromUtf8(c.markup), term);
        EXPECT_EQ(body(t.rtf).toStdString(), c.body);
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

TEST(StoredText, NotesUseTheEditorsFontAndNoLinks)
{
    const QString note = sample::noteText("Méně soli.\nPříště déle.");
    EXPECT_TRUE(
        note.contains("{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname MS Sans Serif;}MS Sans Serif CE;}}\r\n"
                      "{\\colortbl\\red0\\green0\\blue0;}"));
    EXPECT_EQ(body(note).toStdString(),
        "\\pard\\plain\\f0\\fs20 M\\'e9n\\'ec soli.\\par\r\n\\plain\\f0\\fs20 P\\'f8\\'ed\\'9at\\'ec "
        "d\\'e9le.\\par\r\n");
}

}
