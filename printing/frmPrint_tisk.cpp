// The printed texts: the line setting's lines drawn on the printer, a page
// started wherever the setting breaks one.
#include "printing/frmPrint.h"

#include "printing/MetrikaTiskarny.h"
#include "printing/SazbaTisku.h"
#include "recipe/RozvrzeniTextu.h"
#include "startup/basSluzby.h"

using platform::forms::FontSpec;

namespace {

// The printer as runs are drawn onto it: a run's text stands on the line's y
// as the printer aligns text.
class PlochaTiskarny : public rtflayout::Plocha {
public:
    explicit PlochaTiskarny(platform::printer::Printer &p)
        : m_p(p)
    {
    }
    void setFont(const FontSpec &font) override { m_p.setFont(font); }
    void setForeColor(QRgb colour) override { m_p.setForeColor(colour); }
    void setCurrentX(double x) override { m_p.setCurrentX(x); }
    void setCurrentY(double y) override { m_p.setCurrentY(y); }
    void print(const QString &text) override { m_p.print(text, false); }

private:
    platform::printer::Printer &m_p;
};

sazba::Pero Pero(const platform::printer::Printer &p)
{
    return { p.currentX(), p.currentY(), p.font() };
}

}

void frmPrint::TiskniRtf(QString &text)
{
    if (text.isEmpty())
        return;
    auto &p = Tiskarna();
    p.setBaselineAlign(true);
    if (prgRecept)
        prgRecept->setMax(text.size() + 10);
    const MetrikaTiskarny metrika(p);
    const sazba::Sazba s = sazba::SazbaTisku(StrankaTextu(), metrika).rtf(text, Pero(p), m_barvaTextu);
    m_barvaTextu = s.barva;
    Vysazej(s, true);
    text.clear();
}

void frmPrint::TiskniText(QString &text)
{
    auto &p = Tiskarna();
    if (!text.isEmpty() && text.back().unicode() > 32)
        text += u' ';
    const MetrikaTiskarny metrika(p);
    const sazba::Sazba s = sazba::SazbaTisku(StrankaTextu(), metrika).text(text, Pero(p));
    m_barvaTextu = 0;
    Vysazej(s, false);
}

// A stored text stops at the first line after a cancel; the document is dropped then.
void frmPrint::Vysazej(const sazba::Sazba &sazba, bool prerusitelne)
{
    auto &p = Tiskarna();
    PlochaTiskarny plocha(p);
    for (const sazba::Radek &r : sazba.radky) {
        if (prerusitelne && Prerusit)
            return;
        if (r.novaStrana)
            NovaStrana();
        rtflayout::Nakresli(r.runs, plocha);
        if (prgRecept)
            prgRecept->setValue(r.pozice);
        // The cancel button answers between paragraphs.
        if (r.konciOdstavec)
            basVesk::ZpracujUdalosti();
    }
    p.setFont(sazba.konec.pismo);
    p.setCurrentX(sazba.konec.x);
    p.setCurrentY(sazba.konec.y);
}
