/*
 * Gives each end-to-end test a private copy of the program's data, and lets the test read and
 * change it. The constructor copies the sample book and `ZUr.bj` into the private folder and
 * writes a `vesk.ini` whose drive D is the sample disc or a mirror of it. It then points the
 * machine, the single-instance lock and an 800 x 600 display at that folder. It also installs
 * media players that play nothing and write every command to `prehravani`. `sloupec`, `hodnota`
 * and `proved` open the copied files afresh on each call, and the destructor undoes the hooks and
 * the runtime folder setting.
 */
#include "tests/e2e/soukroma_aplikace.h"

#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/mci/backend.h"
#include "platform/system/display.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/Okna.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/ZrcadloSlozky.h"
#include "tests/kit/mediadouble.h"
#include "tests/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace e2e {

namespace {

bool jeVideo(const QString &soubor)
{
    return soubor.endsWith(QStringLiteral(".avi"), Qt::CaseInsensitive);
}

}

// `m_runtime` keeps the caller's `XDG_RUNTIME_DIR` before the constructor overwrites it. `m_ok` is
// set only at the very end, so any early return leaves it unset.
SoukromaAplikace::SoukromaAplikace(bool vlastniDisk)
    : m_runtime(qgetenv("XDG_RUNTIME_DIR"))
{
    const QDir vzor(testpaths::appDir());
    if (!m_dir.isValid())
        return;
    for (const char *soubor : { "Vesk.drc", "ZUr.bj" }) {
        const QString jmeno = QString::fromLatin1(soubor);
        if (!QFile::copy(vzor.filePath(jmeno), cesta(jmeno))) {
            ADD_FAILURE() << "cannot copy " << vzor.filePath(jmeno).toStdString()
                          << ": build the sample data first";
            return;
        }
        // The copies become owner read-write, so the program can write to them even if the samples
        // are read-only.
        QFile::setPermissions(cesta(jmeno), QFile::ReadOwner | QFile::WriteOwner);
    }
    // The disc is only read: unless asked otherwise the copy's D: is the sample disc itself.
    QString disk = vzor.filePath(QStringLiteral("disc"));
    if (vlastniDisk) {
        if (!kit::ZrcadliSlozku(disk, cesta(QStringLiteral("disc")))) {
            ADD_FAILURE() << "cannot mirror " << disk.toStdString();
            return;
        }
        disk = cesta(QStringLiteral("disc"));
    }
    QFile ini(cesta(QStringLiteral("vesk.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return;
    // With the disc at `/x/disc` this gives `[Drives]`, then `D=/x/disc`, a blank line, `[CDROM]`
    // and `Drives=D`.
    ini.write(QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n").arg(disk).toUtf8());
    ini.close();
    platform::system::setUpMachine(cesta(), platform::system::IniFile::load(ini.fileName()), {});
    if (!hookwt_twin::installInto(cesta()))
        return;

    // The single-instance lock of this run lives in the private folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cesta()));
    // A monitor of exactly the designed size with small fonts: no display question.
    platform::system::setDisplayForTesting(QSize(800, 600), 15);

    // The players hold `spojeni` through a `shared_ptr`, not `this`. When the destructor clears
    // it, a player that outlives the fixture finds null hooks and writes to no freed log.
    m_spojeni = std::make_shared<Spojeni>();
    m_spojeni->log = &prehravani;
    m_spojeni->poOtevreni = [this](const QString &soubor) {
        if (priOtevreni)
            priOtevreni(soubor);
    };
    // Players that play nothing: a video ends as soon as it starts, a sound
    // plays until it is stopped. Every command goes to the log.
    platform::mci::setBackendFactory([spojeni = m_spojeni]() -> std::unique_ptr<platform::mci::MediaBackend> {
        auto p = std::make_unique<kit::MediaDouble>();
        p->onCommand = [spojeni](kit::MediaDouble *p, const QString &prikaz) {
            if (spojeni->log)
                *spojeni->log << (jeVideo(p->fileName()) ? QStringLiteral("video: ")
                                                         : QStringLiteral("sound: "))
                        + prikaz;
        };
        p->afterOpen = [spojeni](kit::MediaDouble *p) {
            if (spojeni->poOtevreni)
                spojeni->poOtevreni(p->fileName());
        };
        // Queued: the program starts waiting for the end only after play returns.
        p->afterPlay = [](kit::MediaDouble *p) {
            // Only video files (`.avi`) end by themselves; sounds keep playing until a stop
            // command.
            if (jeVideo(p->fileName()))
                QTimer::singleShot(0, p, [p] {
                    // A stop that comes before the queued call runs means `finish` is skipped.
                    if (p->isPlaying())
                        p->finish();
                });
        };
        return p;
    });

    // The program's own message box (ZobrazZpravu) stays real: the user answers it.
    m_ok = true;
}

SoukromaAplikace::~SoukromaAplikace()
{
    // The run state and the platform are the shared fixture's to reset (kit::CistyBeh).
    *m_spojeni = {};
    Okna::Nainstaluj(nullptr);
    // An empty saved value is taken to mean the variable was unset, so it is removed rather than
    // set to empty.
    if (m_runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", m_runtime);
}

QString SoukromaAplikace::cesta(const QString &relativni) const
{
    // An empty name gives the private folder itself.
    return relativni.isEmpty() ? m_dir.path() : m_dir.filePath(relativni);
}

QVariantList SoukromaAplikace::sloupec(const QString &dotaz) const
{
    QVariantList vysledek;
    // The file is opened read-only, so queries made through here cannot change the copy.
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(cesta(QStringLiteral("Vesk.drc"))).constData(), &db,
            SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        // `sqlite3_open_v2` usually returns a handle even when it fails, so `sqlite3_errmsg` can
        // read from it and `sqlite3_close` releases it.
        ADD_FAILURE() << sqlite3_errmsg(db);
        sqlite3_close(db);
        return vysledek;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, dotaz.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db) << " in " << dotaz.toStdString();
    } else {
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Only the first column is read. Real and blob values come back as text, so a `REAL`
            // of 1.5 gives the string "1.5".
            switch (sqlite3_column_type(st, 0)) {
            case SQLITE_NULL:
                vysledek << QVariant();
                break;
            case SQLITE_INTEGER:
                vysledek << QVariant(qlonglong(sqlite3_column_int64(st, 0)));
                break;
            default:
                vysledek << QVariant(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))));
                break;
            }
        }
    }
    // Finalizing a null statement after a failed prepare does nothing, so one exit path serves
    // both cases.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return vysledek;
}

bool SoukromaAplikace::proved(const QString &soubor, const QString &prikaz, const QVariantList &hodnoty) const
{
    QString chyba;
    const auto db = platform::dao::Database::open(cesta(soubor), &chyba);
    if (!db) {
        ADD_FAILURE() << chyba.toStdString();
        return false;
    }
    if (!db->execute(prikaz, hodnoty)) {
        ADD_FAILURE() << db->errorString().toStdString() << " in " << prikaz.toStdString();
        return false;
    }
    return true;
}

QVariant SoukromaAplikace::hodnota(const QString &dotaz) const
{
    // A query with no rows gives an invalid `QVariant`.
    return sloupec(dotaz).value(0);
}

void UlozSnimek(const QString &jmeno, const QImage &obraz)
{
    const QString soubor = QDir(testpaths::snimkyDir()).filePath(jmeno + QStringLiteral(".png"));
    EXPECT_TRUE(obraz.save(soubor)) << soubor.toStdString();
}

void Snimek(const QString &jmeno)
{
    // Grabs the host screen the program draws on.
    UlozSnimek(jmeno, platform::forms::Screen::host()->grab().toImage());
}

}
