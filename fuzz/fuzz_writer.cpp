// The writer's round trip: any styled text that the format can hold (faces
// of at most nine fonts, sizes in half points, opaque colours, no line
// breaks inside a paragraph, no control characters but the tab) is written
// and read back to the same characters in the same styles, by the renderer's
// and by the printer's reading alike.
#include "fuzz/fuzz_support.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace platform::richtext;

const char *const kFaces[] = { "Arial", "Times New Roman", "MS Sans Serif", "Courier New", "Verdana",
    "Tahoma", "Georgia", "Symbol", "Wingdings" };

using Styled = QList<std::pair<QChar, TextStyle>>;

QChar character(fuzz::Bytes &in)
{
    const uint8_t kind = in.byte();
    if (kind < 160) // mostly what a note holds: letters, digits, blanks, punctuation
        return QChar(char16_t(32 + kind % 95));
    QChar c(char16_t(in.word()));
    const char16_t u = c.unicode();
    if (u < 32 && u != u'\t')
        return QChar(u' ');
    if (u == 127)
        return QChar(u'~');
    return c;
}

QList<StyledParagraph> paragraphsOf(fuzz::Bytes &in)
{
    QList<StyledParagraph> out { StyledParagraph {} };
    while (!in.empty()) {
        const uint8_t op = in.byte();
        if (op % 16 == 0) {
            out.append(StyledParagraph {});
            continue;
        }
        TextStyle s;
        s.font.name = QString::fromLatin1(kFaces[in.byte() % 9]);
        s.font.charset = 238;
        s.font.size = 1 + in.byte() % 120 / 2.0;
        s.font.bold = op & 16;
        s.font.italic = op & 32;
        s.font.underline = op & 64;
        s.color = qRgb(in.byte(), in.byte(), op & 128 ? in.byte() : 0);
        QString text;
        for (int n = 1 + in.byte() % 24; n > 0 && !in.empty(); --n)
            text += character(in);
        out.last().append(StyledRun { text, s });
    }
    return out;
}

Styled expand(const StyledParagraph &p)
{
    Styled s;
    for (const StyledRun &r : p)
        for (QChar c : r.text)
            s.append({ c, r.style });
    return s;
}

QList<Styled> readBack(const QString &rtf, Markers markers)
{
    ReadOptions o;
    o.markers = markers;
    o.keepTabs = true;
    const StoredText d = readDocument(rtf, o);
    QList<Styled> out { Styled {} };
    for (const Token &t : d.tokens) {
        if (t.kind == Token::ParagraphEnd) {
            out.append(Styled {});
            continue;
        }
        for (QChar c : t.word.text)
            out.last().append({ c, t.word.style });
    }
    if (!d.result.issues.isEmpty() || d.result.droppedTail != QStringLiteral("}"))
        std::abort();
    out.removeLast();
    return out;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Bytes in(data, size);
    const QList<StyledParagraph> paragraphs = paragraphsOf(in);
    const QString rtf = writeStoredText(
        paragraphs, FontSpec { .name = QStringLiteral("Arial"), .size = 10, .charset = 238 });
    for (QChar c : rtf)
        if (c.unicode() >= 128)
            std::abort(); // the written text is 7-bit
    for (Markers markers : { Markers::Links, Markers::Dropped }) {
        const QList<Styled> back = readBack(rtf, markers);
        if (back.size() != paragraphs.size()) {
            std::fprintf(stderr, "%lld paragraphs written, %lld read\n%s\n", (long long)paragraphs.size(),
                (long long)back.size(), qPrintable(rtf));
            std::abort();
        }
        for (qsizetype i = 0; i < back.size(); ++i) {
            if (back[i] != expand(paragraphs[i])) {
                std::fprintf(stderr, "paragraph %lld differs\n%s\n", (long long)i, qPrintable(rtf));
                std::abort();
            }
        }
    }
    return 0;
}
