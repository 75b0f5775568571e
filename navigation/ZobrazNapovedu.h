// The help list: a fresh list-screen instance laid out for help topics, shown
// modally at one topic and unloaded when the user closes it.
#pragma once

#include "navigation/SeznamVypocty.h"

#include <QString>

class frmSeznam;

namespace basVesk {

// Tema: "100" main screen, "200" lists, "300" recipe screen, "10" help menu.
// Returns after the help list has been closed.
void ZobrazNapovedu(const QString &Tema);

// Lays a fresh list-screen instance out as the help list (caption "Help",
// blue background, topic-sized lines, the text panel, no panel buttons).
void PostavNapovedu(frmSeznam *f);

// Where the help list differs from the list screen: the lines are as wide as
// the widest topic measured in bold plus their left margin, the panel starts
// right of them, reaches to half a margin from the window's right edge and
// down to 8 pixels above the bottom buttons.
struct PanelNapovedy {
    int SirkaRadky = 0;
    int Left = 0, Width = 0, Height = 0;
};
PanelNapovedy SpoctiPanel(
    const SeznamVypocty::Radky &r, int sirkaTitulku, int sirkaOkna, int horniPanelu, int horniTlacitek);

}
