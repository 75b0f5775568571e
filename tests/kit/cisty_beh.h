// The shared fixture of every test that touches the program: each test has a
// run of its own (basVesk::Beh, the run state afresh) on the platform's start
// state, and both are reset when it ends.
//
// Tests set the run state only through the kit::beh functions below, as the
// start would set it: a change in how the run state is held is then made here
// once, not in every test that needs a book or a media folder. What the start
// sets up has no other writer the compiler lets a test reach
// (basVesk::ZapisBehu).
#pragma once

#include "startup/basVesk.h"
#include "tests/kit/cista_platforma.h"

#include <QString>

#include <memory>

namespace platform::dao {
class Database;
}
namespace platform::mci {
class MultimediaControl;
}

namespace kit {

class CistyBeh : public CistaPlatforma {
protected:
    // The run starts with the fixture, before its members: what they set up stays.
    CistyBeh() = default;
    // The run state first (windows unload while the database is still open),
    // then the platform. A fixture's own TearDown calls this last.
    void TearDown() override;

private:
    basVesk::Beh m_beh;
};

namespace beh {

// The run's book; null closes it. Returns the book the run now holds.
platform::dao::Database *kniha(std::unique_ptr<platform::dao::Database> db);
// Opens the file as the run's book; null when it cannot be opened.
platform::dao::Database *otevriKnihu(const QString &soubor);
// The application folder; the separator the program expects at its end is added.
void aplikace(const QString &slozka);
// The media root, a Windows-style path ending in a backslash ("D:\\" by default).
void media(const QString &koren = QStringLiteral("D:\\"));
void rezimS(bool zapnuty);
// Sound setting 1 to 5; `vse` sets every one of them.
void nastaveni(int polozka, bool zapnuto);
void nastaveni(bool vse);
void puvodniRozliseni(const QString &sirkaVyska);
void prehravacZvukuReceptu(platform::mci::MultimediaControl *prehravac);
// The colour the stored text drawn last left, which the next one starts in.
void barvaSlova(const platform::richtext::CarriedColour &barva = {});
// Forgets what fonts measured on the picture boxes: the next text measures afresh.
void zapomenMiryTextu();
// Between the rows of a table: a fresh run on the platform's start state, as
// the next test would get it.
void znovu();

}

}
