#include "navigation/ObrazkyHlavni.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace ObrazkyHlavni {

QImage Snimek(int n, int pocet, QSize velikost)
{
    QImage img(velikost, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (velikost.isEmpty() || pocet < 1)
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF karta = QRectF(img.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double kratsi = std::min(velikost.width(), velikost.height());
    const double oblouk = std::max(2.0, kratsi / 6);

    QLinearGradient podklad(karta.topLeft(), karta.bottomLeft());
    podklad.setColorAt(0, QColor(255, 246, 222));
    podklad.setColorAt(1, QColor(238, 210, 160));
    p.setPen(QPen(QColor(208, 143, 80), std::max(1.0, kratsi / 14)));
    p.setBrush(podklad);
    p.drawRoundedRect(karta, oblouk, oblouk);

    // Eight beads round the centre; the bright one steps on with each frame.
    const int koralku = 8;
    const QPointF stred = karta.center();
    const double polomer = kratsi * 0.3;
    const double velikostKoralku = std::max(1.5, kratsi / 10);
    const double krok = double(koralku) / pocet;
    for (int k = 0; k < koralku; ++k) {
        const double uhel = 2 * M_PI * k / koralku - M_PI / 2;
        const QPointF misto(stred.x() + polomer * std::cos(uhel), stred.y() + polomer * std::sin(uhel));
        double vzdalenost = std::fmod(k - (n - 1) * krok + koralku, double(koralku));
        vzdalenost = std::min(vzdalenost, koralku - vzdalenost);
        const int jas = std::clamp(int(255 - vzdalenost * 55), 40, 255);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150 + jas / 3, 40 + jas / 3, 20, jas));
        p.drawEllipse(misto, velikostKoralku, velikostKoralku);
    }
    p.setBrush(QColor(128, 0, 0));
    p.drawEllipse(stred, velikostKoralku * 0.8, velikostKoralku * 0.8);
    return img;
}

}
