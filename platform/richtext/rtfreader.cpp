/*
 * Reads the program's stored rich text in one forward pass over a string view. It reads the font
 * table, then the colour table found at a fixed offset behind it, then the body from the first
 * "\plain" or "\par". Words, each with the style in force and any link, and paragraph ends go to a
 * ReadSink as they are met. A ReadResult carries the tables, the end style, the problems noted and
 * the unfinished tail. readStoredText trims the input, readDocument gathers tokens, and
 * CarriedColour works out lazily, through a chain of texts, the colour in force after each.
 */
#include "platform/richtext/rtfreader.h"

#include "platform/system/codepage.h"
#include "platform/system/numbers.h"

#include <algorithm>
#include <optional>

namespace platform::richtext {

namespace {

constexpr QChar kNoBreakSpace(0x00A0);

// A marker opens a link word and the next marker closes it; kindOf picks the link kind from the
// opening one.
bool isMarker(QChar c)
{
    return c == u'*' || c == u'#' || c == u'@';
}

LinkKind kindOf(QChar marker)
{
    if (marker == u'*')
        return LinkKind::Term;
    if (marker == u'#')
        return LinkKind::Photo;
    return LinkKind::Video;
}

// Ends a token in the font table; unlike endsFontName, a blank also ends one.
bool isFontDelimiter(QChar c)
{
    return c == u';' || c == u'}' || c == u' ' || c == u',' || c == u'{' || c == u'\\';
}

// A face name runs on over blanks.
bool endsFontName(QChar c)
{
    return c == u';' || c == u'}' || c == u',' || c == u'{' || c == u'\\';
}

// Braces and digits do not end a word, so "\b0" is read as "b0"; an apostrophe or a tilde stops
// the scan so that "\'e9" and "\~" are read on their own.
bool endsControlWord(QChar c)
{
    return c == u'\\' || c == u' ' || c == u'\n' || c == u'\r' || c == u'\'' || c == u'~';
}

// -1 for a character that is not hexadecimal, which apply reports as BadEscape.
int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// A number written after a control word or in a table; too large or
// unreadable leaves `fallback`, as a refused property would.
int wholeNumber(QStringView digits, int fallback)
{
    const auto v = system::toInt16(system::val(digits.toString()));
    return v ? *v : fallback;
}

// The four stages in run share m_pos, each starting where the one before left it, so their order
// matters; the constructor seeds the tables, so one Reader serves one run.
class Reader {
public:
    Reader(QStringView text, const ReadOptions &options, ReadSink &sink)
        : m_t(text)
        , m_n(int(text.size()))
        , m_o(options)
        , m_sink(sink)
    {
        m_style = options.startStyle;
        // Entry 0 of each table is a placeholder, so "\fN" is fonts[N+1] and "\cfN" is
        // colours[N+1].
        m_r.fonts.append(FontEntry {});
        m_r.colours.append(qRgb(0, 0, 0));
    }

    ReadResult run()
    {
        readFontTable();
        readColourTable();
        findBody();
        readBody();
        m_r.endStyle = m_style;
        return m_r;
    }

private:
    QChar at(int i) const { return i >= 0 && i < m_n ? m_t[i] : QChar(); }
    void note(Problem p, int position) { m_r.issues.append(Issue { p, position }); }

    void readFontTable()
    {
        const qsizetype found = m_t.indexOf(u"fonttbl");
        if (found < 0)
            note(Problem::NoFontTable, 0);
        // Past the 7 letters of "fonttbl"; with no table, reading starts at 6.
        m_pos = found >= 0 ? int(found) + 7 : 6;

        // `braces` counts the table's own brace, `groups` the open entry groups. An entry is
        // stored when its group closes back to 0, while the table's closing brace takes braces to
        // 0 and groups to -1, which stores nothing.
        int braces = 1, groups = 0;
        QString token;
        FontEntry entry;
        bool nameFromFname = false;
        while (braces > 0 && m_pos < m_n) {
            QChar c = m_t[m_pos];
            if (isFontDelimiter(c)) {
                const bool charsetWord = token.contains(u"fcharset");
                if (charsetWord)
                    entry.charset = wholeNumber(QStringView(token).mid(8), entry.charset);
                // The one-blank rule never names a face after the character-set word.
                const bool namesFace
                    = charsetWord ? m_o.wholeFaceNames && c == u' ' : token.contains(u"fname") || c == u' ';
                // A name from "\fname" is not replaced by a later blank, but a name taken after a
                // blank can be replaced by one from "\fname". In "\fcharset238 Times New Roman;"
                // without wholeFaceNames, the blank that ends "Times" starts the name, giving "New
                // Roman".
                if (namesFace && !nameFromFname) {
                    nameFromFname = token.contains(u"fname");
                    int e = m_pos + 1;
                    while (e < m_n && !endsFontName(m_t[e]))
                        ++e;
                    entry.name = m_t.mid(m_pos + 1, e - m_pos - 1).toString();
                    m_pos = e;
                    // The character that ended the name is handled below, so a closing brace there
                    // still closes its group.
                    c = at(e);
                }
                token.clear();
                if (c == u'{') {
                    ++braces;
                    ++groups;
                } else if (c == u'}') {
                    --braces;
                    --groups;
                    if (groups == 0) {
                        m_r.fonts.append(entry);
                        entry = FontEntry {};
                        nameFromFname = false;
                    }
                }
            } else {
                token.append(c);
            }
            ++m_pos;
        }
        if (braces > 0)
            note(Problem::FontTableUnclosed, m_n);
        // A name that ran to the end leaves m_pos at m_n + 1, the largest value kept.
        m_fontTableEnd = std::min(m_pos, m_n + 1);
    }

    // The table is found by offset, not by name: 15 characters behind the
    // font table's closing brace is the first "\red" of the layout, past its
    // "r", so the first digits met are red.
    void readColourTable()
    {
        const int closingBrace = m_fontTableEnd - 1;
        if (m_t.mid(std::min(closingBrace + 1, m_n), 14).indexOf(u"\\colortbl") < 0)
            note(Problem::NoColourTable, std::min(closingBrace + 1, m_n));
        m_pos = closingBrace + 15;
        // The first digits go to red. After each ";" the index is 0 and digits are dropped until a
        // backslash moves it on, cycling 1, 2, 3, 1. For example, "\red255\green128\blue0;" gives
        // qRgb(255, 128, 0).
        int index = 1;
        QString component[4];
        while (m_pos < m_n) {
            const QChar c = m_t[m_pos++];
            if (c == u'}')
                break;
            if (c == u';') {
                // Missing or unreadable digits give 255, and values are clamped, so "300" also
                // gives 255.
                auto channel = [&](int i) { return std::clamp(wholeNumber(component[i], 255), 0, 255); };
                m_r.colours.append(qRgb(channel(1), channel(2), channel(3)));
                index = 0;
                for (QString &s : component)
                    s.clear();
            } else if (c == u'\\') {
                index = index == 3 ? 1 : index + 1;
            } else if (c >= u'0' && c <= u'9' && index != 0) {
                component[index].append(c);
            }
        }
    }

    void findBody()
    {
        // The body starts at the earlier of "\plain" and "\par" ("\pard" matches too); when only
        // one is found, max picks it over the other's -1.
        const int from = std::min(m_pos, m_n);
        const qsizetype plain = m_t.indexOf(u"\\plain", from);
        const qsizetype par = m_t.indexOf(u"\\par", from);
        if (plain >= 0 && par >= 0)
            m_r.bodyStart = int(std::min(plain, par));
        else if (plain >= 0 || par >= 0)
            m_r.bodyStart = int(std::max(plain, par));
        else {
            m_r.bodyStart = 0;
            note(Problem::BodyStartMissing, from);
        }
    }

    void readBody()
    {
        m_pos = m_r.bodyStart;
        m_pending.clear();
        while (m_pos < m_n) {
            if (!m_sink.keepReading()) {
                m_r.stopped = true;
                break;
            }
            const QChar c = m_t[m_pos];
            // The blank stays at the end of the word it ends, so words reach the sink with their
            // trailing blank.
            if (c == u' ') {
                m_pending.append(c);
                ++m_pos;
                endWord();
            } else if (c == u'\r') {
                // A CR is taken to be followed by LF, and both are skipped.
                m_pos += 2;
            } else if (c == u'\\') {
                controlWord();
            } else if (isMarker(c) && m_o.markers != Markers::Literal) {
                marker(c);
            } else {
                // A run of letters ends no word and tells the sink nothing: it
                // is taken whole, so a word of millions of letters costs a copy.
                qsizetype end = m_pos + 1;
                while (end < m_n && !endsRun(m_t[end]))
                    ++end;
                m_pending.append(QStringView(m_t).mid(m_pos, end - m_pos));
                m_pos = int(end);
            }
        }
        if (m_linkOpen)
            note(Problem::LinkOpenAtEnd, m_linkOpenedAt);
        // A last word that no blank or control word ended is never sent to the sink; it is
        // returned here instead.
        m_r.droppedTail = m_pending;
        m_pending.clear();
    }

    bool endsRun(QChar c) const
    {
        return c == u' ' || c == u'\r' || c == u'\\' || (isMarker(c) && m_o.markers != Markers::Literal);
    }

    void endWord()
    {
        if (m_pending.isEmpty())
            return;
        // A link word grows over blanks and control words until its closing marker.
        if (m_linkOpen && m_link.isLink())
            return;
        // The position given is just past the word and its blank.
        m_sink.word(Word { m_pending, m_style, m_link, m_pos });
        m_pending.clear();
        // The link is kept until the word that carries it has been sent, then cleared.
        m_link = Link {};
    }

    void marker(QChar c)
    {
        const int markerAt = m_pos++;
        // With Dropped markers, the marker and its number vanish and no link opens.
        if (m_o.markers == Markers::Dropped) {
            int consumed = 0;
            readLinkNumber(m_t.mid(m_pos, std::min(3, m_n - m_pos)), &consumed);
            m_pos += consumed;
            return;
        }
        // The closing marker reads no number; m_link stays set until the grown word is sent at the
        // next blank.
        if (m_linkOpen) {
            m_linkOpen = false;
            return;
        }
        int consumed = 0;
        // For example, "*12 x" gives number 12 and consumes 2 characters.
        const int number = readLinkNumber(m_t.mid(m_pos, std::min(3, m_n - m_pos)), &consumed);
        m_pos += consumed;
        m_link = Link { kindOf(c), number };
        m_linkOpen = true;
        m_linkOpenedAt = markerAt;
    }

    void controlWord()
    {
        const int backslash = m_pos++;
        const QChar next = at(m_pos);
        // Escaped braces and backslashes are the characters themselves.
        if (next == u'\\' || next == u'{' || next == u'}') {
            m_pending.append(next);
            ++m_pos;
            return;
        }
        if (next == u'u' && unicodeEscape())
            return;
        // Escaped bytes and "\~" continue the pending word, while any other control word ends it
        // before the style changes.
        if (next != u'\'' && next != u'~')
            endWord();

        const int start = m_pos;
        while (m_pos < m_n && !endsControlWord(m_t[m_pos]))
            ++m_pos;
        QString word;
        // A control word that runs to the end of the text is still applied after the problem is
        // noted.
        if (m_pos >= m_n) {
            word = m_t.mid(start).toString();
            note(Problem::ControlWordAtEnd, backslash);
        } else if (m_t[m_pos] == u'\'') {
            word = m_t.mid(m_pos, std::min(3, m_n - m_pos)).toString();
            m_pos = std::min(m_pos + 3, m_n);
        } else if (m_t[m_pos] == u'~') {
            word = QStringLiteral("~");
            ++m_pos;
        } else {
            word = m_t.mid(start, m_pos - start).toString();
            // One blank after a control word only delimits it and is not text.
            if (m_t[m_pos] == u' ')
                ++m_pos;
        }
        apply(word, backslash);
    }

    // "\uN" and its one fallback character: the character N (a signed 16-bit
    // number), which, like an escaped byte, does not end the pending word.
    // False when the "u" starts an ordinary control word ("\ul", "\uc1").
    bool unicodeEscape()
    {
        int p = m_pos + 1;
        const bool negative = at(p) == u'-';
        if (negative)
            ++p;
        if (!at(p).isDigit() || at(p).unicode() > '9')
            return false;
        long value = 0;
        for (; p < m_n && at(p) >= u'0' && at(p) <= u'9'; ++p)
            value = std::min(value * 10 + (at(p).unicode() - '0'), 99999L);
        if (at(p) == u' ')
            ++p;
        // The fallback: an escaped byte or one plain character, never a brace or a break.
        if (at(p) == u'\\' && at(p + 1) == u'\'')
            p = std::min(p + 4, m_n);
        else if (p < m_n && at(p) != u'\\' && at(p) != u'{' && at(p) != u'}' && at(p) != u'\r'
            && at(p) != u'\n')
            ++p;
        m_pending.append(QChar(char16_t((negative ? -value : value) & 0xFFFF)));
        m_pos = p;
        return true;
    }

    void selectFont(int number)
    {
        const int entry = number + 1;
        // Numbers outside the table are ignored. An empty name keeps the current face, but the
        // character set is always taken.
        if (entry < 1 || entry >= m_r.fonts.size())
            return;
        const FontEntry &e = m_r.fonts[entry];
        if (!e.name.isEmpty())
            m_style.font.name = e.name;
        m_style.font.charset = e.charset;
    }

    void apply(const QString &w, int backslash)
    {
        FontSpec &font = m_style.font;
        if (w == u"par") {
            // A "\par" inside an open link closes it and sends the word before the paragraph end
            // is reported.
            if (m_linkOpen) {
                m_linkOpen = false;
                note(Problem::LinkClosedAtParagraph, backslash);
                endWord();
            }
            m_sink.paragraphEnd(m_pos);
        } else if (w == u"pard") {
        } else if (w == u"plain") {
            // Resets the font to the options' plain font, then to the first table font when font
            // numbers are read whole, and the colour to the first table colour when the table gave
            // any.
            font = m_o.plain;
            if (m_o.wholeFontNumbers)
                selectFont(0);
            if (m_r.colours.size() > 1)
                m_style.color = m_r.colours[1];
        } else if (w.startsWith(u'\'')) {
            // The two hex digits are a Windows-1250 byte; "'e9" gives 14 * 16 + 9 = 233.
            const int hi = hexDigit(at2(w, 1)), lo = hexDigit(at2(w, 2));
            if (hi < 0 || lo < 0)
                note(Problem::BadEscape, backslash);
            else
                m_pending.append(system::fromCp1250(static_cast<unsigned char>(hi * 16 + lo)));
        } else if (w == u"~") {
            m_pending.append(kNoBreakSpace);
        } else if (m_o.wholeFontNumbers && w.size() >= 2 && w[0] == u'f' && w[1].isDigit()) {
            bool ok = false;
            const int number = w.mid(1).toInt(&ok);
            if (ok)
                selectFont(number);
        } else if (w.size() >= 2 && w[0] == u'f' && w[1] >= u'1' && w[1] <= u'9') {
            // Only one digit counts: \f12 is entry 2 like \f1.
            selectFont(w[1].unicode() - '0');
        } else if (w.startsWith(u"fs")) {
            // Sizes are in half points: "\fs24" gives 12, and a size outside the open range from 0
            // to kFontSizeLimit is ignored.
            const double size = system::val(w.mid(2)) / 2.0;
            if (size > 0 && size < kFontSizeLimit)
                font.size = size;
        } else if (w == u"i" || w == u"i0") {
            font.italic = w == u"i";
        } else if (w == u"b" || w == u"b0") {
            font.bold = w == u"b";
        } else if (w == u"ul" || w == u"ul0") {
            font.underline = w == u"ul";
        } else if (w == u"tab") {
            // A tab always ends the word; with keepTabs it is sent as a word of its own, otherwise
            // it is dropped.
            endWord();
            if (m_o.keepTabs) {
                m_pending.append(u'\t');
                endWord();
            }
        } else if (w.startsWith(u"cf")) {
            // An unreadable number gives -2, so entry -1, which is refused; "\cf0" picks
            // colours[1].
            const int entry = wholeNumber(QStringView(w).mid(2), -2) + 1;
            if (entry >= 0 && entry < m_r.colours.size())
                m_style.color = m_r.colours[entry];
        } else if (w.startsWith(u"tx")) {
        } else if (w == u"rdblquote") {
            m_pending.append(u'"');
        }
    }

    static QChar at2(const QString &s, int i) { return i < s.size() ? s[i] : QChar(); }

    QStringView m_t;
    int m_n;
    const ReadOptions &m_o;
    ReadSink &m_sink;
    ReadResult m_r;

    int m_pos = 0;
    int m_fontTableEnd = 0;
    TextStyle m_style;
    // The word being built, sent by endWord; m_link and m_linkOpen hold the link it belongs to.
    QString m_pending;
    Link m_link;
    bool m_linkOpen = false;
    int m_linkOpenedAt = 0;
};

// Keeps every word and paragraph end in order as tokens; paragraph ends carry no word.
class Collector : public ReadSink {
public:
    QList<Token> tokens;
    void word(const Word &w) override { tokens.append(Token { Token::WordToken, w }); }
    void paragraphEnd(int) override { tokens.append(Token { Token::ParagraphEnd, {} }); }
};

}

FontSpec plainFont(double size)
{
    // Character set 238 is kept in FontSpec as the charset number.
    return FontSpec { .name = QStringLiteral("Times New Roman"), .size = size, .charset = 238 };
}

QString Link::key() const
{
    // The kind's number followed by the link number, so kind 1 with number 12 gives "112"; empty
    // for a word without a link.
    return isLink() ? QString::number(int(kind)) + QString::number(number) : QString();
}

// Reads up to three characters, skipping blanks and stopping at the first non-digit. `consumed`
// counts the digits of the value, so a number of 0 consumes nothing and "*abc" leaves "abc" in
// place.
int readLinkNumber(QStringView next3, int *consumed)
{
    int number = 0;
    for (QChar c : next3.left(3)) {
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9')
            break;
        number = number * 10 + (c.unicode() - '0');
    }
    if (consumed)
        *consumed = number == 0 ? 0 : int(QString::number(number).size());
    return number;
}

ReadResult readStoredText(QStringView text, const ReadOptions &options, ReadSink &sink)
{
    // A text ends at its closing brace: blanks after it (the print button stores
    // the note with one appended) would otherwise turn the brace into a word.
    qsizetype end = text.size();
    // Trailing whitespace is cut only when a closing brace stands before it; text without such a
    // brace is read as it is.
    while (end > 0 && text[end - 1].isSpace())
        --end;
    if (end < text.size() && end > 0 && text[end - 1] == u'}')
        text = text.first(end);
    return Reader(text, options, sink).run();
}

StoredText readDocument(QStringView text, const ReadOptions &options)
{
    // Runs the reader with a Collector and moves the gathered tokens into the result.
    Collector c;
    StoredText out;
    out.result = readStoredText(text, options, c);
    out.tokens = std::move(c.tokens);
    return out;
}

namespace {

// Lets the reader run only for its end style, as CarriedColour::value needs.
class ReadsNothing : public ReadSink {
public:
    void word(const Word &) override { }
    void paragraphEnd(int) override { }
};

}

// A colour not yet read: the text that follows `start`, read with `options` once value() is asked
// for, then cached in `value`.
struct CarriedColour::Unread {
    QString text; // with `whole`, the beginning of it that was laid out
    std::function<std::optional<QString>()> whole;
    CarriedColour start;
    ReadOptions options;
    int depth; // unread texts in the chain, this one included
    std::optional<QRgb> value;
};

CarriedColour::CarriedColour(QRgb colour)
    : m_colour(colour)
{
}

CarriedColour CarriedColour::after(
    const QString &text, const CarriedColour &start, const ReadOptions &options)
{
    return after(nullptr, text, start, options);
}

CarriedColour CarriedColour::after(std::function<std::optional<QString>()> whole, const QString &laidOut,
    const CarriedColour &start, const ReadOptions &options)
{
    CarriedColour from = start;
    // Each unread text is held whole: a chain of them is read before it grows long.
    if (!from.isKnown() && from.m_unread->depth >= 4)
        from = CarriedColour(from.value());
    const int depth = from.isKnown() ? 1 : from.m_unread->depth + 1;
    CarriedColour c;
    c.m_unread
        = std::make_shared<Unread>(Unread { laidOut, std::move(whole), from, options, depth, std::nullopt });
    return c;
}

bool CarriedColour::isKnown() const
{
    return !m_unread || m_unread->value.has_value();
}

QRgb CarriedColour::value() const
{
    // A colour built from a QRgb is known from the start.
    if (!m_unread)
        return m_colour;
    // The first call reads the text, resolving the start colour first through the chain, and
    // stores the result in the shared Unread.
    if (!m_unread->value) {
        Unread &u = *m_unread;
        std::optional<QString> text = u.text;
        if (u.whole) {
            text = u.whole();
            // Another text than the one drawn leaves nothing to go on.
            if (text && !text->startsWith(u.text))
                text.reset();
        }
        ReadOptions o = u.options;
        o.startStyle.color = u.start.value();
        ReadsNothing nic;
        // When no text is left to read, the colour is the start colour unchanged.
        u.value = text ? readStoredText(*text, o, nic).endStyle.color : o.startStyle.color;
        // Once the value is cached, the text, the callback and the start chain are released.
        u.text.clear();
        u.whole = nullptr;
        u.start = CarriedColour();
    }
    return *m_unread->value;
}

// Only the opening "{\rtf" is checked; setTextRtf shows text that fails this as plain text.
bool looksLikeRtf(QStringView text)
{
    return text.startsWith(u"{\\rtf");
}

}
