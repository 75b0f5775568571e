// Draws the program's own bitmaps, icons and cursor into PNG files.
// Run by hand after changing the art (target `drawart`), then commit the PNGs:
//   drawart <repository>/resources
// Everything is painted from shapes, not fonts, so the output does not
// depend on the fonts installed.
#include "resources/tools/hotspotart.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>
#include <cstdio>

namespace {

QString g_root;

bool save(const QImage &img, const QString &folder, const QString &name)
{
    QDir().mkpath(g_root + "/" + folder);
    const QString path = g_root + "/" + folder + "/" + name + ".png";
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

QImage transparent(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A small deterministic noise so textures look the same on every run.
quint32 hash(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double noise(int x, int y, int salt)
{
    return (hash(quint32(x) * 73856093U ^ quint32(y) * 19349663U ^ quint32(salt) * 83492791U) & 0xffff)
        / 65535.0;
}

QColor scaled(QColor c, double f)
{
    return QColor(qBound(0, int(c.red() * f), 255), qBound(0, int(c.green() * f), 255),
        qBound(0, int(c.blue() * f), 255));
}

// --- bitmaps -------------------------------------------------------------

QImage blank()
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The decorative border: twelve slanted, textured bands along a 500 x 7 strip.
// Row 0 (the window's outer edge) is lit, row 6 darkened, so the strip reads
// as a rounded moulding.
QImage okrajHorni()
{
    const QColor bands[] = {
        QColor(200, 30, 30), // red
        QColor(240, 205, 40), // yellow
        QColor(190, 40, 160), // magenta
        QColor(40, 70, 190), // blue
        QColor(25, 25, 25), // black
        QColor(40, 150, 60), // green
        QColor(180, 130, 40), // golden brown
        QColor(180, 160, 225), // lavender
        QColor(175, 230, 235), // pale cyan
        QColor(250, 250, 245), // white
        QColor(240, 140, 30), // orange
        QColor(60, 170, 70), // green
    };
    const int n = int(std::size(bands));
    const int w = 500, h = 7;
    const double shade[h] = { 1.22, 1.12, 1.04, 1.0, 0.94, 0.86, 0.72 };
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Slant the band edges by one pixel a row; clamp the ends so the
            // first and last columns keep the first and last band.
            const double pos = qBound(0.0, x + (y - 3) * 1.0, double(w - 1));
            const int band = qMin(n - 1, int(pos * n / w));
            QColor c = bands[band];
            const double grain = 0.9 + 0.2 * noise(x / 2, y, band);
            const bool stripe = ((x + y) % 6) == 0;
            c = scaled(c, shade[y] * grain * (stripe ? 0.9 : 1.0));
            img.setPixelColor(x, y, c);
        }
    }
    return img;
}

QImage okrajLeft()
{
    const QImage top = okrajHorni();
    QImage img(top.height(), top.width(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, top.pixel(y, x));
    return img;
}

// The band behind the recipe title: warm terracotta with a soft linen weave,
// light enough at its centre for black lettering with a pale shadow.
QImage zahlavi()
{
    const int w = 781, h = 51;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(214, 128, 70));
    g.setColorAt(0.45, QColor(196, 104, 52));
    g.setColorAt(1.0, QColor(150, 72, 34));
    p.fillRect(img.rect(), g);
    p.end();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double weave = ((x % 4 == 0) ? 0.96 : 1.0) * ((y % 4 == 0) ? 0.97 : 1.0);
            const double n = 0.96 + 0.08 * noise(x, y, 7);
            img.setPixelColor(x, y, scaled(img.pixelColor(x, y), weave * n));
        }
    QPainter q(&img);
    q.setPen(QColor(246, 196, 140));
    q.drawLine(0, 0, w - 1, 0);
    q.drawLine(0, 0, 0, h - 1);
    q.setPen(QColor(238, 178, 118));
    q.drawLine(1, 1, w - 2, 1);
    q.setPen(QColor(96, 44, 18));
    q.drawLine(0, h - 1, w - 1, h - 1);
    q.drawLine(w - 1, 0, w - 1, h - 1);
    q.setPen(QColor(120, 58, 26));
    q.drawLine(1, h - 2, w - 2, h - 2);
    // A thin golden rule near the bottom, like the edge of a tablecloth.
    q.setPen(QColor(232, 190, 96));
    q.drawLine(6, h - 6, w - 7, h - 6);
    return img;
}

// 48 x 48 button frame; raised: light from the top left, sunken: the reverse.
QImage ramecek(bool raised)
{
    const int s = 48;
    QImage img(s, s, QImage::Format_RGB32);
    const QColor face = raised ? QColor(244, 226, 192) : QColor(226, 200, 158);
    const QColor light[] = { QColor(255, 252, 240), QColor(252, 240, 214), QColor(248, 232, 204) };
    const QColor dark[] = { QColor(110, 70, 36), QColor(150, 104, 60), QColor(190, 148, 100) };
    QPainter p(&img);
    QLinearGradient g(0, 0, s, s);
    g.setColorAt(0, raised ? face.lighter(104) : face.darker(106));
    g.setColorAt(1, raised ? face.darker(104) : face.lighter(103));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(60, 36, 18));
    p.drawRect(0, 0, s - 1, s - 1);
    for (int i = 0; i < 3; ++i) {
        const int a = 1 + i, b = s - 2 - i;
        p.setPen(raised ? light[i] : dark[i]);
        p.drawLine(a, a, b, a);
        p.drawLine(a, a, a, b);
        p.setPen(raised ? dark[i] : light[i]);
        p.drawLine(a, b, b, b);
        p.drawLine(b, a, b, b);
    }
    return img;
}

// The loading picture, 133 x 100: a steaming clay pot on a wooden table by a
// warm wall, with a wooden spoon and a sprig of herbs.
QImage nacitani()
{
    const int w = 133, h = 100;
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient wall(w * 0.5, h * 0.35, w * 0.75);
    wall.setColorAt(0, QColor(252, 214, 150));
    wall.setColorAt(1, QColor(206, 128, 64));
    p.fillRect(0, 0, w, 66, wall);
    // Wall tiles.
    p.setPen(QPen(QColor(230, 170, 110, 120), 1));
    for (int x = 0; x < w; x += 19)
        p.drawLine(x, 0, x, 66);
    for (int y = 0; y < 66; y += 19)
        p.drawLine(0, y, w, y);

    // Table.
    QLinearGradient wood(0, 66, 0, h);
    wood.setColorAt(0, QColor(150, 88, 44));
    wood.setColorAt(1, QColor(98, 54, 26));
    p.fillRect(0, 66, w, h - 66, wood);
    p.setPen(QPen(QColor(120, 68, 32), 1));
    for (int i = 0; i < 5; ++i) {
        QPainterPath grain;
        const double y = 72 + i * 6;
        grain.moveTo(0, y);
        grain.cubicTo(40, y - 2, 80, y + 3, w, y - 1);
        p.drawPath(grain);
    }
    p.setPen(QPen(QColor(186, 120, 66), 1.5));
    p.drawLine(QPointF(0, 66.5), QPointF(w, 66.5));

    // Shadow under the pot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 12, 110));
    p.drawEllipse(QRectF(30, 79, 74, 12));

    // Pot body.
    QPainterPath pot;
    pot.moveTo(34, 50);
    pot.cubicTo(30, 76, 46, 86, 67, 86);
    pot.cubicTo(88, 86, 104, 76, 100, 50);
    pot.closeSubpath();
    QLinearGradient clay(34, 0, 100, 0);
    clay.setColorAt(0, QColor(150, 58, 26));
    clay.setColorAt(0.35, QColor(214, 108, 56));
    clay.setColorAt(1, QColor(120, 44, 20));
    p.setBrush(clay);
    p.setPen(QPen(QColor(88, 32, 14), 1.2));
    p.drawPath(pot);
    // Decorative band on the pot.
    p.setPen(QPen(QColor(246, 210, 140), 2));
    p.drawArc(QRectF(36, 56, 62, 14), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(246, 210, 140), 1));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(46 + i * 8.5, 69.5 + (i == 0 || i == 5 ? -1.5 : 0)), 1.2, 1.2);
    // Handles.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 44, 20), 3.5));
    p.drawArc(QRectF(25, 52, 12, 11), 90 * 16, 180 * 16);
    p.drawArc(QRectF(97, 52, 12, 11), -90 * 16, 180 * 16);
    // Rim with the stew inside.
    p.setPen(QPen(QColor(88, 32, 14), 1.2));
    p.setBrush(QColor(196, 92, 44));
    p.drawEllipse(QRectF(32, 44, 70, 13));
    p.setBrush(QColor(150, 70, 24));
    p.drawEllipse(QRectF(36, 46, 62, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 150, 50));
    p.drawEllipse(QRectF(52, 48, 6, 3));
    p.setBrush(QColor(232, 160, 60));
    p.drawEllipse(QRectF(70, 47.5, 7, 3.5));
    p.setBrush(QColor(200, 60, 40));
    p.drawEllipse(QRectF(61, 50, 5, 2.5));

    // Steam.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double x = 52 + i * 14;
        QPainterPath s;
        s.moveTo(x, 44);
        s.cubicTo(x - 7, 36, x + 7, 28, x, 20 - i * 2);
        s.cubicTo(x - 5, 14, x + 4, 10, x + 1, 6);
        p.setPen(QPen(QColor(255, 250, 240, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
    }

    // Wooden spoon leaning on the right.
    p.save();
    p.translate(112, 76);
    p.rotate(-28);
    p.setPen(QPen(QColor(110, 66, 26), 1));
    p.setBrush(QColor(222, 170, 100));
    p.drawRoundedRect(QRectF(-2, -40, 4, 36), 2, 2);
    p.drawEllipse(QRectF(-6, -6, 12, 17));
    p.restore();

    // A sprig of herbs on the left.
    p.setPen(QPen(QColor(70, 110, 30), 1.2));
    p.drawLine(QPointF(6, 90), QPointF(24, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 150, 44));
    for (int i = 0; i < 4; ++i) {
        const QPointF c(9 + i * 4.5, 88 - i * 3);
        p.drawEllipse(QRectF(c.x() - 2, c.y() - 5, 4, 5));
        p.drawEllipse(QRectF(c.x(), c.y() - 1, 5, 3.5));
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// --- icons ---------------------------------------------------------------

// Black arrow curving back to the left, outlined in white so it reads on
// any background when used as a pointer.
QImage zpet()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arc;
    arc.moveTo(25, 26);
    arc.cubicTo(28, 14, 22, 7, 12, 9);
    const auto strokeIt = [&](const QColor &c, double width) {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
    };
    QPainterPath head;
    head.moveTo(3, 9.5);
    head.lineTo(13, 2);
    head.lineTo(13, 17);
    head.closeSubpath();
    strokeIt(Qt::white, 7.5);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(head);
    strokeIt(Qt::black, 4);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(head);
    return img;
}

// A small red apple: the marker of the chosen line and the pointer over items.
QImage ukaz()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath apple;
    apple.moveTo(16, 10);
    apple.cubicTo(21, 6, 29, 8, 29, 17);
    apple.cubicTo(29, 25, 23, 30, 19, 29);
    apple.cubicTo(17.5, 28.5, 14.5, 28.5, 13, 29);
    apple.cubicTo(9, 30, 3, 25, 3, 17);
    apple.cubicTo(3, 8, 11, 6, 16, 10);
    QRadialGradient body(12, 14, 18);
    body.setColorAt(0, QColor(255, 120, 100));
    body.setColorAt(0.5, QColor(214, 30, 30));
    body.setColorAt(1, QColor(130, 12, 16));
    p.setPen(QPen(QColor(90, 10, 10), 1));
    p.setBrush(body);
    p.drawPath(apple);
    // Shine.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QRectF(8, 13, 4, 6));
    // Stem and leaf.
    p.setPen(QPen(QColor(100, 60, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 10), QPointF(17.5, 3));
    QPainterPath leaf;
    leaf.moveTo(18, 6);
    leaf.cubicTo(20, 1, 26, 1, 28, 3);
    leaf.cubicTo(25, 7, 21, 8, 18, 6);
    p.setPen(QPen(QColor(40, 90, 20), 0.8));
    p.setBrush(QColor(90, 170, 50));
    p.drawPath(leaf);
    return img;
}

void bubble(QPainter &p)
{
    QPainterPath b;
    b.addRoundedRect(QRectF(2, 2, 28, 21), 9, 9);
    QPainterPath tail;
    tail.moveTo(8, 20);
    tail.lineTo(5, 30);
    tail.lineTo(16, 21);
    tail.closeSubpath();
    b = b.united(tail);
    QLinearGradient g(0, 2, 0, 30);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 232, 240));
    p.setPen(QPen(QColor(70, 80, 100), 1.2));
    p.setBrush(g);
    p.drawPath(b);
}

QImage kriticka()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(12, 11, 18);
    g.setColorAt(0, QColor(255, 110, 90));
    g.setColorAt(0.6, QColor(214, 24, 20));
    g.setColorAt(1, QColor(150, 10, 10));
    p.setPen(QPen(QColor(110, 8, 8), 1.2));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    p.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
    return img;
}

QImage otazka()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bubble(p);
    QPainterPath q;
    q.moveTo(12, 9);
    q.cubicTo(12, 4.5, 20, 4.5, 20, 9);
    q.cubicTo(20, 12, 16, 12, 16, 15.5);
    p.setPen(QPen(QColor(30, 80, 200), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 200));
    p.drawEllipse(QPointF(16, 19.3), 1.8, 1.8);
    return img;
}

QImage vykricnik()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath t;
    t.moveTo(16, 2);
    t.lineTo(30.5, 28.5);
    t.lineTo(1.5, 28.5);
    t.closeSubpath();
    QLinearGradient g(0, 2, 0, 29);
    g.setColorAt(0, QColor(255, 236, 110));
    g.setColorAt(1, QColor(240, 190, 20));
    p.setPen(QPen(QColor(120, 90, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(t);
    p.setPen(QPen(Qt::black, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 10), QPointF(16, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(16, 24), 1.9, 1.9);
    return img;
}

QImage informace()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    bubble(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 200));
    p.drawEllipse(QPointF(16, 7.5), 2, 2);
    p.setPen(QPen(QColor(30, 80, 200), 3.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(16, 11), QPointF(16, 19.5));
    p.setPen(QPen(QColor(30, 80, 200), 1.6));
    p.drawLine(QPointF(12.5, 11.5), QPointF(17, 11.5));
    p.drawLine(QPointF(12.5, 19.5), QPointF(19.5, 19.5));
    return img;
}

// Lettering as strokes on a 4 x 6 cell (descenders reach 7.6), so that
// no font is needed. Each glyph is a path in cell units and its advance.
struct Glyph {
    QPainterPath path;
    double width;
};

Glyph glyph(QChar c)
{
    QPainterPath g;
    double w = 4;
    switch (c.unicode()) {
    case 'K':
        g.moveTo(0, 0);
        g.lineTo(0, 6);
        g.moveTo(4, 0);
        g.lineTo(0.4, 3.4);
        g.moveTo(1.5, 2.5);
        g.lineTo(4, 6);
        break;
    case 'O':
        g.addEllipse(QRectF(0, 0, 4, 6));
        break;
    case 'N':
        g.moveTo(0, 6);
        g.lineTo(0, 0);
        g.lineTo(4, 6);
        g.lineTo(4, 0);
        break;
    case 'E':
        g.moveTo(3.8, 0);
        g.lineTo(0, 0);
        g.lineTo(0, 6);
        g.lineTo(3.8, 6);
        g.moveTo(0, 3);
        g.lineTo(3.2, 3);
        break;
    case 'C':
        g.arcMoveTo(QRectF(0, 0, 4, 6), 45);
        g.arcTo(QRectF(0, 0, 4, 6), 45, 270);
        break;
    case '1':
        g.moveTo(0, 1.4);
        g.lineTo(1.6, 0);
        g.lineTo(1.6, 6);
        w = 1.6;
        break;
    case '2':
        g.moveTo(0.1, 1.5);
        g.cubicTo(0.4, -0.5, 3.9, -0.5, 3.9, 1.7);
        g.cubicTo(3.9, 3.1, 0.8, 4.0, 0, 6);
        g.lineTo(4, 6);
        break;
    case '4':
        g.moveTo(3, 6);
        g.lineTo(3, 0);
        g.lineTo(0, 4.3);
        g.lineTo(4, 4.3);
        break;
    case '6':
        g.moveTo(3.6, 0.5);
        g.cubicTo(1.4, -0.7, 0, 1.2, 0, 4.2);
        g.addEllipse(QRectF(0, 2.6, 4, 3.4));
        break;
    case '8':
        g.addEllipse(QRectF(0.35, 0, 3.3, 2.8));
        g.addEllipse(QRectF(0, 2.8, 4, 3.2));
        break;
    case '?':
        g.moveTo(0.1, 1.5);
        g.cubicTo(0.3, -0.5, 3.9, -0.5, 3.9, 1.6);
        g.cubicTo(3.9, 2.9, 2, 2.9, 2, 4.3);
        g.moveTo(2, 5.9);
        g.lineTo(2, 5.95);
        break;
    case 'k':
        g.moveTo(0, 0);
        g.lineTo(0, 6);
        g.moveTo(3.4, 2.4);
        g.lineTo(0.3, 4.7);
        g.moveTo(1.3, 4);
        g.lineTo(3.5, 6);
        w = 3.5;
        break;
    case 'g':
        g.addEllipse(QRectF(0, 2.2, 3.4, 2.9));
        g.moveTo(3.4, 2.2);
        g.lineTo(3.4, 6.3);
        g.cubicTo(3.4, 7.9, 0.6, 7.9, 0.2, 6.9);
        w = 3.4;
        break;
    default:
        break;
    }
    return { g, w };
}

// Width of a text in cell units with `gap` units between letters.
double lettersWidth(const QString &text, double gap)
{
    double w = 0;
    for (QChar c : text)
        w += glyph(c).width + gap;
    return text.isEmpty() ? 0 : w - gap;
}

// Strokes `text` centred on `centreX` with its cap line at `top`; `unit` is
// the size of one cell unit in pixels.
void letters(
    QPainter &p, const QString &text, double centreX, double top, double unit, double gap, const QPen &pen)
{
    double x = centreX - lettersWidth(text, gap) * unit / 2;
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (QChar c : text) {
        const Glyph g = glyph(c);
        QTransform t;
        t.translate(x, top);
        t.scale(unit, unit);
        p.drawPath(t.map(g.path));
        x += (g.width + gap) * unit;
    }
    p.restore();
}

// The printer of the print button. The resource holds only a 16 x 16 image,
// which the screen stretches over 55 x 47 without smoothing, so it is drawn
// on whole pixels.
QImage tisk()
{
    QImage img = transparent(16, 16);
    QPainter p(&img);
    const QColor ink(58, 40, 28);
    // Paper going in at the back.
    p.fillRect(4, 1, 8, 5, QColor(255, 253, 246));
    p.fillRect(3, 1, 1, 5, ink);
    p.fillRect(12, 1, 1, 5, ink);
    p.fillRect(3, 0, 10, 1, ink);
    p.fillRect(5, 2, 5, 1, QColor(150, 150, 160));
    p.fillRect(5, 4, 6, 1, QColor(150, 150, 160));
    // Body, lit from above.
    p.fillRect(1, 6, 14, 1, ink);
    p.fillRect(0, 7, 1, 5, ink);
    p.fillRect(15, 7, 1, 5, ink);
    p.fillRect(1, 12, 14, 1, ink);
    p.fillRect(1, 7, 14, 1, QColor(236, 222, 196));
    p.fillRect(1, 8, 14, 2, QColor(208, 188, 156));
    p.fillRect(1, 10, 14, 2, QColor(170, 146, 112));
    // Ready light and the slot the page comes out of.
    p.fillRect(12, 8, 2, 1, QColor(60, 190, 60));
    p.fillRect(3, 10, 10, 1, QColor(40, 26, 16));
    // The printed page.
    p.fillRect(3, 11, 10, 5, ink);
    p.fillRect(4, 11, 8, 4, QColor(255, 253, 246));
    p.fillRect(5, 12, 6, 1, QColor(50, 70, 170));
    p.fillRect(5, 14, 4, 1, QColor(50, 70, 170));
    return img;
}

// A fat yellow question mark with a dark rim, so it reads on light and dark
// backgrounds alike.
QImage help()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hook;
    hook.moveTo(8.5, 11);
    hook.cubicTo(8.5, 1.5, 24, 1.5, 24, 10);
    hook.cubicTo(24, 15.5, 16.5, 15, 16.5, 21);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath mark = stroker.createStroke(hook).simplified();
    mark.addEllipse(QPointF(16.5, 27), 3.6, 3.6);
    QLinearGradient g(0, 2, 0, 31);
    g.setColorAt(0, QColor(255, 244, 130));
    g.setColorAt(0.55, QColor(252, 206, 30));
    g.setColorAt(1, QColor(232, 150, 0));
    p.setPen(QPen(QColor(120, 66, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(mark);
    // A glint along the hook.
    QPainterPath glint;
    glint.moveTo(10.3, 8.5);
    glint.cubicTo(11.5, 5, 15, 4, 18, 4.6);
    p.setPen(QPen(QColor(255, 255, 235, 200), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glint);
    return img;
}

// The way out: a door standing open on warm daylight under a "KONEC" sign.
QImage konec()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Sign.
    const QRectF sign(1.5, 1, 29, 9.5);
    QLinearGradient red(0, sign.top(), 0, sign.bottom());
    red.setColorAt(0, QColor(214, 52, 34));
    red.setColorAt(1, QColor(150, 24, 14));
    p.setPen(QPen(QColor(90, 16, 8), 1));
    p.setBrush(red);
    p.drawRoundedRect(sign, 1.8, 1.8);
    letters(p, QStringLiteral("KONEC"), 16, 2.75, 1.0, 1.2,
        QPen(QColor(255, 246, 222), 1.15, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    // Door frame with the light of the open doorway.
    const QRectF frame(10.5, 13.5, 15, 17.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 54, 24));
    p.drawRect(frame.adjusted(-1.5, -1.5, 1.5, 0.5));
    QLinearGradient light(0, frame.top(), 0, frame.bottom());
    light.setColorAt(0, QColor(255, 250, 220));
    light.setColorAt(0.7, QColor(255, 226, 150));
    light.setColorAt(1, QColor(236, 180, 90));
    p.setBrush(light);
    p.drawRect(frame);
    // The door leaf swung towards the viewer: its far edge on the hinges,
    // its near edge taller.
    QPainterPath leaf;
    leaf.moveTo(10.5, 13.5);
    leaf.lineTo(2, 12);
    leaf.lineTo(2, 31.5);
    leaf.lineTo(10.5, 31);
    leaf.closeSubpath();
    QLinearGradient wood(2, 0, 10.5, 0);
    wood.setColorAt(0, QColor(196, 120, 56));
    wood.setColorAt(1, QColor(132, 72, 30));
    p.setPen(QPen(QColor(70, 36, 12), 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(wood);
    p.drawPath(leaf);
    // Panels and the handle on the leaf.
    p.setPen(QPen(QColor(100, 52, 20), 0.8));
    p.setBrush(Qt::NoBrush);
    QPolygonF upper({ QPointF(4, 14.8), QPointF(8.6, 15.6), QPointF(8.6, 20.6), QPointF(4, 20.4) });
    QPolygonF lower({ QPointF(4, 23), QPointF(8.6, 23), QPointF(8.6, 28.8), QPointF(4, 29.3) });
    p.drawPolygon(upper);
    p.drawPolygon(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 208, 90));
    p.drawEllipse(QPointF(3.4, 22), 0.9, 0.9);
    return img;
}

// A loudspeaker: magnet box and cone, without sound waves.
QImage zvukOff()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rim(34, 28, 24);
    QLinearGradient box(0, 11, 0, 21);
    box.setColorAt(0, QColor(150, 140, 132));
    box.setColorAt(1, QColor(70, 62, 56));
    p.setPen(QPen(rim, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(box);
    p.drawRoundedRect(QRectF(4.5, 11, 8, 10), 1.5, 1.5);
    QPainterPath cone;
    cone.moveTo(12.5, 11.5);
    cone.lineTo(24, 3.5);
    cone.lineTo(24, 28.5);
    cone.lineTo(12.5, 20.5);
    cone.closeSubpath();
    QLinearGradient c(0, 3, 0, 29);
    c.setColorAt(0, QColor(196, 186, 176));
    c.setColorAt(0.5, QColor(120, 110, 102));
    c.setColorAt(1, QColor(66, 58, 52));
    p.setBrush(c);
    p.drawPath(cone);
    // The cone's mouth, seen a little from the side.
    QLinearGradient mouth(0, 3, 0, 29);
    mouth.setColorAt(0, QColor(90, 82, 76));
    mouth.setColorAt(1, QColor(40, 34, 30));
    p.setBrush(mouth);
    p.drawEllipse(QRectF(22, 3.5, 5, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRoundedRect(QRectF(6, 12.2, 5, 2), 1, 1);
    return img;
}

// The same loudspeaker, a little smaller, with two sound waves coming out of it.
QImage zvukOn()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(-1, 4, 24, 24), zvukOff());
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const double r = 5 + 5 * i;
        p.setPen(QPen(QColor(34, 28, 24), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(19 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return img;
}

// The logo at the head of every printed page: a tall card with a fish on a
// plate under a cook's hat, in dark inks that print well on any printer.
QImage logoTisku()
{
    const int w = 238, h = 377;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 52, 86);
    p.setPen(QPen(ink, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, w - 10, h - 10), 18, 18);
    p.setPen(QPen(ink, 2));
    p.drawRoundedRect(QRectF(16, 16, w - 32, h - 32), 12, 12);

    // The cook's hat.
    p.setBrush(QColor(245, 245, 245));
    p.setPen(QPen(ink, 4));
    QPainterPath hat;
    hat.setFillRule(Qt::WindingFill);
    hat.addEllipse(QRectF(62, 40, 54, 54));
    hat.addEllipse(QRectF(92, 28, 58, 58));
    hat.addEllipse(QRectF(124, 42, 52, 52));
    hat.addRect(QRectF(76, 76, 86, 48));
    p.drawPath(hat.simplified());
    p.drawLine(QPointF(76, 112), QPointF(162, 112));

    // The plate and the fish on it.
    p.setBrush(QColor(232, 236, 244));
    p.drawEllipse(QRectF(26, 150, w - 52, 120));
    p.setPen(QPen(ink, 2));
    p.drawEllipse(QRectF(46, 166, w - 92, 88));
    QPainterPath fish;
    fish.moveTo(58, 210);
    fish.cubicTo(86, 176, 150, 178, 172, 210);
    fish.cubicTo(150, 242, 86, 244, 58, 210);
    fish.moveTo(172, 210);
    fish.lineTo(196, 190);
    fish.lineTo(192, 210);
    fish.lineTo(196, 230);
    fish.closeSubpath();
    p.setPen(QPen(ink, 3));
    p.setBrush(QColor(150, 170, 200));
    p.drawPath(fish);
    p.setBrush(ink);
    p.drawEllipse(QPointF(78, 205), 4, 4);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawArc(QRectF(98 + 18 * i, 196, 22, 28), -60 * 16, 120 * 16);

    // The book's two words under the plate.
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(34);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(16, 282, w - 32, 40), Qt::AlignCenter, QStringLiteral("Morivale"));
    p.drawText(QRectF(16, 318, w - 32, 40), Qt::AlignCenter, QStringLiteral("Vesky"));
    return img;
}

// One table utensil drawn upright in its own frame: the working end around
// y = -8, the handle reaching down to y = 12.
void utensil(QPainter &p, bool spoon)
{
    QPainterPath path;
    QPainterPath handle;
    handle.moveTo(-0.9, -3);
    handle.lineTo(-1.8, 10.3);
    handle.cubicTo(-1.8, 12.7, 1.8, 12.7, 1.8, 10.3);
    handle.lineTo(0.9, -3);
    handle.closeSubpath();
    if (spoon) {
        path.addEllipse(QRectF(-3.4, -13.5, 6.8, 10));
    } else {
        // Four tines on a rounded head that narrows into the neck.
        path.moveTo(-3.4, -13);
        path.lineTo(-3.4, -8);
        path.cubicTo(-3.4, -5.5, -1.5, -4.5, -0.8, -2.5);
        path.lineTo(0.8, -2.5);
        path.cubicTo(1.5, -4.5, 3.4, -5.5, 3.4, -8);
        path.lineTo(3.4, -13);
        path.lineTo(2.5, -13);
        path.lineTo(2.5, -8.6);
        path.lineTo(1.6, -8.6);
        path.lineTo(1.6, -13);
        path.lineTo(0.45, -13);
        path.lineTo(0.45, -8.6);
        path.lineTo(-0.45, -8.6);
        path.lineTo(-0.45, -13);
        path.lineTo(-1.6, -13);
        path.lineTo(-1.6, -8.6);
        path.lineTo(-2.5, -8.6);
        path.lineTo(-2.5, -13);
        path.closeSubpath();
    }
    path = path.united(handle);
    QLinearGradient steel(-3.5, 0, 3.5, 0);
    steel.setColorAt(0, QColor(250, 250, 252));
    steel.setColorAt(0.45, QColor(206, 208, 214));
    steel.setColorAt(1, QColor(120, 122, 132));
    p.setPen(QPen(QColor(62, 60, 70), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(path);
    if (spoon) {
        // The hollow of the bowl.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 152, 162, 150));
        p.drawEllipse(QRectF(-1.6, -11.5, 3.6, 6.5));
    }
}

// The portion buttons' face: spoon and fork crossed in the upper part; the
// lower part carries `below` (a number or "?"), or stays free for the number
// the program prints there itself.
QImage pribor(const QString &below)
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(16, 10.5);
    p.rotate(-42);
    p.scale(0.92, 0.92);
    utensil(p, false);
    p.restore();
    p.save();
    p.translate(16, 10.5);
    p.rotate(42);
    p.scale(0.92, 0.92);
    utensil(p, true);
    p.restore();
    if (!below.isEmpty())
        letters(p, below, 16, 21.2, 1.3, 1.0,
            QPen(QColor(70, 28, 10), 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return img;
}

// A one-kilogram weight of cast iron with its lifting ring.
QImage zavazi()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rim(26, 24, 24);
    p.setPen(QPen(rim, 4.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(11, 2.5, 10, 9));
    p.setPen(QPen(QColor(132, 128, 124), 2.2));
    p.drawEllipse(QRectF(11, 2.5, 10, 9));
    QPainterPath body;
    body.moveTo(10, 10.5);
    body.lineTo(22, 10.5);
    body.quadTo(23.5, 10.5, 24, 12);
    body.lineTo(28.5, 27.5);
    body.quadTo(29, 29.5, 27, 29.5);
    body.lineTo(5, 29.5);
    body.quadTo(3, 29.5, 3.5, 27.5);
    body.lineTo(8, 12);
    body.quadTo(8.5, 10.5, 10, 10.5);
    QLinearGradient iron(4, 0, 28, 0);
    iron.setColorAt(0, QColor(132, 126, 120));
    iron.setColorAt(0.35, QColor(92, 86, 82));
    iron.setColorAt(1, QColor(40, 36, 34));
    p.setPen(QPen(rim, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(iron);
    p.drawPath(body);
    letters(p, QStringLiteral("1kg"), 16, 15.8, 1.2, 1.1,
        QPen(QColor(250, 226, 170), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return img;
}

// The photo viewer's pointers: a straight black arrow with a white rim,
// turned to the direction the next click will step.
QImage sipka(int degrees)
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(16, 16);
    p.rotate(degrees);
    QPainterPath arrow;
    arrow.moveTo(-13, -3);
    arrow.lineTo(2, -3);
    arrow.lineTo(2, -10);
    arrow.lineTo(13, 0);
    arrow.lineTo(2, 10);
    arrow.lineTo(2, 3);
    arrow.lineTo(-13, 3);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    p.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(arrow);
    return img;
}

// --- cursor --------------------------------------------------------------

// A hand with the index finger up; the hot spot is the fingertip.
QImage ruka()
{
    QImage img = transparent(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(10, 3);
    hand.cubicTo(10, 1, 14, 1, 14, 3);
    hand.lineTo(14, 13);
    hand.cubicTo(14, 11, 18, 11, 18, 13);
    hand.lineTo(18, 14);
    hand.cubicTo(18, 12, 22, 12, 22, 14);
    hand.lineTo(22, 15);
    hand.cubicTo(22, 13, 26, 13, 26, 15);
    hand.lineTo(26, 22);
    hand.cubicTo(26, 27, 23, 30, 18, 30);
    hand.lineTo(15, 30);
    hand.cubicTo(11, 30, 9, 28, 7, 25);
    hand.lineTo(3, 18);
    hand.cubicTo(2, 16, 5, 14, 7, 16);
    hand.lineTo(10, 19);
    hand.closeSubpath();
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 14), QPointF(18, 19));
    p.drawLine(QPointF(22, 15), QPointF(22, 20));
    p.drawLine(QPointF(14, 13), QPointF(14, 19));
    p.end();
    img.setText("HotSpotX", "12");
    img.setText("HotSpotY", "1");
    return img;
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawart <resources folder>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    ok &= save(blank(), "bitmaps", "Blank");
    ok &= save(okrajHorni(), "bitmaps", "OkrajHorni");
    ok &= save(okrajLeft(), "bitmaps", "OkrajLeft");
    ok &= save(zahlavi(), "bitmaps", "ZAHLAVI");
    ok &= save(ramecek(true), "bitmaps", "RamVen");
    ok &= save(ramecek(false), "bitmaps", "RamDovnitr");
    ok &= save(nacitani(), "bitmaps", "Nacitani");
    ok &= save(logoTisku(), "bitmaps", "LogoTisku");
    for (int i = 0; i < art::kHotSpots; ++i)
        for (int n = 1; n <= art::framesOf(i).count; ++n)
            ok &= save(art::frame(i, n), "bitmaps", QStringLiteral("Pohyb%1_%2").arg(i).arg(n));
    ok &= save(zpet(), "icons", "ZPET");
    ok &= save(ukaz(), "icons", "Ukaz");
    ok &= save(kriticka(), "icons", "Kriticka");
    ok &= save(otazka(), "icons", "Otazka");
    ok &= save(vykricnik(), "icons", "Vykricnik");
    ok &= save(informace(), "icons", "Informace");
    ok &= save(tisk(), "icons", "Tisk");
    ok &= save(help(), "icons", "Help");
    ok &= save(konec(), "icons", "Konec");
    ok &= save(zvukOff(), "icons", "ZvukOff");
    ok &= save(zvukOn(), "icons", "ZvukOn");
    ok &= save(pribor(QString()), "icons", "PRIBOR");
    for (const char *n : { "2", "4", "6", "8" })
        ok &= save(pribor(QString::fromLatin1(n)), "icons", QStringLiteral("PRIBOR") + QLatin1String(n));
    ok &= save(pribor(QStringLiteral("?")), "icons", "PRIBOR10");
    ok &= save(zavazi(), "icons", "zavazi");
    ok &= save(sipka(-90), "icons", "SIPKANAHORU");
    ok &= save(sipka(90), "icons", "SIPKADOLU");
    ok &= save(sipka(180), "icons", "SIPKAVLEVO");
    ok &= save(sipka(0), "icons", "SIPKAVPRAVO");
    ok &= save(ruka(), "cursors", "Ruka");
    return ok ? 0 : 1;
}
