// What fonts measure on a canvas, kept: the width of each text and the height
// of a line, per font, spacing between letters and scale. A recipe's texts are
// drawn again at every opening with the same words, and a long one measures
// thousands of words below its box. Only a cache: a value found here is what
// measuring gives.
#pragma once

#include "platform/forms/font.h"

#include <QHash>
#include <QString>
#include <deque>
#include <optional>

namespace platform::forms {

class Canvas;

class TextMeasures {
public:
    struct Font;

    // The measures of `font` on `c` as it is scaled and spaced now.
    Font &font(const Canvas &c, const FontSpec &font);
    double width(const Canvas &c, Font &f, const QString &text);
    double height(const Canvas &c, Font &f);

private:
    std::deque<Font> m_fonts;
    qsizetype m_widths = 0;
};

struct TextMeasures::Font {
    FontSpec font;
    int characterExtra;
    double unitsX, unitsY; // units a pixel
    std::optional<double> height;
    QHash<QString, double> widths;
};

}
