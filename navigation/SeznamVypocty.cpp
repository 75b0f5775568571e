/*
 * Integer arithmetic for the list screen. Posun clamps the page and keeps the selected item in
 * place. The two step functions turn an arrow number into the d that Posun takes. OmezFokus wraps
 * the button focus. The layout helpers derive the line pitch, the list box and the arrow and label
 * positions from measured pixels.
 */
#include "navigation/SeznamVypocty.h"

#include <algorithm>

namespace SeznamVypocty {

Strana Posun(Strana s, int d, int Pocet, int Radku)
{
    // Every branch keeps Prvni + Radek unchanged. For example, with Pocet 20 and Radku 10, horni
    // is 15, and moving {12, 3} by 5 gives prvni 17, which is clamped to {15, 0}.
    const int horni = std::max(0, Pocet - Radku / 2);
    const int prvni = s.Prvni + d;
    if (prvni < 0)
        return { 0, s.Radek + s.Prvni };
    if (prvni > horni)
        return { horni, s.Radek + s.Prvni - horni };
    return { prvni, s.Radek - d };
}

int KrokKliknuti(int sipka, int Radku)
{
    switch (sipka) {
    case 0:
        return 1;
    case 1:
        return -1;
    case 2:
        return -Radku;
    case 3:
        return Radku;
    default:
        return 0;
    }
}

int KrokOpakovani(int sipka, int Radku)
{
    switch (sipka) {
    case 0:
        return 1;
    case 1:
        return -1;
    case 2:
        // Odd page heights round down, so with Radku 7 each auto-repeat step is 3 lines.
        return -(Radku / 2);
    case 3:
        return Radku / 2;
    default:
        return 0;
    }
}

int OmezFokus(int fokus, Druh druh)
{
    // Below 0 wraps to the last button, 7. Above 7 wraps to the first button the list offers: 5
    // for help, 3 for quick recipes, 0 otherwise.
    if (fokus < 0)
        fokus = 7;
    else if (fokus > 7)
        fokus = druh == Druh::Napoveda ? 5 : druh == Druh::RychleRecepty ? 3 : 0;
    if (druh == Druh::Napoveda && fokus < 5)
        fokus = 7;
    if (druh == Druh::RychleRecepty && fokus < 3)
        fokus = 7;
    return fokus;
}

Radky RadkyZPrvni(int left, int top, int height, int vyskaOkna)
{
    Radky r;
    r.X = left;
    r.Y = top;
    r.p = height + 4;
    // The count is a byte: a window too low for three pitches gets no lines.
    r.N = r.p > 0 ? std::clamp(vyskaOkna / r.p - 3, 0, 255) : 0;
    return r;
}

Box BoxSeznamu(int levyZnacky, int levyPanelu, int horniPanelu, const Radky &r)
{
    return { levyZnacky, horniPanelu, levyPanelu - r.p - levyZnacky, r.N * r.p };
}

std::array<int, 4> LeveSipek(const Box &b)
{
    return { b.X0 + b.W0 - 36, b.X0 + 21, b.X0 - 1, b.X0 + b.W0 - 14 };
}

int LevyPozice(const Box &b, int sirkaPozice)
{
    // Centres the label over the span that starts at X0 - 1 and is W0 + 1 wide. For example, X0
    // 10, W0 99 and a label 40 wide give 39.
    return (b.X0 - 1) + ((b.W0 + 1) - sirkaPozice) / 2;
}

}
