// Small services every window calls: event processing, sounds and the
// announcement of user actions. None of them reports a failure.
#pragma once

#include "platform/forms/picture.h"

namespace platform::forms {
class Form;
}

#include <QString>
#include <cstdint>

namespace basVesk {

// Loads a picture file (a Windows path such as CestaMedia + "foto\\r1.bmp")
// under the hourglass. A file that cannot be loaded gives the 4 x 3 white
// "Blank" bitmap. The pointer ends as the default one whatever it was.
// Screens of the navigation pass a second value (always 0); it changes nothing.
platform::forms::Picture NactiObrazek(const QString &Soubor, int Hlasit = 0);

// Starts reading a picture file NactiObrazek is likely to be asked for next
// (a selected recipe's background), off the program's thread; the latest one
// asked for replaces one not yet begun. Nothing for a file already loaded or
// missing.
void PredNactiObrazek(const QString &Soubor);

// Lets every pending window event run now (paints, clicks, keys, timers).
void ZpracujUdalosti();

// Plays the sound resource Cislo + 1 of the kind "ZVUKY" from memory. The
// program carries none, so it plays nothing; it always lets pending events run.
void PrehrajZvuk(int16_t Cislo);

// Stops whatever plays through the system sound call: the recipe's sound
// (StavBehu::ZvukReceptu), when it has a player.
void ZastavZvuk();

// Hands a text describing a user action or a status to the announcement
// library libHookWt.so in the application folder, in code page 1250.
void ZapisAkci(const QString &Popis);

// Drags a borderless window by the pointer: while a button is held, the first
// move records where the window was taken (a coordinate 0 counts as not yet
// recorded) and every move keeps that point under the pointer. X and Y are in
// the window's twips; without a button the record is cleared.
void TahniOkno(
    platform::forms::Form &Okno, int32_t &PocatekX, int32_t &PocatekY, int Button, double X, double Y);

}
