// The list screen's arithmetic on plain numbers: scrolling the page, the
// arrows' steps, the keyboard focus among the buttons and the places the
// layout derives from line 1 and the side panel.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace SeznamVypocty {

// The page: index of the item on line 1 and the line of the selected item.
struct Strana {
    int Prvni = 0;
    int Radek = 0;
    bool operator==(const Strana &) const = default;
};

// Moves the page by d items and keeps the selected item. The page stops when
// only half a page of items is left (Pocet - Radku \ 2), never before 0.
Strana Posun(Strana s, int d, int Pocet, int Radku);

// Arrows: 0 one line down, 1 one line up, 2 page up, 3 page down.
int KrokKliknuti(int sipka, int Radku); // a click: a line or a whole page
int KrokOpakovani(int sipka, int Radku); // each auto-repeat step: a line or half a page

enum class Druh { Recepty, RychleRecepty, Napoveda };

// The keyboard focus after a step left or right: wraps round and skips the
// buttons that list does not offer.
int OmezFokus(int fokus, Druh druh);

// Line geometry taken from line 1 and the window height (pixels).
struct Radky {
    int X = 0, Y = 0, p = 0, N = 0;
};
Radky RadkyZPrvni(int left, int top, int height, int vyskaOkna);

// The list box under the lines: left from the marker, top from the panel,
// right up to one pitch before the panel.
struct Box {
    int32_t X0 = 0, Y0 = 0, W0 = 0, H0 = 0;
};
Box BoxSeznamu(int levyZnacky, int levyPanelu, int horniPanelu, const Radky &r);

// Lefts of the arrows 0 to 3 and of the position label, from the box as the
// frame drawing handed it back.
std::array<int, 4> LeveSipek(const Box &b);
int LevyPozice(const Box &b, int sirkaPozice);

}
