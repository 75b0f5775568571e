// The printed page: page geometry, the page start with logo and header line,
// and one printed item (a recipe with its chosen sections, or a help topic or
// quick recipe).
#include "printing/frmPrint.h"

#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextdocument.h"
#include "platform/system/numbers.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

#include <cmath>

using platform::printer::Font;

namespace {

using platform::system::roundToWhole;

const Font kTeloStranky { QStringLiteral("Times New Roman"), 238, 12, false, true, false };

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
    p.font() = Font { QStringLiteral("Times New Roman"), 238, 8, false, true, false };
    p.setCurrentY(y + hL / 2 - roundToWhole(p.textHeight(QStringLiteral("l"))) / 2);
    const QString hlavicka = QStringLiteral("CD talvirna - ") + Zahlavi;
    p.setCurrentX(pravy - p.textWidth(hlavicka));
    p.print(hlavicka);
    p.setBaselineAlign(zakladna);

    p.font().size = 12;
    p.setCurrentY(HorniOkraj);
    p.setCurrentX(LevyOkraj);
    p.newLine();
}

namespace {

// Shows a status text and lets the cancel button answer; true when cancelled.
bool Stav(frmPrint &f, const QString &text)
{
    if (f.Label1)
        f.Label1->setCaption(text);
    basVesk::ZpracujUdalosti();
    return f.Prerusit;
}

void Pridej(frmPrint &f, double krok)
{
    if (f.prgSeznam)
        f.prgSeznam->setValue(f.prgSeznam->value() + krok);
}

QString Pole(frmPrint &f, const QString &jmeno)
{
    if (!f.rsTisk)
        return {};
    const QVariant v = f.rsTisk->field(jmeno);
    return v.isNull() ? QString() : v.toString();
}

bool Zaskrtnuto(frmPrint &f, int index)
{
    return f.Chco && f.Chco->item(index) && f.Chco->item(index)->value() == 1;
}

}

void frmPrint::TiskniRecept()
{
    auto &p = Tiskarna();
    platform::forms::Screen::setMousePointer(13);

    const int hL = VyskaLoga(*this);
    LevyOkraj = LevyOkrajStranky(p);
    SirkaTextu = roundToWhole(p.scaleWidth() - 2.0 * LevyOkraj);
    HorniOkraj = p.scaleTop() + hL > 1200 ? roundToWhole(p.scaleTop() + hL) : 1200;
    VyskaStranky = roundToWhole(p.height());

    if (prgRecept) {
        prgRecept->setMax(10);
        prgRecept->setValue(1);
    }
    if (Label1)
        Label1->setCaption(QStringLiteral(" Tisknu recept ... "));

    // Every item starts alike: a stored text of the previous item left the
    // printer on baselines, the first item of a job has it on tops.
    p.setBaselineAlign(false);
    NovaStrana();
    if (prgRecept)
        prgRecept->setValue(2);
    PrvniStrana = 2;

    p.font() = Font { QStringLiteral("Arial"), 238, 14, true, true, true };

    if (Tabulka.toLower() != QLatin1String("recepty")) {
        QString nazev = Pole(*this, QStringLiteral("Nazev"));
        TiskniText(nazev);
        p.newLine();
        QString text = Pole(*this, QStringLiteral("Recept"));
        TiskniRtf(text);
        return;
    }

    QString titul = Pole(*this, QStringLiteral("DlouhyNazev"));
    TiskniText(titul);
    p.newLine();
    Pridej(*this, 0.1);

    p.setCurrentX(LevyOkraj);
    p.font() = kTeloStranky;
    const int16_t XL = static_cast<int16_t>(LevyOkraj);
    int16_t hornaFota = 0;
    int16_t vyskaFota = 0;
    int stranaFota = 0;

    if (Zaskrtnuto(*this, Foto)) {
        if (Label1) {
            Label1->setCaption(QStringLiteral(" Tisknu foto ... "));
            Label1->refresh();
        }
        hornaFota = static_cast<int16_t>(roundToWhole(p.currentY()));
        stranaFota = p.pageCount();
        LevyOkraj = roundToWhole(p.scaleWidth()) / 2;
        const auto w
            = static_cast<int16_t>(roundToWhole((LevyOkraj - XL) - p.textWidth(QStringLiteral("aaa"))));
        vyskaFota = static_cast<int16_t>((w * 3) / 4);
        const QString soubor = basVesk::CestaMedia + QStringLiteral("foto\\male\\r") + AktId.toString()
            + QStringLiteral(".bmp");
        p.paintPicture(basVesk::NactiObrazek(soubor, 0).image(), XL, hornaFota, w, vyskaFota);
        p.setCurrentY(hornaFota);
        basVesk::ZpracujUdalosti();
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Nakup)) {
        if (Stav(*this, QStringLiteral(" Tisknu Suroviny ... ")))
            return;
        p.setCurrentX(LevyOkraj);
        p.print(QStringLiteral("Porce: ") + QString::number(PrepocetPorci));
        // A recipe without its own number of portions has nothing to rescale
        // by: the list is left out, the portions line stays.
        const double porceReceptu = platform::system::val(Pole(*this, QStringLiteral("Porce")));
        if (PrepocetPorci > 0 && porceReceptu != 0) {
            float koef = static_cast<float>(PrepocetPorci / porceReceptu);
            if (std::isfinite(koef))
                TiskniSuroviny(koef);
        }
        p.newLine();
    }
    Pridej(*this, 0.1);

    if (Prerusit)
        return;
    // Only on the photo's own page: after a break in the list beside it the photo lies behind.
    if (p.pageCount() == stranaFota && p.currentY() < hornaFota + vyskaFota)
        p.setCurrentY(hornaFota + vyskaFota);
    LevyOkraj = XL;

    if (Zaskrtnuto(*this, Postup)) {
        const struct {
            const char16_t *stav;
            const char *pole;
        } casti[] = {
            { u" Tisknu úvod ... ", "Uvod" },
            { u" Tisknu recept ... ", "Recept" },
            { u" Tisknu poznámku ... ", "Poznamka" },
        };
        for (const auto &c : casti) {
            if (Stav(*this, QString::fromUtf16(c.stav)))
                return;
            p.newLine();
            QString text = Pole(*this, QString::fromLatin1(c.pole));
            TiskniRtf(text);
        }
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Servis)) {
        if (Stav(*this, QStringLiteral(" Tisknu servis ... ")))
            return;
        p.newLine();
        QString text = Pole(*this, QStringLiteral("Prezentace"));
        TiskniRtf(text);
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Vino)) {
        if (Stav(*this, QStringLiteral(" Tisknu víno ... ")))
            return;
        p.newLine();
        QString text = Pole(*this, QStringLiteral("vino"));
        TiskniRtf(text);
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Poznamka)) {
        // A converter of our own, so that the recipe screen's note editor and
        // its changed mark stay exactly as they were.
        platform::richtext::RichTextDocument prevodnik;
        prevodnik.setText(QString());
        const QString vlastni = Pole(*this, QStringLiteral("Vlastni"));
        if (!vlastni.isEmpty())
            prevodnik.setTextRtf(vlastni);
        if (!prevodnik.text().trimmed().isEmpty()) {
            if (Stav(*this, QStringLiteral(" Tisknu vlastní poznámku ... ")))
                return;
            QString nadpis = QStringLiteral("Vlastní poznámka: ");
            int16_t velikost = 0;
            bool podtrzeni = false;
            TiskniNadpis(nadpis, velikost, podtrzeni);
            p.newLine();
            QString text = prevodnik.textRtf();
            TiskniRtf(text);
        }
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Naradi)) {
        if (Stav(*this, QStringLiteral(" Tisknu pomůcky ... ")))
            return;
        p.newLine();
        TiskniPomucky();
    }
    Pridej(*this, 0.1);

    if (Zaskrtnuto(*this, Odkazy))
        TiskniOdkazy();
    Pridej(*this, 0.1);
}
