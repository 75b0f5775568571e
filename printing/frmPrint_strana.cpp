// The printed page: page geometry, the page start with logo and header line,
// and one printed item (a recipe with its chosen sections, or a help topic or
// quick recipe).
#include "printing/frmPrint.h"

#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextdocument.h"
#include "platform/system/numbers.h"
#include "printing/SazbaTisku.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

#include <cmath>

using platform::forms::FontSpec;

namespace {

using platform::system::roundToWhole;

const FontSpec kTeloStranky {
    .name = QStringLiteral("Times New Roman"), .size = 12, .italic = true, .charset = 238
};

// Chco indexes of the sections.
enum Oddil { Naradi = 0, Nakup = 1, Foto = 2, Odkazy = 3, Vino = 4, Postup = 5, Servis = 6, Poznamka = 7 };

}

// A tenth of the printable width from its left edge. The header and the logo
// stand here on every page, also while the photo column moves LevyOkraj.
static int LevyOkrajStranky(const platform::printer::Printer &p)
{
    const double sirka = p.scaleWidth();
    return roundToWhole(p.scaleLeft() + (roundToWhole(sirka - (roundToWhole(sirka * 4) / 5)) / 2));
}

// The logo is printed at an eighth of the size of its image control.
static int VyskaLoga(const frmPrint &f)
{
    return f.Image1 ? roundToWhole(f.Image1->height()) / 8 : 0;
}

static int SirkaLoga(const frmPrint &f)
{
    return f.Image1 ? roundToWhole(f.Image1->width()) / 8 : 0;
}

void frmPrint::NastavSloupec(int32_t levyOkraj, int32_t sirkaTextu, int32_t horniOkraj, int32_t vyskaStranky)
{
    LevyOkraj = levyOkraj;
    SirkaTextu = sirkaTextu;
    HorniOkraj = horniOkraj;
    VyskaStranky = vyskaStranky;
}

sazba::Stranka frmPrint::StrankaTextu() const
{
    auto &p = Tiskarna();
    const FontSpec byl = p.font();
    p.setFont(kTeloStranky);
    const double radek = p.textHeight();
    p.setFont(byl);
    // Where NovaStrana leaves the printer.
    return { LevyOkraj, SirkaTextu, HorniOkraj, VyskaStranky, HorniOkraj + radek, kTeloStranky };
}

void frmPrint::NovaStrana()
{
    auto &p = Tiskarna();
    const int hL = VyskaLoga(*this);
    const int wL = SirkaLoga(*this);
    const int y = (HorniOkraj - hL) / 2;

    const int levy = LevyOkrajStranky(p);
    const int pravy = roundToWhole(p.scaleWidth()) - levy;

    if (PrvniStrana != 1)
        p.newPage();
    basVesk::ZpracujUdalosti();

    if (Image1 && hL > 0 && wL > 0)
        p.paintPicture(Image1->picture().image(), levy, y, wL, hL);

    // The header is placed by its top on every page, whatever alignment the
    // running text had when the page broke; the text gets its own back.
    const bool zakladna = p.baselineAlign();
    p.setBaselineAlign(false);
    p.font()
        = FontSpec { .name = QStringLiteral("Times New Roman"), .size = 8, .italic = true, .charset = 238 };
    p.setCurrentY(y + hL / 2 - roundToWhole(p.textHeight(QStringLiteral("l"))) / 2);
    const QString hlavicka = QStringLiteral("CD talvirna - ") + Zahlavi;
    p.setCurrentX(pravy - p.textWidth(hlavicka));
    p.print(hlavicka);
    p.setBaselineAlign(zakladna);

    p.font() = kTeloStranky;
    p.setCurrentY(HorniOkraj);
    p.setCurrentX(LevyOkraj);
    p.newLine();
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

    static bool Zaskrtnuto(frmPrint &f, int index)
    {
        return f.Chco && f.Chco->item(index) && f.Chco->item(index)->value() == 1;
    }

    // The page geometry of this printer, the progress and the status line reset,
    // a fresh page, and the title's font.
    static void ZacniPolozku(frmPrint &f)
    {
        auto &p = f.Tiskarna();
        platform::forms::Screen::setMousePointer(13);

        const int hL = VyskaLoga(f);
        const int levy = LevyOkrajStranky(p);
        f.NastavSloupec(levy, roundToWhole(p.scaleWidth() - 2.0 * levy),
            p.scaleTop() + hL > 1200 ? roundToWhole(p.scaleTop() + hL) : 1200, roundToWhole(p.height()));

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

        p.font() = FontSpec { .name = QStringLiteral("Arial"),
            .size = 14,
            .bold = true,
            .italic = true,
            .underline = true,
            .charset = 238 };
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

    // Where the photo lies: the text below it goes on under it on its page.
    struct MistoFota {
        int16_t horni = 0;
        int16_t vyska = 0;
        int strana = 0;
    };

    // The small photo in the left half; the text column moves to the right half beside it.
    static MistoFota TiskniFoto(frmPrint &f, int16_t levyOkrajTextu)
    {
        auto &p = f.Tiskarna();
        if (f.Label1) {
            f.Label1->setCaption(QStringLiteral(" Tisknu foto ... "));
            f.Label1->refresh();
        }
        MistoFota foto;
        foto.horni = static_cast<int16_t>(roundToWhole(p.currentY()));
        foto.strana = p.pageCount();
        f.LevyOkraj = roundToWhole(p.scaleWidth()) / 2;
        const auto w = static_cast<int16_t>(
            roundToWhole((f.LevyOkraj - levyOkrajTextu) - p.textWidth(QStringLiteral("aaa"))));
        foto.vyska = static_cast<int16_t>((w * 3) / 4);
        const QString soubor = basVesk::CestaMedia + QStringLiteral("foto\\male\\r") + f.AktId.toString()
            + QStringLiteral(".bmp");
        p.paintPicture(basVesk::NactiObrazek(soubor, 0).image(), levyOkrajTextu, foto.horni, w, foto.vyska);
        p.setCurrentY(foto.horni);
        basVesk::ZpracujUdalosti();
        return foto;
    }

    // The portions line and the ingredients rescaled to them; false when cancelled.
    static bool TiskniNakup(frmPrint &f)
    {
        auto &p = f.Tiskarna();
        if (Stav(f, QStringLiteral(" Tisknu Suroviny ... ")))
            return false;
        p.setCurrentX(f.LevyOkraj);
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

    // One stored text of the recipe under its status; false when cancelled.
    static bool TiskniPole(frmPrint &f, const QString &stav, const QString &pole)
    {
        if (Stav(f, stav))
            return false;
        f.Tiskarna().newLine();
        QString text = Pole(f, pole);
        f.TiskniRtf(text);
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

    p.setCurrentX(LevyOkraj);
    p.font() = kTeloStranky;
    const auto XL = static_cast<int16_t>(LevyOkraj);
    TiskPolozky::MistoFota foto;
    if (TiskPolozky::Zaskrtnuto(*this, Foto))
        foto = TiskPolozky::TiskniFoto(*this, XL);
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Nakup) && !TiskPolozky::TiskniNakup(*this))
        return;
    TiskPolozky::Pridej(*this, 0.1);

    if (Prerusit)
        return;
    // Only on the photo's own page: after a break in the list beside it the photo lies behind.
    if (p.pageCount() == foto.strana && p.currentY() < foto.horni + foto.vyska)
        p.setCurrentY(foto.horni + foto.vyska);
    LevyOkraj = XL;

    if (TiskPolozky::Zaskrtnuto(*this, Postup)) {
        const struct {
            const char16_t *stav;
            const char *pole;
        } casti[] = {
            { u" Tisknu úvod ... ", "Uvod" },
            { u" Tisknu recept ... ", "Recept" },
            { u" Tisknu poznámku ... ", "Poznamka" },
        };
        for (const auto &c : casti)
            if (!TiskPolozky::TiskniPole(*this, QString::fromUtf16(c.stav), QString::fromLatin1(c.pole)))
                return;
    }
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Servis)
        && !TiskPolozky::TiskniPole(
            *this, QStringLiteral(" Tisknu servis ... "), QStringLiteral("Prezentace")))
        return;
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Vino)
        && !TiskPolozky::TiskniPole(*this, QStringLiteral(" Tisknu víno ... "), QStringLiteral("vino")))
        return;
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Poznamka) && !TiskPolozky::TiskniVlastniPoznamku(*this))
        return;
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Naradi) && !TiskPolozky::TiskniNaradi(*this))
        return;
    TiskPolozky::Pridej(*this, 0.1);

    if (TiskPolozky::Zaskrtnuto(*this, Odkazy))
        TiskniOdkazy();
    TiskPolozky::Pridej(*this, 0.1);
}
