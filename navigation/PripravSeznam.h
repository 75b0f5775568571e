// The list screen's one-time layout, and its steps that the help list's
// layout repeats on its own instance.
#pragma once

#include "navigation/SeznamVypocty.h"
#include "platform/forms/picture.h"

class frmSeznam;

// Lays out the default instance over the background pozadi, then parks it
// off screen, shown, owned by the main screen.
void PripravSeznam(const platform::forms::Picture &pozadi);

namespace RozvrzeniSeznamu {

// The marker's icon and line 1's pointer.
void IkonyRadek(frmSeznam *f);
// X, Y and pitch from line 1, and the line count from the window's height.
SeznamVypocty::Radky MerRadky(const frmSeznam *f);
// Loads lines 2 to N under line 1, hidden.
void NactiRadky(frmSeznam *f, const SeznamVypocty::Radky &r);
// The list box and its frame, the arrows, the position label with its box
// and frame; Udalosti lets pending events run between the steps.
void NakresliBox(frmSeznam *f, const SeznamVypocty::Radky &r, bool Udalosti);
// The 8-pixel frame around the side panel.
void RamPanelu(frmSeznam *f);
// Paints every bottom button's picture into the window and clears the
// button's own, leaving an invisible click area; buttons without one are skipped.
void NamalujTlacitka(frmSeznam *f);

}
