/*
 * Draws every hot spot's hover animation as vector shapes over a shared backdrop, one image per
 * pose. framesOf converts a hot spot's table entry into screen pixels. frame paints the backdrop
 * shifted to that spot, resets to frame-local coordinates and calls the drawer at the same index
 * in kDrawers with a zero-based pose and the frame count. It then clears every area that another
 * hot spot's frames overlap. The drawers share small helpers for pens, cycle angles, stars,
 * stroked letters, fish, picture frames and blocks, and each draws at fixed coordinates inside its
 * own frame.
 */
#include "resources/tools/hotspotart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Outline colour shared by most of the drawings below.
const QColor kInk(50, 35, 25);

// Round caps and joins keep thick strokes and sharp corners from ending in square or mitred tips.
QPen pen(QColor c, double w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Angle in radians of pose n in a cycle of count poses, so pose count would equal pose 0 and the
// loop closes; for example n = 1 and count = 4 give pi / 2.
double phase(int n, int count)
{
    return 2 * M_PI * n / count;
}

QPolygonF star(QPointF c, double r)
{
    QPolygonF s;
    // Ten points alternate between the outer radius and 0.45 of it, 36 degrees apart; starting at
    // -pi / 2 puts the first tip straight up, since y grows downward.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        s << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    return s;
}

// Capital letters as strokes in a 6 x 8 box, so no font is needed.
QPainterPath letter(QChar ch, QRectF box)
{
    // Maps a point on the 6 x 8 grid into the box, so the letter stretches to any box; for example
    // x = 3 in a box 12 wide lands 6 px right of its left edge.
    const auto at = [&](double x, double y) {
        return QPointF(box.left() + x / 6 * box.width(), box.top() + y / 8 * box.height());
    };
    QPainterPath p;
    // Only A, B, C, D and Z have strokes; any other character gives an empty path, which draws
    // nothing.
    switch (ch.unicode()) {
    case 'A':
        p.moveTo(at(0, 8)), p.lineTo(at(3, 0)), p.lineTo(at(6, 8));
        p.moveTo(at(1.2, 5)), p.lineTo(at(4.8, 5));
        break;
    case 'B':
        // B: the stem and the lower bowl, closed back to the middle, then a separate subpath for
        // the narrower upper bowl.
        p.moveTo(at(0, 0)), p.lineTo(at(0, 8)), p.lineTo(at(4, 8)), p.quadTo(at(6, 8), at(6, 6)),
            p.quadTo(at(6, 4), at(4, 4)), p.lineTo(at(0, 4));
        p.moveTo(at(0, 0)), p.lineTo(at(3.5, 0)), p.quadTo(at(5.5, 0), at(5.5, 2)),
            p.quadTo(at(5.5, 4), at(3.5, 4));
        break;
    case 'C':
        p.moveTo(at(6, 1)), p.quadTo(at(5, 0), at(3.5, 0)), p.quadTo(at(0, 0), at(0, 4)),
            p.quadTo(at(0, 8), at(3.5, 8)), p.quadTo(at(5, 8), at(6, 7));
        break;
    case 'D':
        p.moveTo(at(0, 0)), p.lineTo(at(0, 8)), p.lineTo(at(2.5, 8)), p.quadTo(at(6, 8), at(6, 4)),
            p.quadTo(at(6, 0), at(2.5, 0)), p.closeSubpath();
        break;
    case 'Z':
        p.moveTo(at(0, 0)), p.lineTo(at(6, 0)), p.lineTo(at(0, 8)), p.lineTo(at(6, 8));
        break;
    default:
        break;
    }
    return p;
}

// The fish is drawn about its centre, facing +x before the rotation by angleDeg, with its tail at
// negative x. A non-zero tail shifts both tail tips up or down so the tail flaps between poses.
// Height is 0.38 of length, and the outline width never drops below 0.6.
void fish(QPainter &p, QPointF c, double length, double angleDeg, QColor colour, double tail = 0)
{
    // save and restore keep this translation, rotation, pen and brush from reaching the caller's
    // later drawing.
    p.save();
    p.translate(c);
    p.rotate(angleDeg);
    const double l = length, h = length * 0.38;
    QPainterPath tailPath;
    tailPath.moveTo(-l * 0.38, 0);
    tailPath.lineTo(-l * 0.5, -h * 0.55 + tail);
    tailPath.lineTo(-l * 0.5, h * 0.55 + tail);
    tailPath.closeSubpath();
    p.setPen(pen(colour.darker(160), std::max(0.6, l * 0.04)));
    p.setBrush(colour.darker(115));
    p.drawPath(tailPath);
    QLinearGradient g(0, -h / 2, 0, h / 2);
    g.setColorAt(0, colour.darker(120));
    g.setColorAt(1, colour.lighter(140));
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), l * 0.42, h / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White of the eye first, then the pupil set slightly forward of it.
    p.drawEllipse(QPointF(l * 0.24, -h * 0.1), l * 0.06, l * 0.06);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(l * 0.25, -h * 0.1), l * 0.03, l * 0.03);
    p.restore();
}

// A wooden picture frame hung on the wall, with its own painted sky inside.
QRectF pictureFrame(QPainter &p, QRectF r, QColor sky)
{
    // The wooden border is 4 px wide. The returned inner rectangle is the sky area that callers
    // clip their scene to.
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(150, 100, 50));
    p.drawRect(r);
    const QRectF in = r.adjusted(4, 4, -4, -4);
    QLinearGradient g(in.topLeft(), in.bottomLeft());
    g.setColorAt(0, sky.lighter(130));
    g.setColorAt(1, sky);
    p.setBrush(g);
    p.setPen(pen(QColor(90, 55, 25), 1));
    p.drawRect(in);
    return in;
}

// ---- the objects; r is the frame's own rectangle from (0, 0) ----

// 0: the way out, a door that swings open onto daylight.
void door(QPainter &p, QSizeF, int n, int count)
{
    // way is the doorway opening. The daylight gradient behind it shows through wherever the door
    // leaf no longer covers it.
    const QRectF way(14, 2, 24, 33);
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(120, 75, 35));
    p.drawRect(way.adjusted(-3, -2, 3, 1));
    QLinearGradient day(way.topLeft(), way.bottomLeft());
    day.setColorAt(0, QColor(255, 250, 205));
    day.setColorAt(0.7, QColor(255, 225, 130));
    day.setColorAt(1, QColor(120, 170, 70));
    p.setBrush(day);
    p.drawRect(way);
    // Openness runs from 0 at the first pose to 0.8 at the last, computed in double because 0.8 *
    // n comes first. With count 5 and n = 2 it is 0.4, which leaves the leaf 14.4 px wide with a
    // skew of 2.
    const double open = 0.8 * n / (count - 1);
    const double w = way.width() * (1 - open);
    // Skew pushes the leaf's free edge above and below the opening, so the door seems to swing
    // toward the viewer while it narrows.
    const double skew = 5 * open;
    QPolygonF leaf;
    leaf << way.topLeft() << QPointF(way.left() + w, way.top() - skew)
         << QPointF(way.left() + w, way.bottom() + skew) << way.bottomLeft();
    p.setBrush(QColor(150, 90, 40));
    p.drawPolygon(leaf);
    // Panels and knob are drawn only while the leaf is wider than 5 px, since they would not fit
    // on a thinner sliver.
    if (w > 5) {
        p.setBrush(QColor(110, 65, 30));
        p.drawRect(QRectF(way.left() + w * 0.2, way.top() + 4, w * 0.6, 9));
        p.drawRect(QRectF(way.left() + w * 0.2, way.top() + 17, w * 0.6, 11));
        p.setBrush(QColor(235, 195, 60));
        p.drawEllipse(QPointF(way.left() + w * 0.85, way.center().y()), 1.5, 1.5);
    }
}

// 1: the sponsor's flag waving on its pole.
void flag(QPainter &p, QSizeF, int n, int count)
{
    p.setPen(pen(QColor(90, 90, 95), 2.5));
    p.drawLine(QPointF(6, 4), QPointF(6, 58));
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QPointF(6, 3), 2.5, 2.5);
    const double ph = phase(n, count);
    // The wave's height grows linearly from 0 at the pole (x = 7) to 3.2 at x = 59, so the edge at
    // the pole stays still. Subtracting ph moves the crests outward from one pose to the next.
    const auto wave = [&](double x) { return 3.2 * std::sin(x / 9.0 - ph) * (x - 7) / 52; };
    QPolygonF cloth;
    // The top edge runs left to right and the bottom edge back right to left, closing one polygon
    // 32 px tall.
    for (double x = 7; x <= 60; x += 1)
        cloth << QPointF(x, 6 + wave(x));
    for (double x = 60; x >= 7; x -= 1)
        cloth << QPointF(x, 38 + wave(x));
    QLinearGradient g(7, 0, 60, 0);
    // Nine stops shade the cloth from the wave's slope. Lightness is 100 + 25 * cos, between 75
    // and 125, and factors under 100 make lighter() darken, so one face of each ripple is lit and
    // the other is shaded.
    for (int k = 0; k <= 8; ++k) {
        const double x = 7 + k * 53.0 / 8;
        const double slope = std::cos(x / 9.0 - ph);
        g.setColorAt(k / 8.0, QColor(30, 80, 160).lighter(100 + int(25 * slope)));
    }
    p.setBrush(g);
    p.drawPolygon(cloth);
    p.setBrush(QColor(250, 220, 90));
    // The emblem and its fish follow the wave at x = 30, so they move with the cloth.
    p.drawEllipse(QPointF(30, 22 + wave(30)), 7, 7);
    fish(p, QPointF(30, 22 + wave(30)), 10, 0, QColor(30, 80, 160));
}

// 2: the freshwater pond with its fish swimming round.
void pond(QPainter &p, QSizeF, int n, int count)
{
    QRadialGradient water(QPointF(42, 42), 40);
    water.setColorAt(0, QColor(140, 200, 175));
    water.setColorAt(1, QColor(40, 115, 95));
    p.setPen(pen(QColor(100, 80, 50), 2));
    p.setBrush(water);
    p.drawEllipse(QPointF(42, 44), 39, 28);
    p.setPen(pen(QColor(60, 130, 50), 1.5));
    // Four reeds on each bank, fanning outward.
    for (int k = 0; k < 4; ++k) {
        p.drawLine(QPointF(5 + k * 2.5, 52), QPointF(3 + k * 3, 18 + k * 4));
        p.drawLine(QPointF(78 - k * 2.5, 56), QPointF(80 - k * 3, 24 + k * 5));
    }
    // The fish circles an ellipse of radii 20 and 11 around (42, 45). Its heading is the angle of
    // the path's derivative (-20 sin a, 11 cos a). At a = 0 it sits at (62, 45) with a heading of
    // 90 degrees, pointing down the screen.
    const double a = phase(n, count);
    const QPointF c(42 + 20 * std::cos(a), 45 + 11 * std::sin(a));
    const double heading = qRadiansToDegrees(std::atan2(11 * std::cos(a), -20 * std::sin(a)));
    p.setPen(pen(QColor(220, 240, 235), 0.8));
    p.setBrush(Qt::NoBrush);
    // A ripple ring follows the fish.
    p.drawEllipse(c, 16, 6);
    // The tail flips between +2 and -2 on alternate poses.
    fish(p, c, 26, heading, QColor(190, 150, 60), n % 2 ? 2 : -2);
}

// 3: the children's pinwheel turning, with a ball at its foot.
void pinwheel(QPainter &p, QSizeF, int n, int)
{
    p.setPen(pen(QColor(235, 225, 200), 3));
    p.drawLine(QPointF(58, 46), QPointF(58, 97));
    const QPointF c(58, 42);
    const QColor sails[]
        = { QColor(220, 50, 40), QColor(245, 200, 40), QColor(40, 110, 200), QColor(60, 170, 70) };
    p.setPen(pen(kInk, 1));
    for (int k = 0; k < 4; ++k) {
        // Sails stand 90 degrees apart, and the whole wheel turns 22.5 degrees per pose.
        const double a = qDegreesToRadians(k * 90.0 + n * 22.5);
        QPainterPath sail;
        sail.moveTo(c);
        // Each sail runs from the hub 34 px out along its angle, then curves back to a point 12 px
        // out, 1.1 rad further round.
        sail.lineTo(c + QPointF(std::cos(a), std::sin(a)) * 34);
        sail.quadTo(c + QPointF(std::cos(a + 0.9), std::sin(a + 0.9)) * 30,
            c + QPointF(std::cos(a + 1.1), std::sin(a + 1.1)) * 12);
        sail.closeSubpath();
        p.setBrush(sails[k]);
        p.drawPath(sail);
    }
    p.setBrush(QColor(250, 240, 200));
    p.drawEllipse(c, 3, 3);
    QRadialGradient ball(QPointF(86, 84), 10);
    ball.setColorAt(0, QColor(255, 150, 150));
    ball.setColorAt(1, QColor(200, 30, 40));
    p.setBrush(ball);
    p.drawEllipse(QPointF(88, 88), 9, 9);
    p.setPen(pen(Qt::white, 1.5));
    // Qt arc angles are in sixteenths of a degree, so this is a 120-degree highlight starting at
    // 30 degrees.
    p.drawArc(QRectF(79, 79, 18, 18), 30 * 16, 120 * 16);
}

// 4: the help's question mark, rocking on its button.
void question(QPainter &p, QSizeF, int n, int)
{
    QRadialGradient g(QPointF(11, 10), 13);
    g.setColorAt(0, QColor(110, 150, 230));
    g.setColorAt(1, QColor(30, 60, 150));
    p.setPen(pen(kInk, 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(14, 13), 12, 12);
    // The mark rocks left, upright, right, upright, repeating every four poses.
    const double tilt[] = { -14, 0, 14, 0 };
    // Moving the origin to the button's centre makes the rotation pivot there. frame() restores
    // the painter after each drawer, so this transform goes no further.
    p.translate(14, 13);
    p.rotate(tilt[n % 4]);
    p.setPen(pen(QColor(255, 230, 90), 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(-4, -3);
    q.cubicTo(-4, -9, 5, -9, 5, -4);
    q.cubicTo(5, -1, 0, 0, 0, 3);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    p.drawEllipse(QPointF(0, 7.5), 1.8, 1.8);
}

// 5: a sea fish leaping out of a wave.
void leap(QPainter &p, QSizeF, int n, int)
{
    QPainterPath sea;
    sea.moveTo(0, 31);
    // Adding n to the sine's phase shifts the wave's crests from pose to pose.
    for (int x = 0; x <= 22; x += 2)
        sea.lineTo(x, 31 + 2 * std::sin(x / 3.0 + n));
    sea.lineTo(22, 39);
    sea.lineTo(0, 39);
    sea.closeSubpath();
    p.setPen(pen(QColor(20, 70, 160), 1));
    p.setBrush(QColor(40, 110, 200));
    p.drawPath(sea);
    // Over three poses the fish rises from y 27 to 10 and turns from -70 to -110 degrees. -90
    // points straight up because y grows downward, and poses past the third repeat by n % 3.
    const double y[] = { 27, 18, 10 };
    const double a[] = { -70, -90, -110 };
    fish(p, QPointF(11, y[n % 3]), 17, a[n % 3], QColor(200, 210, 225));
    // The splash lines appear only in the first pose, as the fish leaves the water.
    if (n == 0) {
        p.setPen(pen(Qt::white, 1));
        p.drawLine(QPointF(4, 29), QPointF(2, 25));
        p.drawLine(QPointF(18, 29), QPointF(20, 25));
    }
}

// 6: the flame of the energy hot spot flickering over its burner.
void flame(QPainter &p, QSizeF, int n, int)
{
    const double height[] = { 14, 17, 15, 18 };
    const double sway[] = { -1.5, 1, 2, -1 };
    // The height and sideways sway of the tip cycle through four values by n % 4.
    const double h = height[n % 4], s = sway[n % 4];
    QPainterPath f;
    // The outline runs from the tip down the right side to the base at y 19, then up the left side
    // back to the tip.
    f.moveTo(14 + s, 19 - h);
    f.cubicTo(22, 19 - h * 0.45, 21, 19, 14, 19);
    f.cubicTo(7, 19, 6, 19 - h * 0.45, 14 + s, 19 - h);
    QLinearGradient g(14, 19 - h, 14, 19);
    g.setColorAt(0, QColor(255, 235, 90));
    g.setColorAt(1, QColor(230, 70, 20));
    p.setPen(pen(QColor(190, 60, 20), 0.8));
    p.setBrush(g);
    p.drawPath(f);
    p.setBrush(QColor(255, 250, 200));
    p.setPen(Qt::NoPen);
    // The bright core leans with the tip at 0.4 of its sway.
    p.drawEllipse(QPointF(14 + s * 0.4, 16), 2.2, 3);
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(80, 80, 90));
    p.drawRect(QRectF(4, 19, 20, 3));
}

// 7: the loudspeaker sounding: its waves grow one by one.
void speaker(QPainter &p, QSizeF, int n, int)
{
    QPolygonF cone;
    cone << QPointF(1, 10) << QPointF(5, 10) << QPointF(10, 5) << QPointF(10, 22) << QPointF(5, 17)
         << QPointF(1, 17);
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(70, 70, 85));
    p.drawPolygon(cone);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(40, 40, 120), 1.5));
    // Pose n draws n arcs, so the first pose is silent. Arc k has radius 3.5 * k and spans -50 to
    // 50 degrees on the cone's open side.
    for (int k = 1; k <= n; ++k) {
        const double r = 3.5 * k;
        p.drawArc(QRectF(10 - r, 13.5 - r * 1.3, 2 * r, 2.6 * r), -50 * 16, 100 * 16);
    }
}

// The top and right faces are offset 3 px up and right and drawn in darker wood before the front
// face. The letter is inset by a quarter of the width and a fifth of the height, with a stroke of
// width / 9 but at least 1.2.
void block(QPainter &p, QRectF r, QChar ch, QColor wood, QColor ink)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(wood.darker(125));
    QPolygonF top;
    top << r.topLeft() << r.topLeft() + QPointF(3, -3) << r.topRight() + QPointF(3, -3) << r.topRight();
    p.drawPolygon(top);
    QPolygonF side;
    side << r.topRight() << r.topRight() + QPointF(3, -3) << r.bottomRight() + QPointF(3, -3)
         << r.bottomRight();
    p.drawPolygon(side);
    p.setBrush(wood);
    p.drawRect(r);
    p.setPen(pen(ink, std::max(1.2, r.width() / 9)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(
        letter(ch, r.adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.25, -r.height() * 0.2)));
}

// 8: the alphabet's letter block turning from A to D beside two small ones.
void blocks(QPainter &p, QSizeF, int n, int)
{
    const QChar letters[] = { u'A', u'B', u'C', u'D' };
    // On odd poses the front block narrows by 3 px on each side, as if seen edge-on while turning.
    // The letter steps through A to D, repeating after four poses.
    const double squash[] = { 0, 3, 0, 3 };
    const double sq = squash[n % 4];
    block(p, QRectF(18 + sq, 9, 22 - 2 * sq, 25), letters[n % 4], QColor(230, 190, 120), QColor(160, 40, 40));
    block(p, QRectF(47, 24, 11, 11), u'A', QColor(200, 220, 150), QColor(40, 90, 40));
    block(p, QRectF(60, 24, 10, 11), u'Z', QColor(170, 200, 230), QColor(30, 60, 130));
}

// 9: the second sponsor's shop sign swinging on its bracket.
void sign(QPainter &p, QSizeF, int n, int count)
{
    p.setPen(pen(QColor(40, 40, 45), 2));
    p.drawLine(QPointF(2, 3), QPointF(62, 3));
    // The sign swings up to 7 degrees each way over the cycle, pivoting at the middle of the
    // bracket (32, 3).
    const double angle = 7 * std::sin(phase(n, count));
    p.translate(32, 3);
    p.rotate(angle);
    p.setPen(pen(QColor(60, 60, 60), 1));
    p.drawLine(QPointF(-18, 0), QPointF(-18, 8));
    p.drawLine(QPointF(18, 0), QPointF(18, 8));
    p.setPen(pen(QColor(220, 180, 60), 1.5));
    p.setBrush(QColor(120, 30, 90));
    p.drawRoundedRect(QRectF(-24, 8, 48, 21), 3, 3);
    fish(p, QPointF(0, 18.5), 22, 0, QColor(230, 190, 70));
}

// 10: the camera taking a picture: its flash fires in the second frame.
void camera(QPainter &p, QSizeF, int n, int)
{
    // The flash fires only in pose 1, which is the second frame.
    const bool flash = n == 1;
    if (flash) {
        p.setPen(pen(QColor(255, 240, 120), 1));
        for (int k = 0; k < 5; ++k) {
            // Five rays fan upward from -160 to -20 degrees, 35 degrees apart, between 3 and 6 px
            // from the flash window.
            const double a = qDegreesToRadians(-160.0 + k * 35);
            p.drawLine(QPointF(18, 4) + QPointF(std::cos(a), std::sin(a)) * 3,
                QPointF(18, 4) + QPointF(std::cos(a), std::sin(a)) * 6);
        }
    }
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(50, 50, 60));
    p.drawRoundedRect(QRectF(2, 7, 21, 12), 2, 2);
    p.drawRect(QRectF(5, 4.5, 6, 3));
    p.setBrush(flash ? QColor(255, 255, 235) : QColor(170, 170, 180));
    p.drawRect(QRectF(15, 4, 6, 3));
    QRadialGradient lens(QPointF(11.5, 12), 5);
    lens.setColorAt(0, QColor(170, 200, 240));
    lens.setColorAt(1, QColor(40, 70, 130));
    p.setBrush(lens);
    p.drawEllipse(QPointF(12.5, 13), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The lens glint shifts 1 px on odd poses.
    p.drawEllipse(QPointF(11 + (n % 2), 11.5), 1, 1);
}

// 11: a fillet tossed in the frying pan.
void pan(QPainter &p, QSizeF, int n, int)
{
    p.setPen(pen(QColor(80, 50, 30), 2.5));
    p.drawLine(QPointF(27, 15), QPointF(38, 12));
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(55, 55, 60));
    p.drawEllipse(QPointF(15, 16), 13, 5);
    p.setBrush(QColor(90, 90, 95));
    p.drawEllipse(QPointF(15, 15.5), 10.5, 3.5);
    // The fillet rises up to 8 px. On odd poses it thins to 1.2, as if turned edge-on, and pose 2
    // uses a darker colour to show its other side.
    const double lift[] = { 0, 5, 8, 5 };
    const double thick[] = { 3, 1.2, 3, 1.2 };
    const QColor side = n == 2 ? QColor(200, 130, 50) : QColor(235, 180, 90);
    p.setBrush(side);
    p.drawEllipse(QPointF(15, 14 - lift[n % 4]), 7.5, thick[n % 4]);
    // Steam wisps appear on even poses only.
    if (n % 2 == 0) {
        p.setPen(pen(QColor(255, 255, 255, 200), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(8, 1, 4, 6), 90 * 16, 180 * 16);
        p.drawArc(QRectF(18, 2, 4, 6), -90 * 16, 180 * 16);
    }
}

// Drawn at fixed coordinates so the magnifier can paint the same scene twice: once plain and once
// scaled under the lens.
void vegetables(QPainter &p)
{
    p.setPen(pen(kInk, 0.8));
    p.setBrush(QColor(220, 50, 40));
    p.drawEllipse(QPointF(8, 11), 5, 4.5);
    p.setBrush(QColor(60, 140, 50));
    p.drawEllipse(QPointF(8, 6.5), 2, 1);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(21, 11), 5, 3.8);
    p.setBrush(QColor(110, 180, 70));
    p.drawRoundedRect(QRectF(30, 9, 11, 4.5), 2, 2);
    p.setBrush(QColor(240, 130, 30));
    QPolygonF carrot;
    carrot << QPointF(46, 9) << QPointF(58, 11.5) << QPointF(46, 14);
    p.drawPolygon(carrot);
    p.setBrush(QColor(190, 150, 90));
    p.drawEllipse(QPointF(41, 29), 7, 5);
    p.setBrush(QColor(60, 140, 50));
    p.drawEllipse(QPointF(54, 30), 4, 6);
}

// 12: the magnifying glass passing over the ingredients.
void magnifier(QPainter &p, QSizeF, int n, int count)
{
    vegetables(p);
    // The lens slides from x 8 at the first pose to x 50 at the last; with count 4, pose 3 puts it
    // at 50.
    const QPointF c(8 + n * 42.0 / (count - 1), 9);
    p.save();
    QPainterPath lens;
    lens.addEllipse(c, 7, 7);
    // The lens clip covers the plain vegetables with the glass colour first. Translating to c,
    // scaling by 1.6 and translating back magnifies around the lens centre, and restore removes
    // the clip before the handle and rim are drawn.
    p.setClipPath(lens);
    p.fillRect(QRectF(0, 0, 60, 19), QColor(235, 245, 255));
    p.translate(c);
    p.scale(1.6, 1.6);
    p.translate(-c);
    vegetables(p);
    p.restore();
    p.setPen(pen(QColor(80, 50, 30), 3));
    const QPointF h0 = c + QPointF(4.5, 5), h1 = c + QPointF(9, 8.5);
    p.drawLine(h0, h1);
    p.setPen(pen(QColor(50, 50, 60), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7, 7);
}

// 13: the third sponsor's picture: a lighthouse by the sea, its beam turning.
void lighthouse(QPainter &p, QSizeF, int n, int count)
{
    // The scene is clipped to the frame's inner sky, so the beam and the sea never paint over the
    // wooden border.
    const QRectF in = pictureFrame(p, QRectF(1, 1, 94, 81), QColor(90, 130, 190));
    p.save();
    p.setClipRect(in);
    const double a = phase(n, count);
    const QPointF lamp(40, 20);
    // The beam's reach goes from 60 px right through 0 to 60 px left and back over the cycle. It
    // is drawn more opaque while sin a is not positive; at a = pi / 2 it has shrunk to a point.
    const double reach = 60 * std::cos(a);
    QPolygonF beam;
    beam << lamp << lamp + QPointF(reach, -7) << lamp + QPointF(reach, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150, std::sin(a) > 0 ? 110 : 200));
    p.drawPolygon(beam);
    p.setBrush(QColor(40, 90, 170));
    p.drawRect(QRectF(in.left(), 64, in.width(), in.bottom() - 64));
    p.setPen(pen(QColor(220, 235, 255), 1));
    // Wave crests shift 3 px on odd poses.
    for (int x = 8; x < 92; x += 12)
        p.drawArc(QRectF(x + (n % 2) * 3, 67, 8, 4), 0, 180 * 16);
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(110, 100, 90));
    p.drawEllipse(QPointF(40, 68), 16, 5);
    // Four bands, each 10 px tall, stack upward from y 64 to 24. Each band's half-width shrinks
    // 0.8 px, so the tower tapers, and the colours alternate.
    for (int k = 0; k < 4; ++k) {
        QPolygonF band;
        const double y0 = 64 - k * 10, y1 = y0 - 10;
        const double w0 = 8 - k * 0.8, w1 = w0 - 0.8;
        band << QPointF(40 - w0, y0) << QPointF(40 - w1, y1) << QPointF(40 + w1, y1) << QPointF(40 + w0, y0);
        p.setBrush(k % 2 ? QColor(200, 40, 40) : QColor(245, 245, 240));
        p.drawPolygon(band);
    }
    p.setBrush(QColor(255, 230, 110));
    p.drawRect(QRectF(35, 17, 10, 7));
    p.setBrush(QColor(150, 30, 30));
    QPolygonF roof;
    roof << QPointF(33, 17) << QPointF(40, 10) << QPointF(47, 17);
    p.drawPolygon(roof);
    p.restore();
}

// 14: the difficulty board, its stars lighting one after another.
void stars(QPainter &p, QSizeF, int n, int)
{
    p.setPen(pen(QColor(110, 70, 35), 3));
    p.setBrush(QColor(40, 70, 55));
    p.drawRoundedRect(QRectF(4, 36, 94, 84), 4, 4);
    // The cook's hat on top of the board.
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(250, 250, 245));
    QPainterPath hat;
    // Winding fill plus simplified() merges the overlapping puffs and the band into one outline,
    // so no inner edges are stroked.
    hat.setFillRule(Qt::WindingFill);
    hat.addEllipse(QPointF(40, 14), 11, 10);
    hat.addEllipse(QPointF(62, 14), 11, 10);
    hat.addEllipse(QPointF(51, 9), 12, 9);
    hat.addRect(QRectF(38, 16, 26, 16));
    p.drawPath(hat.simplified());
    p.drawRect(QRectF(38, 26, 26, 6));
    // The five stars form an arch whose middle star sits highest.
    const QPointF at[] = { { 18, 100 }, { 34, 84 }, { 51, 68 }, { 68, 84 }, { 84, 100 } };
    for (int k = 0; k < 5; ++k) {
        // Stars 0 to n are lit, so pose 0 already lights one and each later pose adds one.
        const bool lit = k <= n;
        p.setPen(pen(lit ? QColor(150, 100, 0) : QColor(150, 170, 160), 1.2));
        p.setBrush(lit ? QBrush(QColor(250, 205, 40)) : QBrush(Qt::NoBrush));
        p.drawPolygon(star(at[k], 10));
    }
}

// 15: the little tree of the seasons: blossom, summer green, autumn.
void tree(QPainter &p, QSizeF, int n, int)
{
    p.setPen(pen(QColor(90, 55, 25), 2.5));
    p.drawLine(QPointF(14, 20), QPointF(14, 11));
    const QColor crown[] = { QColor(150, 210, 100), QColor(40, 140, 50), QColor(225, 130, 40) };
    p.setPen(pen(kInk, 0.8));
    p.setBrush(crown[n % 3]);
    p.drawEllipse(QPointF(14, 8), 11, 7);
    p.setPen(Qt::NoPen);
    // The dots show blossom at pose 0 and red fruit at pose 1. Any later pose uses the autumn
    // colour, while the crown colour itself repeats by n % 3.
    p.setBrush(n == 0 ? QColor(255, 190, 210) : n == 1 ? QColor(200, 40, 40) : QColor(190, 80, 20));
    for (const QPointF d :
        { QPointF(8, 6), QPointF(13, 4), QPointF(19, 7), QPointF(11, 10), QPointF(17, 10) })
        p.drawEllipse(d, 1.3, 1.3);
}

// 16: the courses: the cloche lifts off the dish.
void cloche(QPainter &p, QSizeF, int n, int)
{
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(245, 245, 240));
    p.drawEllipse(QPointF(25.5, 60), 24, 6);
    fish(p, QPointF(25.5, 57), 26, 0, QColor(235, 170, 90));
    // Each pose lifts the dome 6 px and tilts it 4 degrees more, pivoting at its rim centre.
    const double lift = n * 6.0;
    p.save();
    p.translate(25.5, 56 - lift);
    p.rotate(-n * 4.0);
    QPainterPath dome;
    dome.moveTo(-21, 0);
    dome.cubicTo(-21, -26, 21, -26, 21, 0);
    dome.closeSubpath();
    QLinearGradient g(-21, 0, 21, 0);
    g.setColorAt(0, QColor(150, 155, 165));
    g.setColorAt(0.35, QColor(245, 248, 252));
    g.setColorAt(1, QColor(120, 125, 135));
    p.setBrush(g);
    p.drawPath(dome);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(0, -20), 3, 2.5);
    p.restore();
    // Steam appears from pose 2 on and rises at 0.4 of the lift. Alternate wisps curve the
    // opposite way because of the arc's negative span.
    if (n >= 2) {
        p.setPen(pen(QColor(255, 255, 255, 210), 1));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k)
            p.drawArc(QRectF(14 + k * 8, 44 - lift * 0.4, 5, 8), 90 * 16, 180 * 16 * (k % 2 ? -1 : 1));
    }
}

// 17: the wall clock, its hands turning and its pendulum swinging.
void clock(QPainter &p, QSizeF, int n, int count)
{
    // The pendulum swings up to 4 px each way and is drawn before the case, which covers its top.
    const double swing = 4 * std::sin(phase(n, count));
    p.setPen(pen(QColor(130, 100, 40), 1.2));
    p.drawLine(QPointF(21, 38), QPointF(21 + swing, 47));
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QPointF(21 + swing, 48), 3, 3);
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(130, 80, 40));
    p.drawEllipse(QPointF(21, 20), 19, 19);
    p.setBrush(QColor(252, 248, 235));
    p.drawEllipse(QPointF(21, 20), 15, 15);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6;
        p.drawLine(QPointF(21, 20) + QPointF(std::cos(a), std::sin(a)) * 12,
            QPointF(21, 20) + QPointF(std::cos(a), std::sin(a)) * 14);
    }
    // The minute hand starts at twelve (-90 degrees) and moves a quarter turn per pose. The hour
    // hand moves 7.5 degrees per pose, one twelfth of that, as on a real clock.
    const double minute = qDegreesToRadians(-90.0 + n * 90);
    const double hour = qDegreesToRadians(-30.0 + n * 7.5);
    p.setPen(pen(QColor(30, 30, 30), 2.2));
    p.drawLine(QPointF(21, 20), QPointF(21, 20) + QPointF(std::cos(hour), std::sin(hour)) * 8);
    p.setPen(pen(QColor(30, 30, 30), 1.4));
    p.drawLine(QPointF(21, 20), QPointF(21, 20) + QPointF(std::cos(minute), std::sin(minute)) * 12);
    p.setBrush(QColor(180, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(21, 20), 1.5, 1.5);
}

// 18: the wine pours from the bottle and fills the glass.
void wine(QPainter &p, QSizeF, int n, int count)
{
    // Fill runs from 0 at the first pose to 1 at the last; double(n) keeps the division from
    // truncating.
    const double fill = double(n) / (count - 1);
    const QColor red(120, 15, 40);
    // The glass: bowl, stem and foot.
    const QRectF bowl(50, 16, 20, 20);
    QPainterPath cup;
    cup.moveTo(bowl.topLeft());
    cup.lineTo(bowl.topRight());
    // The bowl is the straight rim followed by two curves that meet at the bottom point (60, 36),
    // where the stem starts.
    cup.cubicTo(QPointF(70, 32), QPointF(66, 36), QPointF(60, 36));
    cup.cubicTo(QPointF(54, 36), QPointF(50, 32), bowl.topLeft());
    p.setPen(pen(QColor(90, 90, 100), 1));
    p.setBrush(QColor(235, 240, 245, 255));
    p.drawPath(cup);
    // Wine is clipped to the bowl. Its surface sits at 36 - 18 * fill, so a full glass reaches y
    // 18, just under the rim at 16.
    if (fill > 0) {
        p.save();
        p.setClipPath(cup);
        p.fillRect(QRectF(48, 36 - 18 * fill, 24, 20), red);
        p.restore();
    }
    p.drawLine(QPointF(60, 36), QPointF(60, 50));
    p.drawLine(QPointF(54, 51), QPointF(66, 51));
    // The bottle, tipping further as the glass fills.
    const double tilt = 40 + 30 * fill;
    p.save();
    p.translate(14, 48);
    p.rotate(tilt);
    QPainterPath bottle;
    bottle.addRoundedRect(QRectF(-6, -26, 12, 26), 3, 3);
    bottle.addRect(QRectF(-2.2, -36, 4.4, 12));
    p.setPen(pen(kInk, 1));
    p.setBrush(QColor(35, 85, 45));
    p.drawPath(bottle.simplified());
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(-5, -18, 10, 8));
    // The mouth is mapped to frame coordinates while the bottle's transform is still set, so after
    // restore the stream can start exactly there.
    const QPointF mouth = p.transform().map(QPointF(0, -36));
    p.restore();
    // The stream appears only after the first pose and ends at the current wine surface.
    if (n > 0) {
        p.setPen(pen(red, 2));
        QPainterPath stream;
        stream.moveTo(mouth);
        stream.quadTo(QPointF(58, mouth.y()), QPointF(60, 36 - 18 * fill));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stream);
    }
}

using Drawer = void (*)(QPainter &, QSizeF, int, int);
// Entry i draws hot spot i, in the order given by the numbered comments above each drawer.
const Drawer kDrawers[kHotSpots] = { door, flag, pond, pinwheel, question, leap, flame, speaker, blocks, sign,
    camera, pan, magnifier, lighthouse, stars, tree, cloche, clock, wine };

} // namespace

// An index outside the table gives a default value with count 0, which frame() treats as unknown.
HotSpotFrames framesOf(int i)
{
    if (i < 0 || i >= kHotSpots)
        return {};
    // Table positions are scaled to pixels and rounded; for example x 5000 becomes 400 and y 5000
    // becomes 300.
    const resources::HotSpotFrameSpot &s = resources::kHotSpotFrames[size_t(i)];
    // The main screen is 800 x 600 pixels in a 10000 x 10000 scale.
    return { QPoint(qRound(s.x * 800.0 / 10000), qRound(s.y * 600.0 / 10000)), s.count,
        QSize(s.width, s.height) };
}

void paintBackdrop(QPainter &p)
{
    p.save();
    // Antialiasing is off so the grid and plank lines fall crisply on whole pixels. save and
    // restore return the caller's settings.
    p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient wall(0, 0, 0, 600);
    wall.setColorAt(0, QColor(238, 228, 205));
    wall.setColorAt(1, QColor(215, 198, 165));
    p.fillRect(QRect(0, 0, 800, 600), wall);
    p.setPen(QPen(QColor(200, 185, 150), 1));
    for (int x = 0; x <= 800; x += 40)
        p.drawLine(x, 0, x, 420);
    for (int y = 0; y <= 420; y += 40)
        p.drawLine(0, y, 800, y);
    QLinearGradient wood(0, 420, 0, 600);
    wood.setColorAt(0, QColor(165, 110, 60));
    wood.setColorAt(1, QColor(120, 75, 40));
    p.fillRect(QRect(0, 420, 800, 180), wood);
    p.setPen(QPen(QColor(95, 60, 30), 1));
    for (int y = 445; y < 600; y += 30)
        p.drawLine(0, y, 800, y);
    p.restore();
}

QImage frame(int i, int n)
{
    const HotSpotFrames f = framesOf(i);
    // n counts from 1, and count 0 marks an unknown hot spot.
    if (f.count == 0 || n < 1 || n > f.count)
        return {};
    // The image starts transparent, so only areas the painting covers become opaque.
    QImage img(f.size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Shifting by minus the frame's screen position places the whole-screen backdrop so that only
    // this spot's part lands in the image.
    p.translate(-f.at);
    paintBackdrop(p);
    // Drawers work in frame-local coordinates with antialiasing on, clipped to the frame.
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRect(QPoint(0, 0), f.size));
    // save and restore undo any transform or clip the drawer leaves behind, before the clearing
    // pass below.
    p.save();
    // Drawers receive the pose counted from 0.
    kDrawers[i](p, QSizeF(f.size), n - 1, f.count);
    p.restore();
    // Where a neighbour's frames lie stays clear in every frame.
    p.setClipping(false);
    // Clear mode makes the filled pixels fully transparent whatever the brush is. The overlap is
    // found in screen coordinates, then moved into frame coordinates.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int j = 0; j < kHotSpots; ++j)
        if (j != i && framesOf(j).rect().intersects(f.rect()))
            p.fillRect(framesOf(j).rect().intersected(f.rect()).translated(-f.at), Qt::transparent);
    p.end();
    return img;
}

}
