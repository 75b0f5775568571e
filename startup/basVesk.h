// The shared module: the program's global state and the small services every
// window calls.
#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

#include "platform/forms/textmeasures.h"
#include "platform/richtext/rtfreader.h"
#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/frmMessage.h"

namespace platform::dao {
class Database;
class Recordset;
}
namespace platform::mci {
class MultimediaControl;
}
namespace platform::system {
class Announcer;
}
namespace kit {
class KlicBehu;
}
class frmSplash;

namespace basVesk {

// The logical screen in twips (800 x 600 pixels at 15 twips a pixel).
inline constexpr int SirkaObrazovky = 12000;
inline constexpr int VyskaObrazovky = 9000;

// What the start sets up and every window reads: written only through
// ZapisBehu, read through the constant names of the same spelling below.
struct ZakladBehu {
    QString CestaAplikace; // application folder, ending in a separator
    QString CestaMedia; // media root: a Windows-style path ending in a backslash, or empty
    bool RezimS = false; // started with the keyboard switch "s"
    QString PuvodniRozliseni; // "width,height" to restore at the end; empty unless switched
    std::array<bool, 6> Nastaveni {}; // sound settings, elements 1 to 5 (0 unused)
    std::unique_ptr<platform::dao::Database> Databaze; // Vesk.drc, open for the whole run
};

class ZapisBehu;
void ObnovBeh();
void ZmenNastaveni(std::size_t polozka, bool zapnuto);

// The program's run state: what the start sets up and the windows share.
struct StavBehu {
    const ZakladBehu &zaklad() const { return Zaklad; }

    // The working parts of the services that keep them (the window stack, the
    // sounds, the announcements, the stored texts' drawing).
    Zasobnik Okna; // the window stack (ZasobnikOken)
    // The recipe's sound player (PrehravacZvukuReceptu), made at its first use.
    QPointer<platform::mci::MultimediaControl> ZvukReceptu;
    // The announcement library ZapisAkci is bound to, at its first call that finds it.
    std::unique_ptr<platform::system::Announcer> Oznamovac;
    // One-time layouts the main screen's first frame does not need (OdlozPripravu).
    std::deque<std::function<void()>> OdlozenePripravy;
    // The bytes of the sound PrehrajZvuk last started: they must outlive its asynchronous play.
    QByteArray DataZvuku;
    // The colour the stored text drawn last left (basZobrazRtfVesk::ZobrazRtfDal):
    // a text that sets none before its first word goes on in it.
    platform::richtext::CarriedColour BarvaSlova;
    // What fonts measured on the picture boxes stored texts were drawn into.
    platform::forms::TextMeasures MiryTextu;

private:
    friend class ZapisBehu;
    friend void ObnovBeh();
    friend void ZmenNastaveni(std::size_t, bool);
    ZakladBehu Zaklad;
};

// The run: its construction starts the run state afresh, its destruction
// releases it (ObnovBeh both times). Run owns one for the program, the shared
// test fixture one for each test. One at a time: a second one while one runs
// stops every build, naming itself, since its reset would pull the windows and
// the book from under the first.
class Beh {
public:
    Beh();
    ~Beh();
    Beh(const Beh &) = delete;
    Beh &operator=(const Beh &) = delete;
};

// The state of the run; its storage lasts the process.
StavBehu &Stav();

// What the start set up, read-only (ZapisBehu writes it), by the names every window uses.
extern const QString &CestaAplikace;
extern const QString &CestaMedia;
extern const bool &RezimS;
extern const QString &PuvodniRozliseni;
extern const std::array<bool, 6> &Nastaveni;
// The open book; null before the start opened it and after the end closed it.
extern const std::unique_ptr<platform::dao::Database> &Databaze;

// The user's change of sound setting `polozka` (1 to 5) while the program runs.
void ZmenNastaveni(std::size_t polozka, bool zapnuto);

// The one door that writes what the start sets up. Only the start (Main, the
// loading screen, the end) and the test kit (kit::beh) can make one.
class ZapisBehu {
public:
    void aplikace(const QString &slozka);
    void media(const QString &koren);
    void rezimS(bool zapnuty);
    void puvodniRozliseni(const QString &sirkaVyska);
    void nastaveni(std::size_t polozka, bool zapnuto);
    // Makes `kniha` the run's book (null: none), closing the one it held.
    void kniha(std::unique_ptr<platform::dao::Database> kniha);

private:
    ZapisBehu() = default;
    friend bool Main();
    friend bool NajdiCestuMedia();
    friend void UkonciIhned();
    friend void UkonciProgram();
    friend class ::frmSplash;
    friend class ::kit::KlicBehu;
};

// The one reset of the run state: the stack emptied, every loaded window
// unloaded (its handlers still find the database and the paths) and deleted,
// the recipe's sound player ended, the database closed, paths, switch and
// settings as before the start.
void ObnovBeh();

// Queues a one-time layout that the main screen's first frame does not need.
void OdlozPripravu(std::function<void()> priprava);
// Runs the queued layouts, oldest first: right after the main screen's first
// frame, or earlier when a screen that needs them is opened before it.
void DokonciPripravy();
// The same once the main screen is up: one layout in each pass of the event
// loop, so that a key or click waits for one of them at most, then `potom`.
// Run by an object of `rodic` named `jmeno`; with it gone, what is left waits
// for DokonciPripravy. A layout a screen needs sooner is run then by that screen.
void DokonciPripravyPostupne(QObject *rodic, const QString &jmeno, std::function<void()> potom);
// While they run, ZpracujUdalosti leaves the user's input queued for later.
bool BeziPripravy();

// The program's entry: builds the application and runs the start procedure.
int Run(int argc, char **argv);

// Seeks the row with that key in a table recordset by its primary key and
// makes it current; false when there is none (or the seek itself failed).
bool NajdiZaznam(platform::dao::Recordset &Tabulka, long Klic);

// An ingredient quantity rounded for display: below 0.1 to two decimals,
// below 10 to one, below 100 to a whole number, else to tens; halves to even.
float ZaokrouhliMnozstvi(float Mnozstvi);

}
