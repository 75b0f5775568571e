// The printer's own measures and paper for the line setting and the page
// layout, which take plain values; only the print window includes this.
#pragma once

#include "platform/printer/printer.h"
#include "printing/StranaTisku.h"
#include "recipe/RozvrzeniTextu.h"

// A line's height is that of the printer's font.
class MetrikaTiskarny : public rtflayout::TextMetrics {
public:
    explicit MetrikaTiskarny(platform::printer::Printer &p)
        : m_p(p)
    {
    }
    double textWidth(const QString &text, const platform::forms::FontSpec &font) const override
    {
        return m_p.textWidth(text, font);
    }
    double textHeight(const platform::forms::FontSpec &font) const override
    {
        const platform::forms::FontSpec byl = m_p.font();
        m_p.setFont(font);
        const double h = m_p.textHeight();
        m_p.setFont(byl);
        return h;
    }

private:
    platform::printer::Printer &m_p;
};

inline sazba::Papir PapirTiskarny(const platform::printer::Printer &p)
{
    return { p.scaleLeft(), p.scaleTop(), p.scaleWidth(), p.scaleHeight(), p.height() };
}
