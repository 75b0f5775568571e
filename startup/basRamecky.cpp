/*
 * Turns frame geometry into lists of strokes or picture paints and replays them on a window's or
 * picture box's canvas. The Plan functions are pure arithmetic on rounded inputs. Each drawing
 * function reads the canvas's scale and pixel size, asks the matching plan, and hands the strokes
 * to one replay loop that sets the line width per stroke. The bevelled frame also writes the inner
 * rectangle and its step count back through the reference arguments, so a caller can draw inside
 * it next.
 */
#include "startup/basRamecky.h"

#include "platform/forms/canvas.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"

#include <limits>

namespace basVesk {

using platform::system::roundHalfEven;

namespace {

// A result that does not fit a 32-bit whole number leaves the variable as it was.
void prirad(int32_t &var, int64_t value)
{
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        var = int32_t(value);
}

using platform::system::roundToWhole;

// Both helpers build one stroke. The last field chooses an outline over a plain line, and the
// width defaults to one pixel.
Tah obdelnik(double x1, double y1, double x2, double y2, long barva, int sirka = 1)
{
    return Tah { x1, y1, x2, y2, barva, sirka, true };
}

Tah cara(double x1, double y1, double x2, double y2, long barva, int sirka = 1)
{
    return Tah { x1, y1, x2, y2, barva, sirka, false };
}

}

std::vector<Tah> PlanRamecku(
    const Plocha &plocha, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka)
{
    // P is one pixel in the surface's scale, rounded to a whole number: 15 in twips, 1 in pixels.
    const int64_t P = roundToWhole<int64_t>(plocha.pixel);
    const int64_t s = Sirka;

    // The caller's width counts in scale units here, not pixels; the height
    // default takes two pixels more off than the width default. Pinned by
    // the table in frames_test.cpp.
    prirad(X, X == 0 ? roundToWhole<int64_t>(plocha.left) : int64_t(X) - s);
    prirad(Y, Y == 0 ? roundToWhole<int64_t>(plocha.top) : int64_t(Y) - s);
    // W's default subtracts the X that was already rewritten on the line above, so these four
    // assignments must stay in this order.
    prirad(W, W == 0 ? roundToWhole<int64_t>(plocha.width) - X : int64_t(W) + 2 * s - 1);
    prirad(H, H == 0 ? roundToWhole<int64_t>(plocha.height) - Y - 2 * P : int64_t(H) + 2 * s - 1);

    // An unsigned byte cannot take 1 - 2: a width of 1 stays one step.
    if (Sirka == 0)
        Sirka = 4;
    else if (Sirka >= 2)
        Sirka = uint8_t(Sirka - 2);
    // Example in twips: area 0,0,3000,2000, pixel 15, X, Y, W and H all 0, and Sirka 0. This gives
    // X=0, Y=0, W=3000, H=1970 and four steps. After the steps, X=Y=60, W=2880 and H=1850. The
    // closing lines run from 60,60 to 15,15 and from 2940,1910 to 3000,1970.
    const int S = Sirka;

    std::vector<Tah> tahy;
    tahy.push_back(obdelnik(X, Y, double(X) + W, double(Y) + H, BarvaCerna));
    // Each step draws the right and bottom edges in black and the left and top edges in the shadow
    // grey, then moves the rectangle one pixel in on every side. With zero steps, only the two
    // outlines and the closing lines are drawn.
    for (int i = 0; i < S; ++i) {
        const double x = X, y = Y, r = double(X) + W, b = double(Y) + H;
        tahy.push_back(cara(r, y, r, b, BarvaCerna));
        tahy.push_back(cara(r, b, x, b, BarvaCerna));
        tahy.push_back(cara(x, b, x, y, BarvaStinu));
        tahy.push_back(cara(x, y, r, y, BarvaStinu));
        prirad(X, int64_t(X) + P);
        prirad(Y, int64_t(Y) + P);
        prirad(W, int64_t(W) - 2 * P);
        prirad(H, int64_t(H) - 2 * P);
    }
    const double x = X, y = Y, r = double(X) + W, b = double(Y) + H;
    tahy.push_back(obdelnik(x, y, r, b, BarvaCerna));
    // ven is zero or negative when S is at least 1, so the light line runs from the inner corner
    // back up and to the left. With S = 0 it runs one pixel down and to the right.
    const double ven = double(P) * (1 - S);
    tahy.push_back(cara(x, y, x + ven, y + ven, BarvaSvetla, 2));
    tahy.push_back(cara(r, b, r + double(S) * P, b + double(S) * P, BarvaStinu, 2));
    return tahy;
}

std::vector<Tah> PlanRamuZpravy(double sw, double sh, double p)
{
    // Every input is rounded half to even first. With p = 15 the band sits 60 in and the inner
    // outline 90 in from the top left corner.
    const double P = roundHalfEven(p);
    const double SW = roundHalfEven(sw), SH = roundHalfEven(sh);
    return {
        obdelnik(0, 0, SW - P, SH - P, BarvaCerna),
        obdelnik(4 * P, 4 * P, SW - 4 * P, SH - 4 * P, BarvaVyberu, 4),
        obdelnik(6 * P, 6 * P, SW - 6 * P, SH - 6 * P, BarvaCerna),
    };
}

std::vector<Tah> PlanOramovani(double l, double t, double w, double h, double p)
{
    // Example with L=1000, T=500, W=200, H=100, P=15: the outer outline runs 910,410 to 1290,675,
    // the band 977.5,470 to 1237.5,630, and the inner outline 985,485 to 1200,600. The inner
    // outline therefore ends on the control's right and bottom edges.
    const double P = roundHalfEven(p);
    const double L = roundHalfEven(l), T = roundHalfEven(t);
    const double W = roundHalfEven(w), H = roundHalfEven(h);
    // The outer outline is a pixel shorter than it is wide, and the band sits
    // half a pixel further left than up: the frame the menus and the photo
    // grid have always shown.
    return {
        obdelnik(L - 6 * P, T - 6 * P, L - 6 * P + W + 12 * P, T - 6 * P + H + 11 * P, BarvaCerna),
        obdelnik(L - 1.5 * P, T - 2 * P, L - 1.5 * P + W + 4 * P, T - 2 * P + H + 4 * P, BarvaVyberu, 4),
        obdelnik(L - P, T - P, L - P + W + P, T - P + H + P, BarvaCerna),
    };
}

std::vector<Malba> PlanOkraju(double ht, double wt, double sw, double sh)
{
    const double Ht = roundHalfEven(ht), Wt = roundHalfEven(wt);
    const double SW = roundHalfEven(sw), SH = roundHalfEven(sh);
    return {
        // Top: the strip stretched along the edge.
        Malba { false, 0, 0, SW, Ht, 0, 0, 0, 0 },
        // Bottom: the top strip turned half a turn.
        Malba { false, 0, SH, SW, -Ht, Wt, 0, -Wt, Ht },
        // Left, then right: mirrored top to bottom only; these two cover the corners.
        Malba { true, 0, 0, Ht, SH, 0, 0, 0, 0 },
        Malba { true, SW - Ht, 0, Ht, SH, 0, Wt, Ht, -Wt },
    };
}

namespace {

using platform::forms::Canvas;
using platform::forms::Control;
using platform::forms::ScaleMode;

// The last stroke's line width is left on the canvas, and every caller sets the width again
// afterwards.
void nakresli(Canvas &platno, const std::vector<Tah> &tahy)
{
    for (const Tah &t : tahy) {
        platno.setDrawWidth(t.sirkaCary);
        if (t.obdelnik)
            platno.box(t.x1, t.y1, t.x2, t.y2, t.barva);
        else
            platno.line(t.x1, t.y1, t.x2, t.y2, t.barva);
    }
}

// Only a window or picture box container yields a canvas. A null control or any other container
// gives nullptr, and nothing is drawn.
Canvas *platnoKontejneru(Control *c)
{
    Control *kontejner = c ? c->container() : nullptr;
    if (auto *f = qobject_cast<platform::forms::Form *>(kontejner))
        return &f->canvas();
    if (auto *p = qobject_cast<platform::forms::PictureBox *>(kontejner))
        return &p->canvas();
    return nullptr;
}

void oramuj(Control *c)
{
    Canvas *platno = platnoKontejneru(c);
    if (!platno)
        return;
    // p is one pixel in twips whatever the canvas's scale mode is, which is the unit PlanOramovani
    // expects.
    const double p = platno->scaleX(1, ScaleMode::Pixels, ScaleMode::Twips);
    nakresli(*platno, PlanOramovani(c->left(), c->top(), c->width(), c->height(), p));
    platno->setDrawWidth(1);
}

}

void NakresliRamecek(Canvas &Platno, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka)
{
    // The caller's line width is saved here and restored after the frame is drawn at width 1.
    const uint8_t puvodni = uint8_t(Platno.drawWidth());
    Platno.setDrawWidth(1);
    Plocha plocha;
    plocha.left = Platno.scaleLeft();
    plocha.top = Platno.scaleTop();
    plocha.width = Platno.scaleWidth();
    plocha.height = Platno.scaleHeight();
    // plocha.pixel is one pixel in the canvas's own scale, so the same plan serves a twips or a
    // pixels surface.
    plocha.pixel = Platno.scaleX(1, ScaleMode::Pixels);
    nakresli(Platno, PlanRamecku(plocha, X, Y, W, H, Sirka));
    Platno.setDrawWidth(puvodni);
}

void NakresliRamecek(
    platform::forms::Form *Okno, int32_t &X, int32_t &Y, int32_t &W, int32_t &H, uint8_t &Sirka)
{
    if (Okno)
        NakresliRamecek(Okno->canvas(), X, Y, W, H, Sirka);
}

void NakresliOkraje(Canvas &Platno)
{
    using resources::loadResPicture;
    const platform::forms::Picture horni = loadResPicture(QStringLiteral("OkrajHorni"), resources::ResBitmap);
    // Without the top strip nothing is painted. A missing left strip only skips the left and right
    // pieces.
    if (horni.isNull())
        return;
    const platform::forms::Picture levy = loadResPicture(QStringLiteral("OkrajLeft"), resources::ResBitmap);
    // Both strips are measured on the top one: the left one is its transpose.
    const double ht = Platno.scaleY(horni.height(), ScaleMode::Himetric);
    const double wt = Platno.scaleX(horni.width(), ScaleMode::Himetric);
    for (const Malba &m : PlanOkraju(ht, wt, Platno.scaleWidth(), Platno.scaleHeight())) {
        const platform::forms::Picture &obr = m.levy ? levy : horni;
        if (obr.isNull())
            continue;
        // A zero source width selects the call that stretches the whole picture. The bottom and
        // right pieces pass a source rectangle with a negative extent, which flips the strip.
        if (m.sw == 0)
            Platno.paintPicture(obr, m.x, m.y, m.w, m.h);
        else
            Platno.paintPicture(obr, m.x, m.y, m.w, m.h, m.sx, m.sy, m.sw, m.sh);
    }
}

void NakresliOkraje(platform::forms::Form *Okno)
{
    if (Okno)
        NakresliOkraje(Okno->canvas());
}

void NakresliRamZpravy(platform::forms::Form *Okno)
{
    if (!Okno)
        return;
    Canvas &platno = Okno->canvas();
    const double p = platno.scaleX(1, ScaleMode::Pixels, ScaleMode::Twips);
    // AutoRedraw is on only while the strokes are drawn, so they go into the persistent picture.
    platno.setAutoRedraw(true);
    nakresli(platno, PlanRamuZpravy(platno.scaleWidth(), platno.scaleHeight(), p));
    platno.setAutoRedraw(false);
}

void OramujObrazek(platform::forms::Image *Obrazek)
{
    oramuj(Obrazek);
}

void OramujPopisek(platform::forms::Label *Popisek)
{
    oramuj(Popisek);
}

}
