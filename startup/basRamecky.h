// Frames and borders that windows draw on themselves: the bevelled frame, the
// decorative coloured border, the message box's frame and the highlight frame
// around a picture or label. Each plan function works out what to draw from
// plain values; the drawing functions replay a plan on a window or picture box.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace platform::forms {
class Canvas;
class Form;
class Image;
class Label;
}

namespace basVesk {

inline constexpr long BarvaVyberu = 0x508FD0; // RGB(208, 143, 80)
inline constexpr long BarvaCerna = 0x000000;
inline constexpr long BarvaStinu = 0xB4B4B4; // bevel grey
inline constexpr long BarvaSvetla = 0xFAFAFA; // bevel light

// One stroke of a frame in the scale of the surface drawn on: a line from
// (x1, y1) to (x2, y2), or the outline of the rectangle with those corners.
struct Tah {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    long barva = BarvaCerna;
    int sirkaCary = 1; // pixels
    bool obdelnik = false;
    bool operator==(const Tah &) const = default;
};

// The drawing area of a surface in its own scale, and one pixel in that
// scale (15 in twips, 1 in pixels).
struct Plocha {
    double left = 0, top = 0, width = 0, height = 0;
    double pixel = 1;
};

// NakresliRamecek's arithmetic: rewrites X, Y, W, H to the rectangle inside
// the frame and Sirka to the number of bevel steps, and answers the strokes.
std::vector<Tah> PlanRamecku(
    const Plocha &plocha, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka);

// The message box's three outlines; sw, sh and p in twips.
std::vector<Tah> PlanRamuZpravy(double sw, double sh, double p);

// The highlight frame around a control at (l, t) of size (w, h) in its
// container's scale; p is one pixel in twips.
std::vector<Tah> PlanOramovani(double l, double t, double w, double h, double p);

// One PaintPicture of the decorative border: destination, then source
// (in the surface's units; a source width of 0 means the whole picture).
struct Malba {
    bool levy = false; // "OkrajLeft" rather than "OkrajHorni"
    double x = 0, y = 0, w = 0, h = 0;
    double sx = 0, sy = 0, sw = 0, sh = 0;
    bool operator==(const Malba &) const = default;
};

// ht, wt: the height and width of "OkrajHorni" in the surface's scale;
// sw, sh: the drawing area. In painting order: top, bottom, left, right.
std::vector<Malba> PlanOkraju(double ht, double wt, double sw, double sh);

// Draws the bevelled frame of Sirka on a window (or a picture box's
// surface), around its whole drawing area when X, Y, W and H are 0; then
// X, Y, W, H and Sirka as PlanRamecku leaves them. The line width is kept.
void NakresliRamecek(
    platform::forms::Form *Okno, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka);
void NakresliRamecek(
    platform::forms::Canvas &Platno, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka);

// The decorative 7-pixel border along the four edges of a window, from the
// bitmaps "OkrajHorni" and "OkrajLeft".
void NakresliOkraje(platform::forms::Form *Okno);
void NakresliOkraje(platform::forms::Canvas &Platno);

// The message box's frame, kept in its persistent picture.
void NakresliRamZpravy(platform::forms::Form *Okno);

// Highlight frames around a picture or a label, drawn on the control's
// container (a window or picture box working in twips); the container's line
// width is 1 afterwards and nothing is erased.
void OramujObrazek(platform::forms::Image *Obrazek);
void OramujPopisek(platform::forms::Label *Popisek);

}
