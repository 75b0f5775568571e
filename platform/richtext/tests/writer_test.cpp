#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <gtest/gtest.h>

using namespace platform::richtext;

namespace {

const QRgb kBlack = qRgb(0, 0, 0), kRed = qRgb(192, 0, 0), kGreen = qRgb(0, 128, 0);

TextStyle style(const char *face, double size, QRgb color = kBlack, bool b = false, bool i = false, bool u = false)
{
    return TextStyle{FontSpec{QString::fromUtf8(face), 238, size, b, i, u}, color};
}

const FontSpec kFallback{QStringLiteral("MS Sans Serif"), 238, 9.75};

// Each paragraph as its characters, each character with its style: what a
// reader must give back, however it cuts the text into words.
using Styled = QList<std::pair<QChar, TextStyle>>;

std::string show(const QList<Styled> &paragraphs)
{
    QString out;
    for (const Styled &p : paragraphs) {
        for (qsizetype i = 0; i < p.size(); ++i) {
            const TextStyle &s = p[i].second;
            if (i == 0 || !(s == p[i - 1].second))
                out += QStringLiteral("[%1 %2 %3%4%5 %6 cs%7]")
                           .arg(s.font.face)
                           .arg(s.font.size)
                           .arg(s.font.bold ? "b" : "", s.font.italic ? "i" : "", s.font.underline ? "u" : "")
                           .arg(s.color, 8, 16)
                           .arg(s.font.charset);
            out += p[i].first;
        }
        out += u'¶';
    }
    return out.toStdString();
}

QList<Styled> expand(const QList<StyledParagraph> &paragraphs)
{
    QList<Styled> out;
    for (const StyledParagraph &p : paragraphs) {
        Styled s;
        for (const StyledRun &r : p)
            for (QChar c : r.text)
                s.append({c, r.style});
        out.append(s);
    }
    return out;
}

QList<Styled> readBack(const QString &rtf, Markers markers)
{
    ReadOptions o;
    o.markers = markers;
    o.keepTabs = true;
    const StoredText d = readDocument(rtf, o);
    QList<Styled> out{Styled{}};
    for (const Token &t : d.tokens) {
        if (t.kind == Token::ParagraphEnd) {
            out.append(Styled{});
            continue;
        }
        for (QChar c : t.word.text)
            out.last().append({c, t.word.style});
    }
    EXPECT_EQ(d.result.droppedTail, QStringLiteral("}"));
    EXPECT_TRUE(d.result.issues.isEmpty());
    out.removeLast();   // nothing follows the last "\par"
    return out;
}

struct Case {
    const char *name;
    QList<StyledParagraph> paragraphs;
};

const Case kCases[] = {
    {"CzechText", {{{QString::fromUtf8("Přidejte 2 lžíce soli, pepř a „česnek“."), style("Arial", 10)}}}},
    {"StylesChangeInsideAWord",
     {{{"tu", style("Arial", 10, kBlack, true)},
       {QString::fromUtf8("čné "), style("Arial", 10)},
       {"kurz", style("Times New Roman", 12.5, kRed, false, true)},
       {QString::fromUtf8("íva a podtržení"), style("Times New Roman", 12.5, kGreen, false, false, true)}}}},
    {"CharactersTheFormatUses",
     {{{QString::fromUtf8("a\\b {c} *12x* #3 @5 \"q\" 'p' ~ 100\u00a0g\tdál"), style("Arial", 10)}}}},
    {"EmptyAndLeadingBlankParagraphs",
     {{{"jedna", style("Arial", 10)}}, {}, {{"  dva ", style("Arial", 10, kRed)}}}},
    {"EmptyDocumentIsOneEmptyParagraph", {{}}},
};

}

TEST(RtfWriter, WrittenTextsReadBackToTheSameCharactersAndStyles)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const QString rtf = writeStoredText(c.paragraphs, kFallback);
        // The renderer and the printer must both see what the user wrote.
        EXPECT_EQ(show(readBack(rtf, Markers::Links)), show(expand(c.paragraphs)));
        EXPECT_EQ(show(readBack(rtf, Markers::Dropped)), show(expand(c.paragraphs)));
        for (QChar ch : rtf)
            EXPECT_LT(ch.unicode(), 128) << "not 7-bit: " << rtf.toStdString();
    }
}

TEST(RtfWriter, LayoutIsTheOneTheReadersFindByOffset)
{
    const QString rtf = writeStoredText({{{QString::fromUtf8("Ahoj č"), style("Arial", 10, kRed, true)}}}, kFallback);
    EXPECT_EQ(rtf, QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl"
                                  "{\\f0\\fnil\\fcharset238{\\*\\fname Arial;}Arial;}"
                                  "{\\f1\\fnil\\fcharset238{\\*\\fname Arial;}Arial;}}\r\n"
                                  "{\\colortbl\\red0\\green0\\blue0;\\red192\\green0\\blue0;}\r\n"
                                  "\\pard\\plain\\f1\\fs20\\b\\cf1 Ahoj \\'e8\\par\r\n}"));
}

TEST(RtfWriter, UnsetFaceAndSizeComeFromTheFallback)
{
    const QString rtf = writeStoredText({{{"x", TextStyle{}}}}, kFallback);
    const StoredText d = readDocument(rtf);
    ASSERT_FALSE(d.tokens.isEmpty());
    // 9.75 points is not a whole number of half points.
    EXPECT_EQ(d.tokens[0].word.style.font, (FontSpec{"MS Sans Serif", 238, 10}));
}

TEST(RtfWriter, FacesBeyondNineAreWrittenAsTheFirst)
{
    StyledParagraph p;
    for (int i = 1; i <= kMaxFonts + 1; ++i)
        p.append(StyledRun{QStringLiteral("w%1 ").arg(i), style(qPrintable(QStringLiteral("Face%1").arg(i)), 10)});
    const StoredText d = readDocument(writeStoredText({p}, kFallback));
    ASSERT_EQ(d.tokens.size(), kMaxFonts + 2);
    for (int i = 0; i < kMaxFonts; ++i)
        EXPECT_EQ(d.tokens[i].word.style.font.face, QStringLiteral("Face%1").arg(i + 1));
    EXPECT_EQ(d.tokens[kMaxFonts].word.style.font.face, QStringLiteral("Face1"));
}
