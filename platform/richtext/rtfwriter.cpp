/*
 * Turns styled paragraphs into the stored rich-text layout. writeStoredText builds a Writer whose
 * constructor first resolves every run's style against the fallback and numbers its font and
 * colour, so both tables are complete before write emits the header, the tables and the body. The
 * body repeats style words only when a run's resolved style differs from the last one written. The
 * tracking state is m_current and m_haveStyle. Text is escaped so that typed braces, backslashes
 * and markers stay ordinary characters.
 */
#include "platform/richtext/rtfwriter.h"

#include "platform/system/codepage.h"
#include "platform/system/numbers.h"

#include <optional>

namespace platform::richtext {

namespace {

// The reader ends a face name at any of these, so they cannot be part of one.
QString cleanFaceName(const QString &face)
{
    QString out;
    for (QChar c : face) {
        // Control characters and anything outside printable ASCII are dropped too, then the ends
        // are trimmed: "Arial; Bold" becomes "Arial Bold".
        if (c == u';' || c == u'}' || c == u'{' || c == u'\\' || c == u',' || c.unicode() < 32
            || c.unicode() > 126)
            continue;
        out.append(c);
    }
    return out.trimmed();
}

QString hexEscape(unsigned char byte)
{
    // Always two lower-case digits: byte 10 gives "\'0a", byte 0x2a gives "\'2a".
    return QStringLiteral("\\'") + QString::number(byte, 16).rightJustified(2, u'0');
}

// A character the code page lacks: the format's Unicode escape (a signed 16-bit
// number; characters beyond 16 bits go as their two halves) followed by one
// fallback character for readers that skip the escape: the letter without its
// accent where the code page has that, else "?".
QString unicodeEscape(QChar c)
{
    unsigned char fallback = '?';
    // Decomposition splits an accented letter into its base and the accent: "é" yields "e", which
    // differs from c and is in the code page. An omega does not decompose, so base[0] equals c and
    // "?" stays. Characters above 0x7FFF come out negative through the qint16 cast.
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    if (!base.isEmpty() && base[0] != c && system::hasCp1250(base[0]))
        fallback = system::toCp1250(base[0]);
    return QStringLiteral("\\u%1").arg(qint16(c.unicode())) + hexEscape(fallback);
}

class Writer {
public:
    Writer(const QList<StyledParagraph> &paragraphs, const FontSpec &fallback, const WriteOptions &options)
        : m_paragraphs(paragraphs)
        , m_fallback(fallback)
    {
        // The stored name is not cleaned here; resolved cleans it again each time it is used.
        if (cleanFaceName(m_fallback.name).isEmpty())
            m_fallback.name = QStringLiteral("Times New Roman");
        if (m_fallback.size <= 0)
            m_fallback.size = 12;
        // The resolved empty style gets the fallback face and size and character set 238, since an
        // unset set of 0 is replaced.
        const FontSpec zero = resolved(TextStyle {}).font;
        if (options.fallbackAsFontZero)
            m_fontZero = FontEntry { zero.name, zero.charset };
        m_colours.append(qRgb(0, 0, 0));
        // The pre-pass fills m_faces and m_colours, so write never meets a number its tables lack.
        for (const StyledParagraph &p : m_paragraphs) {
            for (const StyledRun &r : p) {
                fontNumber(resolved(r.style).font);
                colourNumber(r.style.color);
            }
        }
        // Keeps the font table from having only the repeated entry 0 with nothing behind it.
        if (m_faces.isEmpty() && !m_fontZero)
            m_faces.append(FontEntry { zero.name, zero.charset });
    }

    QString write()
    {
        QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl");
        // Writes m_faces.size() + 1 entries. Without a font zero, entry 0 repeats the first face:
        // faces [A, B] give f0 = A, f1 = A, f2 = B.
        for (int i = 0; i <= m_faces.size(); ++i) {
            if (i == 0 && m_fontZero) {
                out += QStringLiteral("{\\f0\\fnil\\fcharset%1{\\*\\fname %2;}%2;}")
                           .arg(m_fontZero->charset)
                           .arg(m_fontZero->name);
                continue;
            }
            const FontEntry &f = m_faces[i == 0 ? 0 : i - 1];
            out += QStringLiteral("{\\f%1\\fnil\\fcharset%2{\\*\\fname %3;}%3;}")
                       .arg(i)
                       .arg(f.charset)
                       .arg(f.name);
        }
        out += QStringLiteral("}\r\n{\\colortbl");
        for (QRgb c : m_colours)
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
        out += QStringLiteral("}\r\n\\pard");

        for (const StyledParagraph &p : m_paragraphs) {
            for (const StyledRun &r : p) {
                const TextStyle style = resolved(r.style);
                if (!m_haveStyle || !(style == m_current))
                    out += styleWords(style);
                if (r.link.isLink()) {
                    const QChar marker = markerOf(r.link.kind);
                    // A term link 12 over "word" becomes "*12word*". Markers inside the text are
                    // hex-escaped by escaped, so only these two act as markers.
                    out += marker + QString::number(r.link.number) + escaped(r.text) + marker;
                } else {
                    out += escaped(r.text);
                }
            }
            // An empty paragraph before any run still gets style words, so the body never starts
            // without a style.
            if (p.isEmpty() && !m_haveStyle)
                out += styleWords(resolved(TextStyle {}));
            out += QStringLiteral("\\par\r\n");
        }
        // An empty list still yields one styled, empty paragraph.
        if (m_paragraphs.isEmpty())
            out += styleWords(resolved(TextStyle {})) + QStringLiteral("\\par\r\n");
        out += u'}';
        return out;
    }

private:
    TextStyle resolved(TextStyle s) const
    {
        s.font.name = cleanFaceName(s.font.name);
        if (s.font.name.isEmpty())
            s.font.name = cleanFaceName(m_fallback.name);
        if (s.font.size <= 0)
            s.font.size = m_fallback.size;
        if (s.font.charset == 0)
            s.font.charset = 238;
        return s;
    }

    // Font number 1 upwards, as the body selects it (0 for the fallback's face when asked).
    int fontNumber(const FontSpec &f)
    {
        const FontEntry e { f.name, f.charset };
        // Numbering: the font-zero face gives 0, a known face its index + 1, and a new one the
        // next number. Once nine faces exist, any further face gets 1.
        if (m_fontZero && e == *m_fontZero)
            return 0;
        const int i = int(m_faces.indexOf(e));
        if (i >= 0)
            return i + 1;
        if (m_faces.size() >= kMaxFonts)
            return 1;
        m_faces.append(e);
        return int(m_faces.size());
    }

    int colourNumber(QRgb c)
    {
        // Alpha is dropped, so colours that differ only in transparency share one entry.
        const QRgb opaque = qRgb(qRed(c), qGreen(c), qBlue(c));
        const int i = int(m_colours.indexOf(opaque));
        if (i >= 0)
            return i;
        m_colours.append(opaque);
        return int(m_colours.size()) - 1;
    }

    QString styleWords(const TextStyle &s)
    {
        m_current = s;
        m_haveStyle = true;
        // Half points are whole in the format: 9.75 points is written as 10.
        const int halfPoints = int(system::roundHalfEven(s.font.size * 2.0));
        QString w = QStringLiteral("\\plain\\f%1\\fs%2").arg(fontNumber(s.font)).arg(halfPoints);
        if (s.font.bold)
            w += QStringLiteral("\\b");
        if (s.font.italic)
            w += QStringLiteral("\\i");
        if (s.font.underline)
            w += QStringLiteral("\\ul");
        const int colour = colourNumber(s.color);
        // Colour 0 needs no word: the "\plain" just written already selects black.
        if (colour != 0)
            w += QStringLiteral("\\cf%1").arg(colour);
        // The blank ends the last control word so the text after it is not read into it.
        return w + u' ';
    }

    static QChar markerOf(LinkKind kind)
    {
        // Any kind other than Term or Photo, Video included, gets "@".
        return kind == LinkKind::Term ? u'*' : kind == LinkKind::Photo ? u'#' : u'@';
    }

    static QString escaped(const QString &text)
    {
        QString out;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            // Control characters other than tab fall through every branch and are dropped, as is
            // 127.
            if (u == u'\\' || u == u'{' || u == u'}')
                out += u'\\' + QString(c);
            else if (u == u'*' || u == u'#' || u == u'@')
                out += hexEscape(static_cast<unsigned char>(u));
            else if (u == 0x00A0)
                out += QStringLiteral("\\~");
            else if (u == u'\t')
                out += QStringLiteral("\\tab ");
            else if (u == u'\r' || u == u'\n')
                continue;
            else if (u >= 32 && u < 127)
                out += c;
            else if (u >= 128 && system::hasCp1250(c))
                out += hexEscape(system::toCp1250(c));
            else if (u >= 128)
                out += unicodeEscape(c);
        }
        return out;
    }

    // Held by reference: the Writer must not outlive the list, as it does not inside
    // writeStoredText.
    const QList<StyledParagraph> &m_paragraphs;
    FontSpec m_fallback;
    QList<FontEntry> m_faces; // fonts 1..n
    std::optional<FontEntry> m_fontZero;
    QList<QRgb> m_colours; // colour 0 is black, what "\plain" selects
    TextStyle m_current;
    bool m_haveStyle = false;
};

}

QString writeStoredText(
    const QList<StyledParagraph> &paragraphs, const FontSpec &fallback, const WriteOptions &options)
{
    return Writer(paragraphs, fallback, options).write();
}

}
