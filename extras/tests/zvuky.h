// For the tests of the video player and the sound settings: a disc with the
// music, the wine sounds and a video; fake players; the table Nastav in a
// small database; the main screen with its background player at the bottom
// of the window stack; the announcements and platform message boxes
// recorded; and a driver that acts inside a modal window.
// Made inside a test of the shared fixture (kit::CistyBeh), once a row of
// a table: its end gives the next row a fresh run.
#pragma once

#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/uzivatel.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class frmHlavni;

namespace platform::mci {
class MultimediaControl;
}

namespace zvuk {

struct Radek {
    const char *nazev;
    bool hodnota;
};

// The sample's five settings: hover sounds off, background, recipe and video
// sound on, music rather than wine sounds.
extern const std::vector<Radek> kNastav;

class Prostredi {
public:
    // rows: the table Nastav in key order; Nastaveni is loaded from them.
    explicit Prostredi(const std::vector<Radek> &rows = kNastav);
    ~Prostredi();
    bool ok() const { return m_ok; }
    // The folder of drive D:, the disc.
    QString disk() const { return m_dir.filePath(QStringLiteral("d")); }

    frmHlavni *hlavni() const;
    platform::mci::MultimediaControl *hudba() const;
    kit::MediaDouble *hudbaPrehravac() const;
    // Opens and plays HUDBA.WAV as the main screen does at the start.
    void pustHudbu();

    QStringList oznameni() const { return m_zaznam->texts(); }
    kit::OdpovidacPlochy plocha; // platform message boxes ("<text>|<style>") answered "OK"

    // The stored values of Nastav in key order, and the rows written so far.
    QList<bool> ulozene() const;
    int zapsano() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<hookwt_twin::Recording> m_zaznam;
    bool m_ok = false;
};

using kit::Uzivatel;

// Every pending event, deferred deletions included.
void Dokonci();

}
