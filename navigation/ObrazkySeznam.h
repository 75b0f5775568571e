// Pictures kept with the list screen: the scroll arrows and the icons of the
// three panel buttons. Drawn from shapes so that they look the same whatever
// fonts and themes are installed.
#pragma once

#include <QImage>

namespace ObrazkySeznam {

// 18 x 25 on a transparent ground: 0 line down, 1 line up, 2 page up, 3 page down.
QImage Sipka(int index);

// 32 x 32 on a transparent ground: 0 photograph, 1 wine glass, 2 open book.
QImage Tlacitko(int index);

}
