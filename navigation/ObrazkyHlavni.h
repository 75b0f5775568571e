// The animation frames kept with the main screen: each hot spot's own object
// in its poses, drawn with the program's bitmaps (resources/tools/hotspotart).
// The frames of a hot spot cover the same opaque area, so a frame painted
// over the previous one hides it without a clearing in between.
#pragma once

#include <QImage>
#include <QSize>

namespace ObrazkyHlavni {

// Frame n (1 to the hot spot's count) of hot spot `bod`; a transparent
// picture of that size when the program has no such frame.
QImage Snimek(int bod, int n, QSize velikost);

}
