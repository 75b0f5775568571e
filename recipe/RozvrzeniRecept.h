// Places on the recipe screen computed from the sizes of its controls: tab
// pictures and captions, portion buttons, note editor, the content box's
// shadow. Pure arithmetic; the windows only apply the results.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace RozvrzeniRecept {

// The tab picture behind a caption, in screen pixels. delkaPopisku is the
// caption's length in characters; dy is the half height difference.
QPointF PoziceObrazkuZalozky(const QRectF &popisek, int delkaPopisku, double sirkaObrazku, int dy);

// dy of the layout and of the look at rest: (picture height - caption height) \ 2.
int PosunPopisku(double vyskaObrazku, double vyskaPopisku);

// Caption over its tab picture at rest, and under the pointer (left only:
// the top stays where it is under the pointer).
QPointF PopisekVKlidu(const QRectF &obrazek, const QSizeF &popisek, int delkaPopisku);
double PopisekPodUkazatelem(const QRectF &obrazek, double sirkaPopisku);

// Left edges of the portion buttons 2, 4, 6, 8, 10 in twips of the content
// box; they all stand at top 100.
struct TlacitkaPorci {
    int x2, x4, x6, x8, x10;
};
TlacitkaPorci LevaTlacitekPorci(double vnitrniSirka, int vyskaTlacitka);

// The note editor in the middle of the content box, "Ulož" under its right
// edge and "Storno" under its left edge (twips of the content box).
struct Editor {
    QRect rtf;
    QPoint ulozit;
    QPoint storno;
};
Editor RozmistiEditor(const QSizeF &vnitrni, int sirkaUlozit);

// The two 12-pixel shadow strokes along the right and bottom of the content box.
std::array<QLineF, 2> StinObsahu(const QRectF &picRecept);
inline constexpr int SirkaStinu = 12;

}
