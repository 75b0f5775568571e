/*
 * Turns the markup described with the declarations into styled paragraphs and writes them as
 * stored RTF through the rich-text writer, gathering each link's marker, number and text. Within a
 * paragraph one pattern matches, at the current position, a style tag, a link or a run of plain
 * text. Tags change a running style that the following runs copy. Every piece of visible text
 * passes overText, which throws Failure. noteText takes a simpler path for plain notes in one
 * style.
 */
#include "sampledata/storedtext.h"

#include "platform/richtext/rtfwriter.h"
#include "platform/system/codepage.h"
#include "sampledata/sqlitefile.h"

#include <QHash>
#include <QRegularExpression>

namespace sample {

namespace {

using platform::richtext::FontSpec;
using platform::richtext::Link;
using platform::richtext::LinkKind;
using platform::richtext::StyledParagraph;
using platform::richtext::StyledRun;
using platform::richtext::TextStyle;

// The colours {c1} to {c3} name; {/c} is black.
constexpr QRgb kBarvy[] = { qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 0, 160), qRgb(0, 110, 0) };

// Every face is declared with charset 238, the Windows Central European character set that goes
// with code page 1250.
TextStyle styl(const QString &pismo, double velikost, bool tucne = false, QRgb barva = kBarvy[0])
{
    TextStyle s;
    s.font = FontSpec { .name = pismo, .size = velikost, .bold = tucne, .charset = 238 };
    s.color = barva;
    return s;
}

[[noreturn]] void fail(const QString &why, const QString &markup)
{
    throw Failure((why + " in text: " + markup.left(80)).toStdString());
}

// The text as the stored format carries it: the characters of code page 1250,
// no control characters; backslashes, braces and markers belong to the markup.
void overText(const QString &s, const QString &markup)
{
    for (QChar ch : s) {
        // The three marker characters delimit links in the stored visible text, so a literal one
        // would open a false link.
        if (ch == '\\' || ch == '{' || ch == '}' || ch == '*' || ch == '#' || ch == '@')
            fail(QStringLiteral("character %1 not allowed").arg(ch), markup);
        if (ch.unicode() < 32)
            fail("control character", markup);
        if (ch.unicode() >= 128 && !platform::system::hasCp1250(ch))
            fail(
                QStringLiteral("character U+%1 has no code page 1250 byte").arg(ch.unicode(), 4, 16), markup);
    }
}

// Group 1 is a tag name such as "b", "/i", "c2" or "tab". Groups 2 to 4 are a link's kind, its key
// or number (no "|" or "]") and its text. Otherwise the match is a run of anything but "{" and
// "[". A "{" that starts no tag, or a "[" that starts no well-formed link, matches nothing, and
// the caller reports it.
const QRegularExpression &tokenPattern()
{
    // A style tag, a link, or a run of plain text.
    static const QRegularExpression re(R"(\{(/?[a-z]+[0-9]?)\}|\[([tfv]):([^|\]]+)\|([^\]]*)\]|[^{\[]+)");
    return re;
}

// What a style tag does to the style in effect.
bool pouzijZnacku(const QString &znacka, TextStyle &s, StyledParagraph &odstavec)
{
    // Unknown tags give false, so the caller can name them. The digit picks the colour: "c2" gives
    // kBarvy[2], qRgb(0, 0, 160).
    if (znacka == u"b" || znacka == u"/b")
        s.font.bold = znacka == u"b";
    else if (znacka == u"i" || znacka == u"/i")
        s.font.italic = znacka == u"i";
    else if (znacka == u"u" || znacka == u"/u")
        s.font.underline = znacka == u"u";
    else if (znacka == u"c1" || znacka == u"c2" || znacka == u"c3")
        s.color = kBarvy[znacka.back().digitValue()];
    else if (znacka == u"/c")
        s.color = kBarvy[0];
    else if (znacka == u"tab")
        odstavec.append(StyledRun { QStringLiteral("\t"), s, {} });
    else
        return false;
    return true;
}

}

StoredText toStoredText(const QString &markup, const TermLookup &term)
{
    StoredText result;
    QList<StyledParagraph> odstavce;
    // Each paragraph starts again from its base style, so tags never carry over a line break.
    for (QString para : markup.split('\n')) {
        const bool heading = para.startsWith('^');
        if (heading)
            para.remove(0, 1);
        TextStyle s = heading ? styl(QStringLiteral("Arial"), 14, true, kBarvy[1])
                              : styl(QStringLiteral("Times New Roman"), 12);
        // An empty run first: each paragraph, an empty one too, starts in its own style.
        StyledParagraph odstavec { StyledRun { QString(), s, {} } };
        int pos = 0;
        while (pos < para.size()) {
            // With the anchor, the match must begin exactly at pos, so characters the pattern
            // cannot read are reported rather than skipped.
            const QRegularExpressionMatch m = tokenPattern().match(
                para, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch())
                fail("unreadable markup at " + para.mid(pos, 20), markup);
            pos = m.capturedEnd();
            if (m.hasCaptured(1)) {
                if (!pouzijZnacku(m.captured(1), s, odstavec))
                    fail("unknown tag " + m.captured(1), markup);
            } else if (m.hasCaptured(2)) {
                TextLink link;
                const QString kind = m.captured(2);
                link.marker = kind == "t" ? '*' : kind == "f" ? '#' : '@';
                link.text = m.captured(4);
                bool numeric = false;
                // A term's key goes to the caller's lookup; photograph and video numbers must be
                // plain digits, and numeric stays false for terms.
                link.number = kind == "t" ? term(m.captured(3)) : m.captured(3).toInt(&numeric);
                if (kind != "t" && !numeric)
                    fail("link number " + m.captured(3), markup);
                // The number is written with at most three digits before the text.
                if (link.number < 1 || link.number > 999)
                    fail("link number out of range", markup);
                // Below 100 the number has fewer than three digits, so text starting with a digit
                // would read as part of it: number 12 with text "3 eggs" would read back as 123.
                // At 100 or above, three digits close the number.
                if (link.text.isEmpty() || (link.number < 100 && link.text.at(0).isDigit()))
                    fail("link text must not be empty or begin with a digit", markup);
                overText(link.text, markup);
                const LinkKind druh = kind == "t" ? LinkKind::Term
                    : kind == "f"                 ? LinkKind::Photo
                                                  : LinkKind::Video;
                // The run carries the link kind and number along with its text and style.
                odstavec.append(StyledRun { link.text, s, Link { druh, link.number } });
                result.links.append(link);
            } else {
                overText(m.captured(0), markup);
                odstavec.append(StyledRun { m.captured(0), s, {} });
            }
        }
        odstavce.append(odstavec);
    }
    result.rtf = platform::richtext::writeStoredText(odstavce, FontSpec {});
    return result;
}

QString noteText(const QString &plain)
{
    // As the book's own notes are stored: in the editor's face as font 0.
    const TextStyle s = styl(QStringLiteral("MS Sans Serif"), 10);
    QList<StyledParagraph> odstavce;
    for (const QString &para : plain.split('\n')) {
        // Each line becomes one paragraph; the whole note is the context shown in an error.
        overText(para, plain);
        odstavce.append(StyledParagraph { StyledRun { para, s, {} } });
    }
    return platform::richtext::writeStoredText(odstavce, s.font, { .fallbackAsFontZero = true });
}

}
