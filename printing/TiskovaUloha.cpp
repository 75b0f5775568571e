#include "printing/TiskovaUloha.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/font.h"
#include "platform/richtext/richtextdocument.h"
#include "platform/system/numbers.h"
#include "printing/MetrikaTiskarny.h"
#include "printing/StranaTisku.h"
#include "recipe/RozvrzeniTextu.h"
#include "recipe/Suroviny.h"
#include "recipe/SurovinyData.h"
#include "resources/resources.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

#include <QElapsedTimer>
#include <cmath>

using platform::dao::RecordsetOption;
using platform::dao::RecordsetType;
using platform::forms::FontSpec;
using sazba::StranaTisku;

namespace {

// What prints the items instead of the job's own pages; empty almost always.
TiskovaUloha::TiskPolozky &NahradniTisk()
{
    static TiskovaUloha::TiskPolozky tisk;
    return tisk;
}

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

LogoTisku VychoziLogoTisku()
{
    return { resources::loadResPicture(QStringLiteral("LogoTisku"), resources::ResBitmap).image(),
        QSizeF(3570, 5655) };
}

TiskovaUloha::TiskovaUloha(ZadaniTisku zadani, platform::printer::Printer &tiskarna, PrubehTisku &prubeh)
    : m_zadani(std::move(zadani))
    , m_p(tiskarna)
    , m_prubeh(prubeh)
{
    // The faces stored texts name print in the program's stand-ins also when
    // no window has been made yet.
    platform::forms::installFontSubstitutes();
}

TiskovaUloha::~TiskovaUloha()
{
    zavriTabulku();
}

void TiskovaUloha::NahradTiskPolozky(TiskPolozky tisk)
{
    NahradniTisk() = std::move(tisk);
}

void TiskovaUloha::tiskniPolozky()
{
    otevriTabulku(m_zadani.tabulka);
    m_prubeh.udalosti();
    zacniDokument();
    // A job takes at most 256 items, as many as its counter counts.
    for (int i = 0; i < m_zadani.polozky.size() && i < 256; ++i) {
        if (!najdiPolozku(m_zadani.polozky[i]))
            continue;
        m_postupSeznamu = i;
        m_prubeh.dalsiPolozka(i, nazevPolozky());
        m_prubeh.udalosti();
        if (m_prerusit)
            break;
        if (NahradniTisk())
            NahradniTisk()(*this);
        else
            tiskniPolozku();
    }
    zavriTabulku();
}

TiskovaUloha::Konec TiskovaUloha::dokonci()
{
    // A cancelled document is dropped before it reaches the print system; a
    // finished one that does not reach it is no print either. The hand-over
    // can be cancelled like the pages.
    if (m_prerusit) {
        m_p.killDoc();
    } else if (m_p.pageCount() > 0) {
        m_prubeh.predavani();
        m_prubeh.udalosti();
    }
    const bool vytisknuto = m_p.endDoc();
    if (m_prerusit)
        return Konec::Preruseno;
    return vytisknuto ? Konec::Vytisknuto : Konec::TiskarnaNelze;
}

bool TiskovaUloha::otevriTabulku(const QString &tabulka)
{
    zavriTabulku();
    m_tabulka = tabulka;
    if (basVesk::Databaze)
        m_rs = basVesk::Databaze->openRecordset(m_tabulka);
    if (!m_rs || !m_rs->isOpen())
        return false;
    return m_rs->setIndex(QStringLiteral("PrimaryKey"));
}

bool TiskovaUloha::najdiPolozku(const QVariant &id)
{
    m_id = id;
    return m_rs && m_rs->isOpen() && m_rs->seek(QStringLiteral("="), m_id) && !m_rs->noMatch();
}

QString TiskovaUloha::nazevPolozky() const
{
    return m_rs ? m_rs->field(QStringLiteral("Nazev")).toString() : QString();
}

void TiskovaUloha::zavriTabulku()
{
    if (m_rs) {
        m_rs->close();
        m_rs.reset();
    }
}

QString TiskovaUloha::pole(const QString &jmeno) const
{
    if (!m_rs)
        return {};
    const QVariant v = m_rs->field(jmeno);
    return v.isNull() ? QString() : v.toString();
}

// --- the page ---

// The page of this printer and this logo; `metrika` measures on the printer.
sazba::StranaTisku TiskovaUloha::strana(const rtflayout::TextMetrics &metrika) const
{
    return StranaTisku(PapirTiskarny(m_p), m_zadani.logo.rozmer, metrika);
}

void TiskovaUloha::nastavSloupec(
    int32_t levyOkraj, int32_t sirkaTextu, int32_t horniOkraj, int32_t vyskaStranky)
{
    m_sloupec = { levyOkraj, sirkaTextu, horniOkraj, vyskaStranky, 0, {} };
}

sazba::Stranka TiskovaUloha::strankaTextu() const
{
    const MetrikaTiskarny metrika(m_p);
    return strana(metrika).sloupec(
        m_sloupec.levyOkraj, m_sloupec.sirkaTextu, m_sloupec.horniOkraj, m_sloupec.vyskaStranky);
}

void TiskovaUloha::novaStrana()
{
    auto &p = m_p;
    const MetrikaTiskarny metrika(p);
    const sazba::ZacatekStrany z = strana(metrika).zacatek(strankaTextu(), m_prvniStrana);

    if (z.novyList)
        p.newPage();
    m_prubeh.udalosti();

    if (!z.logo.isEmpty())
        p.paintPicture(m_zadani.logo.obraz, z.logo.x(), z.logo.y(), z.logo.width(), z.logo.height());

    // The header is placed by its top on every page, whatever alignment the
    // running text had when the page broke; the text gets its own back.
    const bool zakladna = p.baselineAlign();
    p.setBaselineAlign(false);
    p.font() = z.hlavicka.pismo;
    p.setCurrentY(z.hlavicka.y);
    p.setCurrentX(z.hlavicka.x);
    p.print(z.hlavicka.text);
    p.setBaselineAlign(zakladna);

    p.font() = z.text.pismo;
    p.setCurrentX(z.text.x);
    p.setCurrentY(z.text.y);
    m_prvniStrana = false;
}

// --- one item ---

// The steps of one printed item.
struct TiskovaUloha::Kroky {

    // Shows a status text and lets the cancel button answer; true when cancelled.
    static bool Stav(TiskovaUloha &u, const QString &text)
    {
        u.m_prubeh.stav(text, false);
        u.m_prubeh.udalosti();
        return u.m_prerusit;
    }

    // The page geometry of this printer, the progress and the status line reset,
    // a fresh page, and the title's font.
    static void ZacniPolozku(TiskovaUloha &u)
    {
        auto &p = u.m_p;
        u.m_prubeh.zacinaPolozka();

        const MetrikaTiskarny metrika(p);
        u.m_sloupec = u.strana(metrika).sloupec();

        u.m_prubeh.rozsahPolozky(10);
        u.m_prubeh.postupPolozky(1);
        u.m_prubeh.stav(QStringLiteral(" Tisknu recept ... "), false);

        // Every item starts alike: a stored text of the previous item left the
        // printer on baselines, the first item of a job has it on tops.
        p.setBaselineAlign(false);
        u.novaStrana();
        u.m_prubeh.postupPolozky(2);

        p.font() = StranaTisku::pismoTitulu();
    }

    // A help topic or a quick recipe: its name and its one text.
    static void TiskniTextovouPolozku(TiskovaUloha &u)
    {
        QString nazev = u.pole(QStringLiteral("Nazev"));
        u.tiskniText(nazev);
        u.m_p.newLine();
        QString text = u.pole(QStringLiteral("Recept"));
        u.tiskniRtf(text);
    }

    // The small photo in the left half; the list moves to the right half beside it.
    static sazba::Foto TiskniFoto(TiskovaUloha &u, int levyOkrajTextu)
    {
        auto &p = u.m_p;
        u.m_prubeh.stav(QStringLiteral(" Tisknu foto ... "), true);
        const MetrikaTiskarny metrika(p);
        const sazba::Foto foto = u.strana(metrika).foto(levyOkrajTextu, p.currentY(), p.pageCount());
        u.m_sloupec.levyOkraj = foto.levyOkrajSeznamu;
        const QString soubor = basVesk::CestaMedia + QStringLiteral("foto\\male\\r") + u.m_id.toString()
            + QStringLiteral(".bmp");
        p.paintPicture(basVesk::NactiObrazek(soubor, 0).image(), foto.misto.x(), foto.misto.y(),
            foto.misto.width(), foto.misto.height());
        p.setCurrentY(foto.misto.y());
        u.m_prubeh.udalosti();
        return foto;
    }

    // The portions line and the ingredients rescaled to them; false when cancelled.
    static bool TiskniNakup(TiskovaUloha &u)
    {
        auto &p = u.m_p;
        if (Stav(u, QStringLiteral(" Tisknu Suroviny ... ")))
            return false;
        const int porce = u.m_zadani.porce;
        p.setCurrentX(u.m_sloupec.levyOkraj);
        p.print(QStringLiteral("Porce: ") + QString::number(porce));
        // A recipe without its own number of portions has nothing to rescale
        // by: the list is left out, the portions line stays.
        const double porceReceptu = platform::system::val(u.pole(QStringLiteral("Porce")));
        if (porce > 0 && porceReceptu != 0) {
            const auto koef = static_cast<float>(porce / porceReceptu);
            if (std::isfinite(koef))
                u.tiskniSuroviny(koef);
        }
        p.newLine();
        return true;
    }

    // The recipe's stored texts, each under its status; false when cancelled.
    static bool TiskniTexty(TiskovaUloha &u, const QList<sazba::Oddil::Text> &texty)
    {
        for (const auto &t : texty) {
            if (Stav(u, t.stav))
                return false;
            u.m_p.newLine();
            QString text = u.pole(t.pole);
            u.tiskniRtf(text);
        }
        return true;
    }

    // The user's own note under its heading, when it holds any text; false when cancelled.
    static bool TiskniVlastniPoznamku(TiskovaUloha &u)
    {
        // A converter of our own, so that the recipe screen's note editor and
        // its changed mark stay exactly as they were.
        platform::richtext::RichTextDocument prevodnik;
        prevodnik.setText(QString());
        const QString vlastni = u.pole(QStringLiteral("Vlastni"));
        if (!vlastni.isEmpty())
            prevodnik.setTextRtf(vlastni);
        if (prevodnik.text().trimmed().isEmpty())
            return true;
        if (Stav(u, QStringLiteral(" Tisknu vlastní poznámku ... ")))
            return false;
        int16_t velikost = 0;
        u.tiskniNadpis(QStringLiteral("Vlastní poznámka: "), velikost, false);
        u.m_p.newLine();
        QString text = prevodnik.textRtf();
        u.tiskniRtf(text);
        return true;
    }

    // The tools; false when cancelled.
    static bool TiskniNaradi(TiskovaUloha &u)
    {
        if (Stav(u, QStringLiteral(" Tisknu pomůcky ... ")))
            return false;
        u.m_p.newLine();
        u.tiskniPomucky();
        return true;
    }
};

void TiskovaUloha::tiskniPolozku()
{
    auto &p = m_p;
    Kroky::ZacniPolozku(*this);
    if (m_tabulka.toLower() != QLatin1String("recepty")) {
        Kroky::TiskniTextovouPolozku(*this);
        return;
    }

    QString titul = pole(QStringLiteral("DlouhyNazev"));
    tiskniText(titul);
    p.newLine();
    krokSeznamu();

    p.setCurrentX(m_sloupec.levyOkraj);
    p.font() = StranaTisku::pismoTextu();
    const auto XL = static_cast<int16_t>(m_sloupec.levyOkraj);
    sazba::Foto foto;
    for (const sazba::Oddil &o : StranaTisku::oddilyReceptu(m_zadani.casti)) {
        if (o.tisknout) {
            bool dal = true;
            switch (o.druh) {
            case sazba::Oddil::Foto:
                foto = Kroky::TiskniFoto(*this, XL);
                break;
            case sazba::Oddil::Nakup:
                dal = Kroky::TiskniNakup(*this);
                break;
            case sazba::Oddil::Texty:
                dal = Kroky::TiskniTexty(*this, o.texty);
                break;
            case sazba::Oddil::VlastniPoznamka:
                dal = Kroky::TiskniVlastniPoznamku(*this);
                break;
            case sazba::Oddil::Naradi:
                dal = Kroky::TiskniNaradi(*this);
                break;
            case sazba::Oddil::Odkazy:
                tiskniOdkazy();
                break;
            }
            if (!dal)
                return;
        }
        krokSeznamu();
        // The texts go on below the photo and the list beside it, in the whole column.
        if (o.druh == sazba::Oddil::Nakup) {
            if (m_prerusit)
                return;
            p.setCurrentY(StranaTisku::podFotem(foto, p.pageCount(), p.currentY()));
            m_sloupec.levyOkraj = XL;
        }
    }
}

void TiskovaUloha::krokSeznamu()
{
    m_postupSeznamu += 0.1;
    m_prubeh.postupSeznamu(m_postupSeznamu);
}

// --- the lists of a recipe: ingredients, tools, auxiliary recipes, and the headings ---

void TiskovaUloha::tiskniSuroviny(float koef)
{
    if (!basVesk::Databaze)
        return;
    auto &p = m_p;
    const MetrikaTiskarny metrika(p);
    const StranaTisku s = strana(metrika);
    const auto radky = suroviny::NactiSuroviny(*basVesk::Databaze, m_id.toInt(), m_zadani.gramy);
    const auto seznam = suroviny::RadkySeznamu(radky, koef);
    for (size_t i = 0; i < seznam.size(); ++i) {
        const suroviny::Radek &r = seznam[i];
        // An ingredient and its alternatives are one block: the page test
        // counts the alternatives' lines too, so they move on together and
        // none of them prints below the printable area.
        if (!r.nahrada) {
            size_t nahrad = 0;
            while (i + 1 + nahrad < seznam.size() && seznam[i + 1 + nahrad].nahrada)
                ++nahrad;
            if (s.surovinaNaDalsiStranu(p.currentY(), int(nahrad), p.font()))
                novaStrana();
        }
        p.setCurrentX(m_sloupec.levyOkraj);
        p.print(r.text);
    }
}

void TiskovaUloha::tiskniPomucky()
{
    if (!basVesk::Databaze)
        return;
    auto rs = basVesk::Databaze->openRecordset(
        QStringLiteral("SELECT Polozka FROM Pomucky, SpojPomucky "
                       "WHERE ID_Receptu = ? AND ID = ID_Polozky ORDER BY Polozka"),
        { m_id }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    if (!rs->isOpen() || rs->eof()) {
        rs->close();
        return;
    }
    int16_t velikost = 0;
    tiskniNadpis(QStringLiteral("Pomůcky: "), velikost, false);
    QString seznam = rs->field(QStringLiteral("Polozka")).toString();
    for (rs->moveNext(); !rs->eof(); rs->moveNext())
        seznam += QStringLiteral(", ") + rs->field(QStringLiteral("Polozka")).toString();
    tiskniText(seznam);
    rs->close();
}

void TiskovaUloha::tiskniOdkazy()
{
    if (!basVesk::Databaze)
        return;
    auto &p = m_p;
    auto rs
        = basVesk::Databaze->openRecordset(QStringLiteral("SELECT Polozka, ID, Text FROM SpojOdkazy, Odkazy "
                                                          "WHERE Odkazy.ID = SpojOdkazy.ID_Polozky "
                                                          "AND SpojOdkazy.ID_Receptu = ? ORDER BY Polozka"),
            { m_id }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    while (rs->isOpen() && !rs->eof() && !m_prerusit) {
        const QString polozka = rs->field(QStringLiteral("Polozka")).toString();
        p.newLine();
        p.newLine();
        int16_t velikost = 0;
        tiskniNadpis(QStringLiteral("Odkaz: ") + polozka, velikost, false);
        m_prubeh.stav(QStringLiteral(" Tisknu odkaz ") + polozka + QStringLiteral(" ... "), false);
        m_prubeh.udalosti();
        if (m_prerusit)
            break;
        const QVariant v = rs->field(QStringLiteral("Text"));
        QString text = v.isNull() ? QString() : v.toString();
        tiskniRtf(text);
        rs->moveNext();
    }
    rs->close();
}

void TiskovaUloha::tiskniNadpis(const QString &text, int16_t &velikost, bool podtrzeni)
{
    auto &p = m_p;
    if (velikost == 0)
        velikost = 12;
    const FontSpec nadpis = StranaTisku::pismoNadpisu(velikost, podtrzeni);
    p.font() = nadpis;
    p.print(QStringLiteral(" "));
    const MetrikaTiskarny metrika(p);
    if (strana(metrika).nadpisNaDalsiStranu(m_sloupec, p.currentY(), nadpis)) {
        novaStrana();
        p.font() = nadpis;
    }
    p.setCurrentX(m_sloupec.levyOkraj);
    p.print(text);
    p.print(QStringLiteral(" "));
    p.font() = StranaTisku::pismoTextu();
}

// --- the printed texts: the line setting's lines drawn on the printer, a page
// started wherever the setting breaks one ---

// Lines drawn as they are set. Pending events run at every paragraph's end
// and at least every kKrokUdalosti while a text is set and drawn, so that
// the window paints, the progress moves and "Storno" answers whatever the
// text holds.
class KresleniRadku : public sazba::Vysazovani {
public:
    KresleniRadku(TiskovaUloha &u, bool prerusitelne)
        : m_u(u)
        , m_plocha(u.m_p)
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
            m_u.novaStrana();
        rtflayout::Nakresli(r.runs, m_plocha);
        m_u.m_prubeh.postupPolozky(r.pozice);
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

    bool preruseno() const { return m_prerusitelne && m_u.m_prerusit; }
    void vCas()
    {
        if (m_odUdalosti.hasExpired(kKrokUdalosti))
            udalosti();
    }
    void udalosti()
    {
        m_u.m_prubeh.udalosti();
        m_odUdalosti.start();
    }

    TiskovaUloha &m_u;
    PlochaTiskarny m_plocha;
    const bool m_prerusitelne;
    QElapsedTimer m_odUdalosti;
};

void TiskovaUloha::tiskniRtf(QString &text)
{
    if (text.isEmpty())
        return;
    auto &p = m_p;
    p.setBaselineAlign(true);
    m_prubeh.rozsahPolozky(int(text.size()) + 10);
    const MetrikaTiskarny metrika(p);
    KresleniRadku kresleni(*this, true);
    const sazba::Sazba s
        = sazba::SazbaTisku(strankaTextu(), metrika).rtf(text, Pero(p), m_barvaTextu, kresleni);
    m_barvaTextu = s.barva;
    dokonciText(s, true);
    text.clear();
}

void TiskovaUloha::tiskniText(QString &text)
{
    auto &p = m_p;
    if (!text.isEmpty() && text.back().unicode() > 32)
        text += u' ';
    const MetrikaTiskarny metrika(p);
    KresleniRadku kresleni(*this, false);
    const sazba::Sazba s = sazba::SazbaTisku(strankaTextu(), metrika).text(text, Pero(p), kresleni);
    m_barvaTextu = 0;
    dokonciText(s, false);
}

void TiskovaUloha::dokonciText(const sazba::Sazba &sazba, bool prerusitelne)
{
    if (prerusitelne && m_prerusit)
        return;
    m_p.setFont(sazba.konec.pismo);
    m_p.setCurrentX(sazba.konec.x);
    m_p.setCurrentY(sazba.konec.y);
}
