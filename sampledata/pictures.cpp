/*
 * Paints every generated picture into a QImage with QPainter: dish photos and close-ups for each
 * recipe, content backgrounds, the main and recipe screens, the photo grid, sponsor pages, the
 * wine background, and video and intro frames. Each public function creates a canvas, starts the
 * painter with antialiasing, draws through shared helpers, ends the painter and returns the image.
 * The food helpers draw in their own local coordinates inside save/translate/rotate/restore, so a
 * caller places each item with one point, a size and an angle. All scatter comes from Rng seeded
 * with a recipe ID, page, video number or constant, so repeated runs paint identical pixels. Only
 * wineBackground returns a 256-colour indexed image, produced by indexed256.
 */
#include "sampledata/pictures.h"
#include "resources/tools/hotspotart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <climits>
#include <cmath>

namespace sample {

namespace {

// Converts degree steps to radians for std::cos and std::sin in the lemon, shrimp, bowl, star and
// clock drawings.
constexpr double kPi = 3.14159265358979323846;

const QColor kDarkRed(128, 0, 0);
// Families requested by name; the text helpers below take them through font().
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");

// Deterministic scatter, so every build draws the same pictures.
struct Rng {
    // The whole generator state. Any seed works, including 0, because the additive constant moves
    // it off zero on the first step.
    uint32_t s;
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32. Example: s = 1 becomes 1664525 + 1013904223 =
        // 1015568748.
        s = s * 1664525u + 1013904223u;
        // Drops the low 8 bits and divides the top 24 bits by 2^24, so the result lies in [0, 1)
        // and never reaches 1. For s = 1015568748 this gives 3967065 / 16777216 ≈ 0.2365.
        return (s >> 8) / double(1u << 24);
    }
    // Maps next() linearly onto [a, b); each call uses exactly one step of the sequence.
    double range(double a, double b) { return a + (b - a) * next(); }
};

// RGB32 has no alpha, so translucent brushes drawn later blend into the fill colour rather than
// into transparency.
QImage canvas(QSize size, QColor fill = Qt::white)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// The painter stays active on img until the caller calls p.end(); every public function below ends
// it before returning the image.
void begin(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(const QString &family, double points, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Draws text into the rectangle, shrinking the font until it fits.
void fitText(QPainter &p, const QRectF &r, const QString &text, QFont f, QColor colour,
    int flags = Qt::AlignCenter | Qt::TextWordWrap)
{
    // Tries sizes from the font's own size downwards in 0.5-point steps and stops at the first
    // that fits within half a pixel. If none fits, the last size tried is the one just above 5
    // points and the text may overflow. A starting size of 5 or less skips the loop and is used
    // unchanged.
    for (double size = f.pointSizeF(); size > 5; size -= 0.5) {
        f.setPointSizeF(size);
        // Measuring against r with the same flags makes word wrap count, so a long label can fit
        // by breaking onto a second line before the font is shrunk.
        const QRectF need = QFontMetricsF(f).boundingRect(r, flags, text);
        if (need.width() <= r.width() + 0.5 && need.height() <= r.height() + 0.5)
            break;
    }
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// Text with a soft dark shadow, for titles over pictures.
void shadowText(QPainter &p, const QRectF &r, const QString &text, const QFont &f, QColor colour,
    int flags = Qt::AlignCenter)
{
    p.setFont(f);
    // The shadow's alpha follows the text's: a colour with alpha 0.5 gives a shadow alpha of 70.
    // This lets the fading titles in introFrame fade their shadows with them.
    p.setPen(QColor(0, 0, 0, int(140 * colour.alphaF())));
    p.drawText(r.translated(2, 2), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

// ---------- food ----------

QPainterPath fishBody()
{
    // Unit fish facing left: head at x = -1, tail fork at x = +1, one outline.
    QPainterPath fish;
    // The outline spans x from -1 to +1 and y from about -0.4 to +0.4. Callers scale it by length
    // / 2, so the fish ends up `length` long.
    fish.moveTo(-1, 0);
    fish.cubicTo(-0.85, -0.42, 0.25, -0.48, 0.62, -0.1);
    fish.lineTo(1.0, -0.38);
    fish.quadTo(0.9, 0, 1.0, 0.38);
    fish.lineTo(0.62, 0.1);
    fish.cubicTo(0.25, 0.48, -0.85, 0.42, -1, 0);
    fish.closeSubpath();
    return fish;
}

// Picks the surface colour from the Uprava value. Smazena ignores the base colour. Pecena blends
// three quarters of the base with a quarter of (170, 110, 40): a base of (200, 100, 50) gives
// (192, 102, 47). Varena lightens by 15 per cent, and every other value keeps the base.
QColor crust(Uprava u, QColor base)
{
    switch (u) {
    case Uprava::Smazena:
        return QColor(214, 158, 62);
    case Uprava::Pecena:
        return QColor((base.red() * 3 + 170) / 4, (base.green() * 3 + 110) / 4, (base.blue() * 3 + 40) / 4);
    case Uprava::Varena:
        return base.lighter(115);
    default:
        return base;
    }
}

void grillMarks(QPainter &p, const QPainterPath &clip, const QRectF &box)
{
    p.save();
    // Intersecting with the outline keeps the marks inside the food without cutting into any clip
    // the caller already set; restore() removes the clip again.
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(QColor(60, 35, 20, 170), box.height() * 0.06, Qt::SolidLine, Qt::RoundCap));
    // Lines start two spacings left of the box and run to eight, and each slants by 0.8 of the box
    // height, so the diagonals cover the whole box including its left and right corners.
    for (int i = -2; i < 8; ++i) {
        const double x = box.left() + i * box.width() / 6;
        p.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height() * 0.8, box.top()));
    }
    p.restore();
}

void crumbs(QPainter &p, const QPainterPath &clip, const QRectF &box, Rng &rnd)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    // Each crumb uses four steps of rnd (colour, radius, x, y), so the 90 crumbs advance the
    // caller's generator by 360 steps and shift every later random placement in the same dish.
    for (int i = 0; i < 90; ++i) {
        p.setBrush(rnd.next() < 0.5 ? QColor(170, 105, 35, 150) : QColor(245, 205, 120, 160));
        const double r = box.height() * rnd.range(0.015, 0.035);
        p.drawEllipse(QPointF(rnd.range(box.left(), box.right()), rnd.range(box.top(), box.bottom())), r, r);
    }
    p.restore();
}

void drawFish(QPainter &p, QPointF c, double length, double angle, QColor colour, Uprava u, Rng &rnd)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    // After this scale one unit is half the fish length, and the non-cosmetic pen widths below
    // (0.02, 0.015, …) are in the same units, so the outlines grow and shrink with the fish.
    p.scale(length / 2, length / 2);
    const QPainterPath body = fishBody();
    const QColor skin = crust(u, colour);
    // The gradient runs across the body's height, dark at the back, light just above the middle
    // and slightly dark at the belly.
    QLinearGradient g(0, -0.45, 0, 0.45);
    g.setColorAt(0, skin.darker(135));
    g.setColorAt(0.45, skin.lighter(118));
    g.setColorAt(1, skin.darker(110));
    // Fins first, so that the body covers their roots.
    p.setPen(QPen(skin.darker(170), 0.02));
    // The dorsal fin above the body; it shares the darker brush with the belly fin below.
    QPainterPath fin;
    fin.moveTo(-0.35, -0.3);
    fin.quadTo(-0.05, -0.62, 0.3, -0.26);
    fin.closeSubpath();
    p.setBrush(skin.darker(125));
    p.drawPath(fin);
    QPainterPath belly;
    belly.moveTo(-0.2, 0.26);
    belly.quadTo(0.0, 0.5, 0.2, 0.24);
    belly.closeSubpath();
    p.drawPath(belly);
    p.setBrush(g);
    p.drawPath(body);
    // Scales as faint arcs.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 0.015));
    // A grid of half-circle arcs 0.12 units apart over the middle of the body; Qt arc angles are
    // in sixteenths of a degree, so this draws 180° starting at 90°.
    for (double x = -0.45; x < 0.5; x += 0.12)
        for (double y = -0.22; y < 0.25; y += 0.12)
            p.drawArc(QRectF(x, y, 0.12, 0.12), 90 * 16, 180 * 16);
    // Both overlays use a box around the whole body and clip to the outline. Only Smazena consumes
    // random numbers here; other Uprava values leave rnd untouched.
    if (u == Uprava::Grilovana)
        grillMarks(p, body, QRectF(-1, -0.45, 2, 0.9));
    if (u == Uprava::Smazena)
        crumbs(p, body, QRectF(-1, -0.45, 2, 0.9), rnd);
    // Gill and eye.
    p.setPen(QPen(skin.darker(160), 0.025));
    QPainterPath gill;
    gill.moveTo(-0.58, -0.24);
    gill.quadTo(-0.46, 0, -0.58, 0.24);
    p.drawPath(gill);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The eye sits near the head at x = -1; the pupil is offset slightly further forward than the
    // white.
    p.drawEllipse(QPointF(-0.78, -0.07), 0.065, 0.065);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-0.79, -0.07), 0.035, 0.035);
    p.restore();
}

// Uses the same local scheme as drawFish: unit coordinates from -1 to 1 along the angle, scaled by
// length / 2.
void drawFillet(QPainter &p, QPointF c, double length, double angle, QColor colour, Uprava u, Rng &rnd)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(length / 2, length / 2);
    QPainterPath slab;
    slab.moveTo(-1, -0.05);
    slab.cubicTo(-0.9, -0.42, 0.6, -0.38, 1, -0.08);
    slab.cubicTo(0.85, 0.32, -0.7, 0.38, -1, -0.05);
    const QColor flesh = crust(u, colour);
    // The highlight sits just above and left of centre, with radius 1.0 reaching the slab's ends.
    QRadialGradient g(QPointF(-0.1, -0.1), 1.0);
    g.setColorAt(0, flesh.lighter(125));
    g.setColorAt(1, flesh.darker(120));
    p.setPen(QPen(flesh.darker(150), 0.02));
    p.setBrush(g);
    p.drawPath(slab);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(flesh.darker(130), 0.018));
    // Short arcs spaced 0.22 units apart suggest the flakes of the flesh.
    for (double x = -0.7; x < 0.8; x += 0.22)
        p.drawArc(QRectF(x, -0.32, 0.3, 0.62), 60 * 16, 60 * 16);
    if (u == Uprava::Grilovana)
        grillMarks(p, slab, QRectF(-1, -0.4, 2, 0.8));
    if (u == Uprava::Smazena)
        crumbs(p, slab, QRectF(-1, -0.4, 2, 0.8), rnd);
    p.restore();
}

// Unlike the fish and fillet, this drawing is not scaled: size is in pixels, and the outer piece
// is 2·size wide and 1.2·size high.
void drawSteak(QPainter &p, QPointF c, double size, double angle, QColor colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QRectF outer(-size, -size * 0.6, 2 * size, 1.2 * size);
    p.setPen(QPen(QColor(70, 40, 30), size * 0.03));
    p.setBrush(QColor(95, 70, 55));
    p.drawRoundedRect(outer, size * 0.25, size * 0.25);
    // The inner meat is inset by 12 per cent of size on every side, so the darker outer rounded
    // rectangle shows as a rim.
    p.setBrush(colour.lighter(110));
    p.drawRoundedRect(
        outer.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12), size * 0.2, size * 0.2);
    p.setPen(QPen(QColor(40, 25, 20, 160), size * 0.08, Qt::SolidLine, Qt::RoundCap));
    // Four parallel slanted lines half a size apart act as grill marks across the meat.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-size * 0.8 + i * size * 0.5, size * 0.5),
            QPointF(-size * 0.4 + i * size * 0.5, -size * 0.5));
    p.restore();
}

void drawLemon(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setPen(QPen(QColor(200, 170, 0), r * 0.1));
    p.setBrush(QColor(255, 232, 80));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(255, 245, 170));
    p.setPen(Qt::NoPen);
    // The pale inner disc at 82 per cent of the radius leaves a yellow rind ring around it.
    p.drawEllipse(c, r * 0.82, r * 0.82);
    p.setPen(QPen(QColor(250, 250, 225), r * 0.06));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * r * 0.8);
    }
    p.restore();
}

void drawLeaf(QPainter &p, QPointF c, double size, double angle, QColor colour = QColor(60, 140, 50))
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(-size, 0);
    leaf.quadTo(0, -size * 0.6, size, 0);
    leaf.quadTo(0, size * 0.6, -size, 0);
    p.setPen(QPen(colour.darker(140), size * 0.06));
    p.setBrush(colour);
    p.drawPath(leaf);
    p.drawLine(QPointF(-size, 0), QPointF(size * 0.9, 0));
    p.restore();
}

void drawPotato(QPainter &p, QPointF c, double r, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The gradient's centre is shifted up and left so the light seems to come from that side; the
    // ellipse is squashed to 72 per cent in height.
    QRadialGradient g(QPointF(-r * 0.3, -r * 0.3), r * 1.4);
    g.setColorAt(0, QColor(255, 236, 150));
    g.setColorAt(1, QColor(215, 175, 70));
    p.setPen(QPen(QColor(170, 130, 50), r * 0.06));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r, r * 0.72);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 50));
    // Two small green spots on the surface.
    p.drawEllipse(QPointF(r * 0.2, -r * 0.2), r * 0.1, r * 0.07);
    p.drawEllipse(QPointF(-r * 0.3, r * 0.1), r * 0.08, r * 0.06);
    p.restore();
}

void drawTomato(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setPen(QPen(QColor(150, 20, 10), r * 0.08));
    p.setBrush(QColor(220, 40, 30));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 100, 160));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.3, r * 0.22);
    p.restore();
}

void drawShrimp(QPainter &p, QPointF c, double r, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath arc;
    // The body is a thick stroke along a 230° arc starting at 200°, with round caps so both ends
    // look rounded.
    arc.arcMoveTo(QRectF(-r, -r, 2 * r, 2 * r), 200);
    arc.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 200, 230);
    p.setPen(QPen(QColor(235, 110, 60), r * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(255, 200, 160), r * 0.07));
    for (int i = 0; i < 5; ++i) {
        // Stripe angles run from 230° to 390° in 40° steps, inside the drawn arc.
        const double a = (200 + 30 + i * 40) * kPi / 180;
        // Qt arc angles run counter-clockwise while y grows downwards, so the sine is negated to
        // land on the drawn arc.
        const QPointF mid(std::cos(a) * r, -std::sin(a) * r);
        // Each stripe runs radially from 0.75 to 1.25 of the radius, across the thick body stroke.
        p.drawLine(mid * 0.75, mid * 1.25);
    }
    p.restore();
}

void drawMussel(QPainter &p, QPointF c, double r, double angle)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(20, 20, 35), r * 0.06));
    p.setBrush(QColor(40, 45, 75));
    p.drawEllipse(QPointF(0, 0), r, r * 0.5);
    p.setBrush(QColor(240, 150, 70));
    p.drawEllipse(QPointF(0, 0), r * 0.72, r * 0.32);
    p.setPen(QPen(QColor(120, 120, 160, 120), r * 0.04));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 0.86, r * 0.42);
    p.restore();
}

void drawRing(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    // Both strokes follow the same ellipse: the wide brown one first, then a narrower cream one on
    // top, leaving brown edges on both sides.
    p.setPen(QPen(QColor(200, 150, 80), r * 0.42));
    p.drawEllipse(c, r, r * 0.85);
    p.setPen(QPen(QColor(250, 240, 220), r * 0.22));
    p.drawEllipse(c, r, r * 0.85);
    p.restore();
}

// The head and claws lie towards negative x and the tail towards positive x before rotation; size
// is in pixels.
void drawLobster(QPainter &p, QPointF c, double size, double angle, QColor colour)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(colour.darker(160), size * 0.03));
    QLinearGradient g(0, -size * 0.3, 0, size * 0.3);
    g.setColorAt(0, colour.lighter(120));
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    // Body segments from head to tail.
    p.drawEllipse(QPointF(-size * 0.45, 0), size * 0.35, size * 0.22);
    // Five tail segments step 0.15·size to the right and get thinner by 0.02·size each.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(size * (0.0 + i * 0.15), 0), size * 0.12, size * (0.19 - i * 0.02));
    QPainterPath tail;
    tail.moveTo(size * 0.72, 0);
    tail.lineTo(size * 0.95, -size * 0.16);
    tail.lineTo(size * 0.95, size * 0.16);
    tail.closeSubpath();
    p.drawPath(tail);
    // Claws.
    for (int s : { -1, 1 }) {
        // The loop runs once for each side (s = -1 and s = +1), mirroring the arm, claw and feeler
        // across the axis.
        p.drawLine(QPointF(-size * 0.65, s * size * 0.12), QPointF(-size * 0.85, s * size * 0.4));
        p.drawEllipse(QPointF(-size * 0.95, s * size * 0.48), size * 0.2, size * 0.12);
        p.drawLine(QPointF(-size * 0.7, 0), QPointF(-size * 1.2, s * size * 0.3));
    }
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-size * 0.72, -size * 0.08), size * 0.025, size * 0.025);
    p.drawEllipse(QPointF(-size * 0.72, size * 0.08), size * 0.025, size * 0.025);
    p.restore();
}

void drawBread(QPainter &p, QPointF c, double w, double angle, QColor spread, Rng &rnd)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    // The slice is w wide and 0.7·w high. The crust, crumb and spread are nested rounded
    // rectangles inset by 0.05·w and 0.09·w.
    const QRectF slice(-w / 2, -w * 0.35, w, w * 0.7);
    p.setPen(QPen(QColor(120, 70, 30), w * 0.02));
    p.setBrush(QColor(150, 90, 40));
    p.drawRoundedRect(slice, w * 0.15, w * 0.15);
    p.setBrush(QColor(225, 195, 140));
    p.drawRoundedRect(slice.adjusted(w * 0.05, w * 0.05, -w * 0.05, -w * 0.05), w * 0.12, w * 0.12);
    p.setBrush(spread);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(slice.adjusted(w * 0.09, w * 0.09, -w * 0.09, -w * 0.09), w * 0.1, w * 0.1);
    p.setBrush(QColor(70, 150, 60));
    // Fourteen herb specks, each taking two rnd steps, scattered over the middle of the spread.
    for (int i = 0; i < 14; ++i)
        p.drawEllipse(
            QPointF(rnd.range(-w * 0.35, w * 0.35), rnd.range(-w * 0.2, w * 0.2)), w * 0.018, w * 0.01);
    p.restore();
}

void drawSkewer(QPainter &p, QPointF c, double length, double angle, QColor fish)
{
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.setPen(QPen(QColor(170, 140, 90), length * 0.02));
    p.drawLine(QPointF(-length / 2, 0), QPointF(length / 2, 0));
    const QColor pieces[] = { fish, QColor(220, 50, 40), QColor(240, 230, 210), QColor(80, 150, 60) };
    // s is the size of each square piece, 9 per cent of the skewer length, and pieces are set
    // 1.18·s apart.
    const double s = length * 0.09;
    for (int i = 0; i < 7; ++i) {
        // Even positions get the fish colour; odd ones cycle through the other three. i = 1, 3 and
        // 5 pick pieces[1], pieces[2] and pieces[3].
        const QColor col = i % 2 == 0 ? pieces[0] : pieces[1 + (i / 2) % 3];
        p.setPen(QPen(col.darker(150), s * 0.06));
        p.setBrush(col);
        p.drawRoundedRect(QRectF(-length * 0.38 + i * s * 1.18 - s / 2, -s / 2, s, s), s * 0.2, s * 0.2);
    }
    p.restore();
}

void drawBowl(QPainter &p, QPointF c, double rx, QColor soup, Rng &rnd)
{
    // The bowl's rim is an ellipse 0.42 as high as it is wide.
    const double ry = rx * 0.42;
    p.save();
    QLinearGradient side(c.x(), c.y(), c.x(), c.y() + rx * 0.7);
    side.setColorAt(0, QColor(250, 250, 250));
    side.setColorAt(1, QColor(190, 190, 200));
    // The closed curve below the rim forms the bowl's side; the rim ellipse is painted over its
    // top edge afterwards.
    QPainterPath bowl;
    bowl.moveTo(c.x() - rx, c.y());
    bowl.cubicTo(c.x() - rx, c.y() + rx * 0.8, c.x() + rx, c.y() + rx * 0.8, c.x() + rx, c.y());
    bowl.closeSubpath();
    p.setPen(QPen(QColor(140, 140, 150), rx * 0.02));
    p.setBrush(side);
    p.drawPath(bowl);
    p.setBrush(QColor(245, 245, 248));
    p.drawEllipse(c, rx, ry);
    QRadialGradient g(c, rx * 0.9);
    g.setColorAt(0, soup.lighter(115));
    g.setColorAt(1, soup.darker(115));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // The soup surface is a slightly smaller ellipse inside the rim, so a white edge remains.
    p.drawEllipse(c, rx * 0.86, ry * 0.82);
    for (int i = 0; i < 18; ++i) {
        // Taking the square root of a uniform number spreads the pieces evenly over the area
        // instead of crowding them at the centre; d of at most 0.75 keeps them inside the soup
        // ellipse.
        const double a = rnd.range(0, 2 * kPi), d = std::sqrt(rnd.next()) * 0.75;
        const QPointF at = c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d);
        // The kinds cycle with i % 3: orange, a smaller green, and cream.
        const int kind = i % 3;
        p.setBrush(kind == 0 ? QColor(240, 130, 40)
                : kind == 1  ? QColor(70, 150, 60)
                             : QColor(250, 240, 225));
        const double s = rx * (kind == 1 ? 0.03 : 0.06);
        p.drawRect(QRectF(at.x() - s / 2, at.y() - s / 2, s, s * 0.8));
    }
    p.restore();
}

void drawPlate(QPainter &p, QPointF c, double rx, double ry)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    // The shadow is offset down and right and painted before the plate covers most of it.
    p.drawEllipse(c + QPointF(rx * 0.04, ry * 0.08), rx, ry);
    // The gradient stays white up to 70 per cent of the radius and greys only towards the rim.
    QRadialGradient rim(c, rx);
    rim.setColorAt(0.7, QColor(250, 250, 252));
    rim.setColorAt(0.95, QColor(215, 215, 225));
    rim.setColorAt(1.0, QColor(180, 180, 195));
    p.setBrush(rim);
    p.setPen(QPen(QColor(160, 160, 175), rx * 0.01));
    p.drawEllipse(c, rx, ry);
    p.setPen(QPen(QColor(200, 200, 215), rx * 0.012));
    p.setBrush(QColor(252, 252, 253));
    // The inner well at 74 per cent and the thin line at 88 per cent of the radii make the flat
    // and the rim of the plate.
    p.drawEllipse(c, rx * 0.74, ry * 0.74);
    p.setPen(QPen(QColor(60, 90, 160, 120), rx * 0.008));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rx * 0.88, ry * 0.88);
    p.restore();
}

void drawTablecloth(QPainter &p, const QRectF &a, Voda voda, int seed)
{
    p.save();
    // Clipping keeps stripes and lines that extend past the area inside it; restore() removes the
    // clip.
    p.setClipRect(a);
    switch (voda) {
    case Voda::Sladka: { // red and white checks
        p.fillRect(a, QColor(250, 246, 238));
        // s is a twelfth of the width. Translucent red bands half a step wide run both ways, and
        // where two cross the red doubles into the darker checks.
        const double s = a.width() / 12;
        // The loop runs one step past the width so the last band still covers a partial column.
        for (int i = 0; i * s < a.width() + s; ++i) {
            p.fillRect(QRectF(a.left() + i * s, a.top(), s / 2, a.height()), QColor(200, 40, 40, 90));
        }
        for (int j = 0; j * s < a.height() + s; ++j)
            p.fillRect(QRectF(a.left(), a.top() + j * s, a.width(), s / 2), QColor(200, 40, 40, 90));
        break;
    }
    case Voda::Morska: { // blue stripes on white
        p.fillRect(a, QColor(240, 246, 252));
        // Stripes are a sixteenth of the width, and only every second step is painted.
        const double s = a.width() / 16;
        // Each stripe's bottom is shifted left by 0.3 of the height, so the loop runs to width
        // plus height to reach the bottom right corner.
        for (int i = 0; i * s < a.width() + a.height(); i += 2) {
            QPolygonF stripe;
            stripe << QPointF(a.left() + i * s, a.top()) << QPointF(a.left() + (i + 1) * s, a.top())
                   << QPointF(a.left() + (i + 1) * s - a.height() * 0.3, a.bottom())
                   << QPointF(a.left() + i * s - a.height() * 0.3, a.bottom());
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 90, 170, 110));
            p.drawPolygon(stripe);
        }
        break;
    }
    case Voda::Obe: { // green linen
        p.fillRect(a, QColor(200, 220, 180));
        p.setPen(QPen(QColor(160, 190, 140), 1));
        for (double y = a.top(); y < a.bottom(); y += 3)
            p.drawLine(QPointF(a.left(), y), QPointF(a.right(), y));
        break;
    }
    case Voda::Specialita: { // wooden board
        QLinearGradient g(a.topLeft(), a.bottomLeft());
        g.setColorAt(0, QColor(170, 115, 65));
        g.setColorAt(1, QColor(130, 80, 40));
        p.fillRect(a, g);
        // Seeded from the recipe ID, so a recipe's board grain is the same in its photo, close-ups
        // and grid cell.
        Rng rnd { uint32_t(seed * 31 + 5) };
        p.setPen(QPen(QColor(100, 60, 30, 110), 1.2));
        // Fourteen grain curves from the left edge to the right, each with two control points bent
        // up to 6 pixels either way.
        for (double y = a.top(); y < a.bottom(); y += a.height() / 14) {
            QPainterPath grain;
            grain.moveTo(a.left(), y);
            grain.cubicTo(a.left() + a.width() * 0.3, y + rnd.range(-6, 6), a.left() + a.width() * 0.6,
                y + rnd.range(-6, 6), a.right(), y);
            p.drawPath(grain);
        }
        break;
    }
    }
    p.restore();
}

// The dish on its plate, drawn into the area; zoom > 1 enlarges around a point
// of the plate for the close-ups.
void drawDish(QPainter &p, const QRectF &a, const ReceptDef &r, double zoom = 1.0, QPointF focus = {})
{
    // Every random choice in this dish comes from this generator, in drawing order. Any extra or
    // missing rnd call earlier in the drawing shifts all later placements for that recipe.
    // Example: ID 1 seeds 7720.
    Rng rnd { uint32_t(r.id * 7717 + 3) };
    p.save();
    p.setClipRect(a);
    // The cloth is painted before the zoom transform, so close-ups enlarge the plate and food but
    // not the cloth pattern.
    drawTablecloth(p, a, r.voda, r.id);
    // The plate sits 4 per cent of the height below the area's centre.
    const QPointF c = a.center() + QPointF(0, a.height() * 0.04);
    if (zoom != 1.0) {
        // Translate, scale, translate back: the point c + focus stays where it is while everything
        // around it grows by zoom.
        p.translate(c + focus);
        p.scale(zoom, zoom);
        p.translate(-c - focus);
    }
    // rx keeps the plate within 88 per cent of the width and, with ry = 0.68·rx, within 84 per
    // cent of the height. Example: 320×240 gives rx = min(140.8, 148.8) = 140.8 and ry ≈ 95.7.
    const double rx = std::min(a.width() * 0.44, a.height() * 0.62);
    const double ry = rx * 0.68;
    // barva is read as a 0xRRGGBB value.
    const QColor colour = QColor::fromRgb(r.barva);

    // This shape gets a bowl on the plate and returns early, skipping the sauce, the food switch
    // and the garnish; the restore matches the save above.
    if (r.podoba == Podoba::Polevka) {
        drawPlate(p, c + QPointF(0, ry * 0.15), rx, ry);
        drawBowl(p, c, rx * 0.7, colour, rnd);
        drawLeaf(p, c + QPointF(rx * 0.78, ry * 0.55), rx * 0.08, 20);
        p.restore();
        return;
    }
    drawPlate(p, c, rx, ry);
    if (r.uprava == Uprava::Dusena) { // the sauce under the food
        p.setPen(Qt::NoPen);
        // Only these two exact barva values give the reddish sauce; every other colour gives the
        // pale one.
        const bool paprika = r.barva == 0x6A6A66 || r.barva == 0x603820;
        p.setBrush(paprika ? QColor(190, 80, 40, 200) : QColor(245, 230, 180, 220));
        p.drawEllipse(c, rx * 0.6, ry * 0.5);
    }

    switch (r.podoba) {
    case Podoba::CelaRyba: {
        // ID 21 gets four fish, ID 26 three; otherwise two when porce is at least 4 and the ID is
        // even, else one. Example: ID 12 with porce 4 gives two fish, each 1.2·rx long.
        const int count = r.id == 21 ? 4 : r.id == 26 ? 3 : (r.porce >= 4 && r.id % 2 == 0) ? 2 : 1;
        const double len = rx * (count > 2 ? 0.9 : count == 2 ? 1.2 : 1.45);
        for (int i = 0; i < count; ++i) {
            // Offsets are centred on c. Two fish sit 0.45·ry apart, at ±0.225·ry, and three or
            // four sit 0.32·ry apart.
            const double dy = (i - (count - 1) / 2.0) * ry * (count > 2 ? 0.32 : 0.45);
            drawFish(p, c + QPointF(rx * 0.02, dy), len, -6 + i * 4, colour, r.uprava, rnd);
        }
        break;
    }
    case Podoba::Filet:
    case Podoba::Hranolky: {
        // This shape shares the case with Filet but draws fourteen sticks and breaks, so it never
        // reaches the fillets.
        if (r.podoba == Podoba::Hranolky) {
            for (int i = 0; i < 14; ++i) {
                p.save();
                p.translate(c + QPointF(rnd.range(-rx * 0.45, rx * 0.35), rnd.range(-ry * 0.35, ry * 0.35)));
                p.rotate(rnd.range(-40, 40));
                QLinearGradient g(0, -rx * 0.05, 0, rx * 0.05);
                g.setColorAt(0, QColor(240, 190, 90));
                g.setColorAt(1, QColor(190, 120, 40));
                p.setPen(QPen(QColor(150, 90, 30), 0.8));
                p.setBrush(g);
                p.drawRoundedRect(QRectF(-rx * 0.22, -rx * 0.045, rx * 0.44, rx * 0.09), 3, 3);
                p.restore();
            }
            break;
        }
        // Two fillets for four or more portions, spaced 0.55·ry apart, otherwise one in the
        // middle.
        const int count = r.porce >= 4 ? 2 : 1;
        for (int i = 0; i < count; ++i)
            drawFillet(p, c + QPointF(-rx * 0.08, (i - (count - 1) / 2.0) * ry * 0.55), rx * 1.1, -8 + 10 * i,
                colour, r.uprava, rnd);
        break;
    }
    case Podoba::Steak:
        drawSteak(p, c + QPointF(-rx * 0.2, -ry * 0.1), rx * 0.32, -10, colour);
        drawSteak(p, c + QPointF(rx * 0.22, ry * 0.15), rx * 0.28, 12, colour);
        break;
    case Podoba::Krevety:
        for (int i = 0; i < 9; ++i)
            drawShrimp(p, c + QPointF(rnd.range(-rx * 0.5, rx * 0.4), rnd.range(-ry * 0.45, ry * 0.4)),
                rx * 0.13, rnd.range(0, 360));
        break;
    case Podoba::Musle:
        for (int i = 0; i < 12; ++i)
            drawMussel(p, c + QPointF(rnd.range(-rx * 0.5, rx * 0.45), rnd.range(-ry * 0.45, ry * 0.45)),
                rx * 0.16, rnd.range(0, 180));
        break;
    case Podoba::Kalamary:
        for (int i = 0; i < 11; ++i)
            drawRing(
                p, c + QPointF(rnd.range(-rx * 0.5, rx * 0.4), rnd.range(-ry * 0.45, ry * 0.4)), rx * 0.09);
        break;
    case Podoba::Humr:
        drawLobster(p, c, rx * 0.75, -8, colour);
        break;
    case Podoba::Raci:
        // Five small lobsters in rows from -2 to +2 times 0.28·ry, each with a random x offset and
        // tilt.
        for (int i = 0; i < 5; ++i)
            drawLobster(p, c + QPointF(rnd.range(-rx * 0.35, rx * 0.3), (i - 2) * ry * 0.28), rx * 0.32,
                rnd.range(-20, 20), colour);
        break;
    // Three slices fan out left to right, with the middle one raised, each turned 12° more than
    // the last.
    case Podoba::Pomazanka:
        for (int i = 0; i < 3; ++i)
            drawBread(p, c + QPointF((i - 1) * rx * 0.5, (i % 2) * ry * 0.25 - ry * 0.1), rx * 0.55,
                -10 + i * 12, colour, rnd);
        break;
    case Podoba::Spizy:
        for (int i = 0; i < 3; ++i)
            drawSkewer(p, c + QPointF(0, (i - 1) * ry * 0.4), rx * 1.4, -6 + i * 6, colour);
        break;
    // Leaves, then tomatoes, then six pieces in the recipe colour, and finally one egg slice at a
    // fixed place.
    case Podoba::Salat:
        for (int i = 0; i < 10; ++i)
            drawLeaf(p, c + QPointF(rnd.range(-rx * 0.5, rx * 0.5), rnd.range(-ry * 0.45, ry * 0.45)),
                rx * 0.18, rnd.range(0, 360), QColor(120, 190, 80));
        for (int i = 0; i < 5; ++i)
            drawTomato(p, c + QPointF(rnd.range(-rx * 0.45, rx * 0.45), rnd.range(-ry * 0.35, ry * 0.35)),
                rx * 0.08);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(colour);
            p.drawEllipse(c + QPointF(rnd.range(-rx * 0.3, rx * 0.3), rnd.range(-ry * 0.3, ry * 0.3)),
                rx * 0.07, rx * 0.05);
        }
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(rx * 0.25, -ry * 0.2), rx * 0.1, rx * 0.07);
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(c + QPointF(rx * 0.25, -ry * 0.2), rx * 0.045, rx * 0.035);
        break;
    case Podoba::Karbanatky:
        for (int i = 0; i < 4; ++i) {
            // Four patties in a 2×2 layout: i % 2 picks the column and i / 2 the row.
            const QPointF at = c + QPointF((i % 2 - 0.5) * rx * 0.5, (i / 2 - 0.5) * ry * 0.6);
            QRadialGradient g(at - QPointF(rx * 0.05, rx * 0.05), rx * 0.25);
            g.setColorAt(0, QColor(230, 170, 80));
            g.setColorAt(1, QColor(160, 95, 35));
            p.setPen(QPen(QColor(120, 70, 25), 1));
            p.setBrush(g);
            p.drawEllipse(at, rx * 0.22, rx * 0.16);
        }
        break;
    // Five piles in a zigzag row, each with 14 beads whose colour lightens 3 per cent per bead.
    case Podoba::Jikry:
        for (int i = 0; i < 5; ++i) {
            const QPointF at = c + QPointF((i - 2) * rx * 0.3, (i % 2) * ry * 0.3 - ry * 0.15);
            p.setPen(QPen(QColor(150, 100, 50), 1));
            p.setBrush(QColor(230, 200, 150));
            p.drawEllipse(at, rx * 0.15, rx * 0.11);
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 14; ++k) {
                p.setBrush(colour.lighter(100 + k * 3));
                p.drawEllipse(
                    at + QPointF(rnd.range(-rx * 0.08, rx * 0.08), rnd.range(-rx * 0.05, rx * 0.05)),
                    rx * 0.02, rx * 0.02);
            }
        }
        break;
    // A jelly dome with twelve pieces set in it, colours cycling by i % 3.
    case Podoba::Aspik: {
        QRadialGradient g(c - QPointF(rx * 0.1, ry * 0.2), rx * 0.6);
        g.setColorAt(0, QColor(255, 240, 190, 230));
        g.setColorAt(1, QColor(220, 180, 90, 220));
        p.setPen(QPen(QColor(180, 140, 60), 1.5));
        p.setBrush(g);
        p.drawEllipse(c, rx * 0.45, ry * 0.5);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 12; ++i) {
            p.setBrush(i % 3 == 0 ? QColor(240, 130, 40)
                    : i % 3 == 1  ? QColor(90, 170, 60)
                                  : QColor(250, 245, 235));
            p.drawEllipse(c + QPointF(rnd.range(-rx * 0.3, rx * 0.3), rnd.range(-ry * 0.3, ry * 0.3)),
                rx * 0.04, rx * 0.04);
        }
        break;
    }
    case Podoba::Knedlicky:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 240, 200, 230));
        p.drawEllipse(c, rx * 0.6, ry * 0.5);
        for (int i = 0; i < 6; ++i) {
            // Six dumplings in two rows of three on a pale sauce, then ten tiny herb leaves over
            // them.
            const QPointF at = c + QPointF((i % 3 - 1) * rx * 0.3, (i / 3 - 0.5) * ry * 0.45);
            QRadialGradient g(at - QPointF(rx * 0.04, rx * 0.04), rx * 0.16);
            g.setColorAt(0, Qt::white);
            g.setColorAt(1, QColor(215, 205, 185));
            p.setPen(QPen(QColor(190, 180, 160), 1));
            p.setBrush(g);
            p.drawEllipse(at, rx * 0.13, rx * 0.11);
        }
        for (int i = 0; i < 10; ++i)
            drawLeaf(p, c + QPointF(rnd.range(-rx * 0.4, rx * 0.4), rnd.range(-ry * 0.3, ry * 0.3)),
                rx * 0.03, rnd.range(0, 360));
        break;
    // Four rolls in a zigzag row, each showing rings in cross-section, with a skewer drawn through
    // it vertically.
    case Podoba::Zavinace:
        for (int i = 0; i < 4; ++i) {
            const QPointF at = c + QPointF((i - 1.5) * rx * 0.32, (i % 2) * ry * 0.2 - ry * 0.1);
            p.setPen(QPen(QColor(120, 130, 150), 2));
            p.setBrush(colour);
            p.drawEllipse(at, rx * 0.13, rx * 0.13);
            p.setBrush(QColor(240, 235, 225));
            p.drawEllipse(at, rx * 0.08, rx * 0.08);
            p.setBrush(QColor(90, 150, 60));
            p.drawEllipse(at, rx * 0.035, rx * 0.035);
            p.setPen(QPen(QColor(160, 110, 60), 2));
            p.drawLine(at + QPointF(0, -rx * 0.18), at + QPointF(0, rx * 0.18));
        }
        break;
    // Unreachable for soups, which returned earlier; it keeps the switch covering this value.
    case Podoba::Polevka:
        break;
    }

    // Garnish: a lemon and parsley, potatoes beside a main course.
    drawLemon(p, c + QPointF(rx * 0.55, -ry * 0.45), rx * 0.12);
    // Three parsley leaves step right and down from beside the lemon, each turned 30° more.
    for (int i = 0; i < 3; ++i)
        drawLeaf(p, c + QPointF(rx * (0.45 + 0.08 * i), -ry * (0.2 - 0.1 * i)), rx * 0.07, 30 * i + 10);
    // Potatoes go only with main courses that are not already fries.
    if (r.chod == Chod::Hlavni && r.podoba != Podoba::Hranolky) {
        for (int i = 0; i < 3; ++i)
            drawPotato(p, c + QPointF(-rx * (0.5 - 0.12 * i), ry * (0.5 - 0.05 * i)), rx * 0.1, 20 * i);
    }
    p.restore();
}

void nameBand(QPainter &p, const QRectF &a, const QString &text, double height)
{
    // The band spans the full width at the bottom of the area, and its text font starts at 42 per
    // cent of the band height before fitText shrinks it.
    const QRectF band(a.left(), a.bottom() - height, a.width(), height);
    p.fillRect(band, QColor(60, 20, 10, 175));
    fitText(p, band.adjusted(10, 2, -10, -2), text, font(kSerif, height * 0.42, true, true),
        QColor(255, 245, 200), Qt::AlignCenter);
}

// ---------- main screen objects ----------

enum class Ikona {
    // Each value selects one case of drawIcon; card, photoGrid, sponsorPage and wineBackground
    // choose among them.
    Dvere,
    Znak,
    Rybnik,
    Deti,
    Kniha,
    More,
    Plamen,
    Reproduktor,
    Abeceda,
    Fotoaparat,
    Panev,
    Lupa,
    Hvezdy,
    Strom,
    Talire,
    Hodiny,
    Lahev
};

void drawIcon(QPainter &p, Ikona icon, const QRectF &r, QColor accent)
{
    const QPointF c = r.center();
    // s, the smaller side, sets every dimension, so icons keep their proportions in any rectangle
    // and are centred in it.
    const double s = std::min(r.width(), r.height());
    p.save();
    // Outline width grows with the icon but never drops below one pixel.
    p.setPen(QPen(QColor(60, 40, 30), std::max(1.0, s * 0.03)));
    switch (icon) {
    case Ikona::Dvere: {
        const QRectF door(c.x() - s * 0.28, r.top() + s * 0.1, s * 0.56, s * 0.85);
        p.setBrush(QColor(140, 85, 40));
        p.drawRect(door);
        p.setBrush(QColor(110, 65, 30));
        p.drawRect(door.adjusted(s * 0.06, s * 0.06, -s * 0.06, -door.height() * 0.55));
        p.drawRect(door.adjusted(s * 0.06, door.height() * 0.5, -s * 0.06, -s * 0.06));
        p.setBrush(QColor(230, 190, 60));
        p.drawEllipse(QPointF(door.right() - s * 0.1, door.center().y()), s * 0.04, s * 0.04);
        break;
    }
    case Ikona::Znak: {
        QPainterPath shield;
        shield.moveTo(c.x() - s * 0.35, r.top() + s * 0.08);
        shield.lineTo(c.x() + s * 0.35, r.top() + s * 0.08);
        shield.lineTo(c.x() + s * 0.35, c.y());
        shield.quadTo(c.x() + s * 0.3, c.y() + s * 0.35, c.x(), r.top() + s * 0.92);
        shield.quadTo(c.x() - s * 0.3, c.y() + s * 0.35, c.x() - s * 0.35, c.y());
        shield.closeSubpath();
        p.setBrush(accent);
        p.drawPath(shield);
        p.setBrush(QColor(255, 230, 120));
        p.drawEllipse(c - QPointF(0, s * 0.05), s * 0.14, s * 0.14);
        break;
    }
    case Ikona::Rybnik:
    case Ikona::More: {
        QRadialGradient g(c, s * 0.45);
        g.setColorAt(0, icon == Ikona::Rybnik ? QColor(140, 200, 170) : QColor(120, 180, 240));
        g.setColorAt(1, icon == Ikona::Rybnik ? QColor(40, 120, 90) : QColor(20, 70, 160));
        p.setBrush(g);
        p.drawEllipse(c, s * 0.46, s * 0.34);
        // A fixed seed; with Uprava::Studena drawFish draws no crumbs and takes nothing from it.
        Rng rnd { 1 };
        drawFish(p, c, s * 0.55, icon == Ikona::Rybnik ? -10 : 12,
            icon == Ikona::Rybnik ? QColor(190, 150, 60) : QColor(200, 210, 225), Uprava::Studena, rnd);
        if (icon == Ikona::More) {
            p.setPen(QPen(Qt::white, std::max(1.0, s * 0.03)));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 3; ++i)
                p.drawArc(QRectF(c.x() - s * 0.35 + i * s * 0.22, c.y() + s * 0.12, s * 0.22, s * 0.12), 0,
                    180 * 16);
        }
        break;
    }
    case Ikona::Deti: {
        p.setBrush(QColor(255, 220, 180));
        p.drawEllipse(c + QPointF(0, s * 0.1), s * 0.28, s * 0.28);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(c.x() - s * 0.25, r.top() + s * 0.02, s * 0.5, s * 0.3), s * 0.12, s * 0.12);
        p.setBrush(Qt::black);
        p.drawEllipse(c + QPointF(-s * 0.1, s * 0.05), s * 0.03, s * 0.03);
        p.drawEllipse(c + QPointF(s * 0.1, s * 0.05), s * 0.03, s * 0.03);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - s * 0.13, c.y() + s * 0.05, s * 0.26, s * 0.2), 200 * 16, 140 * 16);
        break;
    }
    case Ikona::Kniha:
    case Ikona::Abeceda: {
        const QRectF book(c.x() - s * 0.4, c.y() - s * 0.3, s * 0.8, s * 0.6);
        p.setBrush(accent);
        p.drawRoundedRect(book, s * 0.04, s * 0.04);
        p.setBrush(QColor(250, 245, 230));
        p.drawRect(book.adjusted(s * 0.06, s * 0.05, -s * 0.06, -s * 0.05));
        p.drawLine(QPointF(c.x(), book.top() + s * 0.05), QPointF(c.x(), book.bottom() - s * 0.05));
        p.setFont(font(kSerif, std::max(6.0, s * 0.22), true));
        p.setPen(accent.darker(130));
        // The same book drawing serves both values and differs only in the text on its pages.
        p.drawText(book, Qt::AlignCenter, icon == Ikona::Kniha ? "?" : "A Z");
        break;
    }
    case Ikona::Plamen: {
        QPainterPath flame;
        flame.moveTo(c.x(), r.top() + s * 0.05);
        flame.cubicTo(
            c.x() + s * 0.4, c.y(), c.x() + s * 0.35, r.bottom() - s * 0.05, c.x(), r.bottom() - s * 0.05);
        flame.cubicTo(
            c.x() - s * 0.35, r.bottom() - s * 0.05, c.x() - s * 0.4, c.y(), c.x(), r.top() + s * 0.05);
        QLinearGradient g(c.x(), r.top(), c.x(), r.bottom());
        g.setColorAt(0, QColor(255, 220, 60));
        g.setColorAt(1, QColor(230, 60, 20));
        p.setBrush(g);
        p.drawPath(flame);
        break;
    }
    case Ikona::Reproduktor: {
        QPolygonF cone;
        cone << QPointF(c.x() - s * 0.35, c.y() - s * 0.12) << QPointF(c.x() - s * 0.15, c.y() - s * 0.12)
             << QPointF(c.x() + s * 0.05, c.y() - s * 0.32) << QPointF(c.x() + s * 0.05, c.y() + s * 0.32)
             << QPointF(c.x() - s * 0.15, c.y() + s * 0.12) << QPointF(c.x() - s * 0.35, c.y() + s * 0.12);
        p.setBrush(QColor(70, 70, 80));
        p.drawPolygon(cone);
        p.setBrush(Qt::NoBrush);
        for (int i = 1; i <= 3; ++i)
            p.drawArc(QRectF(c.x() - s * 0.1 * i, c.y() - s * 0.12 * i, s * 0.2 * i + s * 0.1, s * 0.24 * i),
                -45 * 16, 90 * 16);
        break;
    }
    case Ikona::Fotoaparat: {
        const QRectF body(c.x() - s * 0.4, c.y() - s * 0.22, s * 0.8, s * 0.5);
        p.setBrush(QColor(50, 50, 60));
        p.drawRoundedRect(body, s * 0.06, s * 0.06);
        p.drawRect(QRectF(c.x() - s * 0.12, body.top() - s * 0.1, s * 0.24, s * 0.12));
        p.setBrush(QColor(120, 160, 210));
        p.drawEllipse(c + QPointF(0, s * 0.03), s * 0.16, s * 0.16);
        break;
    }
    case Ikona::Panev: {
        p.setBrush(QColor(60, 60, 65));
        p.drawEllipse(c + QPointF(-s * 0.1, 0), s * 0.3, s * 0.22);
        p.setPen(QPen(QColor(80, 50, 30), s * 0.07, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(s * 0.18, 0), c + QPointF(s * 0.46, -s * 0.1));
        // A fixed seed, so the crumbs on the pan's fillet look the same wherever this icon
        // appears.
        Rng rnd { 2 };
        drawFillet(p, c + QPointF(-s * 0.1, 0), s * 0.38, -5, QColor(230, 170, 80), Uprava::Smazena, rnd);
        break;
    }
    case Ikona::Lupa: {
        drawTomato(p, c + QPointF(-s * 0.2, s * 0.12), s * 0.14);
        drawLemon(p, c + QPointF(s * 0.05, s * 0.2), s * 0.11);
        p.setBrush(QColor(200, 230, 255, 120));
        p.setPen(QPen(QColor(50, 50, 60), s * 0.06));
        p.drawEllipse(c + QPointF(-s * 0.05, -s * 0.05), s * 0.22, s * 0.22);
        p.setPen(QPen(QColor(80, 50, 30), s * 0.09, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(s * 0.12, s * 0.12), c + QPointF(s * 0.32, s * 0.32));
        break;
    }
    case Ikona::Hvezdy: {
        p.setBrush(QColor(250, 200, 40));
        for (int k = 0; k < 3; ++k) {
            QPolygonF star;
            const QPointF at = c + QPointF((k - 1) * s * 0.3, (k == 1 ? -s * 0.12 : s * 0.08));
            for (int i = 0; i < 10; ++i) {
                // Ten points alternating between outer radius 0.14·s and inner 0.06·s, starting at
                // the top (-π/2), make a five-pointed star.
                const double a = -kPi / 2 + i * kPi / 5, rr = (i % 2 ? 0.06 : 0.14) * s;
                star << at + QPointF(std::cos(a) * rr, std::sin(a) * rr);
            }
            p.drawPolygon(star);
        }
        break;
    }
    case Ikona::Strom: {
        const QColor seasons[]
            = { QColor(150, 210, 90), QColor(40, 150, 50), QColor(220, 130, 40), QColor(235, 240, 250) };
        for (int i = 0; i < 4; ++i) {
            p.setBrush(seasons[i]);
            // Four quarter pies in different colours; Qt pie angles are in sixteenths of a degree,
            // so each covers 90°.
            p.drawPie(QRectF(c.x() - s * 0.38, r.top() + s * 0.05, s * 0.76, s * 0.6), i * 90 * 16, 90 * 16);
        }
        p.setBrush(QColor(110, 70, 35));
        p.drawRect(QRectF(c.x() - s * 0.05, r.top() + s * 0.6, s * 0.1, s * 0.32));
        break;
    }
    // Three flat plates stacked upwards, each 0.12·s above the last.
    case Ikona::Talire: {
        for (int i = 0; i < 3; ++i)
            drawPlate(p, c + QPointF(0, s * 0.22 - i * s * 0.12), s * 0.4, s * 0.13);
        break;
    }
    case Ikona::Hodiny: {
        p.setBrush(Qt::white);
        p.drawEllipse(c, s * 0.4, s * 0.4);
        // Twelve hour ticks between 0.33·s and 0.38·s from the centre.
        for (int i = 0; i < 12; ++i) {
            const double a = i * kPi / 6;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * s * 0.33,
                c + QPointF(std::cos(a), std::sin(a)) * s * 0.38);
        }
        p.setPen(QPen(QColor(40, 40, 40), s * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, -s * 0.28));
        p.drawLine(c, c + QPointF(s * 0.2, s * 0.05));
        break;
    }
    case Ikona::Lahev: {
        QPainterPath bottle;
        bottle.addRoundedRect(
            QRectF(c.x() - s * 0.32, c.y() - s * 0.05, s * 0.22, s * 0.45), s * 0.06, s * 0.06);
        bottle.addRect(QRectF(c.x() - s * 0.25, c.y() - s * 0.4, s * 0.08, s * 0.38));
        p.setBrush(QColor(40, 90, 50));
        // simplified() merges the overlapping neck and body into one outline, so no seam is
        // stroked where they meet.
        p.drawPath(bottle.simplified());
        p.setBrush(QColor(240, 230, 200));
        p.drawRect(QRectF(c.x() - s * 0.3, c.y() + s * 0.08, s * 0.18, s * 0.14));
        QPainterPath glass;
        glass.moveTo(c.x() + s * 0.05, c.y() - s * 0.2);
        glass.lineTo(c.x() + s * 0.35, c.y() - s * 0.2);
        glass.quadTo(c.x() + s * 0.35, c.y() + s * 0.08, c.x() + s * 0.2, c.y() + s * 0.08);
        glass.quadTo(c.x() + s * 0.05, c.y() + s * 0.08, c.x() + s * 0.05, c.y() - s * 0.2);
        p.setBrush(QColor(240, 220, 120, 200));
        p.drawPath(glass);
        p.drawLine(QPointF(c.x() + s * 0.2, c.y() + s * 0.08), QPointF(c.x() + s * 0.2, c.y() + s * 0.35));
        p.drawLine(QPointF(c.x() + s * 0.1, c.y() + s * 0.35), QPointF(c.x() + s * 0.3, c.y() + s * 0.35));
        break;
    }
    }
    p.restore();
}

// Draws a labelled button: a shadow offset by 3 pixels, a rounded cream panel outlined in accent,
// the icon above and the label below.
void card(QPainter &p, const QRectF &r, Ikona icon, const QString &label, QColor accent)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(r.translated(3, 3), 8, 8);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 252, 240, 235));
    g.setColorAt(1, QColor(245, 230, 200, 235));
    p.setBrush(g);
    p.setPen(QPen(accent, 2));
    p.drawRoundedRect(r, 8, 8);
    // The label takes at most 26 pixels and at most 32 per cent of the card height; a 66-pixel
    // card gives 21.12.
    const double labelHeight = std::min(26.0, r.height() * 0.32);
    drawIcon(p, icon, QRectF(r.left() + 4, r.top() + 4, r.width() - 8, r.height() - labelHeight - 8), accent);
    fitText(p, QRectF(r.left() + 3, r.bottom() - labelHeight - 2, r.width() - 6, labelHeight), label,
        font(kSans, 10, true), kDarkRed);
    p.restore();
}

// 256 colours by popularity: the most frequent colours (5 bits a channel) make
// the palette, and every pixel takes its nearest entry. Qt's own conversion
// falls back to a fixed colour cube that spoils soft gradients.
QImage indexed256(const QImage &source)
{
    // The conversion ensures each scan line can be read as QRgb values below.
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::vector<int> counts(32768, 0);
    // Keeps the top 5 bits of each channel in one 15-bit index. Example: (255, 128, 0) gives
    // 31·1024 + 16·32 + 0 = 32256.
    auto bin = [](QRgb c) { return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3); };
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            ++counts[size_t(bin(line[x]))];
    }
    std::vector<int> order(32768);
    for (int i = 0; i < 32768; ++i)
        order[size_t(i)] = i;
    // A stable sort keeps tied bins in ascending index order, so equal counts always give the same
    // palette.
    std::stable_sort(order.begin(), order.end(),
        [&counts](int a, int b) { return counts[size_t(a)] > counts[size_t(b)]; });
    QVector<QRgb> palette;
    // Stops at 256 entries or at the first empty bin, so a picture with fewer colours gets a
    // shorter palette and an empty image gets none.
    for (int i = 0; i < 256 && counts[size_t(order[size_t(i)])] > 0; ++i) {
        const int b = order[size_t(i)];
        // Each bin becomes a full-range colour by scaling 0–31 to 0–255: bin value 16 becomes 131
        // and 31 becomes 255.
        palette.append(qRgb(((b >> 10) & 31) * 255 / 31, ((b >> 5) & 31) * 255 / 31, (b & 31) * 255 / 31));
    }
    // One cached palette index per bin, with -1 meaning not yet searched.
    std::vector<int> nearest(32768, -1);
    QImage out(img.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        uchar *dest = out.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            // The first pixel met in a bin fixes the index for every later pixel in that bin; the
            // search measures from that pixel's exact colour.
            int &n = nearest[size_t(bin(line[x]))];
            if (n < 0) {
                int best = 0, bestDistance = INT_MAX;
                for (int k = 0; k < palette.size(); ++k) {
                    const int dr = qRed(palette[k]) - qRed(line[x]),
                              dg = qGreen(palette[k]) - qGreen(line[x]),
                              db = qBlue(palette[k]) - qBlue(line[x]);
                    // Plain squared RGB distance; the strict < keeps the lower palette index on
                    // ties.
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = k;
                    }
                }
                n = best;
            }
            dest[x] = uchar(n);
        }
    }
    return out;
}

}

QImage dishPhoto(const ReceptDef &r, QSize size)
{
    QImage img = canvas(size);
    QPainter p;
    begin(p, img);
    const QRectF a(0, 0, size.width(), size.height());
    drawDish(p, a, r);
    // Photos narrower than 200 pixels get no name band; otherwise the band is 11 per cent of the
    // height but at least 18 pixels.
    if (size.width() >= 200)
        nameBand(p, a, QString::fromUtf8(r.nazev), std::max(18.0, size.height() * 0.11));
    p.end();
    return img;
}

QImage detailPhoto(const ReceptDef &r, int number, QSize size)
{
    QImage img = canvas(size);
    QPainter p;
    begin(p, img);
    const QRectF a(0, 0, size.width(), size.height());
    // The same rx as drawDish computes, so the focus offsets are in plate units.
    const double rx = std::min(a.width() * 0.44, a.height() * 0.62);
    // The number's parity and divisibility by 3 choose the focus. Number 1 gives (-0.15·rx,
    // -0.05·rx); number 3 gives (-0.15·rx, +0.1·rx); number 6 gives (+0.2·rx, +0.1·rx).
    const QPointF focus(number % 2 ? -rx * 0.15 : rx * 0.2, number % 3 ? -rx * 0.05 : rx * 0.1);
    // The same dish, enlarged 1.9 times around the focus; the recipe-seeded generator keeps the
    // food where it is in the full photo.
    drawDish(p, a, r, 1.9, focus);
    // The caption band covers the top 14 per cent, and its text starts at 45 per cent of the band
    // height.
    const QRectF band(0, 0, a.width(), a.height() * 0.14);
    p.fillRect(band, QColor(255, 250, 235, 210));
    fitText(p, band.adjusted(8, 2, -8, -2),
        QStringLiteral("%1 – foto %2").arg(QString::fromUtf8(r.nazev)).arg(number),
        font(kSerif, band.height() * 0.45, true, true), kDarkRed);
    p.end();
    return img;
}

QImage contentBackground(Voda voda, QSize size)
{
    const QColor tints[]
        = { QColor(243, 247, 236), QColor(238, 244, 250), QColor(248, 243, 230), QColor(250, 240, 236) };
    // Indexes four tints by the enum's integer value, so voda must be 0 to 3.
    const QColor base = tints[int(voda)];
    QImage img = canvas(size, base);
    QPainter p;
    begin(p, img);
    // A soft radial gradient centred above and left of the middle, lightening the tint there and
    // darkening it towards the corners.
    QRadialGradient g(QPointF(size.width() * 0.4, size.height() * 0.35), size.width() * 0.8);
    g.setColorAt(0, base.lighter(104));
    g.setColorAt(1, base.darker(106));
    p.fillRect(img.rect(), g);
    // A faint fish outline as a watermark in the lower right corner.
    p.save();
    p.translate(size.width() * 0.78, size.height() * 0.8);
    // Scaling by 16 per cent of the width makes the unit fish 32 per cent of the width long.
    p.scale(size.width() * 0.16, size.width() * 0.16);
    p.setPen(QPen(base.darker(118), 0.02));
    p.setBrush(base.darker(106));
    p.drawPath(fishBody());
    p.restore();
    p.setPen(QPen(base.darker(125), 1));
    p.setBrush(Qt::NoBrush);
    // Offsets of 4.5 put the one-pixel frame on pixel centres, so it is drawn crisp on all four
    // sides.
    p.drawRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9));
    p.end();
    return img;
}

QImage mainScreen()
{
    QImage img = canvas(QSize(800, 600));
    QPainter p;
    begin(p, img);
    // The shared backdrop goes first; the title, name plates and object frames are painted over
    // it.
    art::paintBackdrop(p);

    // The title between the upper objects.
    shadowText(
        p, QRectF(250, 4, 430, 40), QStringLiteral("Morivale Vesky"), font(kSerif, 28, true, true), kDarkRed);
    fitText(p, QRectF(250, 42, 430, 22), QStringLiteral("Kuchařka rybích receptů"),
        font(kSerif, 13, false, true), QColor(90, 50, 30));

    // A small name plate for each object, inside its hot spot where the
    // object leaves room, and never where any hot spot's frames are painted.
    struct Stitek {
        QRectF r;
        const char *text;
    };
    // Fixed rectangles in 800×600 screen pixels with UTF-8 text, each drawn as a rounded plate
    // whose text shrinks to fit.
    const Stitek stitky[] = {
        { { 689, 2, 108, 14 }, "Konec" },
        { { 92, 2, 148, 14 }, "Sponzor Dorn" },
        { { 401, 524, 150, 14 }, "Sladkovodní ryby" },
        { { 236, 580, 100, 14 }, "Dětské recepty" },
        { { 18, 104, 150, 14 }, "Nápověda a nastavení" },
        { { 277, 342, 80, 14 }, "Mořské recepty" },
        { { 359, 105, 46, 14 }, "Energie" },
        { { 424, 143, 62, 14 }, "Zvuky" },
        { { 361, 261, 79, 14 }, "Abecední seznam" },
        { { 358, 398, 84, 14 }, "Sponzor Pelvoun" },
        { { 122, 271, 60, 14 }, "Fotografie" },
        { { 186, 295, 83, 14 }, "Podle úprav" },
        { { 445, 325, 154, 14 }, "Hledání dle surovin" },
        { { 12, 578, 100, 14 }, "Sambrika Tovel" },
        { { 20, 306, 96, 12 }, "Obtížnost" },
        { { 524, 216, 108, 14 }, "Roční období" },
        { { 639, 243, 110, 14 }, "Chody" },
        { { 648, 148, 110, 14 }, "Časová náročnost" },
        { { 700, 460, 92, 14 }, "Vína" },
    };
    for (const Stitek &s : stitky) {
        p.setPen(QPen(QColor(150, 100, 60), 1));
        p.setBrush(QColor(255, 250, 235, 210));
        p.drawRoundedRect(s.r, 4, 4);
        fitText(p, s.r.adjusted(2, 0, -2, 0), QString::fromUtf8(s.text), font(kSans, 8, true), kDarkRed,
            Qt::AlignCenter);
    }

    // Each object in its first pose exactly where its animation is painted.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Each hot spot's frame 1 is drawn unscaled at its position, so the still picture lines up
    // with the animation frames.
    for (int i = 0; i < art::kHotSpots; ++i)
        p.drawImage(art::framesOf(i).at, art::frame(i, 1));
    p.end();
    return img;
}

QImage recipeScreen()
{
    QImage img = canvas(QSize(800, 600));
    QPainter p;
    begin(p, img);
    QLinearGradient g(0, 0, 800, 600);
    g.setColorAt(0, QColor(236, 226, 200));
    g.setColorAt(1, QColor(214, 196, 160));
    p.fillRect(img.rect(), g);
    // Soft waves across the whole screen.
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // Rows 28 pixels apart from above the top to below the bottom, so no band at the edges lacks
    // waves.
    for (int y = -20; y < 640; y += 28) {
        QPainterPath wave;
        wave.moveTo(0, y);
        // Each 100-pixel step is one full wave, a crest and a trough of 8 pixels.
        for (int x = 0; x < 800; x += 100) {
            wave.quadTo(x + 25, y - 8, x + 50, y);
            wave.quadTo(x + 75, y + 8, x + 100, y);
        }
        p.drawPath(wave);
    }
    // Fish silhouettes in the corners, where no control covers them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 80, 60));
    for (const QPointF &at : { QPointF(60, 560), QPointF(740, 40), QPointF(300, 575) }) {
        p.save();
        p.translate(at);
        // A scale of 34 makes each unit fish 68 pixels long.
        p.scale(34, 34);
        p.drawPath(fishBody());
        p.restore();
    }
    p.end();
    return img;
}

QImage photoGrid(const std::vector<const ReceptDef *> &byId, int group)
{
    // Seven columns of 107 pixels fill 749 pixels, leaving the strip from 749 to 800; eight rows
    // of 75 fill the 600-pixel height.
    const int cw = 107, ch = 75;
    QImage img = canvas(QSize(800, 600), QColor(230, 220, 195));
    QPainter p;
    begin(p, img);
    auto member = [&](int id) {
        // A negative group means no group is chosen and every photo shows undimmed.
        if (group < 0)
            return true;
        // group must then be a valid index into skupinyMrizky().
        const auto &g = skupinyMrizky()[size_t(group)];
        return std::find(g.begin(), g.end(), id) != g.end();
    };
    auto photo = [&](int id, const QRectF &cell) {
        const QRectF r = cell.adjusted(1, 1, -1, -1);
        // An ID without a recipe gets only the frame and its number tag on the grid background.
        if (id < int(byId.size()) && byId[size_t(id)])
            drawDish(p, r, *byId[size_t(id)]);
        p.setPen(QPen(QColor(90, 60, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setFont(font(kSans, 7, true));
        p.setPen(Qt::white);
        const QRectF tag(r.left() + 2, r.top() + 2, 18, 12);
        p.fillRect(tag, QColor(0, 0, 0, 120));
        p.drawText(tag, Qt::AlignCenter, QString::number(id));
        // Photos outside the chosen group are covered with translucent grey.
        if (!member(id))
            p.fillRect(r, QColor(60, 60, 60, 170));
    };
    // Top row: the group pictures, the two buttons and photograph 50.
    const int groupColumns[4] = { 0, 1, 5, 6 };
    const Ikona groupIcons[4] = { Ikona::Hvezdy, Ikona::Rybnik, Ikona::More, Ikona::Lupa };
    // The four group cards sit in columns 0, 1, 5 and 6 of the top row.
    for (int g = 0; g < 4; ++g) {
        const QRectF cell(groupColumns[g] * cw, 0, cw, ch);
        // The chosen group's card gets a brighter accent and an extra 3-pixel outline.
        const QColor accent = g == group ? QColor(200, 40, 20) : kDarkRed;
        card(p, cell.adjusted(3, 3, -3, -3), groupIcons[g], QString::fromUtf8(kNazvySkupin[g]), accent);
        if (g == group) {
            p.setPen(QPen(QColor(200, 40, 20), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 8, 8);
        }
    }
    // The two buttons sit inside columns 2 and 4, which start at 214 and 428.
    card(p, QRectF(227, 5, 72, 66), Ikona::Kniha, QStringLiteral("Recept"), QColor(40, 70, 140));
    card(p, QRectF(443, 5, 72, 66), Ikona::Fotoaparat, QStringLiteral("Foto"), QColor(60, 60, 80));
    photo(50, QRectF(3 * cw, 0, cw, ch));
    // Photos 1 to 49 fill rows 1 to 7, seven to a row: photo 1 goes to column 0 of row 1, and
    // photo 49 to column 6 of row 7 at y = 525.
    for (int k = 1; k <= 49; ++k)
        photo(k, QRectF(((k - 1) % 7) * cw, ((k - 1) / 7 + 1) * ch, cw, ch));
    // The strip for the vertical recipe name, and the back button at its foot.
    p.fillRect(QRectF(749, 0, 51, 600), QColor(250, 242, 220));
    p.setPen(QPen(QColor(170, 140, 100), 1));
    p.drawLine(QPointF(749.5, 0), QPointF(749.5, 600));
    p.setBrush(QColor(240, 225, 190));
    p.drawRoundedRect(QRectF(752, 551, 46, 46), 6, 6);
    p.setPen(QPen(QColor(40, 40, 40), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A curved arrow with a two-stroke head at its left end draws the back symbol on the button.
    QPainterPath arrow;
    arrow.moveTo(788, 585);
    arrow.quadTo(790, 562, 768, 564);
    p.drawPath(arrow);
    p.drawLine(QPointF(768, 564), QPointF(776, 557));
    p.drawLine(QPointF(768, 564), QPointF(776, 571));
    p.end();
    return img;
}

// Pages 1, 9, 91 and 92 have their own layouts; any other number draws the default page.
QImage sponsorPage(int page)
{
    QImage img = canvas(QSize(784, 584), QColor(252, 223, 165));
    QPainter p;
    begin(p, img);
    // A banner is a rounded gradient box with its name in the top 60 per cent and its slogan
    // below.
    auto banner = [&](const QRectF &r, const QString &name, const QString &slogan, QColor colour) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, colour.lighter(130));
        g.setColorAt(1, colour);
        p.setPen(QPen(colour.darker(150), 2));
        p.setBrush(g);
        p.drawRoundedRect(r, 12, 12);
        const QRectF title = r.adjusted(10, 6, -10, -r.height() * 0.4);
        QFont f = font(kSerif, r.height() * 0.3, true);
        // The name shrinks in 1-point steps until it fits the width or reaches 8 points; only its
        // width is tested.
        while (QFontMetricsF(f).horizontalAdvance(name) > title.width() && f.pointSizeF() > 8)
            f.setPointSizeF(f.pointSizeF() - 1);
        shadowText(p, title, name, f, Qt::white);
        fitText(p, r.adjusted(10, r.height() * 0.6, -10, -6), slogan, font(kSans, 14, false, true),
            QColor(255, 250, 220));
    };
    auto paragraph = [&](const QRectF &r, const QString &text) {
        fitText(p, r, text, font(kSerif, 15), QColor(50, 30, 20),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    };
    // Seeded by the page number; only the default page draws from it.
    Rng rnd { uint32_t(page) };
    switch (page) {
    case 1:
        banner(QRectF(20, 20, 744, 130), QStringLiteral("DORN"), QStringLiteral("Nádobí pro rybí kuchyni"),
            QColor(30, 80, 160));
        drawIcon(p, Ikona::Panev, QRectF(40, 190, 220, 180), QColor(30, 80, 160));
        drawIcon(p, Ikona::Talire, QRectF(40, 370, 220, 150), QColor(30, 80, 160));
        paragraph(QRectF(290, 180, 460, 300),
            QStringLiteral("Pánve s nepřilnavým povrchem, pekáče na ryby, rybí kotle a filetovací nože.\n\n"
                           "Nádobí Dorn vydrží generace kuchařů a s rybou zachází šetrně: nic se nepřichytí "
                           "a nic se nerozpadne."));
        fitText(p, QRectF(20, 530, 744, 40), QStringLiteral("Klepnutím kamkoli se vrátíte."),
            font(kSans, 13, false, true), QColor(90, 60, 40));
        break;
    case 9: {
        // The two regions the page makes clickable lie over these two boxes.
        banner(QRectF(59, 36, 458, 154), QStringLiteral("Rybářství Pelvoun"),
            QStringLiteral("Ryby z vlastních rybníků"), QColor(40, 120, 90));
        banner(QRectF(520, 53, 260, 104), QStringLiteral("Vinařství"), QStringLiteral("Vína k rybám"),
            QColor(110, 20, 40));
        drawIcon(p, Ikona::Rybnik, QRectF(60, 230, 200, 170), QColor(40, 120, 90));
        drawIcon(p, Ikona::Lahev, QRectF(540, 200, 200, 200), QColor(110, 20, 40));
        paragraph(QRectF(280, 230, 240, 250),
            QStringLiteral("Pelvoun chová kapry, amury a štiky v jihočeských rybnících a pěstuje víno "
                           "na jižní Moravě. Klepněte na jeden z nápisů nahoře."));
        fitText(p, QRectF(20, 530, 744, 40), QStringLiteral("Klepnutím mimo nápisy se vrátíte."),
            font(kSans, 13, false, true), QColor(90, 60, 40));
        break;
    }
    case 91:
    case 92: {
        // Pages 91 and 92 share the layout, and this flag picks the text, icon and colour.
        const bool ryby = page == 91;
        banner(QRectF(20, 20, 744, 110),
            ryby ? QStringLiteral("Rybářství Pelvoun") : QStringLiteral("Vinařství Pelvoun"),
            ryby ? QStringLiteral("Výlovy každý podzim") : QStringLiteral("Ryzlink, Veltlín, Sauvignon"),
            ryby ? QColor(40, 120, 90) : QColor(110, 20, 40));
        for (int i = 0; i < 3; ++i)
            drawIcon(p, ryby ? Ikona::Rybnik : Ikona::Lahev, QRectF(40 + i * 240, 170, 220, 180),
                ryby ? QColor(40, 120, 90) : QColor(110, 20, 40));
        paragraph(QRectF(40, 380, 704, 130),
            ryby
                ? QStringLiteral("Na výlovy našich rybníků zveme každý rok v říjnu a listopadu. Čerstvé ryby "
                                 "prodáváme přímo z kádí.")
                : QStringLiteral("Naše bílá vína jsou suchá, svěží a s jemnou kyselinkou, jako stvořená k "
                                 "rybám. Ochutnávky pořádáme každou sobotu."));
        fitText(p, QRectF(20, 530, 744, 40), QStringLiteral("Klepnutím kamkoli se vrátíte."),
            font(kSans, 13, false, true), QColor(90, 60, 40));
        break;
    }
    // Any page not listed above, including 13, gets this layout. The two filled strips mark the
    // top and bottom edges.
    default: { // 13: the term buttons lie along the top and bottom edges.
        p.fillRect(QRectF(0, 0, 784, 52), QColor(245, 210, 150));
        p.fillRect(QRectF(0, 532, 784, 52), QColor(245, 210, 150));
        banner(QRectF(40, 70, 650, 120), QStringLiteral("SAMBRIKA TOVEL"),
            QStringLiteral("Rybí speciality z celého světa"), QColor(200, 120, 0));
        // Four fish in a row 170 pixels apart, alternately lowered by 30, each with its own hue
        // and tilt.
        for (int i = 0; i < 4; ++i)
            drawFish(p, QPointF(120 + i * 170, 270 + (i % 2) * 30), 140, rnd.range(-10, 10),
                QColor::fromHsv(20 + i * 50, 120, 200), Uprava::Studena, rnd);
        paragraph(QRectF(60, 360, 660, 150),
            QStringLiteral(
                "Vyberte barevné tlačítko nahoře nebo dole a dozvíte se více o našem sortimentu.\n\n"
                "Zpět se vrátíte šipkou vpravo dole."));
        break;
    }
    }
    p.end();
    return img;
}

QImage wineBackground()
{
    // A fixed 417×289 picture.
    QImage img = canvas(QSize(417, 289), QColor(245, 236, 215));
    QPainter p;
    begin(p, img);
    QRadialGradient g(QPointF(208, 144), 260);
    g.setColorAt(0, QColor(252, 246, 228));
    g.setColorAt(1, QColor(205, 180, 140));
    p.fillRect(img.rect(), g);
    // Bottles on the left, grapes on the right, the middle stays light for the names.
    drawIcon(p, Ikona::Lahev, QRectF(0, 60, 110, 200), QColor(110, 20, 40));
    p.setPen(QPen(QColor(70, 30, 60), 1));
    // Rows of 5, 4, 3, 2 and 1 grapes, each row shifted 7 pixels right and 13 down, make a bunch
    // of 15.
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= 4 - row; ++k) {
            p.setBrush(QColor(120 + row * 10, 40, 110 + row * 8));
            p.drawEllipse(QPointF(345 + k * 14 + row * 7, 70 + row * 13), 7, 7);
        }
    drawLeaf(p, QPointF(370, 52), 20, -20, QColor(90, 140, 50));
    p.setPen(QPen(QColor(140, 100, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, 410, 282), 10, 10);
    p.end();
    // The only picture here returned as a 256-colour indexed image.
    return indexed256(img);
}

QImage videoFrame(const VideoDef &v, int i, int n, QSize size)
{
    QImage img = canvas(size);
    QPainter p;
    begin(p, img);
    // t runs from 0 on the first frame to 1 on the last; with a single frame it stays 0.
    const double t = n > 1 ? double(i) / (n - 1) : 0;
    // The wine picture is used for cislo 6 and above except 8; the rest get the water scene.
    const bool wine = v.cislo >= 6 && v.cislo != 8;
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, wine ? QColor(90, 20, 40) : QColor(20, 60, 110));
    g.setColorAt(1, wine ? QColor(40, 10, 20) : QColor(10, 30, 60));
    p.fillRect(img.rect(), g);
    // Seeded by the video number and restarted for each frame, so every bubble keeps its x, speed
    // and start between frames and only moves with t.
    Rng rnd { uint32_t(v.cislo * 97) };
    const double w = size.width(), h = size.height();
    if (wine) {
        // A glass that fills up.
        const QPointF c(w * 0.5, h * 0.55);
        QPainterPath bowl;
        bowl.moveTo(c.x() - 50, c.y() - 70);
        bowl.lineTo(c.x() + 50, c.y() - 70);
        bowl.quadTo(c.x() + 55, c.y() + 20, c.x(), c.y() + 25);
        bowl.quadTo(c.x() - 55, c.y() + 20, c.x() - 50, c.y() - 70);
        p.save();
        p.setClipPath(bowl);
        // The liquid rises 70 pixels over the video: at t = 0 it sits at the bowl's bottom (c.y +
        // 25), and at t = 1 it reaches c.y - 45.
        const double level = c.y() + 25 - t * 70;
        // Clipped to the bowl; cislo 7 gets the red fill and every other wine video the golden
        // one.
        p.fillRect(
            QRectF(c.x() - 60, level, 120, 120), v.cislo == 7 ? QColor(150, 20, 40) : QColor(235, 210, 110));
        p.restore();
        p.setPen(QPen(QColor(230, 230, 240), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bowl);
        p.drawLine(QPointF(c.x(), c.y() + 25), QPointF(c.x(), c.y() + 80));
        p.drawLine(QPointF(c.x() - 30, c.y() + 80), QPointF(c.x() + 30, c.y() + 80));
    } else {
        // A fish crossing the picture among rising bubbles.
        p.setPen(QPen(QColor(200, 230, 255, 150), 1.5));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 14; ++k) {
            // Each bubble uses three rnd steps (x, speed and start), always in the same order.
            const double x = rnd.range(0, w), speed = rnd.range(0.6, 1.4);
            // The bubbles rise by t·h·speed and wrap back to the bottom with fmod, so a faster
            // bubble can pass the top more than once.
            const double y = h - std::fmod(rnd.range(0, h) + t * h * speed, h);
            p.drawEllipse(QPointF(x, y), 4 + k % 4, 4 + k % 4);
        }
        // A fixed seed; Uprava::Studena draws no crumbs, so the fish looks the same in every
        // frame.
        Rng fishRnd { 3 };
        // The fish swims from 1.1·w to -0.1·w, starting and ending partly outside the picture, and
        // bobs up and down by 12 pixels.
        drawFish(p, QPointF(w * (1.1 - 1.2 * t), h * 0.58 + std::sin(t * 6) * 12), w * 0.38,
            std::cos(t * 6) * 6, QColor(200, 160, 80), Uprava::Studena, fishRnd);
    }
    shadowText(
        p, QRectF(10, 10, w - 20, 40), QString::fromUtf8(v.nazev), font(kSerif, 20, true, true), Qt::white);
    fitText(p, QRectF(10, 46, w - 20, 24), QString::fromUtf8(v.popis), font(kSans, 11, false, true),
        QColor(230, 230, 200));
    p.end();
    return img;
}

QImage introFrame(int i, int n, QSize size, bool closing)
{
    QImage img = canvas(size, Qt::black);
    QPainter p;
    begin(p, img);
    // The same 0-to-1 timing as videoFrame.
    const double t = n > 1 ? double(i) / (n - 1) : 0;
    const double w = size.width(), h = size.height();
    QRadialGradient g(QPointF(w / 2, h / 2), w * 0.7);
    g.setColorAt(0, QColor(30, 70, 120));
    g.setColorAt(1, QColor(5, 15, 35));
    p.fillRect(img.rect(), g);
    // Fractions of the height for the three fish lanes.
    const double rows[] = { 0.12, 0.27, 0.85 }; // clear of the title
    for (int k = 0; k < 3; ++k) {
        // Each fish is a third of a cycle ahead of the previous one, so they never share an x
        // position.
        const double phase = t + k / 3.0;
        Rng fishRnd { uint32_t(k + 5) };
        // fmod wraps the phase, so each fish crosses from 1.2·w to -0.2·w and starts again from
        // the right.
        drawFish(p, QPointF(w * (1.2 - std::fmod(phase, 1.0) * 1.4), h * rows[k]), w * 0.2,
            std::sin(phase * 9) * 5, QColor::fromHsv(30 + k * 40, 140, 220), Uprava::Studena, fishRnd);
    }
    // When opening, fade reaches 1 at t = 0.5. When closing, it falls from 1 to 0 by t ≈ 0.91.
    const double fade = closing ? std::max(0.0, 1.0 - t * 1.1) : std::min(1.0, t * 2.0);
    QColor title(255, 230, 150);
    // The opening title fades in with fade; the closing title stays opaque.
    title.setAlphaF(std::clamp(closing ? 1.0 : fade, 0.0, 1.0));
    shadowText(p, QRectF(0, h * 0.38, w, h * 0.2), QStringLiteral("Morivale Vesky"),
        font(kSerif, 28, true, true), title);
    QColor sub(220, 230, 255);
    // The opening subtitle starts at t = 0.3 and is fully opaque by t = 0.8. The closing subtitle
    // fades out with fade.
    sub.setAlphaF(std::clamp(closing ? fade : std::max(0.0, t * 2.0 - 0.6), 0.0, 1.0));
    fitText(p, QRectF(0, h * 0.6, w, h * 0.12),
        closing ? QStringLiteral("Na shledanou a dobrou chuť!") : QStringLiteral("Kuchařka rybích receptů"),
        font(kSans, 14, false, true), sub);
    p.end();
    return img;
}

}
