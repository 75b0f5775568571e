/*
 * Frame n of hot spot bod comes from bitmap Pohyb<bod>_<n> only when that bitmap exists at exactly
 * the requested size. Otherwise a transparent image of that size is used, and a null image when
 * the size is invalid.
 */
#include "navigation/ObrazkyHlavni.h"

#include "resources/resources.h"

namespace ObrazkyHlavni {

QImage Snimek(int bod, int n, QSize velikost)
{
    const QImage img = resources::bitmap(QStringLiteral("Pohyb%1_%2").arg(bod).arg(n)).toImage();
    if (!img.isNull() && img.size() == velikost)
        return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage prazdny(velikost.isValid() ? velikost : QSize(), QImage::Format_ARGB32_Premultiplied);
    prazdny.fill(Qt::transparent);
    return prazdny;
}

}
