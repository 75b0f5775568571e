#include "sampledata/storedtext.h"

#include "platform/system/codepage.h"
#include "sampledata/sqlitefile.h"

#include <QRegularExpression>

namespace sample {

namespace {

// Font 0 is the control's default face, written without a character set; the
// texts use 1 (Arial) and 2 (Times New Roman), both named in nested groups.
const char *const kHeader
    = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl"
      "{\\f0\\fswiss MS Sans Serif;}"
      "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
      "{\\f2\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
      "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green0\\blue160;"
      "\\red0\\green110\\blue0;}\r\n"
      "\\deflang1029\\pard";

const char *const kNoteHeader = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deftab720{\\fonttbl"
                                "{\\f0\\fswiss\\fcharset238{\\*\\fname MS Sans Serif;}MS Sans Serif CE;}}\r\n"
                                "{\\colortbl\\red0\\green0\\blue0;}\r\n"
                                "\\deflang1029\\pard";

[[noreturn]] void fail(const QString &why, const QString &markup)
{
    throw Failure((why + " in text: " + markup.left(80)).toStdString());
}

// Builds the RTF text: a control word is separated from following text by one blank.
class Writer {
public:
    explicit Writer(const QString &start)
        : m_out(start)
    {
    }

    void control(const QString &word)
    {
        m_out += '\\' + word;
        m_afterControl = true;
    }

    void text(const QString &s, const QString &markup)
    {
        for (QChar ch : s) {
            if (ch == '\\' || ch == '{' || ch == '}' || ch == '*' || ch == '#' || ch == '@')
                fail(QStringLiteral("character %1 not allowed").arg(ch), markup);
            if (ch == QChar(0x00A0)) {
                raw("\\~");
                continue;
            }
            if (ch.unicode() < 32)
                fail("control character", markup);
            if (ch.unicode() < 128) {
                raw(QString(ch));
                continue;
            }
            if (!platform::system::hasCp1250(ch))
                fail(QStringLiteral("character U+%1 has no code page 1250 byte").arg(ch.unicode(), 4, 16),
                    markup);
            raw(QStringLiteral("\\'%1").arg(platform::system::toCp1250(ch), 2, 16, QChar('0')));
        }
    }

    // Link markers and numbers are visible text, written as they are.
    void marker(const QString &s) { raw(s); }

    void endParagraph()
    {
        m_out += "\\par\r\n";
        m_afterControl = false;
    }

    QString finish() { return m_out + '}'; }

private:
    void raw(const QString &s)
    {
        if (m_afterControl)
            m_out += ' ';
        m_afterControl = false;
        m_out += s;
    }

    QString m_out;
    bool m_afterControl = false;
};

const QRegularExpression &tokenPattern()
{
    // A style tag, a link, or a run of plain text.
    static const QRegularExpression re(R"(\{(/?[a-z]+[0-9]?)\}|\[([tfv]):([^|\]]+)\|([^\]]*)\]|[^{\[]+)");
    return re;
}

}

StoredText toStoredText(const QString &markup, const TermLookup &term)
{
    StoredText result;
    Writer w(QString::fromLatin1(kHeader));
    const QStringList paragraphs = markup.split('\n');
    for (QString para : paragraphs) {
        const bool heading = para.startsWith('^');
        if (heading) {
            para.remove(0, 1);
            w.control("plain");
            w.control("f1");
            w.control("fs28");
            w.control("b");
            w.control("cf1");
        } else {
            w.control("plain");
            w.control("f2");
            w.control("fs24");
        }
        int pos = 0;
        while (pos < para.size()) {
            const QRegularExpressionMatch m = tokenPattern().match(
                para, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!m.hasMatch())
                fail("unreadable markup at " + para.mid(pos, 20), markup);
            pos = m.capturedEnd();
            if (m.hasCaptured(1)) {
                static const QHash<QString, QString> tags = {
                    { "b", "b" },
                    { "/b", "b0" },
                    { "i", "i" },
                    { "/i", "i0" },
                    { "u", "ul" },
                    { "/u", "ul0" },
                    { "c1", "cf1" },
                    { "c2", "cf2" },
                    { "c3", "cf3" },
                    { "/c", "cf0" },
                    { "tab", "tab" },
                };
                const auto it = tags.find(m.captured(1));
                if (it == tags.end())
                    fail("unknown tag " + m.captured(1), markup);
                w.control(it.value());
            } else if (m.hasCaptured(2)) {
                TextLink link;
                const QString kind = m.captured(2);
                link.marker = kind == "t" ? '*' : kind == "f" ? '#' : '@';
                link.text = m.captured(4);
                bool numeric = false;
                link.number = kind == "t" ? term(m.captured(3)) : m.captured(3).toInt(&numeric);
                if (kind != "t" && !numeric)
                    fail("link number " + m.captured(3), markup);
                if (link.number < 1 || link.number > 999)
                    fail("link number out of range", markup);
                if (link.text.isEmpty() || (link.number < 100 && link.text.at(0).isDigit()))
                    fail("link text must not be empty or begin with a digit", markup);
                w.marker(QString(link.marker) + QString::number(link.number));
                w.text(link.text, markup);
                w.marker(QString(link.marker));
                result.links.append(link);
            } else {
                w.text(m.captured(0), markup);
            }
        }
        w.endParagraph();
    }
    result.rtf = w.finish();
    return result;
}

QString noteText(const QString &plain)
{
    Writer w(QString::fromLatin1(kNoteHeader));
    for (const QString &para : plain.split('\n')) {
        w.control("plain");
        w.control("f0");
        w.control("fs20");
        w.text(para, plain);
        w.endParagraph();
    }
    return w.finish();
}

}
