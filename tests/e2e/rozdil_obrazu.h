// How much two screenshots differ in the middle of the 800 x 600 screen, where
// the program's questions show: the mean difference of a colour channel, 0 to
// 255 (0 also when either picture is too small to hold the middle).
#pragma once

#include <QImage>
#include <QRect>

inline double rozdilUprostred(const QImage &a, const QImage &b)
{
    const QRect kde(300, 250, 200, 100);
    if (a.size() != b.size() || a.isNull() || !a.rect().contains(kde))
        return 0;
    qint64 soucet = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            soucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(soucet) / (3.0 * kde.width() * kde.height());
}
