// How sharp a picture is: the sum of the steps between neighbouring pixels of
// a line, over all lines. Text drawn at the display's resolution has about as
// much edge as text drawn that large; text enlarged from fewer pixels has less.
#pragma once

#include <QImage>
#include <QtGlobal>

namespace kit {

inline qint64 hrany(const QImage &obraz)
{
    const QImage g = obraz.convertToFormat(QImage::Format_Grayscale8);
    qint64 soucet = 0;
    for (int y = 0; y < g.height(); ++y) {
        const uchar *radek = g.constScanLine(y);
        for (int x = 1; x < g.width(); ++x)
            soucet += qAbs(int(radek[x]) - int(radek[x - 1]));
    }
    return soucet;
}

}
