#include "recipe/basZobrazRtfVesk.h"

#include "platform/forms/color.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/RozvrzeniTextu.h"

#include <QHash>
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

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

// What a font measures on a picture box in a given scale, kept for the run:
// a recipe's texts are drawn again at every opening, with the same words, and
// a long one measures thousands of words below its box.
struct Mira {
    platform::forms::FontSpec font; // as the box has it
    int characterExtra;
    double jednotkyX, jednotkyY; // units a pixel
    std::optional<double> vyska;
    QHash<QString, double> sirky;
};

std::deque<Mira> &miry()
{
    static std::deque<Mira> m;
    return m;
}

// Enough for every word of many long texts; past it the kept widths start afresh.
constexpr qsizetype kNejvicSirek = 200000;

// Measures with the picture box itself, so that layout and painting agree.
class MereniPlatna : public rtflayout::TextMetrics {
public:
    explicit MereniPlatna(Canvas &c)
        : m_c(c)
        , m_puvodni(c.fontSpec())
    {
    }
    // The box keeps the last font measured until the layout is done.
    ~MereniPlatna() override { m_c.setFontSpec(m_puvodni); }

    double textWidth(const QString &text, const rt::FontSpec &font) const override
    {
        Mira &m = mira(font);
        const auto it = m.sirky.constFind(text);
        if (it != m.sirky.cend())
            return *it;
        const double w = merit(m, [&] { return m_c.textWidth(text); });
        if (++m_sirek > kNejvicSirek) {
            for (Mira &k : miry())
                k.sirky.clear();
            m_sirek = 1;
        }
        m.sirky.insert(text, w);
        return w;
    }
    double textHeight(const rt::FontSpec &font) const override
    {
        Mira &m = mira(font);
        if (!m.vyska)
            m.vyska = merit(m, [&] { return m_c.textHeight(QStringLiteral("T")); });
        return *m.vyska;
    }

private:
    Mira &mira(const rt::FontSpec &font) const
    {
        for (const auto &[f, m] : m_pisma)
            if (f == font)
                return *m;
        platform::forms::FontSpec f = m_puvodni;
        prenes(f, font);
        const int extra = m_c.characterExtra();
        const platform::forms::ScaleSystem s = m_c.scaleSystem();
        const double x = s.unitsPerPixelX(), y = s.unitsPerPixelY();
        std::deque<Mira> &vsechny = miry();
        auto it = std::find_if(vsechny.begin(), vsechny.end(), [&](const Mira &m) {
            return m.font == f && m.characterExtra == extra && m.jednotkyX == x && m.jednotkyY == y;
        });
        if (it == vsechny.end()) {
            vsechny.push_back(Mira { f, extra, x, y, std::nullopt, {} });
            it = std::prev(vsechny.end());
        }
        m_pisma.emplace_back(font, &*it);
        return *it;
    }

    template <class F> double merit(const Mira &m, F mer) const
    {
        if (!(m_c.fontSpec() == m.font))
            m_c.setFontSpec(m.font);
        return mer();
    }

    Canvas &m_c;
    const platform::forms::FontSpec m_puvodni;
    mutable std::vector<std::pair<rt::FontSpec, Mira *>> m_pisma;
    static inline qsizetype m_sirek = 0;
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
