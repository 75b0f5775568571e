#include "recipe/basZobrazRtfVesk.h"

#include "platform/forms/color.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/RozvrzeniTextu.h"

#include <QHash>
#include <deque>
#include <optional>

namespace basZobrazRtfVesk {

namespace {

using platform::forms::Canvas;
namespace rt = platform::richtext;

// The pending word's colour outlives a call: a text that sets none before
// its first word goes on in the colour the previous text ended with.
rtflayout::CarriedColour g_barvaSlova;

rt::FontSpec zPlatna(const platform::forms::FontSpec &f)
{
    return rt::FontSpec { f.name, f.charset, f.size, f.bold, f.italic, f.underline };
}

// The six properties a font copy carries; strikethrough stays as it was.
void prenes(platform::forms::FontSpec &to, const rt::FontSpec &from)
{
    if (!from.face.isEmpty())
        to.name = from.face;
    to.charset = from.charset;
    if (from.size > 0)
        to.size = from.size;
    to.bold = from.bold;
    to.italic = from.italic;
    to.underline = from.underline;
}

// Measures with the picture box itself, so that layout and painting agree.
// A text measures the same words in few fonts over and over: each is
// measured once a call.
class MereniPlatna : public rtflayout::TextMetrics {
public:
    explicit MereniPlatna(Canvas &c)
        : m_c(c)
    {
    }

    double textWidth(const QString &text, const rt::FontSpec &font) const override
    {
        QHash<QString, double> &sirky = pismo(font).sirky;
        const auto it = sirky.constFind(text);
        if (it != sirky.cend())
            return *it;
        const double w = merit(font, [&] { return m_c.textWidth(text); });
        sirky.insert(text, w);
        return w;
    }
    double textHeight(const rt::FontSpec &font) const override
    {
        Pismo &p = pismo(font);
        if (!p.vyska)
            p.vyska = merit(font, [&] { return m_c.textHeight(QStringLiteral("T")); });
        return *p.vyska;
    }

private:
    struct Pismo {
        rt::FontSpec font;
        std::optional<double> vyska;
        QHash<QString, double> sirky;
    };

    Pismo &pismo(const rt::FontSpec &font) const
    {
        for (Pismo &p : m_pisma)
            if (p.font == font)
                return p;
        m_pisma.push_back(Pismo { font, std::nullopt, {} });
        return m_pisma.back();
    }

    template <class F> double merit(const rt::FontSpec &font, F mer) const
    {
        const platform::forms::FontSpec puvodni = m_c.fontSpec();
        platform::forms::FontSpec f = puvodni;
        prenes(f, font);
        m_c.setFontSpec(f);
        const double v = mer();
        m_c.setFontSpec(puvodni);
        return v;
    }

    Canvas &m_c;
    mutable std::deque<Pismo> m_pisma;
};

long bgr(QRgb c)
{
    return platform::forms::bgrFromColor(QColor(c));
}

class CelyText : public rtflayout::CtenyText {
public:
    explicit CelyText(const QString &text)
        : m_text(text)
    {
    }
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

void ZobrazRtf(platform::forms::PictureBox *pic, const QString &TextRtf)
{
    ZobrazRtf(pic, std::make_shared<CelyText>(TextRtf));
}

void ZobrazRtf(platform::forms::PictureBox *pic, const std::shared_ptr<rtflayout::CtenyText> &TextRtf)
{
    if (!pic)
        return;
    Canvas &c = pic->canvas();
    rtflayout::Target start;
    start.scaleWidth = c.scaleWidth();
    start.currentX = c.currentX();
    start.currentY = c.currentY();
    start.font = zPlatna(c.fontSpec());
    start.foreColor = platform::forms::colorFromBgr(c.foreColor()).rgb();
    // Nothing below the box is ever drawn into it: a long text is laid out
    // only as far as it shows.
    if (c.scaleHeight() > 0)
        start.bottom = c.scaleTop() + c.scaleHeight();

    OdkazoveStitky *stitky = OdkazoveStitky::NaPlose(pic);
    // A box without link labels draws the words in the labels' design colours.
    const rtflayout::LinkColours barvy = stitky
        ? stitky->Barvy()
        : rtflayout::LinkColours { qRgb(0, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(192, 0, 192) };
    const rtflayout::Layout l = rtflayout::Rozvrhni(TextRtf, start, g_barvaSlova, MereniPlatna(c), barvy);
    if (!l.drawn)
        return;

    platform::forms::Screen::setMousePointer(platform::forms::PointerHourglass);
    pic->setVisible(false);
    const platform::forms::TextAlign zarovnani = c.textAlign();
    c.setTextAlign(platform::forms::TextAlign::Baseline);
    platform::forms::FontSpec font = c.fontSpec();
    for (const rtflayout::TextRun &r : l.runs) {
        prenes(font, r.font);
        c.setFontSpec(font);
        c.setForeColor(bgr(r.color));
        c.setCurrentX(r.x);
        c.setCurrentY(r.baseline);
        c.print(r.text);
    }
    if (stitky) {
        for (const rtflayout::LinkArea &a : l.links)
            stitky->PridejStitek(a.kind, a.tag, QRectF(a.left, a.top, a.width, a.height));
    }
    prenes(font, l.end.font);
    c.setFontSpec(font);
    c.setForeColor(bgr(l.end.foreColor));
    c.setCurrentX(l.end.currentX);
    c.setCurrentY(l.end.currentY);
    // Later text on the same box (ingredient lists, headings) is placed by
    // its top, so the baseline alignment ends with the call.
    c.setTextAlign(zarovnani);
    g_barvaSlova = l.carriedColour;
    pic->setVisible(true);
    platform::forms::Screen::setMousePointer(platform::forms::PointerDefault);
}

}
