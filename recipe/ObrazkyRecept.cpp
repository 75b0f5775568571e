/*
 * Paints the recipe screen's tab figure and cook's cap into new transparent, premultiplied ARGB
 * images with antialiasing, one image per call.
 */
#include "recipe/ObrazkyRecept.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ObrazkyRecept {

QImage Zalozka(bool podUkazatelem)
{
    QImage img(70, 39, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (podUkazatelem) {
        // Mirroring about the image's vertical centre line (shift by the width of 70, then scale x
        // by -1) makes the same path face right.
        p.translate(70, 0);
        p.scale(-1, 1);
    }
    // A rounded tag with its point to the left, so that the column of tabs
    // points at the content box.
    QPainterPath tvar;
    tvar.moveTo(2, 19.5);
    tvar.lineTo(16, 3);
    tvar.quadTo(18, 1.5, 22, 1.5);
    tvar.lineTo(62, 1.5);
    tvar.quadTo(68.5, 1.5, 68.5, 8);
    tvar.lineTo(68.5, 31);
    tvar.quadTo(68.5, 37.5, 62, 37.5);
    tvar.lineTo(22, 37.5);
    tvar.quadTo(18, 37.5, 16, 36);
    tvar.closeSubpath();
    // The gradient spans the full 39-pixel height, from light at the top to darker at the bottom.
    QLinearGradient g(0, 0, 0, 39);
    g.setColorAt(0, QColor(214, 236, 252));
    g.setColorAt(0.5, QColor(170, 212, 244));
    g.setColorAt(1, QColor(128, 182, 226));
    p.setBrush(g);
    // Half the 1.5 pen added to the path's extremes (x 2 to 68.5, y 1.5 to 37.5) stays within 70 x
    // 39.
    p.setPen(QPen(QColor(52, 98, 150), 1.5));
    p.drawPath(tvar);
    return img;
}

QImage Cepice()
{
    QImage img(66, 63, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 220, 60), 2.5));
    // The circle spans x 3 to 63 and y 2.5 to 60.5, so with the 2.5 pen it stays inside 66 x 63.
    p.drawEllipse(QRectF(3, 2.5, 60, 58));
    p.setPen(QPen(QColor(250, 220, 60), 2));
    // The puffed crown over a banded brim.
    QPainterPath koruna;
    koruna.moveTo(21, 40);
    koruna.cubicTo(10, 36, 11, 20, 22, 21);
    koruna.cubicTo(22, 11, 38, 9, 40, 18);
    koruna.cubicTo(50, 13, 58, 28, 45, 40);
    p.drawPath(koruna);
    // The brim's top edge at y 40 meets the crown's ends at x 21 and 45; the three vertical lines
    // band it.
    p.drawRect(QRectF(21, 40, 24, 9));
    p.drawLine(QPointF(27, 41), QPointF(27, 48));
    p.drawLine(QPointF(33, 41), QPointF(33, 48));
    p.drawLine(QPointF(39, 41), QPointF(39, 48));
    return img;
}

}
