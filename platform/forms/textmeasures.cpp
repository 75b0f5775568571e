/*
 * Finds or adds an entry matching the font, letter spacing and the canvas's units per pixel, then
 * answers widths from that entry's hash and the line height from one measure of "T", measuring on
 * the canvas only when nothing is kept. One count of stored widths across all entries bounds
 * memory.
 */
#include "platform/forms/textmeasures.h"

#include "platform/forms/canvas.h"

#include <algorithm>

namespace platform::forms {

namespace {

// Enough for every word of many long texts; past it the kept widths start afresh.
constexpr qsizetype kMostWidths = 200000;

}

TextMeasures::Font &TextMeasures::font(const Canvas &c, const FontSpec &font)
{
    const int extra = c.characterExtra();
    const ScaleSystem s = c.scaleSystem();
    const double x = s.unitsPerPixelX(), y = s.unitsPerPixelY();
    // Units are compared exactly, so any change of scale gets its own entry; entries are never
    // removed.
    const auto it = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const Font &f) {
        return f.font == font && f.characterExtra == extra && f.unitsX == x && f.unitsY == y;
    });
    if (it != m_fonts.end())
        return *it;
    // A deque keeps references to earlier entries valid across push_back, so a Font handed out
    // earlier stays usable.
    m_fonts.push_back(Font { font, extra, x, y, std::nullopt, {} });
    return m_fonts.back();
}

double TextMeasures::width(const Canvas &c, Font &f, const QString &text)
{
    const auto it = f.widths.constFind(text);
    if (it != f.widths.cend())
        return *it;
    const double w = c.textWidth(text, f.font);
    // The 200001st new width empties every entry's widths; the count restarts at 1 for the width
    // stored next.
    if (++m_widths > kMostWidths) {
        for (Font &k : m_fonts)
            k.widths.clear();
        m_widths = 1;
    }
    f.widths.insert(text, w);
    return w;
}

double TextMeasures::height(const Canvas &c, Font &f)
{
    // Measured once per entry and kept from then on.
    if (!f.height)
        f.height = c.textHeight(QStringLiteral("T"), f.font);
    return *f.height;
}

}
