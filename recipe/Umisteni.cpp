/*
 * Placement arithmetic for the term pop-up, in twips against basVesk's screen size: a term number
 * narrowed to 16 bits, a heading with its prefix cut off, and the pop-up's top, width and left
 * edge.
 */
#include "recipe/Umisteni.h"

#include "platform/system/numbers.h"
#include "startup/basVesk.h"

namespace umisteni {

int CisloHesla(long cislo)
{
    return cislo >= -32768 && cislo <= 32767 ? int(cislo) : 0;
}

QString NadpisHesla(int cislo, const QString &nazvy)
{
    return cislo >= 500 ? nazvy.mid(9) : nazvy;
}

int HorniOkraj(int vyskaOkna, int horniOvladace)
{
    const int hw = vyskaOkna;
    const int t = horniOvladace;
    const int obrazovka = basVesk::VyskaObrazovky;
    // The gaps are measured from the control's top, not its bottom.
    if (hw + t + 1000 < obrazovka)
        return t + 1000;
    if (hw + 1000 < t)
        return t - hw - 1000;
    if (hw + t + 400 < obrazovka)
        return t + 400;
    if (hw < t)
        return t - hw;
    // Reached only when neither gap fits on either side, such as a pop-up too tall both below and
    // above the control.
    return 100;
}

int SirkaOkna(int levyTextu, int sirkaTextu)
{
    return 2 * levyTextu + sirkaTextu;
}

int LevyOkraj(int sirkaOkna)
{
    return (basVesk::SirkaObrazovky - sirkaOkna) / 2;
}

}
