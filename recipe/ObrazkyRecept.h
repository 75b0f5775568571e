// Pictures kept with the recipe screen: the tab figure at rest and under the
// pointer, and the cook's cap in the lower left corner. Drawn from shapes so
// that they look the same whatever fonts are installed.
#pragma once

#include <QImage>

namespace ObrazkyRecept {

// 70 x 39, transparent around a light-blue figure facing left (at rest) or
// right (under the pointer).
QImage Zalozka(bool podUkazatelem);

// 66 x 63, yellow lines of a cook's cap in a circle on a transparent ground.
QImage Cepice();

}
