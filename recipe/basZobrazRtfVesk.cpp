/*
 * Draws stored rich text onto a picture box. The layout module turns the text, the box's starting
 * state and a measurer into positioned runs and link areas. This code then paints the runs, adds a
 * label for each link area, and writes the layout's end font, colour and position back to the
 * canvas. ZobrazRtfDal carries the run-wide colour from one call to the next.
 */
#include "recipe/basZobrazRtfVesk.h"

#include "platform/forms/color.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "startup/basVesk.h"

#include <optional>

namespace basZobrazRtfVesk {

namespace {

using platform::forms::Canvas;
using rtflayout::FontSpec;

// The picture box as runs are drawn onto it: each run in its own font and
// colour, the box's own set once when the text ends.
class PlochaPlatna : public rtflayout::Plocha {
public:
    explicit PlochaPlatna(Canvas &c)
        : m_c(c)
    {
    }
    // Font and colour are only remembered here; print hands them to the canvas with each run.
    void setFont(const FontSpec &font) override { m_font = font; }
    void setForeColor(QRgb colour) override { m_barva = colour; }
    void setCurrentX(double x) override { m_c.setCurrentX(x); }
    void setCurrentY(double y) override { m_c.setCurrentY(y); }
    void print(const QString &text) override { m_c.print(text, m_font, m_barva); }

private:
    Canvas &m_c;
    FontSpec m_font;
    QRgb m_barva = qRgb(0, 0, 0);
};

class CelyText : public rtflayout::CtenyText {
public:
    explicit CelyText(const QString &text)
        : m_text(text)
    {
    }
    // The whole text is already held, so any requested length gets all of it, and it is flagged
    // complete.
    QString zacatek(qsizetype, bool *cely) override
    {
        *cely = true;
        return m_text;
    }
    std::optional<QString> cely() override { return m_text; }

private:
    QString m_text;
};

}

MereniPlatna::MereniPlatna(const Canvas &c)
    : m_c(c)
    , m_vlastni(std::in_place)
    , m_miry(*m_vlastni)
{
}

MereniPlatna::MereniPlatna(const Canvas &c, platform::forms::TextMeasures &miry)
    : m_c(c)
    , m_miry(miry)
{
}

double MereniPlatna::textWidth(const QString &text, const FontSpec &font) const
{
    return m_miry.width(m_c, pismo(font), text);
}

double MereniPlatna::textHeight(const FontSpec &font) const
{
    return m_miry.height(m_c, pismo(font));
}

platform::forms::TextMeasures::Font &MereniPlatna::pismo(const FontSpec &font) const
{
    // Matched by FontSpec equality; a miss asks m_miry for the font once and remembers the pointer
    // it returns.
    for (const auto &[f, m] : m_pisma)
        if (f == font)
            return *m;
    platform::forms::TextMeasures::Font &m = m_miry.font(m_c, font);
    m_pisma.emplace_back(font, &m);
    return m;
}

rtflayout::CarriedColour ZobrazRtf(platform::forms::PictureBox *pic, const QString &TextRtf,
    const rtflayout::CarriedColour &BarvaSlova, const rtflayout::TextMetrics &mereni, OdkazoveStitky *stitky)
{
    return ZobrazRtf(pic, std::make_shared<CelyText>(TextRtf), BarvaSlova, mereni, stitky);
}

rtflayout::CarriedColour ZobrazRtf(platform::forms::PictureBox *pic,
    const std::shared_ptr<rtflayout::CtenyText> &TextRtf, const rtflayout::CarriedColour &BarvaSlova,
    const rtflayout::TextMetrics &mereni, OdkazoveStitky *stitky)
{
    // With no box nothing is drawn, and the incoming colour passes through unchanged.
    if (!pic)
        return BarvaSlova;
    Canvas &c = pic->canvas();
    rtflayout::Target start;
    start.scaleWidth = c.scaleWidth();
    start.currentX = c.currentX();
    start.currentY = c.currentY();
    start.font = c.fontSpec();
    start.foreColor = platform::forms::colorFromBgr(c.foreColor()).rgb();
    // Nothing below the box is ever drawn into it: a long text is laid out
    // only as far as it shows.
    if (c.scaleHeight() > 0)
        start.bottom = c.scaleTop() + c.scaleHeight();

    // A box without link labels draws the words in the labels' design colours.
    const rtflayout::LinkColours barvy = stitky
        ? stitky->Barvy()
        : rtflayout::LinkColours { qRgb(0, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(192, 0, 192) };
    // Layout runs before anything is hidden or painted, so a text that draws nothing leaves the
    // box untouched and only hands on its colour.
    const rtflayout::Layout l = rtflayout::Rozvrhni(TextRtf, start, BarvaSlova, mereni, barvy);
    if (!l.drawn)
        return l.carriedColour;

    platform::forms::Screen::setMousePointer(platform::forms::PointerHourglass);
    pic->setVisible(false);
    const platform::forms::TextAlign zarovnani = c.textAlign();
    // Runs are positioned by their baselines, so the canvas must place text by baseline while they
    // print.
    c.setTextAlign(platform::forms::TextAlign::Baseline);
    PlochaPlatna plocha(c);
    rtflayout::Nakresli(l.runs, plocha);
    if (stitky) {
        // Each link area's tag is read as a whole number, and its box becomes a label rectangle in
        // the canvas's scale.
        for (const rtflayout::LinkArea &a : l.links)
            stitky->PridejStitek(a.kind, a.tag.toInt(), QRectF(a.left, a.top, a.width, a.height));
    }
    // The layout's end state becomes the box's state, so the next text or print continues below
    // this one.
    c.setFontSpec(l.end.font);
    c.setForeColor(platform::forms::bgrFromColor(QColor(l.end.foreColor)));
    c.setCurrentX(l.end.currentX);
    c.setCurrentY(l.end.currentY);
    // Later text on the same box (ingredient lists, headings) is placed by
    // its top, so the baseline alignment ends with the call.
    c.setTextAlign(zarovnani);
    pic->setVisible(true);
    platform::forms::Screen::setMousePointer(platform::forms::PointerDefault);
    return l.carriedColour;
}

void ZobrazRtfDal(platform::forms::PictureBox *pic, const QString &TextRtf, OdkazoveStitky *stitky)
{
    ZobrazRtfDal(pic, std::make_shared<CelyText>(TextRtf), stitky);
}

void ZobrazRtfDal(platform::forms::PictureBox *pic, const std::shared_ptr<rtflayout::CtenyText> &TextRtf,
    OdkazoveStitky *stitky)
{
    if (!pic)
        return;
    // The measurer uses the run-wide measures, so font handles are shared across every call.
    rtflayout::CarriedColour &barva = basVesk::Stav().BarvaSlova;
    barva = ZobrazRtf(pic, TextRtf, barva, MereniPlatna(pic->canvas(), basVesk::Stav().MiryTextu), stitky);
}

}
