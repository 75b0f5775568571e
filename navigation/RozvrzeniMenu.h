// Where a menu window's items go and how big and where the window is, in
// twips, from the measured text widths: columns of 28 items, a new column
// right of the widest text of the one before.
#pragma once

#include <cstdint>
#include <vector>

namespace RozvrzeniMenu {

inline constexpr int PolozekVeSloupci = 28;
inline constexpr int MeziSloupci = 240; // also the margin below the last item
inline constexpr int OkrajVpravo = 360; // one column: widest text plus this

struct Mista {
    struct Polozka {
        int left = 0, top = 0, width = 0;
    };
    std::vector<Polozka> Polozky; // item i at [i - 1]
    int W = 0, H = 0;
};

// y0: top of item 1; p: row pitch; m: left of the first column;
// Sirky: each item's text width; HorniSablony: the template's top, which
// stands for the last item's top when there are no items.
Mista Rozvrhni(int y0, int p, int m, const std::vector<int> &Sirky, int HorniSablony);

// Right of x + posun unless Doleva or the screen's width is passed, else
// left of x; raised so that it ends at the screen's bottom; then moved back
// onto the screen wherever it still passes an edge.
struct Misto {
    double left = 0, top = 0;
};
Misto Umisti(
    double x, int32_t posun, double y, bool Doleva, int W, int H, int SirkaObrazovky, int VyskaObrazovky);

}
