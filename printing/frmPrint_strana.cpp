// The printed page drawn as StranaTisku lays it out: the page start with the
// logo and the header line, and one printed item (a recipe with its chosen
// sections, or a help topic or quick recipe).
#include "printing/frmPrint.h"

#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextdocument.h"
#include "platform/system/numbers.h"
#include "printing/MetrikaTiskarny.h"
#include "printing/SazbaTisku.h"
#include "printing/StranaTisku.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

#include <cmath>

using sazba::StranaTisku;

// The page of this printer and this logo; `metrika` measures on the printer.
sazba::StranaTisku frmPrint::Strana(const rtflayout::TextMetrics &metrika) const
{
    const QSizeF logo = Image1 ? QSizeF(Image1->width(), Image1->height()) : QSizeF();
    return StranaTisku(PapirTiskarny(Tiskarna()), logo, metrika);
}

void frmPrint::NastavSloupec(int32_t levyOkraj, int32_t sirkaTextu, int32_t horniOkraj, int32_t vyskaStranky)
{
    m_sloupec = { levyOkraj, sirkaTextu, horniOkraj, vyskaStranky, 0, {} };
}

sazba::Stranka frmPrint::StrankaTextu() const
{
    const MetrikaTiskarny metrika(Tiskarna());
    return Strana(metrika).sloupec(
        m_sloupec.levyOkraj, m_sloupec.sirkaTextu, m_sloupec.horniOkraj, m_sloupec.vyskaStranky);
}

void frmPrint::NovaStrana()
{
    auto &p = Tiskarna();
    const MetrikaTiskarny metrika(p);
    const sazba::ZacatekStrany z = Strana(metrika).zacatek(StrankaTextu(), PrvniStrana == 1);

    if (z.novyList)
        p.newPage();
    basVesk::ZpracujUdalosti();

    if (Image1 && !z.logo.isEmpty())
        p.paintPicture(Image1->picture().image(), z.logo.x(), z.logo.y(), z.logo.width(), z.logo.height());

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
    PrvniStrana = 2;
}

// The steps of one printed item, beside the window they print for.
struct TiskPolozky {

    // Shows a status text and lets the cancel button answer; true when cancelled.
    static bool Stav(frmPrint &f, const QString &text)
    {
        if (f.Label1)
            f.Label1->setCaption(text);
        basVesk::ZpracujUdalosti();
        return f.Prerusit;
    }

    static void Pridej(frmPrint &f, double krok)
    {
        if (f.prgSeznam)
            f.prgSeznam->setValue(f.prgSeznam->value() + krok);
    }

    static QString Pole(frmPrint &f, const QString &jmeno)
    {
        if (!f.rsTisk)
            return {};
        const QVariant v = f.rsTisk->field(jmeno);
        return v.isNull() ? QString() : v.toString();
    }

    static QList<int> Zaskrtnute(frmPrint &f)
    {
        QList<int> casti;
        if (f.Chco)
            for (int i : f.Chco->indexes())
                if (f.Chco->item(i)->value() == 1)
                    casti << i;
        return casti;
    }

    // The page geometry of this printer, the progress and the status line reset,
    // a fresh page, and the title's font.
    static void ZacniPolozku(frmPrint &f)
    {
        auto &p = f.Tiskarna();
        platform::forms::Screen::setMousePointer(13);

        const MetrikaTiskarny metrika(p);
        f.m_sloupec = f.Strana(metrika).sloupec();

        if (f.prgRecept) {
            f.prgRecept->setMax(10);
            f.prgRecept->setValue(1);
        }
        if (f.Label1)
            f.Label1->setCaption(QStringLiteral(" Tisknu recept ... "));

        // Every item starts alike: a stored text of the previous item left the
        // printer on baselines, the first item of a job has it on tops.
        p.setBaselineAlign(false);
        f.NovaStrana();
        if (f.prgRecept)
            f.prgRecept->setValue(2);

        p.font() = StranaTisku::pismoTitulu();
    }

    // A help topic or a quick recipe: its name and its one text.
    static void TiskniTextovouPolozku(frmPrint &f)
    {
        QString nazev = Pole(f, QStringLiteral("Nazev"));
        f.TiskniText(nazev);
        f.Tiskarna().newLine();
        QString text = Pole(f, QStringLiteral("Recept"));
        f.TiskniRtf(text);
    }

    // The small photo in the left half; the list moves to the right half beside it.
    static sazba::Foto TiskniFoto(frmPrint &f, int levyOkrajTextu)
    {
        auto &p = f.Tiskarna();
        if (f.Label1) {
            f.Label1->setCaption(QStringLiteral(" Tisknu foto ... "));
            f.Label1->refresh();
        }
        const MetrikaTiskarny metrika(p);
        const sazba::Foto foto = f.Strana(metrika).foto(levyOkrajTextu, p.currentY(), p.pageCount());
        f.m_sloupec.levyOkraj = foto.levyOkrajSeznamu;
        const QString soubor = basVesk::CestaMedia + QStringLiteral("foto\\male\\r") + f.AktId.toString()
            + QStringLiteral(".bmp");
        p.paintPicture(basVesk::NactiObrazek(soubor, 0).image(), foto.misto.x(), foto.misto.y(),
            foto.misto.width(), foto.misto.height());
        p.setCurrentY(foto.misto.y());
        basVesk::ZpracujUdalosti();
        return foto;
    }

    // The portions line and the ingredients rescaled to them; false when cancelled.
    static bool TiskniNakup(frmPrint &f)
    {
        auto &p = f.Tiskarna();
        if (Stav(f, QStringLiteral(" Tisknu Suroviny ... ")))
            return false;
        p.setCurrentX(f.m_sloupec.levyOkraj);
        p.print(QStringLiteral("Porce: ") + QString::number(f.PrepocetPorci));
        // A recipe without its own number of portions has nothing to rescale
        // by: the list is left out, the portions line stays.
        const double porceReceptu = platform::system::val(Pole(f, QStringLiteral("Porce")));
        if (f.PrepocetPorci > 0 && porceReceptu != 0) {
            float koef = static_cast<float>(f.PrepocetPorci / porceReceptu);
            if (std::isfinite(koef))
                f.TiskniSuroviny(koef);
        }
        p.newLine();
        return true;
    }

    // The recipe's stored texts, each under its status; false when cancelled.
    static bool TiskniTexty(frmPrint &f, const QList<sazba::Oddil::Text> &texty)
    {
        for (const auto &t : texty) {
            if (Stav(f, t.stav))
                return false;
            f.Tiskarna().newLine();
            QString text = Pole(f, t.pole);
            f.TiskniRtf(text);
        }
        return true;
    }

    // The user's own note under its heading, when it holds any text; false when cancelled.
    static bool TiskniVlastniPoznamku(frmPrint &f)
    {
        // A converter of our own, so that the recipe screen's note editor and
        // its changed mark stay exactly as they were.
        platform::richtext::RichTextDocument prevodnik;
        prevodnik.setText(QString());
        const QString vlastni = Pole(f, QStringLiteral("Vlastni"));
        if (!vlastni.isEmpty())
            prevodnik.setTextRtf(vlastni);
        if (prevodnik.text().trimmed().isEmpty())
            return true;
        if (Stav(f, QStringLiteral(" Tisknu vlastní poznámku ... ")))
            return false;
        QString nadpis = QStringLiteral("Vlastní poznámka: ");
        int16_t velikost = 0;
        bool podtrzeni = false;
        f.TiskniNadpis(nadpis, velikost, podtrzeni);
        f.Tiskarna().newLine();
        QString text = prevodnik.textRtf();
        f.TiskniRtf(text);
        return true;
    }

    // The tools; false when cancelled.
    static bool TiskniNaradi(frmPrint &f)
    {
        if (Stav(f, QStringLiteral(" Tisknu pomůcky ... ")))
            return false;
        f.Tiskarna().newLine();
        f.TiskniPomucky();
        return true;
    }
};

void frmPrint::TiskniRecept()
{
    auto &p = Tiskarna();
    TiskPolozky::ZacniPolozku(*this);
    if (Tabulka.toLower() != QLatin1String("recepty")) {
        TiskPolozky::TiskniTextovouPolozku(*this);
        return;
    }

    QString titul = TiskPolozky::Pole(*this, QStringLiteral("DlouhyNazev"));
    TiskniText(titul);
    p.newLine();
    TiskPolozky::Pridej(*this, 0.1);

    p.setCurrentX(m_sloupec.levyOkraj);
    p.font() = StranaTisku::pismoTextu();
    const auto XL = static_cast<int16_t>(m_sloupec.levyOkraj);
    sazba::Foto foto;
    for (const sazba::Oddil &o : StranaTisku::oddilyReceptu(TiskPolozky::Zaskrtnute(*this))) {
        if (o.tisknout) {
            bool dal = true;
            switch (o.druh) {
            case sazba::Oddil::Foto:
                foto = TiskPolozky::TiskniFoto(*this, XL);
                break;
            case sazba::Oddil::Nakup:
                dal = TiskPolozky::TiskniNakup(*this);
                break;
            case sazba::Oddil::Texty:
                dal = TiskPolozky::TiskniTexty(*this, o.texty);
                break;
            case sazba::Oddil::VlastniPoznamka:
                dal = TiskPolozky::TiskniVlastniPoznamku(*this);
                break;
            case sazba::Oddil::Naradi:
                dal = TiskPolozky::TiskniNaradi(*this);
                break;
            case sazba::Oddil::Odkazy:
                TiskniOdkazy();
                break;
            }
            if (!dal)
                return;
        }
        TiskPolozky::Pridej(*this, 0.1);
        // The texts go on below the photo and the list beside it, in the whole column.
        if (o.druh == sazba::Oddil::Nakup) {
            if (Prerusit)
                return;
            p.setCurrentY(StranaTisku::podFotem(foto, p.pageCount(), p.currentY()));
            m_sloupec.levyOkraj = XL;
        }
    }
}
