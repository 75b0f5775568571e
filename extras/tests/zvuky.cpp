/*
 * Sets up and tears down the environment for the sound-settings tests. The constructor creates a
 * temporary disc, points the machine's drive D at it and installs fake media players. It then
 * writes the given rows into Nastav in a new SQLite file, opens that file as the program's book
 * and shows the main screen alone on the window stack. If any step fails, the constructor returns
 * early and ok() stays false. The accessors reach the main screen's player and its fake backend,
 * and read the table back through the program's own database.
 */
#include "extras/tests/zvuky.h"

#include "navigation/frmHlavni.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

using namespace platform::forms;

namespace zvuk {

const std::vector<Radek> kNastav = {
    { "Zvuky na hlavní obrazovce", false },
    { "Hudba na pozadí", true },
    { "Zvuky receptů", true },
    { "Zvuk videí", true },
    { "Zvuky vín místo hudby", false },
};

Prostredi::Prostredi(const std::vector<Radek> &rows)
{
    // Each media file is created empty and closed when the QFile goes out of scope; a file that
    // cannot be opened ends setup with m_ok still false.
    for (const char *f : { "d/Hudba.wav", "d/zvuky/Vina.WAV", "d/video/3.AVI" }) {
        const QString cesta = m_dir.filePath(QString::fromUtf8(f));
        QDir().mkpath(QFileInfo(cesta).path());
        QFile soubor(cesta);
        if (!soubor.open(QIODevice::WriteOnly))
            return;
    }
    platform::system::setUpMachine(
        m_dir.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
    kit::beh::media();
    platform::mci::setBackendFactory([] { return std::make_unique<kit::MediaDouble>(); });
    plocha.vychoziOdpoved = 1;

    const QString db = m_dir.filePath(QStringLiteral("Vesk.drc"));
    sqlite3 *h = nullptr;
    bool ok = sqlite3_open_v2(
                  QFile::encodeName(db).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK;
    ok = ok && kit::vytvorVesk(h);
    kit::beh::nastaveni(false);
    // The loop stops at the first failed prepare, bind or step, since ok guards every call; with
    // kNastav, rows 0 to 4 get keys 10 to 50.
    for (size_t i = 0; ok && i < rows.size(); ++i) {
        sqlite3_stmt *st = nullptr;
        ok = sqlite3_prepare_v2(
                 h, "INSERT INTO Nastav (ID, Nazev, hodnota) VALUES (?, ?, ?)", -1, &st, nullptr)
            == SQLITE_OK;
        // Keys with gaps: rows count by their order, not by their key.
        ok = ok && sqlite3_bind_int(st, 1, int(10 * (i + 1))) == SQLITE_OK
            && sqlite3_bind_text(st, 2, rows[i].nazev, -1, SQLITE_TRANSIENT) == SQLITE_OK
            && sqlite3_bind_int(st, 3, rows[i].hodnota) == SQLITE_OK && sqlite3_step(st) == SQLITE_DONE;
        sqlite3_finalize(st);
        // Row i is mirrored at index i+1, so row 0 fills Nastaveni(1); rows past the vector's end
        // go only to the table.
        if (i + 1 < basVesk::Nastaveni.size())
            kit::beh::nastaveni(int(i + 1), rows[i].hodnota);
    }
    // The direct handle is closed before the program opens the same file itself.
    sqlite3_close(h);
    if (!ok)
        return;
    kit::beh::otevriKnihu(db);

    m_zaznam = std::make_unique<hookwt_twin::Recording>();
    kit::beh::aplikace(hookwt_twin::folder());

    // Cleared first so that the main screen is the stack's only and bottom entry.
    basVesk::ZasobnikOken().Clear();
    frmHlavni *h2 = defaultInstance<frmHlavni>();
    h2->show();
    basVesk::ZasobnikOken().Add(h2);
    h2->setFocus();
    // The only place m_ok is set, so ok() is true only when every earlier step passed.
    m_ok = basVesk::Databaze != nullptr;
}

Prostredi::~Prostredi()
{
    // The unloaded windows' queued work runs while the database is still open;
    // then the same reset as the shared fixture's (a table's rows each have one).
    for (Form *f : loadedForms())
        f->unload();
    Dokonci();
    kit::beh::znovu();
}

frmHlavni *Prostredi::hlavni() const
{
    return defaultInstance<frmHlavni>();
}

platform::mci::MultimediaControl *Prostredi::hudba() const
{
    return hlavni()->MMControl1;
}

kit::MediaDouble *Prostredi::hudbaPrehravac() const
{
    // The cast holds because the factory installed in the constructor makes every backend a
    // MediaDouble.
    return static_cast<kit::MediaDouble *>(hudba()->backend());
}

void Prostredi::pustHudbu()
{
    platform::mci::MultimediaControl *h = hudba();
    h->setFileName(basVesk::CestaMedia + QStringLiteral("HUDBA.WAV"));
    // Notify is off for open and on for play, so only play asks for a completion notice.
    h->setNotify(false);
    h->setCommand(QStringLiteral("open"));
    h->setNotify(true);
    h->setCommand(QStringLiteral("play"));
}

QList<bool> Prostredi::ulozene() const
{
    QList<bool> hodnoty;
    std::unique_ptr<platform::dao::Recordset> rs
        = basVesk::Databaze->openRecordset(QStringLiteral("SELECT hodnota FROM Nastav ORDER BY ID"));
    // A missing, unopened or empty recordset gives an empty list.
    for (; rs && rs->isOpen() && !rs->eof(); rs->moveNext())
        hodnoty << (rs->field(QStringLiteral("hodnota")).toInt() != 0);
    return hodnoty;
}

int Prostredi::zapsano() const
{
    std::unique_ptr<platform::dao::Recordset> rs
        = basVesk::Databaze->openRecordset(QStringLiteral("SELECT total_changes() AS n"));
    // Returns -1 when the query yields no row.
    return rs && rs->isOpen() && !rs->eof() ? rs->field(QStringLiteral("n")).toInt() : -1;
}

void Dokonci()
{
    QCoreApplication::processEvents();
    // Deferred deletions are sent explicitly; the second pass handles events those deletions post.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}
