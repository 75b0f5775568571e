// The animation frames kept with the main screen. Every frame of a hot spot
// covers the same opaque shape, so that a frame painted over the previous
// one hides it without a clearing in between.
#pragma once

#include <QImage>
#include <QSize>

namespace ObrazkyHlavni {

// Frame n (1 to pocet) of a hot spot's animation, of that size: a light card
// with a ring of beads whose bright bead goes once round over the frames.
QImage Snimek(int n, int pocet, QSize velikost);

}
