// Where the term pop-up goes and what it shows as its heading, without widgets.
// Lengths are twips of the 12000 x 9000 screen.
#pragma once

#include <QString>

namespace umisteni {

// The term number a link or button asks for, as a 16-bit whole number; 0 for
// anything else.
int CisloHesla(long cislo);

// The terms from 500 on carry a nine-character colour code before their name.
QString NadpisHesla(int cislo, const QString &nazvy);

// The top of a pop-up Hw high for a control whose top is at T: below it, above
// it, closer below, closer above, or near the top of the screen.
int HorniOkraj(int vyskaOkna, int horniOvladace);

// The pop-up spans nearly the whole width, centred whatever was clicked.
int SirkaOkna(int levyTextu, int sirkaTextu);
int LevyOkraj(int sirkaOkna);

}
