#include "recipe/TitulekReceptu.h"

#include <algorithm>

namespace TitulekReceptu {

namespace {

constexpr int SirkaObrazovky = 800;
constexpr int SirkaRadku = 780;

Rozvrzeni JedenRadek(const QString &titulek, int velikost, const Mereni &m, int picLeft, int picTop)
{
    Rozvrzeni r;
    r.velikost = velikost;
    r.posunSvetle = -2;
    r.radky.push_back({ titulek, picLeft, (picTop - m.vyska(velikost)) / 2 });
    return r;
}

// The blank where a long title is split: the first one at or after the middle
// character; failing that the last one before it, so that no word is cut.
int MistoRozdeleni(const QString &titulek)
{
    const int od = std::max(0, static_cast<int>(titulek.size()) / 2 - 1);
    const int za = titulek.indexOf(u' ', od);
    if (za >= 0)
        return za;
    return od > 0 ? titulek.lastIndexOf(u' ', od - 1) : -1;
}

}

Rozvrzeni Rozvrhni(const QString &titulek, const Mereni &m, int picLeft, int picTop)
{
    if (titulek.isEmpty())
        return {};

    int velikost = VelikostStart;
    int w = m.sirka(titulek, velikost);
    while (w / 2 + 50 > SirkaObrazovky && velikost > VelikostNejmensi)
        w = m.sirka(titulek, --velikost);

    if (w <= SirkaRadku)
        return JedenRadek(titulek, velikost, m, picLeft, picTop);

    const int p = MistoRozdeleni(titulek);
    if (p < 0) {
        // One long word: shrink it onto one line instead of cutting it.
        while (w > SirkaRadku && velikost > VelikostNejmensi)
            w = m.sirka(titulek, --velikost);
        return JedenRadek(titulek, velikost, m, picLeft, picTop);
    }

    const QString radek1 = titulek.left(p);
    const QString radek2 = titulek.mid(p + 1);
    if (m.sirka(radek1, velikost) > SirkaRadku)
        velikost = std::max(VelikostNejmensi, velikost - 2);

    // Both lines stay inside the header band: the content box covers whatever
    // reaches below its top (descenders), and above the band nothing erases an
    // earlier title. Shrink until they fit, then centre them in the band.
    const int pas = picTop - PasNahore;
    int vyska = m.vyska(velikost);
    while (2 * vyska > pas && velikost > VelikostNejmensi)
        vyska = m.vyska(--velikost);
    const int y1 = std::max(0, 2 * vyska > pas ? picTop - 2 * vyska : PasNahore + (pas - 2 * vyska) / 2);

    Rozvrzeni r;
    r.velikost = velikost;
    r.posunSvetle = -4;
    r.radky.push_back({ radek1, (SirkaObrazovky - m.sirka(radek1, velikost)) / 2, y1 });
    r.radky.push_back({ radek2, (SirkaObrazovky - m.sirka(radek2, velikost)) / 2, y1 + vyska });
    return r;
}

}
