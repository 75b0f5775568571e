/*
 * Each helper rounds a size difference to a whole number before dividing, so the halves and thirds
 * are whole-number divisions.
 */
#include "recipe/RozvrzeniRecept.h"

#include "platform/system/numbers.h"

namespace RozvrzeniRecept {

namespace {
using platform::system::roundToWhole;
}

QPointF PoziceObrazkuZalozky(const QRectF &popisek, int delkaPopisku, double sirkaObrazku, int dy)
{
    const int w = roundToWhole(sirkaObrazku);
    // Captions of five characters or fewer get the picture shifted left by a third of how much
    // wider the picture is; longer ones by a flat 10.
    const double left
        = delkaPopisku <= 5 ? popisek.left() - roundToWhole(w - popisek.width()) / 3 : popisek.left() - 10;
    return { left, popisek.top() - dy };
}

int PosunPopisku(double vyskaObrazku, double vyskaPopisku)
{
    return roundToWhole(vyskaObrazku - vyskaPopisku) / 2;
}

QPointF PopisekVKlidu(const QRectF &obrazek, const QSizeF &popisek, int delkaPopisku)
{
    const int dy = PosunPopisku(obrazek.height(), popisek.height());
    const double left = delkaPopisku <= 5
        ? obrazek.left() + roundToWhole(obrazek.width() - popisek.width()) / 2 - 5
        : obrazek.left() + 10;
    return { left, obrazek.top() + dy };
}

double PopisekPodUkazatelem(const QRectF &obrazek, double sirkaPopisku)
{
    return obrazek.left() + roundToWhole(obrazek.width() - sirkaPopisku) / 2 + 5;
}

TlacitkaPorci LevaTlacitekPorci(double vnitrniSirka, int h)
{
    // Example: inner width 1000, h 200: m 600, x 200, s 100, giving x2 100, x4 100, x6 200, x8
    // 300, x10 400.
    const int m = roundToWhole(vnitrniSirka) / 2 + 100;
    const int x = (m - h) / 2;
    const int s = x / 2;
    return { 100, x - s, x, x + s, m - h };
}

Editor RozmistiEditor(const QSizeF &vnitrni, int sirkaUlozit)
{
    // A 4000 x 2000 box gives q 1000, r 500: editor at 1000,500 sized 2000 x 1000, buttons at top
    // 1500.
    const int q = roundToWhole(vnitrni.width()) / 4;
    const int r = roundToWhole(vnitrni.height()) / 4;
    return { QRect(q, r, 2 * q, 2 * r), QPoint(3 * q - sirkaUlozit, 3 * r), QPoint(q, 3 * r) };
}

std::array<QLineF, 2> StinObsahu(const QRectF &p)
{
    const double L = p.left(), T = p.top(), W = p.width(), H = p.height();
    return { QLineF(L + W, T + 5, L + W, T + H), QLineF(L + W, T + H, L + 6, T + H) };
}

}
