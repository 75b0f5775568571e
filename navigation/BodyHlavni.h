// The main screen's hot spots as plain data: their titles (the string table
// ids 100 to 118), rectangles, where and how large their animation frames
// are, and what a key does there. No widgets.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

namespace BodyHlavni {

inline constexpr int PocetBodu = 19; // hot spots 0 to 18

// LoadResString: the title of hot spot id - 100; empty for any other id.
QString Retezec(int id);

// Rectangle of hot spot i in the main screen's 10000 x 10000 scale.
QRect Obdelnik(int i);

// Frames of hot spot i: where they are painted (user scale), how many and
// how large (pixels).
struct Pohyb {
    int16_t x, y;
    int snimku;
    QSize velikost;
};
Pohyb Snimky(int i);

// The centre a key moves the pointer to, in pixels, of a hot spot placed at
// `misto` (user units): the width and height rounded to whole units and
// halved with the remainder dropped, the sums converted and rounded.
QPoint Stred(const QRectF &misto, double pixeluNaJednotkuX, double pixeluNaJednotkuY);

// What a key does on the main screen while no menu is open.
enum class Akce {
    Nic, // Shift, Ctrl or Alt alone
    Napoveda, // F1
    Konec, // Esc, Alt+X, Alt+F4
    Vyber, // the pointer goes to hot spot `cil`
    Enter, // click the chosen hot spot
    Pipnuti, // a key without meaning, or Enter with nothing chosen
};
struct Klavesa {
    Akce akce;
    int cil = -1;
};
// vybrany: the hot spot chosen so far, or a negative value for none.
Klavesa Rozeber(int KeyCode, int Shift, int vybrany);

}
