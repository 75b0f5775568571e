/*
 * Draws the list screen's arrows and button icons with QPainter onto new transparent premultiplied
 * ARGB images, so each call builds a fresh picture. An index outside the cases listed gives a
 * blank image of the usual size.
 */
#include "navigation/ObrazkySeznam.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace ObrazkySeznam {

namespace {

QImage Prazdny(int w, int h)
{
    // A new QImage holds undefined pixels, so the fill is what makes the background transparent.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A triangle pointing down (or up) with its tip at y, 14 wide, 9 high.
QPolygonF Trojuhelnik(double y, bool dolu)
{
    // The base lies 9 above the tip for a downward triangle: Trojuhelnik(18, true) has its tip at
    // (9, 18) and its base from (2, 9) to (16, 9).
    const double h = dolu ? -9 : 9;
    return QPolygonF({ QPointF(9, y), QPointF(2, y + h), QPointF(16, y + h) });
}

}

QImage Sipka(int index)
{
    QImage img = Prazdny(18, 25);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 20, 0), 1));
    p.setBrush(QColor(150, 70, 20));
    // The double arrows stack two triangles that touch. Page up has tips at 3 and 12, with the
    // first base at 12. Page down has tips at 13 and 22, with the second base at 13.
    switch (index) {
    case 0:
        p.drawPolygon(Trojuhelnik(18, true));
        break;
    case 1:
        p.drawPolygon(Trojuhelnik(7, false));
        break;
    case 2:
        p.drawPolygon(Trojuhelnik(3, false));
        p.drawPolygon(Trojuhelnik(12, false));
        break;
    case 3:
        p.drawPolygon(Trojuhelnik(13, true));
        p.drawPolygon(Trojuhelnik(22, true));
        break;
    default:
        break;
    }
    return img;
}

QImage Tlacitko(int index)
{
    QImage img = Prazdny(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the picture frame, the glass outline, the stem and foot, and the book pages use this
    // pen; the other shapes are drawn with NoPen or a thinner grey pen.
    const QPen obrys(QColor(30, 30, 30), 1.5);
    switch (index) {
    case 0: {
        // A framed landscape: sky, sun and a hill.
        p.setPen(obrys);
        p.setBrush(QColor(120, 190, 240));
        p.drawRect(QRectF(3, 6, 26, 20));
        // The sun and the hill are drawn with NoPen, so they have no outline and sit over the
        // framed sky.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 40));
        p.drawEllipse(QPointF(22, 12), 3, 3);
        p.setBrush(QColor(60, 150, 60));
        QPainterPath kopec;
        kopec.moveTo(4, 25);
        // A quadratic arch from (4, 25) to (20, 25) with control point (12, 12); closeSubpath runs
        // the base along y 25.
        kopec.quadTo(12, 12, 20, 25);
        kopec.closeSubpath();
        p.drawPath(kopec);
        break;
    }
    case 1: {
        // A wine glass half full of red wine.
        p.setPen(obrys);
        p.setBrush(Qt::NoBrush);
        QPainterPath kalich;
        kalich.moveTo(9, 3);
        kalich.lineTo(23, 3);
        kalich.quadTo(24, 17, 16, 18);
        kalich.quadTo(8, 17, 9, 3);
        // The bowl path is filled pale first. The wine path, inset to x 9.6 to 22.4 and starting
        // at y 9, is then painted over the lower half.
        p.setBrush(QColor(235, 240, 245));
        p.drawPath(kalich);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 20, 40));
        QPainterPath vino;
        vino.moveTo(9.6, 9);
        vino.lineTo(22.4, 9);
        vino.quadTo(23, 16.5, 16, 17.3);
        vino.quadTo(9, 16.5, 9.6, 9);
        p.drawPath(vino);
        // drawLine uses only the pen, so the outline pen is set again for the stem and foot after
        // the wine was drawn with NoPen.
        p.setPen(obrys);
        p.drawLine(QPointF(16, 18), QPointF(16, 27));
        p.drawLine(QPointF(10, 28), QPointF(22, 28));
        break;
    }
    case 2: {
        // An open book.
        p.setPen(obrys);
        p.setBrush(QColor(250, 245, 225));
        // The two pages meet along the spine at x 16, from (16, 9) to (16, 28).
        p.drawPolygon(QPolygonF({ QPointF(16, 9), QPointF(3, 6), QPointF(3, 25), QPointF(16, 28) }));
        p.drawPolygon(QPolygonF({ QPointF(16, 9), QPointF(29, 6), QPointF(29, 25), QPointF(16, 28) }));
        p.setPen(QPen(QColor(120, 120, 120), 1));
        // Four text lines per page at y 11, 15, 19 and 23, each sloping 2 units down toward the
        // spine.
        for (int i = 0; i < 4; ++i) {
            const double y = 11 + i * 4;
            p.drawLine(QPointF(6, y - 1), QPointF(13, y + 1));
            p.drawLine(QPointF(19, y + 1), QPointF(26, y - 1));
        }
        break;
    }
    default:
        break;
    }
    return img;
}

}
