// The one reader of the program's stored rich texts: the text renderer, the
// printer, the reading window and the note editor all drive it.
//
// It does not interpret RTF in general. It relies on the layout the note
// editor writes (rtfwriter.h): a header, the font table after the first
// "fonttbl", the colour table at a fixed offset behind it, and a body of
// control words and characters. It reports finished words (each with the
// blank that ended it, its style and its link) and paragraph ends to a sink,
// and never stops early on a text that breaks the layout: what went wrong is
// listed with its position instead.
#pragma once

#include "platform/forms/font.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

namespace platform::richtext {

using platform::forms::FontSpec;

// A style's font holds what the text gave: an empty name, a size of 0 and
// character set 0 are not given, and whoever draws keeps its own
// (FontSpec::apply).
inline FontSpec unsetFont()
{
    return FontSpec { .name = QString(), .size = 0, .charset = 0 };
}

struct TextStyle {
    FontSpec font = unsetFont();
    QRgb color = qRgb(0, 0, 0);
    bool operator==(const TextStyle &) const = default;
};

// The default font "\plain" selects.
FontSpec plainFont(double size = 12);

// A size word asking for this many points or more is refused: no text can
// have a larger font.
inline constexpr double kFontSizeLimit = 1639;

enum class LinkKind { None = 0, Term = 1, Photo = 2, Video = 3 };

struct Link {
    LinkKind kind = LinkKind::None;
    int number = 0;
    bool isLink() const { return kind != LinkKind::None; }
    // The key: the kind's digit and the number ("112" for term 12).
    QString key() const;
    // What a link label carries as its tag: the number alone ("12").
    QString tag() const { return QString::number(number); }
    bool operator==(const Link &) const = default;
};

struct Word {
    QString text; // with the blank that ended it, if a blank did
    TextStyle style;
    Link link;
    int end = 0; // read position (0-based) just after the word
};

// What the three marker characters "*", "#" and "@" mean to the caller.
enum class Markers {
    Links, // they open and close links (the renderer)
    Dropped, // each marker and the number after it vanish (the printer)
    Literal, // ordinary characters (the rich-text control shows them)
};

struct FontEntry {
    QString name;
    int charset = 0;
    bool operator==(const FontEntry &) const = default;
};

struct ReadOptions {
    Markers markers = Markers::Links;
    TextStyle startStyle; // the style before the text sets one
    FontSpec plain = plainFont(); // what "\plain" selects
    bool keepTabs = false; // "\tab" becomes a word of its own, "\t"
    // The rich-text box reads font numbers whole, \f0 included, and "\plain"
    // returns to font 0, as an editor does; the renderer and the printer keep
    // their one-digit reading that the book's texts were laid out with.
    bool wholeFontNumbers = false;
    // A face written after the character-set word is taken whole ("Times New
    // Roman", where the one-blank rule leaves "New Roman"); a nested "fname"
    // still wins. The program reads this way everywhere; off, the one-blank
    // rule of the stored layout's own reading applies.
    bool wholeFaceNames = false;
};

class ReadSink {
public:
    virtual ~ReadSink() = default;
    virtual void word(const Word &word) = 0;
    virtual void paragraphEnd(int position) = 0;
    // Asked before each character of the body that follows a blank, a line
    // end, a control word or a marker (a run of letters tells the sink
    // nothing new); false stops the reading there.
    virtual bool keepReading() { return true; }
};

enum class Problem {
    NoFontTable, // no "fonttbl": the table was read from the 7th character
    FontTableUnclosed, // the text ended inside the font table
    NoColourTable, // no "\colortbl" where the colour table must start
    BodyStartMissing, // neither "\par" nor "\plain" after the colour table
    BadEscape, // "\'" not followed by two hexadecimal digits
    ControlWordAtEnd, // a control word ran to the end of the text
    LinkClosedAtParagraph, // a link still open at "\par" was closed there
    LinkOpenAtEnd, // a link was still open when the text ended
};

struct Issue {
    Problem problem;
    int position; // 0-based index into the text
    bool operator==(const Issue &) const = default;
};

struct ReadResult {
    QList<FontEntry> fonts; // entry 0 is the empty one; font N is entry N + 1
    QList<QRgb> colours; // entry 0 is black; colour N is entry N + 1
    int bodyStart = 0;
    TextStyle endStyle; // the style the text left behind
    QString droppedTail; // what was still pending at the end (normally the closing brace)
    bool stopped = false; // the sink asked to stop
    QList<Issue> issues;
};

ReadResult readStoredText(QStringView text, const ReadOptions &options, ReadSink &sink);

// The same, collected: for callers that want the whole text at once.
struct Token {
    enum Kind { WordToken, ParagraphEnd } kind = WordToken;
    Word word; // only for WordToken
};

struct StoredText {
    QList<Token> tokens;
    ReadResult result;
};

StoredText readDocument(QStringView text, const ReadOptions &options = {});

// The colour a text leaves to the next one when it ends, as `options` read
// it. It can be left unread: the text is then read to its end only when the
// colour is asked for (a text drawn only as far as its box shows, whose colour
// a later text may never need).
class CarriedColour {
public:
    CarriedColour(QRgb colour = qRgb(0, 0, 0)); // NOLINT: a known colour converts
    // What `text` leaves when it starts in `start`, read with `options` (their
    // start colour is `start`'s) when first asked.
    static CarriedColour after(const QString &text, const CarriedColour &start, const ReadOptions &options);
    // The same for a text of which only `laidOut`, its beginning, has been
    // read; `whole` gives the whole text as it is stored when the colour is
    // wanted. Should the text then be gone (nullopt) or not begin with
    // `laidOut`, the colour is `start`'s.
    static CarriedColour after(std::function<std::optional<QString>()> whole, const QString &laidOut,
        const CarriedColour &start, const ReadOptions &options);
    bool isKnown() const;
    QRgb value() const;

private:
    struct Unread;
    QRgb m_colour;
    std::shared_ptr<Unread> m_unread;
};

// Whether a text is rich text at all; anything else is shown as plain text.
bool looksLikeRtf(QStringView text);

// The link number after a marker, read from the next three characters:
// blanks are skipped, the digits among them make the number (none: 0).
// `consumed` is how far the reading moves on: the length of the number's
// decimal text, or 0 for the number 0.
int readLinkNumber(QStringView next3, int *consumed);

}
