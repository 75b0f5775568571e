// The program as a user starts it, but on a private copy of the sample
// application folder: its databases copied, drive D: on the sample disc, the
// announcement twin beside them, players that end every video at once, the
// questions of the start and the end scripted, and the exit replaced. It lives
// inside a test of the shared fixture (kit::CistyBeh), which resets the rest.
#pragma once

#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/tisk_qt.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <memory>

namespace e2e {

// What the application's players report to: a player that outlives its
// application (the recipe sound is one for the whole process) finds it empty.
struct Spojeni {
    QStringList *log = nullptr;
    std::function<void(const QString &soubor)> poOtevreni;
};

class SoukromaAplikace {
public:
    // With a private disc its D: is a mirror of the sample disc in the private
    // folder ("disc"): real folders, each file a hard link to the sample's, so a test
    // may remove or replace files there without touching the sample.
    explicit SoukromaAplikace(bool vlastniDisk = false);
    ~SoukromaAplikace();
    SoukromaAplikace(const SoukromaAplikace &) = delete;
    SoukromaAplikace &operator=(const SoukromaAplikace &) = delete;

    bool ok() const { return m_ok; }
    QString cesta(const QString &relativni = QString()) const;

    // A value read straight from the copied Vesk.drc, past the program's own layer.
    QVariant hodnota(const QString &dotaz) const;
    QVariantList sloupec(const QString &dotaz) const;
    // Runs one statement on a copied database ("Vesk.drc", "ZUr.bj") through the
    // program's own layer, so that Czech text columns can be rebuilt.
    bool proved(const QString &soubor, const QString &prikaz, const QVariantList &hodnoty = {}) const;

    // Players: "video: open UVOD.AVI", "sound: play", ... in order.
    QStringList prehravani;
    // Runs when a player opens a file (its file name), before it plays.
    std::function<void(const QString &soubor)> priOtevreni;

    // What the start and the end asked besides the program's own message box
    // (the platform's boxes answered "Ano" or cancelled), beeps and the end.
    kit::OdpovidacPlochy plocha;

    hookwt_twin::Recording oznameni;

private:
    QTemporaryDir m_dir;
    QByteArray m_runtime;
    std::shared_ptr<Spojeni> m_spojeni;
    bool m_ok = false;
};

// The host screen as the user sees it, saved as <jmeno>.png in testpaths::snimkyDir().
void Snimek(const QString &jmeno);
void UlozSnimek(const QString &jmeno, const QImage &obraz);

}
