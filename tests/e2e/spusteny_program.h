// The built program as a user starts it, under a real window manager: a
// private X server with openbox, the program started from a private copy of
// the application folder, and its windows read back the way the window system
// sees them (xprop, xwininfo) and the screen as the user sees it (ffmpeg).
#pragma once

#include "tests/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

namespace e2e {

inline bool zrcadli(const QDir &odkud, const QString &kam, const QStringList &krome)
{
    if (!QDir().mkpath(kam))
        return false;
    for (const QFileInfo &i : odkud.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (krome.contains(i.fileName(), Qt::CaseInsensitive))
            continue;
        const QString cil = QDir(kam).filePath(i.fileName());
        if (i.isDir()) {
            if (!zrcadli(QDir(i.filePath()), cil, krome))
                return false;
        } else if (::link(QFile::encodeName(i.absoluteFilePath()).constData(),
                       QFile::encodeName(cil).constData())
                != 0
            && !QFile::copy(i.absoluteFilePath(), cil)) {
            return false;
        }
    }
    return true;
}

struct Okno {
    QString id;
    QRect poloha; // of the program's own area, as xwininfo reports it
    QString titulek;
    QString stav; // _NET_WM_STATE
    QString ramecek; // _NET_FRAME_EXTENTS
    QString dekorace; // _MOTIF_WM_HINTS
    QString vlastnik; // WM_TRANSIENT_FOR: the window it is kept above
};

inline std::ostream &operator<<(std::ostream &os, const Okno &o)
{
    return os << o.id.toStdString() << " at " << o.poloha.x() << "," << o.poloha.y() << " "
              << o.poloha.width() << "x" << o.poloha.height() << " \"" << o.titulek.toStdString()
              << "\" state [" << o.stav.toStdString() << "] frame [" << o.ramecek.toStdString() << "] motif ["
              << o.dekorace.toStdString() << "]";
}

// A private X server with openbox on it, and the tools that read it.
// Ends a test whose display could not be had, saying why: a machine without
// Xvfb or openbox skips it; CI, whose set-up installs them, fails it.
#define BEZ_DISPLEJE_KONEC(displej)                                                                          \
    do {                                                                                                     \
        if (!(displej).chybi.isEmpty()) {                                                                    \
            if (std::getenv("CI"))                                                                           \
                FAIL() << (displej).chybi.toStdString();                                                     \
            GTEST_SKIP() << (displej).chybi.toStdString();                                                   \
        }                                                                                                    \
    } while (false)

class Displej {
public:
    explicit Displej(QSize velikost)
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        for (const char *nastroj : { "xprop", "xwininfo", "xdotool", "ffmpeg" })
            if (QStandardPaths::findExecutable(QString::fromLatin1(nastroj)).isEmpty())
                chybi = QStringLiteral("no %1").arg(QString::fromLatin1(nastroj));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            chybi = QStringLiteral("no Xvfb or openbox");
            return;
        }
        if (!chybi.isEmpty())
            return;
        // The server picks a free display and tells its number on its output. The
        // bounds are generous: on a machine busy with builds and other tests, the
        // server and the window manager can take many seconds to come up.
        m_server.start(xvfb,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(velikost.width()).arg(velikost.height()),
                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        QDeadlineTimer limit(kLimitStartu);
        QByteArray cislo;
        while (!cislo.contains('\n') && !limit.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(1000);
            cislo += m_server.readAllStandardOutput();
        }
        if (!cislo.contains('\n')) {
            chybi = QStringLiteral("Xvfb did not start") + proc(m_server);
            return;
        }
        display = u':' + QString::fromLatin1(cislo.trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        // The window manager is at work once it announces itself on the root window:
        // a spy on the root's properties, listening before openbox starts, tells the
        // moment it does.
        QProcess spion;
        spion.setProcessEnvironment(env);
        spion.start(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("-spy") });
        limit = QDeadlineTimer(kLimitStartu);
        // Its first listing says it listens.
        while (!limit.hasExpired() && spion.state() != QProcess::NotRunning && !spion.canReadLine())
            spion.waitForReadyRead(1000);
        m_wm.setProcessEnvironment(env);
        m_wm.start(openbox, { QStringLiteral("--sm-disable") });
        const auto ohlasen = [](const QByteArray &radek) {
            return radek.startsWith("_NET_SUPPORTING_WM_CHECK(WINDOW)") && radek.contains('#');
        };
        bool bezi = false;
        while (!bezi && !limit.hasExpired() && m_wm.state() != QProcess::NotRunning) {
            if (spion.canReadLine() || spion.waitForReadyRead(1000)) {
                while (!bezi && spion.canReadLine())
                    bezi = ohlasen(spion.readLine());
            } else {
                // A second without news: the root window asked itself, in case the spy is gone.
                if (spion.state() == QProcess::NotRunning)
                    QTest::qWait(250);
                bezi = ohlasen(xprop({ "-root", "_NET_SUPPORTING_WM_CHECK" }).toUtf8());
            }
        }
        spion.kill();
        spion.waitForFinished(1000);
        if (!bezi)
            chybi = QStringLiteral("openbox did not start") + proc(m_wm);
    }

    ~Displej()
    {
        for (QProcess *p : { &m_wm, &m_server }) {
            if (p->state() == QProcess::NotRunning)
                continue;
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }

    QString spust(const QString &program, const QStringList &argumenty) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        p.setProcessEnvironment(env);
        p.start(program, argumenty);
        p.waitForFinished(5000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QString xprop(std::initializer_list<const char *> argumenty) const
    {
        QStringList a;
        for (const char *s : argumenty)
            a << QString::fromLatin1(s);
        return spust(QStringLiteral("xprop"), a);
    }

    // The windows the window manager manages, in the order it maps them.
    QList<Okno> okna() const
    {
        QList<Okno> vysledek;
        const QString seznam = xprop({ "-root", "_NET_CLIENT_LIST" });
        static const QRegularExpression id(QStringLiteral("0x[0-9a-f]+"));
        for (auto it = id.globalMatch(seznam.section(u'#', 1)); it.hasNext();) {
            Okno o;
            o.id = it.next().captured();
            const QString info = spust(QStringLiteral("xwininfo"), { QStringLiteral("-id"), o.id });
            const auto cislo = [&](const char *popis) {
                const QRegularExpression re(QString::fromLatin1(popis) + QStringLiteral(":\\s*(-?\\d+)"));
                return re.match(info).captured(1).toInt();
            };
            o.poloha = QRect(cislo("Absolute upper-left X"), cislo("Absolute upper-left Y"), cislo("Width"),
                cislo("Height"));
            const auto vlastnost = [&](const char *jmeno) {
                const QString radek = spust(
                    QStringLiteral("xprop"), { QStringLiteral("-id"), o.id, QString::fromLatin1(jmeno) });
                return radek.contains(u'=') ? radek.section(u'=', 1).trimmed() : QString();
            };
            o.titulek = vlastnost("_NET_WM_NAME").remove(u'"');
            o.stav = vlastnost("_NET_WM_STATE");
            o.ramecek = vlastnost("_NET_FRAME_EXTENTS");
            o.dekorace = vlastnost("_MOTIF_WM_HINTS");
            const QString vlastnik = spust(
                QStringLiteral("xprop"), { QStringLiteral("-id"), o.id, QStringLiteral("WM_TRANSIENT_FOR") });
            o.vlastnik = vlastnik.contains(u'#') ? vlastnik.section(u'#', 1).trimmed() : QString();
            vysledek << o;
        }
        return vysledek;
    }

    // The whole screen as the user sees it, without the pointer.
    QImage snimek() const
    {
        QProcess p;
        p.start(QStringLiteral("ffmpeg"),
            { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("0"),
                QStringLiteral("-i"), display, QStringLiteral("-frames:v"), QStringLiteral("1"),
                QStringLiteral("-f"), QStringLiteral("image2pipe"), QStringLiteral("-vcodec"),
                QStringLiteral("png"), QStringLiteral("-") });
        p.waitForFinished(10000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    // The pointer moved to a point of the screen, and clicked there.
    void ukaz(QPoint kde) const
    {
        spust(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(kde.x()), QString::number(kde.y()) });
    }
    void klikni(QPoint kde) const
    {
        ukaz(kde);
        spust(QStringLiteral("xdotool"), { QStringLiteral("click"), QStringLiteral("1") });
    }

    // Keys as the user types them, into that window once it has the focus. The window system
    // hands them to the program in order.
    void klavesy(const QString &okno, const QStringList &klavesy) const
    {
        spust(
            QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), okno });
        spust(QStringLiteral("xdotool"), QStringList { QStringLiteral("key") } + klavesy);
    }

    // The display server goes, as when the session ends under the program.
    void zastavServer()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    QString chybi;
    QString display;

private:
    // Not a measure of speed: only a bound that a display never up ends at.
    static constexpr int kLimitStartu = 60000;

    // Why a process that should be running is not, for the message of a display not had.
    static QString proc(QProcess &p)
    {
        if (p.state() != QProcess::NotRunning)
            return QStringLiteral(" within %1 s").arg(kLimitStartu / 1000);
        return QStringLiteral(": it ended with %1: %2")
            .arg(p.exitCode())
            .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    }

    QProcess m_server, m_wm;
};

// The program's setting "Hudba na pozadí" turned off in its database.
inline bool vypniHudbu(const QString &databaze)
{
    sqlite3 *db = nullptr;
    char *chyba = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(databaze).constData(), &db) == SQLITE_OK
        && sqlite3_exec(db, "UPDATE Nastav SET hodnota = 0 WHERE ID = 2", nullptr, nullptr, &chyba)
            == SQLITE_OK
        && sqlite3_changes(db) == 1;
    if (!ok)
        ADD_FAILURE() << "cannot turn the music off in " << databaze.toStdString() << ": "
                      << (chyba ? chyba : sqlite3_errmsg(db));
    sqlite3_free(chyba);
    sqlite3_close(db);
    return ok;
}

// What a start may do otherwise than the user's usual one.
struct JinyStart {
    // vesk.ini for the private disc's folder, instead of the one that maps it to D:.
    std::function<QString(const QString &disk)> ini;
    // Changes the private disc (its files are links to the sample's: replace, never write).
    std::function<bool(const QString &disk)> disk;
    // Ignored when the program starts, as nohup or a shell's background job leave them.
    QList<int> ignorovaneSignaly;
};

// The program on a private copy of the application folder: the program with
// its players' module and its databases copied, the sample disc without its
// videos unless asked (the intro would only add time), the music off when
// asked, and the copied book changed by `priprav` before the start when given.
class SpustenyProgram {
public:
    explicit SpustenyProgram(const Displej &d, bool videa = false, bool hudba = true,
        const std::function<bool(const QString &kniha)> &priprav = {}, const JinyStart &jinak = {})
    {
        const QDir vzor(testpaths::appDir());
        const QString slozka = m_dir.filePath(QStringLiteral("app"));
        if (!QDir().mkpath(slozka) || !m_runtime.isValid()) {
            ADD_FAILURE() << "no private folders for the program in " << m_dir.path().toStdString();
            return;
        }
        for (const char *soubor : { "vesk", "libvesk_media.so", "Vesk.drc", "ZUr.bj" }) {
            const QString jmeno = QString::fromLatin1(soubor);
            if (!QFile::copy(vzor.filePath(jmeno), QDir(slozka).filePath(jmeno))) {
                ADD_FAILURE() << "cannot copy " << vzor.filePath(jmeno).toStdString()
                              << ": build the program first";
                return;
            }
            QFile::setPermissions(
                QDir(slozka).filePath(jmeno), QFile::permissions(vzor.filePath(jmeno)) | QFile::WriteOwner);
        }
        const QString disk = m_dir.filePath(QStringLiteral("disc"));
        if (!hudba && !vypniHudbu(QDir(slozka).filePath(QStringLiteral("Vesk.drc"))))
            return;
        if (priprav && !priprav(QDir(slozka).filePath(QStringLiteral("Vesk.drc")))) {
            ADD_FAILURE() << "cannot prepare the book in " << slozka.toStdString();
            return;
        }
        if (!zrcadli(QDir(vzor.filePath(QStringLiteral("disc"))), disk,
                videa ? QStringList() : QStringList { QStringLiteral("video") })) {
            ADD_FAILURE() << "cannot mirror the sample disc into " << disk.toStdString();
            return;
        }
        if (jinak.disk && !jinak.disk(disk)) {
            ADD_FAILURE() << "cannot prepare the disc in " << disk.toStdString();
            return;
        }
        QFile ini(QDir(slozka).filePath(QStringLiteral("vesk.ini")));
        if (!ini.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot write " << ini.fileName().toStdString() << ": "
                          << ini.errorString().toStdString();
            return;
        }
        ini.write(
            (jinak.ini ? jinak.ini(disk) : QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n").arg(disk))
                .toUtf8());
        ini.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), d.display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Its own single-instance lock, in a runtime folder only its user may enter (Qt refuses
        // any other and falls back to the shared one, where another copy may hold the lock);
        // the sound server of the tests, when there is one.
        const QString runtime = env.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (!runtime.isEmpty() && QFile::exists(runtime + QStringLiteral("/pulse/native")))
            env.insert(QStringLiteral("PULSE_SERVER"),
                QStringLiteral("unix:") + runtime + QStringLiteral("/pulse/native"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_env = env;
        m_slozka = slozka;
        m_proces.setProcessEnvironment(env);
        m_proces.setWorkingDirectory(slozka);
        m_proces.setProcessChannelMode(QProcess::MergedChannels);
        if (!jinak.ignorovaneSignaly.isEmpty()) {
            const QList<int> ignorovane = jinak.ignorovaneSignaly;
            m_proces.setChildProcessModifier([ignorovane] {
                for (int sig : ignorovane)
                    ::signal(sig, SIG_IGN);
            });
        }
        m_proces.start(QDir(slozka).filePath(QStringLiteral("vesk")), {});
        ok = m_proces.waitForStarted(5000);
        if (!ok)
            ADD_FAILURE() << "the program did not start: " << m_proces.errorString().toStdString();
    }

    ~SpustenyProgram()
    {
        if (m_proces.state() != QProcess::NotRunning) {
            m_proces.terminate();
            if (!m_proces.waitForFinished(5000))
                m_proces.kill();
            m_proces.waitForFinished(1000);
        }
    }

    bool bezi() const { return m_proces.state() == QProcess::Running; }
    // The shared libraries the running program has loaded, by file name.
    // The shared libraries the program has loaded: their paths, or their names.
    QStringList knihovny(bool cesty = false) const
    {
        QFile mapa(QStringLiteral("/proc/%1/maps").arg(m_proces.processId()));
        QStringList jmena;
        if (!mapa.open(QIODevice::ReadOnly))
            return jmena;
        for (const QByteArray &radek : mapa.readAll().split('\n')) {
            const QString cesta = QString::fromLocal8Bit(radek.mid(radek.lastIndexOf(' ') + 1));
            const QString jmeno = cesty ? cesta : QFileInfo(cesta).fileName();
            if (QFileInfo(cesta).fileName().contains(QStringLiteral(".so")) && !jmena.contains(jmeno))
                jmena << jmeno;
        }
        return jmena;
    }
    QString vystup() { return QString::fromLocal8Bit(m_proces.readAll()); }
    // The private application folder, with the book in it.
    QString slozka() const { return m_slozka; }
    qint64 pid() const { return m_proces.processId(); }
    // Waits up to ms for the program to end: true when it did.
    bool skoncil(int ms) { return m_proces.state() == QProcess::NotRunning || m_proces.waitForFinished(ms); }
    // How it ended, once it has: by a signal, or with that exit code.
    bool signalem() const { return m_proces.exitStatus() == QProcess::CrashExit; }
    int kod() const { return m_proces.exitCode(); }

    // Another start of the same copy, as the user starts it, on one core: its
    // exit code, or -1 (with what it said) when it crashed or did not end. With
    // jinyBeh it has a runtime folder of its own, as in another session or for
    // another user.
    int dalsiStart(QString *rekl, bool jinyBeh = false)
    {
        QProcess dalsi;
        QTemporaryDir runtime;
        QProcessEnvironment env = m_env;
        if (jinyBeh)
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        dalsi.setProcessEnvironment(env);
        dalsi.setWorkingDirectory(m_slozka);
        dalsi.setProcessChannelMode(QProcess::MergedChannels);
        dalsi.setChildProcessModifier([] {
            cpu_set_t jedno;
            CPU_ZERO(&jedno);
            CPU_SET(0, &jedno);
            ::sched_setaffinity(0, sizeof jedno, &jedno);
        });
        dalsi.start(QDir(m_slozka).filePath(QStringLiteral("vesk")), {});
        const bool skoncil = dalsi.waitForFinished(10000);
        *rekl = QString::fromLocal8Bit(dalsi.readAll());
        if (!skoncil) {
            dalsi.kill();
            dalsi.waitForFinished(1000);
            return -1;
        }
        return dalsi.exitStatus() == QProcess::NormalExit ? dalsi.exitCode() : -1;
    }

    bool ok = false;

private:
    QProcessEnvironment m_env;
    QString m_slozka;
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime; // mode 0700
    QProcess m_proces;
};

inline const QString kTitulek = QStringLiteral("Morivale Vesky - halun pirs");

// The first managed window that carries the program's title and shows the main screen's size.
inline std::optional<Okno> oknoProgramu(const Displej &d)
{
    for (const Okno &o : d.okna())
        if (o.titulek == kTitulek)
            return o;
    return std::nullopt;
}

// Whether the program's window shows within 30 s, while the program runs.
inline bool cekejNaOkno(const Displej &d, const SpustenyProgram &program)
{
    for (QDeadlineTimer limit(30000); !limit.hasExpired() && program.bezi() && !oknoProgramu(d);)
        QTest::qWait(100);
    return oknoProgramu(d).has_value();
}

} // namespace e2e
