// The start and the end of the program: Main finds the media root, reads the
// switch, opens the database and runs the loading screen up to the main
// screen; UkonciProgram is the one way out of the running program.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace platform::dao {
enum class OpenFailure;
struct ExpectedTable;
}

namespace basVesk {

// The start procedure. False when nothing is left to run: another copy has
// the book open (one line on the standard error says so), or the user ended
// the program during the start.
bool Main();

// The message that ends the start when the database Soubor cannot be opened: the cause in
// Czech, then the engine's own words (Motor) where it gave any.
QString ZpravaOtevreni(const QString &Soubor, platform::dao::OpenFailure Proc, const QString &Motor = {});

// The tables of the book the program reads, with their columns: a book without them is damaged.
const QList<platform::dao::ExpectedTable> &TabulkyKnihy();

// The message that ends the program when a read meets damage (Duvod: "Soubor databáze je
// poškozený." with the engine's words).
QString ZpravaPoskozeni(const QString &Soubor, const QString &Duvod);

// A stored registry value (CDPath) without blanks around it; empty when missing.
QString CtiRegistr(const QString &JmenoHodnoty);

// The drive letter of an answer to the drive prompt: a letter alone, or
// followed by ":" or ":\", blanks around it ignored; nullopt for anything else.
std::optional<QChar> PismenoJednotky(const QString &Odpoved);

// Sets CestaMedia: the developer markers, CDPath on a CD-ROM drive, the one
// CD-ROM drive, or the letter the user types; then asks for the disc until
// "Hudba.wav" is found. False when the user gave up ("Storno").
bool NajdiCestuMedia();

// The whole command line, lower-cased, is "s", "/s" or "-s".
bool JeRezimS(const QString &PrikazovaRadka);

// Asks "Chcete ukončit program?"; on "Ano" stops the music, plays the closing
// video, unloads every window, closes the database, restores the display and
// ends the program. Returns only when the user declines.
void UkonciProgram();

// Ends the program at once (the display is switched back and the database
// closed into its one file first). Used by UkonciProgram and by the start when
// the user gives up.
void UkonciIhned();

}
