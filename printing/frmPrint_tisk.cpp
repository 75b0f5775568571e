// The printed texts: the line setting's lines drawn on the printer, a page
// started wherever the setting breaks one.
#include "printing/frmPrint.h"

#include "printing/MetrikaTiskarny.h"
#include "printing/SazbaTisku.h"
#include "recipe/RozvrzeniTextu.h"
#include "startup/basSluzby.h"

#include <QElapsedTimer>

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

// Lines drawn as they are set. Pending events run at every paragraph's end
// and at least every kKrokUdalosti while a text is set and drawn, so that
// the window paints, the progress moves and "Storno" answers whatever the
// text holds.
class KresleniRadku : public sazba::Vysazovani {
public:
    KresleniRadku(frmPrint &f, bool prerusitelne)
        : m_f(f)
        , m_plocha(f.Tiskarna())
        , m_prerusitelne(prerusitelne)
    {
        m_odUdalosti.start();
    }

    void radek(const sazba::Radek &r) override
    {
        // A stored text stops at the first line after a cancel; the document is dropped then.
        if (preruseno())
            return;
        if (r.novaStrana)
            m_f.NovaStrana();
        rtflayout::Nakresli(r.runs, m_plocha);
        if (m_f.prgRecept)
            m_f.prgRecept->setValue(r.pozice);
        if (r.konciOdstavec)
            udalosti();
        else
            vCas();
    }

    bool pokracovat() override
    {
        vCas();
        return !preruseno();
    }

private:
    static constexpr qint64 kKrokUdalosti = 20; // ms

    bool preruseno() const { return m_prerusitelne && m_f.Prerusit; }
    void vCas()
    {
        if (m_odUdalosti.hasExpired(kKrokUdalosti))
            udalosti();
    }
    void udalosti()
    {
        basVesk::ZpracujUdalosti();
        m_odUdalosti.start();
    }

    frmPrint &m_f;
    PlochaTiskarny m_plocha;
    const bool m_prerusitelne;
    QElapsedTimer m_odUdalosti;
};

void frmPrint::TiskniRtf(QString &text)
{
    if (text.isEmpty())
        return;
    auto &p = Tiskarna();
    p.setBaselineAlign(true);
    if (prgRecept)
        prgRecept->setMax(text.size() + 10);
    const MetrikaTiskarny metrika(p);
    KresleniRadku kresleni(*this, true);
    const sazba::Sazba s
        = sazba::SazbaTisku(StrankaTextu(), metrika).rtf(text, Pero(p), m_barvaTextu, kresleni);
    m_barvaTextu = s.barva;
    Dokonci(s, true);
    text.clear();
}

void frmPrint::TiskniText(QString &text)
{
    auto &p = Tiskarna();
    if (!text.isEmpty() && text.back().unicode() > 32)
        text += u' ';
    const MetrikaTiskarny metrika(p);
    KresleniRadku kresleni(*this, false);
    const sazba::Sazba s = sazba::SazbaTisku(StrankaTextu(), metrika).text(text, Pero(p), kresleni);
    m_barvaTextu = 0;
    Dokonci(s, false);
}

void frmPrint::Dokonci(const sazba::Sazba &sazba, bool prerusitelne)
{
    if (prerusitelne && Prerusit)
        return;
    auto &p = Tiskarna();
    p.setFont(sazba.konec.pismo);
    p.setCurrentX(sazba.konec.x);
    p.setCurrentY(sazba.konec.y);
}
