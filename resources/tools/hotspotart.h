// The main screen's pictured objects and their hover animations, drawn from
// shapes. One source for both sides: drawart writes the frames that the
// program keeps with its main screen, and the sample generator paints the
// same backdrop with every object in its first pose into the background, so
// that a frame painted over the background only moves its own object.
#pragma once

#include "resources/hotspotframes.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPainter;

namespace art {

inline constexpr int kHotSpots = int(resources::kHotSpotFrames.size());

// Where hot spot i's frames stand on the 800 x 600 screen, how many there are
// and how large each is.
struct HotSpotFrames {
    QPoint at;
    int count = 0;
    QSize size;
    QRect rect() const { return QRect(at, size); }
};
HotSpotFrames framesOf(int i);

// The kitchen wall and counter behind the objects; the painter draws in
// screen pixels and may be clipped to any part of the screen.
void paintBackdrop(QPainter &p);

// Frame n (1 to count) of hot spot i: the backdrop where it stands with the
// object in that pose. Opaque everywhere except where another hot spot's
// frames lie, which stays transparent in every frame: two neighbours whose
// frames overlap never paint over each other. Null for an unknown i or n.
QImage frame(int i, int n);

}
