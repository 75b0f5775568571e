// Where the words of a stored text go in a picture box: lines filled to a
// fixed width and justified, the last line of a paragraph left-aligned, all
// words of a line on one baseline, and a rectangle over every link word.
// Pure arithmetic over a measuring interface, so it can be checked with
// fixed metrics; basZobrazRtfVesk paints the result.
//
// Lengths are in the target's scale (twips on the recipe screen); widths are
// rounded to whole units the way the picture box's numbers were, halves to
// even.
#pragma once

#include "platform/richtext/rtfreader.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <array>
#include <limits>
#include <memory>
#include <optional>

namespace rtflayout {

using platform::richtext::FontSpec;
using platform::richtext::LinkKind;

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Unrounded, in the target's units.
    virtual double textWidth(const QString &text, const FontSpec &font) const = 0;
    // One line of the font: the height of any one-line text and the step of a line end.
    virtual double textHeight(const FontSpec &font) const = 0;
};

// The picture box as far as the layout reads and changes it.
struct Target {
    double scaleWidth = 0;
    double currentX = 0;
    double currentY = 0;
    FontSpec font; // face and size given
    QRgb foreColor = qRgb(0, 0, 0);
    // Nothing at or below it shows (the bottom of the box): the text is laid
    // out only until no later word can reach above it, the rest only looked
    // through for what could.
    double bottom = std::numeric_limits<double>::infinity();
};

// A stored text read from its beginning only as far as a layout needs it:
// a box shows a few thousand of a text's words, however long it is.
class CtenyText {
public:
    virtual ~CtenyText() = default;
    // The beginning from the first `delka` units of the stored text, not
    // shorter than a smaller `delka` gave; `*cely` when it is the whole text.
    // A text that cannot be read is an empty whole text.
    virtual QString zacatek(qsizetype delka, bool *cely) = 0;
    // The whole text as it is stored now; nullopt when it cannot be read.
    virtual std::optional<QString> cely() = 0;
    // The whole text in the form the beginnings take (a source may shorten
    // what the layout cannot tell apart), for reading on where they stopped.
    virtual std::optional<QString> celyJakoZacatky() { return cely(); }
};

// The colour a text leaves to the next one; a text laid out only as far as
// its box shows leaves it unread until a later text draws a word in it.
using platform::richtext::CarriedColour;

struct TextRun {
    QString text;
    FontSpec font;
    QRgb color;
    double x;
    double baseline;
};

// What laid-out runs are drawn onto: the picture box on the screen, the
// printer on paper, each in its own units and with its own painter.
class Plocha {
public:
    virtual ~Plocha() = default;
    virtual void setFont(const FontSpec &font) = 0;
    virtual void setForeColor(QRgb colour) = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;
    // Draws at the current position; the position moves right by its width.
    virtual void print(const QString &text) = 0;
};

// The one step from positioned runs to drawing calls, the same for the screen
// and the printer: each run in its font and colour from its own x on its line.
// The surface is left in the font and colour of the last run.
void Nakresli(const QList<TextRun> &runs, Plocha &plocha);

struct LinkArea {
    LinkKind kind;
    QString tag; // the link number as text
    double left;
    double top;
    double width;
    double height;
};

struct Layout {
    bool drawn = false; // false: a text of blanks only, nothing changes
    // false: the reading stopped below the bottom, and runs and link areas
    // that cannot show are left out; `end` then lies so far below the bottom
    // that no text drawn from there can reach up into the box, as none can
    // from where the whole text ends.
    bool complete = true;
    QList<TextRun> runs; // in painting order
    QList<LinkArea> links;
    Target end; // the target after the call
    CarriedColour carriedColour; // the colour the next text starts with
};

inline constexpr double LevyOkraj = 70;
// One and a half margins: a full line ends 35 units before the right edge.
inline constexpr double Okraje = 105;

// The link colours by kind: index 1 term, 2 photo, 3 video (the label templates' colours).
using LinkColours = std::array<QRgb, 4>;

// `carriedColour` is what the previous text left (black at the first call):
// a text that sets no colour before its first word starts with it.
Layout Rozvrhni(const QString &TextRtf, const Target &start, const CarriedColour &carriedColour,
    const TextMetrics &metrics, const LinkColours &linkColours);
// The same layout, reading the text only as far as it takes.
Layout Rozvrhni(const std::shared_ptr<CtenyText> &TextRtf, const Target &start,
    const CarriedColour &carriedColour, const TextMetrics &metrics, const LinkColours &linkColours);

// How a stored text is read wherever it goes, screen or paper: a tab is a
// blank of its own, a face written after the character-set word is taken whole
// ("Times New Roman"), font numbers stay one digit and \f0 selects nothing, as
// the book's texts were laid out. The text starts in a fresh font and the
// colour the previous text left.
platform::richtext::ReadOptions ctiJakoObrazovka(QRgb carriedColour);

}
