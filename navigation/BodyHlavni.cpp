/*
 * Keeps the main screen's nineteen hot spots in one table, where the row index is the hot spot
 * number, and answers questions about them by that index: title, rectangle, animation frames from
 * a parallel resource table, and the pixel centre a key moves the pointer to. Every accessor
 * checks the index with Platny and returns an empty value outside 0 to PocetBodu - 1. Rozeber
 * holds no state: the caller passes the chosen hot spot and receives the action and target.
 */
#include "navigation/BodyHlavni.h"

#include "platform/forms/keys.h"
#include "platform/system/numbers.h"
#include "resources/hotspotframes.h"

using namespace platform::forms;
using platform::system::roundToWhole;

namespace BodyHlavni {

namespace {

// One row per hot spot; its position in kBody is the hot spot number used by every accessor below.
struct Bod {
    const char *titulek;
    int left, top, width, height; // user scale
    char pismeno; // 0: none
};
// Snimky reads the frame table with the same index as kBody, so both tables must have one row per
// hot spot.
static_assert(resources::kHotSpotFrames.size() == PocetBodu);

const Bod kBody[PocetBodu] = {
    { "Konec programu", 8595, 0, 1470, 1473, 'K' },
    { "Sponzor Dorn", 0, 0, 3050, 1090, 'I' },
    { "Sladkovodní vesk", 4965, 7864, 1949, 1730, 'S' },
    { "Dětské recepty", 1466, 8418, 1440, 1562, 'D' },
    { "Nápověda a nastavení", 185, 1251, 1959, 1700, 'N' },
    { "Mořské recepty", 3429, 4857, 1300, 1180, 'M' },
    { "Energetická náročnost", 4455, 1168, 1081, 1303, 'E' },
    { "Nastavení zvuků", 5100, 2064, 1022, 2193, 'Z' },
    { "Abecední seznam", 4485, 4304, 1052, 1553, 'A' },
    { "Sponzor Pelvoun", 4440, 6017, 1111, 1363, 'T' },
    { "Prohlížení fotografií", 1500, 4482, 801, 1253, 'F' },
    { "Seznam dle úprav", 2300, 4446, 1094, 1333, 'U' },
    { "Hledání dle surovin", 5525, 4416, 1994, 1266, 'H' },
    { "Sponzor Sambrika Tovel", 124, 8066, 1060, 1450, 'L' },
    { "Seznam dle obtížnosti", 199, 3345, 1262, 1973, 'O' },
    { "Roční období", 6539, 1964, 1409, 2873, 'R' },
    { "Chody", 7949, 2835, 1461, 3093, 'C' },
    { "Časová náročnost", 8054, 1371, 1452, 1473, 0 },
    { "Vína", 7739, 6033, 2207, 2700, 'V' },
};

bool Platny(int i)
{
    return i >= 0 && i < PocetBodu;
}

int ZPismene(int KeyCode)
{
    // Both Y and Z choose hot spot 7, because row 7 carries 'Z'.
    if (KeyCode == 'Y')
        return 7;
    // The letters in the table are all different, so the order of the search does not matter; a
    // zero letter never matches, so key code 0 cannot choose hot spot 17.
    for (int i = 0; i < PocetBodu; ++i)
        if (kBody[i].pismeno && kBody[i].pismeno == KeyCode)
            return i;
    return -1;
}

}

QString Retezec(int id)
{
    // Ids are offset by 100: id 100 gives hot spot 0's title, while 99 or 119 give an empty
    // string.
    return Platny(id - 100) ? QString::fromUtf8(kBody[id - 100].titulek) : QString();
}

QRect Obdelnik(int i)
{
    if (!Platny(i))
        return {};
    const Bod &b = kBody[i];
    return QRect(b.left, b.top, b.width, b.height);
}

Pohyb Snimky(int i)
{
    if (!Platny(i))
        return { 0, 0, 0, QSize() };
    const resources::HotSpotFrameSpot &s = resources::kHotSpotFrames[size_t(i)];
    return { s.x, s.y, s.count, QSize(s.width, s.height) };
}

QPoint Stred(const QRectF &misto, double pixeluNaJednotkuX, double pixeluNaJednotkuY)
{
    // The width is rounded to a whole long and halved by integer division: a width of 1473 gives
    // 736. Hot spot 0 at left 8595, width 1470, gives 8595 + 735 = 9330, which is 933 pixels at
    // 0.1 pixels per unit.
    const double cx = misto.left() + roundToWhole<long>(misto.width()) / 2;
    const double cy = misto.top() + roundToWhole<long>(misto.height()) / 2;
    return QPoint(roundToWhole(cx * pixeluNaJednotkuX), roundToWhole(cy * pixeluNaJednotkuY));
}

Klavesa Rozeber(int KeyCode, int Shift, int vybrany)
{
    const int posledni = PocetBodu - 1;
    // Any negative value, or one of 19 or more, counts as nothing chosen.
    const bool nicNevybrano = !Platny(vybrany);
    switch (KeyCode) {
    case KeyShift:
    case KeyControl:
    case KeyMenu:
        return { Akce::Nic };
    case KeyF1:
        return { Akce::Napoveda };
    case KeyEscape:
        return { Akce::Konec };
    // Home gives 1 and End gives 0, which matches the cycle in which 0 comes after 18.
    case KeyHome:
        return { Akce::Vyber, 1 };
    case KeyEnd:
        return { Akce::Vyber, 0 };
    case KeyReturn:
        return nicNevybrano ? Klavesa { Akce::Pipnuti } : Klavesa { Akce::Enter, vybrany };
    default:
        break;
    }
    // Shift must equal the Alt mask exactly; with Shift+Alt, X falls through to the letter search
    // and only beeps.
    if ((KeyCode == 'X' || KeyCode == KeyF4) && Shift == ShiftMaskAlt)
        return { Akce::Konec };

    const bool vpred = (KeyCode == KeyTab && Shift == 0) || KeyCode == KeyRight || KeyCode == KeyDown
        || KeyCode == KeyPageDown;
    // A plain Tab also matches this, but vpred is tested first, so only a Tab with some modifier
    // goes backwards.
    const bool vzad = KeyCode == KeyTab || KeyCode == KeyLeft || KeyCode == KeyUp || KeyCode == KeyPageUp;
    if (vpred) {
        // The cycle runs 0, 1, ..., 18, 0: the end hot spot sits between 18 and 1.
        int t = nicNevybrano ? 1 : vybrany + (KeyCode == KeyPageDown ? 6 : 1);
        if (t > posledni)
            t = 0;
        return { Akce::Vyber, t };
    }
    if (vzad) {
        // With nothing chosen, t starts at -1 and becomes 18. From 3, Page Up gives -3, which also
        // becomes 18.
        int t = nicNevybrano ? -1 : vybrany - (KeyCode == KeyPageUp ? 6 : 1);
        if (t < 0)
            t = posledni;
        return { Akce::Vyber, t };
    }
    const int bod = ZPismene(KeyCode);
    if (bod >= 0)
        return { Akce::Vyber, bod };
    return { Akce::Pipnuti };
}

}
