// The recipe screen's one-time layout, asked for by the loading screen and run
// just after the main screen's first frame (basVesk::DokonciPripravy): font and
// letter spacing, background and border, tab pictures, portion buttons, shadow,
// note editor, and the main-button icons painted into the background. Opening a
// recipe later draws only the title and a section.
#pragma once

namespace platform::forms {
class Picture;
}

// Lays out the default recipe screen (loading it first if needed) on the
// background picture `pozadi`.
void PripravRecept(const platform::forms::Picture &pozadi);
