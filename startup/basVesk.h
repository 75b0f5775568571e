// The shared module: the program's global state and the small services every
// window calls.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/frmMessage.h"

namespace platform::dao {
class Database;
class Recordset;
}

namespace basVesk {

// The logical screen in twips (800 x 600 pixels at 15 twips a pixel).
inline constexpr int SirkaObrazovky = 12000;
inline constexpr int VyskaObrazovky = 9000;

extern QString CestaAplikace;      // application folder, ending in a separator
extern QString CestaMedia;         // media root: a Windows-style path ending in a backslash, or empty
extern bool RezimS;                // started with the keyboard switch "s"
extern QString PuvodniRozliseni;   // "width,height" to restore at the end; empty unless switched
extern std::array<bool, 6> Nastaveni;  // sound settings, elements 1 to 5 (0 unused)
extern std::unique_ptr<platform::dao::Database> Databaze;  // Vesk.drc, open for the whole run

// The program's entry: builds the application and runs the start procedure.
int Run(int argc, char **argv);

// Seeks the row with that key in a table recordset by its primary key and
// makes it current; false when there is none (or the seek itself failed).
bool NajdiZaznam(platform::dao::Recordset &Tabulka, long Klic);

// An ingredient quantity rounded for display: below 0.1 to two decimals,
// below 10 to one, below 100 to a whole number, else to tens; halves to even.
float ZaokrouhliMnozstvi(float Mnozstvi);

}
