// Text measured without a font file, for the printer's layout tests: a
// character is 10 twips a point wide, a line 20 twips a point high (at 10
// points a character is 100 wide and a line 200 high).
#pragma once

#include "recipe/RozvrzeniTextu.h"

#include <QString>

namespace tisk {

class PevnaMetrika : public rtflayout::TextMetrics {
public:
    double textWidth(const QString &text, const platform::forms::FontSpec &font) const override
    {
        return double(text.size()) * font.size * 10;
    }
    double textHeight(const platform::forms::FontSpec &font) const override { return font.size * 20; }
};

}
