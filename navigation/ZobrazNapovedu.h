// The help list: a fresh list-screen instance laid out for help topics, shown
// modally at one topic and unloaded when the user closes it.
#pragma once

#include <QString>

class frmSeznam;

namespace basVesk {

// Tema: "100" main screen, "200" lists, "300" recipe screen, "10" help menu.
// Returns after the help list has been closed.
void ZobrazNapovedu(const QString &Tema);

// Lays a fresh list-screen instance out as the help list (caption "Help",
// blue background, topic-sized lines, the text panel, no panel buttons).
void PostavNapovedu(frmSeznam *f);

// The help list's geometry in the window's pixels, worked out from line 1 as
// it measures with the widest topic caption in bold 12 pt.
struct RozvrzeniNapovedy {
    int X = 0, Y = 0, p = 0;            // line origin and pitch
    int N = 0;                          // number of lines
    int SirkaRadky = 0;                 // every line's width
    int FotoLeft = 0, FotoWidth = 0, FotoHeight = 0;  // side panel (its top stays)
    int X0 = 0, Y0 = 0, W0 = 0, H0 = 0; // list box
};

// lineLeft/Top/Width/Height: line 1 after measuring; oknoSirka/Vyska: the
// window's inner size; jablkoLeft: the marker's left; fotoTop: the panel's
// top; tlacitkaTop: the top of the bottom buttons.
RozvrzeniNapovedy SpoctiNapovedu(int lineLeft, int lineTop, int lineWidth, int lineHeight, int oknoSirka,
                                 int oknoVyska, int jablkoLeft, int fotoTop, int tlacitkaTop);

}
