// Stepping through recipe photographs without widgets: the steps of the pointer
// zones and arrows, the slide show, the drag guard and the picture paths.
#pragma once

#include <QString>

namespace prohlizeni {

// The step a click makes in direction Smer ("vpravo", "vlevo", "dolu", "nahoru");
// 0 for the centre, where a click closes the viewer.
int KrokSmeru(const QString &smer);

// A step by hand stays inside the list; at either end it beeps instead.
struct Posun {
    int pozice;
    bool pipnout;
};
Posun Krok(int pozice, int krok, int pocet);

// The slide show goes round from the last photograph to the first.
int DalsiSnimek(int pozice, int pocet);

// The direction under the pointer, in pixels of the 800 x 600 window. During
// the slide show the whole window is the centre.
QString SmerZony(int x, int y, bool prezentace);

// A click within half a second of the last drag movement is the drag's release.
// No drag yet is 0 (or less).
bool JeUvolneniTazeni(double ted, double posledniPosun);

// A list and start position that can be browsed.
bool LzeProhlizet(int pocet, int pozice);

// Picture paths below the media root, built from whole numbers only.
QString CestaFotky(int idReceptu);
QString NazevMaleFotky(int idReceptu, int cisloOdkazu);

// A single picture's name must stay below the photo folder.
bool JeBezpecnyNazev(const QString &nazev);

inline constexpr int IntervalPosunu = 5000;

}
