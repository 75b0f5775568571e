#include "navigation/BodyHlavni.h"

#include "platform/forms/keys.h"
#include "platform/system/numbers.h"

using namespace platform::forms;
using platform::system::roundToWhole;

namespace BodyHlavni {

namespace {

struct Bod {
    const char *titulek;
    int left, top, width, height; // user scale
    int16_t x, y; // frames painted here
    int snimku, sirka, vyska; // frames: count, pixels
    char pismeno; // 0: none
};

const Bod kBody[PocetBodu] = {
    { "Konec programu", 8595, 0, 1470, 1473, 9335, 370, 4, 52, 36, 'K' },
    { "Sponzor Dorn", 0, 0, 3050, 1090, 317, 13, 4, 63, 59, 'I' },
    { "Sladkovodní vesk", 4965, 7864, 1949, 1730, 5232, 7416, 4, 84, 77, 'S' },
    { "Dětské recepty", 1466, 8418, 1440, 1562, 1478, 8326, 4, 101, 100, 'D' },
    { "Nápověda a nastavení", 185, 1251, 1959, 1700, 1980, 1253, 4, 28, 26, 'N' },
    { "Mořské recepty", 3429, 4857, 1300, 1180, 4288, 5003, 3, 38, 39, 'M' },
    { "Energetická náročnost", 4455, 1168, 1081, 1303, 4874, 1320, 4, 28, 23, 'E' },
    { "Nastavení zvuků", 5100, 2064, 1022, 2193, 5738, 1880, 4, 22, 27, 'Z' },
    { "Abecední seznam", 4485, 4304, 1052, 1553, 4563, 5041, 4, 73, 36, 'A' },
    { "Sponzor Pelvoun", 4440, 6017, 1111, 1363, 4746, 6021, 4, 64, 34, 'T' },
    { "Prohlížení fotografií", 1500, 4482, 801, 1253, 1702, 5065, 4, 25, 20, 'F' },
    { "Seznam dle úprav", 2300, 4446, 1094, 1333, 2455, 4493, 4, 39, 22, 'U' },
    { "Hledání dle surovin", 5525, 4416, 1994, 1266, 5127, 4720, 6, 60, 39, 'H' },
    { "Sponzor Sambrika Tovel", 124, 8066, 1060, 1450, 267, 8186, 6, 111, 83, 'L' },
    { "Seznam dle obtížnosti", 199, 3345, 1262, 1973, 243, 3028, 5, 102, 123, 'O' },
    { "Roční období", 6539, 1964, 1409, 2873, 7029, 3205, 3, 28, 21, 'R' },
    { "Chody", 7949, 2835, 1461, 3093, 8713, 2879, 4, 51, 67, 'C' },
    { "Časová náročnost", 8054, 1371, 1452, 1473, 8519, 1542, 4, 42, 52, 0 },
    { "Vína", 7739, 6033, 2207, 2700, 8736, 6721, 6, 72, 54, 'V' },
};

bool Platny(int i)
{
    return i >= 0 && i < PocetBodu;
}

int ZPismene(int KeyCode)
{
    if (KeyCode == 'Y')
        return 7;
    for (int i = 0; i < PocetBodu; ++i)
        if (kBody[i].pismeno && kBody[i].pismeno == KeyCode)
            return i;
    return -1;
}

}

QString Retezec(int id)
{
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
    const Bod &b = kBody[i];
    return { b.x, b.y, b.snimku, QSize(b.sirka, b.vyska) };
}

QPoint Stred(const QRectF &misto, double pixeluNaJednotkuX, double pixeluNaJednotkuY)
{
    const double cx = misto.left() + roundToWhole<long>(misto.width()) / 2;
    const double cy = misto.top() + roundToWhole<long>(misto.height()) / 2;
    return QPoint(roundToWhole(cx * pixeluNaJednotkuX), roundToWhole(cy * pixeluNaJednotkuY));
}

Klavesa Rozeber(int KeyCode, int Shift, int vybrany)
{
    const int posledni = PocetBodu - 1;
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
    case KeyHome:
        return { Akce::Vyber, 1 };
    case KeyEnd:
        return { Akce::Vyber, 0 };
    case KeyReturn:
        return nicNevybrano ? Klavesa { Akce::Pipnuti } : Klavesa { Akce::Enter, vybrany };
    default:
        break;
    }
    if ((KeyCode == 'X' || KeyCode == KeyF4) && Shift == ShiftMaskAlt)
        return { Akce::Konec };

    const bool vpred = (KeyCode == KeyTab && Shift == 0) || KeyCode == KeyRight || KeyCode == KeyDown
        || KeyCode == KeyPageDown;
    const bool vzad = KeyCode == KeyTab || KeyCode == KeyLeft || KeyCode == KeyUp || KeyCode == KeyPageUp;
    if (vpred) {
        // The cycle runs 0, 1, ..., 18, 0: the end hot spot sits between 18 and 1.
        int t = nicNevybrano ? 1 : vybrany + (KeyCode == KeyPageDown ? 6 : 1);
        if (t > posledni)
            t = 0;
        return { Akce::Vyber, t };
    }
    if (vzad) {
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
