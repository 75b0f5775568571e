// A temporary application folder for the start and the end: settings file,
// drives, databases with their few rows, scripted answers to every question,
// and test players that tell what was asked of them.
#pragma once

#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/tisk_qt.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <optional>

namespace startfixture {

class AppFolder {
public:
    AppFolder();
    ~AppFolder();

    QString path(const QString &relative = QString()) const;
    void touch(const QString &relative);
    // Writes vesk.ini and sets the machine up on this folder.
    void settings(const QString &iniText);
    // Vesk.drc on the program's schema, Nastav holding these values of "hodnota" (Null allowed).
    void nastav(const QVariantList &hodnoty);
    // ZUr.bj with one picture a row: a square of each colour, strana pixels a side (past a
    // few pixels stored as a bitmap, so that each picture spans many pages of the file).
    void obrazky(const QList<QColor> &barvy, int strana = 4);
    // CestaAplikace, CestaMedia and Databaze as the start leaves them.
    void otevri(const QString &cestaMedia);

private:
    QTemporaryDir m_dir;
};

// Every question of the start and the end answered from a script and noted:
// the platform's boxes, beeps and the end as kit::OdpovidacPlochy has them; the
// program's own box (its beep among the beeps) by a kit::Odpovidac, noted in
// zpravy too as "<text>|<style>", the style read off the box that showed.
struct Dotazy : kit::OdpovidacPlochy {
    Dotazy();

    // The program's box: the codes of the buttons to press in turn (0 closes it
    // without one); 6 once they run out.
    QList<int> odpovediZprav;
    std::optional<QString> odpovedInputBox; // the first input box; nullopt: it must not show
    std::function<void()> priZprave; // runs while each of the program's boxes shows, before its answer
    QStringList *log = nullptr; // "end" goes here too when set

    QString inputBox(const QString &prompt, QWidget *parent) override;

    // The user at the program's box; a test that answers the box itself resets it.
    std::optional<kit::Odpovidac> uzivatel;
};

// The player's commands go to log as "<jmeno>: <command>".
void zapisuj(kit::MediaDouble *prehravac, const QString &jmeno, QStringList *log);

// Copies a video of the built sample disc into the folder (e.g. "d/video/UVOD.AVI");
// false when the sample disc has none.
bool vzorovyVideo(const AppFolder &app, const QString &kam);

// A user who clicks the loading screen's video once it shows a picture: the
// click goes to whatever lies under the pointer there, as a real one does.
class KlikNaVideo : public QObject {
public:
    KlikNaVideo();
    bool kliknuto = false;

private:
    QTimer m_hlidka;
};

}
