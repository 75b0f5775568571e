/*
 * Works out the fixed geometry of a printed page as plain numbers, from the printer's paper
 * measures and the logo size. The column, page start, photo and page-break tests all share one
 * left margin rule and one logo size, an eighth of the image control's. The print job builds a
 * StranaTisku per step from the live printer. It calls sloupec for the column, then zacatek at
 * each page start, foto and podFotem around the ingredient list, and the break tests before
 * headings and ingredient blocks.
 */
#include "printing/StranaTisku.h"

#include "platform/system/numbers.h"

namespace sazba {

namespace {

using platform::system::roundToWhole;

const QString kHlavicka = QStringLiteral("CD talvirna - Morivale Vesky");

}

StranaTisku::StranaTisku(const Papir &papir, QSizeF logo, const rtflayout::TextMetrics &metrika)
    : m_papir(papir)
    , m_logo(logo)
    , m_metrika(metrika)
{
}

FontSpec StranaTisku::pismoTextu()
{
    return FontSpec { .name = QStringLiteral("Times New Roman"), .size = 12, .italic = true, .charset = 238 };
}

FontSpec StranaTisku::pismoTitulu()
{
    return FontSpec { .name = QStringLiteral("Arial"),
        .size = 14,
        .bold = true,
        .italic = true,
        .underline = true,
        .charset = 238 };
}

FontSpec StranaTisku::pismoNadpisu(int velikost, bool podtrzeni)
{
    return FontSpec { .name = QStringLiteral("Arial"),
        .size = static_cast<double>(velikost),
        .bold = true,
        .italic = true,
        .underline = podtrzeni,
        .charset = 238 };
}

// A tenth of the printable width from its left edge.
int StranaTisku::levyOkrajStranky() const
{
    const double sirka = m_papir.sirka;
    // A fifth of the width is split between the two sides: with a width of 10000, 40000/5 = 8000,
    // (10000 - 8000)/2 = 1000, so the margin is the printable left edge plus 1000.
    return roundToWhole(m_papir.levy + (roundToWhole(sirka - (roundToWhole(sirka * 4) / 5)) / 2));
}

int StranaTisku::vyskaLoga() const
{
    return roundToWhole(m_logo.height()) / 8;
}

int StranaTisku::sirkaLoga() const
{
    return roundToWhole(m_logo.width()) / 8;
}

Stranka StranaTisku::sloupec() const
{
    const int levy = levyOkrajStranky();
    const double podLogem = m_papir.horni + vyskaLoga();
    // The top margin is never below 1200. With a top of 300 and a logo 5655 high (an eighth is
    // 706), 1006 falls back to 1200.
    return sloupec(levy, roundToWhole(m_papir.sirka - 2.0 * levy),
        podLogem > 1200 ? roundToWhole(podLogem) : 1200, roundToWhole(m_papir.vyskaListu));
}

Stranka StranaTisku::sloupec(int levyOkraj, int sirkaTextu, int horniOkraj, int vyskaStranky) const
{
    // The page start leaves the printer a line of the running text below the band.
    return { levyOkraj, sirkaTextu, horniOkraj, vyskaStranky, horniOkraj + m_metrika.textHeight(pismoTextu()),
        pismoTextu() };
}

ZacatekStrany StranaTisku::zacatek(const Stranka &sloupec, bool prvniStranaDokumentu) const
{
    const int hL = vyskaLoga();
    const int wL = sirkaLoga();
    // The logo is centred vertically in the band above the column: a band of 1200 and a logo of
    // 706 give y = 247.
    const int y = (sloupec.horniOkraj - hL) / 2;
    const int levy = levyOkrajStranky();
    const int pravy = roundToWhole(m_papir.sirka) - levy;

    ZacatekStrany z;
    z.novyList = !prvniStranaDokumentu;
    if (hL > 0 && wL > 0)
        z.logo = QRect(levy, y, wL, hL);
    z.hlavicka.text = kHlavicka;
    z.hlavicka.pismo
        = FontSpec { .name = QStringLiteral("Times New Roman"), .size = 8, .italic = true, .charset = 238 };
    // The header's middle is lined up with the logo's middle.
    z.hlavicka.y = y + hL / 2 - roundToWhole(m_metrika.textHeight(z.hlavicka.pismo)) / 2;
    // The header is right-aligned so that it ends a margin's width before the printable right
    // edge.
    z.hlavicka.x = pravy - m_metrika.textWidth(z.hlavicka.text, z.hlavicka.pismo);
    z.text = sazba::Pero { 0, sloupec.zacatekTextu, pismoTextu() };
    return z;
}

Foto StranaTisku::foto(int levyOkrajTextu, double y, int strana) const
{
    Foto f;
    f.strana = strana;
    f.levyOkrajSeznamu = roundToWhole(m_papir.sirka) / 2;
    const auto horni = static_cast<int16_t>(roundToWhole(y));
    const auto w = static_cast<int16_t>(roundToWhole(
        (f.levyOkrajSeznamu - levyOkrajTextu) - m_metrika.textWidth(QStringLiteral("aaa"), pismoTextu())));
    // The photo keeps a 4:3 shape, so a width of 3000 gives a height of 2250.
    const auto vyska = static_cast<int16_t>((w * 3) / 4);
    f.misto = QRect(static_cast<int16_t>(levyOkrajTextu), horni, w, vyska);
    return f;
}

double StranaTisku::podFotem(const Foto &foto, int strana, double y)
{
    // After a break in the list beside it the photo lies behind.
    const int dole = foto.misto.top() + foto.misto.height();
    // The text moves down to the photo's bottom only on the photo's own page and only while it is
    // still above that bottom; otherwise y is returned unchanged.
    return strana == foto.strana && y < dole ? dole : y;
}

bool StranaTisku::nadpisNaDalsiStranu(const Stranka &sloupec, double y, const FontSpec &nadpis) const
{
    // Room is needed for two lines of the heading's font, the heading and one line after it,
    // counted together with the column's top margin.
    return y + sloupec.horniOkraj + 2 * m_metrika.textHeight(nadpis) > sloupec.vyskaStranky;
}

bool StranaTisku::surovinaNaDalsiStranu(double y, int nahrad, const FontSpec &pismo) const
{
    // The block includes a reserve of 400 plus one line per alternative, tested with >= against
    // the printable height rather than the column.
    return y + 400 + double(nahrad) * m_metrika.textHeight(pismo) >= m_papir.vyska;
}

QList<Oddil> StranaTisku::oddilyReceptu(const QList<int> &zaskrtnute)
{
    // The indices are the dialog's box numbers. The list is in print order, which differs: the
    // photo comes before shopping so that the list sits beside it.
    enum { Naradi = 0, Nakup = 1, Foto = 2, Odkazy = 3, Vino = 4, Postup = 5, Servis = 6, Poznamka = 7 };
    const auto je = [&](int i) { return zaskrtnute.contains(i); };
    return {
        { Oddil::Foto, je(Foto), {} },
        { Oddil::Nakup, je(Nakup), {} },
        { Oddil::Texty, je(Postup),
            { { QStringLiteral(" Tisknu úvod ... "), QStringLiteral("Uvod") },
                { QStringLiteral(" Tisknu recept ... "), QStringLiteral("Recept") },
                { QStringLiteral(" Tisknu poznámku ... "), QStringLiteral("Poznamka") } } },
        { Oddil::Texty, je(Servis),
            { { QStringLiteral(" Tisknu servis ... "), QStringLiteral("Prezentace") } } },
        { Oddil::Texty, je(Vino), { { QStringLiteral(" Tisknu víno ... "), QStringLiteral("vino") } } },
        { Oddil::VlastniPoznamka, je(Poznamka), {} },
        { Oddil::Naradi, je(Naradi), {} },
        { Oddil::Odkazy, je(Odkazy), {} },
    };
}

}
