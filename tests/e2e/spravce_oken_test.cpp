// The program's window under a real window manager: a private X server with
// openbox, the program started from a private copy of the application folder
// as a user starts it, and its window read back the way the window system
// sees it (xprop, xwininfo) and the screen as the user sees it (ffmpeg).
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
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

bool zrcadli(const QDir &odkud, const QString &kam, const QStringList &krome)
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

std::ostream &operator<<(std::ostream &os, const Okno &o)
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
        // The server picks a free display and tells its number on its output.
        m_server.start(xvfb,
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(velikost.width()).arg(velikost.height()),
                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        QDeadlineTimer limit(15000);
        QByteArray cislo;
        while (!cislo.contains('\n') && !limit.hasExpired() && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(200);
            cislo += m_server.readAllStandardOutput();
        }
        if (!cislo.contains('\n')) {
            chybi = QStringLiteral("Xvfb did not start");
            return;
        }
        display = u':' + QString::fromLatin1(cislo.trimmed());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(openbox, { QStringLiteral("--sm-disable") });
        // The window manager is at work once it announces itself on the root window.
        while (!limit.hasExpired() && !xprop({ "-root", "_NET_SUPPORTING_WM_CHECK" }).contains(u'#'))
            QTest::qWait(100);
        if (!xprop({ "-root", "_NET_SUPPORTING_WM_CHECK" }).contains(u'#'))
            chybi = QStringLiteral("openbox did not start");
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

    QString chybi;
    QString display;

private:
    QProcess m_server, m_wm;
};

// The program's setting "Hudba na pozadí" turned off in its database.
bool vypniHudbu(const QString &databaze)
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

// The program on a private copy of the application folder: the program with
// its players' module and its databases copied, the sample disc without its
// videos unless asked (the intro would only add time), the music off when
// asked.
class SpustenyProgram {
public:
    explicit SpustenyProgram(const Displej &d, bool videa = false, bool hudba = true)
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
        if (!zrcadli(QDir(vzor.filePath(QStringLiteral("disc"))), disk,
                videa ? QStringList() : QStringList { QStringLiteral("video") })) {
            ADD_FAILURE() << "cannot mirror the sample disc into " << disk.toStdString();
            return;
        }
        QFile ini(QDir(slozka).filePath(QStringLiteral("vesk.ini")));
        if (!ini.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot write " << ini.fileName().toStdString() << ": "
                          << ini.errorString().toStdString();
            return;
        }
        ini.write(QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n").arg(disk).toUtf8());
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

    // Another start of the same copy, as the user starts it, on one core: its
    // exit code, or -1 (with what it said) when it crashed or did not end.
    int dalsiStart(QString *rekl)
    {
        QProcess dalsi;
        dalsi.setProcessEnvironment(m_env);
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

const QString kTitulek = QStringLiteral("Morivale Vesky - halun pirs");

// How far apart two pictures of the same size are: the mean difference of a
// colour channel, 0 to 255.
double Rozdil(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    qint64 soucet = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            soucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(soucet) / (3.0 * a.width() * a.height());
}

// The bounds of the pixels that differ clearly between two pictures of the same size.
QRect Zmena(const QImage &a, const QImage &b)
{
    QRect kde;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 90)
                kde |= QRect(x, y, 1, 1);
        }
    return kde;
}

// The first managed window that carries the program's title and shows the main screen's size.
std::optional<Okno> oknoProgramu(const Displej &d)
{
    for (const Okno &o : d.okna())
        if (o.titulek == kTitulek)
            return o;
    return std::nullopt;
}

// Whether the program's window shows within 30 s, while the program runs.
bool cekejNaOkno(const Displej &d, const SpustenyProgram &program)
{
    for (QDeadlineTimer limit(30000); !limit.hasExpired() && program.bezi() && !oknoProgramu(d);)
        QTest::qWait(100);
    return oknoProgramu(d).has_value();
}

}

TEST(WindowManager, TheProgramCoversItsScreenWithoutDecoration)
{
    struct Row {
        const char *name;
        QSize displej;
        QStringList prvniOdpoved; // to the display question
        QStringList druhaOdpoved; // to "go on at this resolution?"
        QRect poloha;
        bool celaObrazovka;
        QRect obrazovka; // where the display shows the program's 800 x 600 screen
    };
    // The first row's screen is the picture the others are compared with.
    const Row rows[] = {
        { "800 x 600: no question", QSize(800, 600), {}, {}, QRect(0, 0, 800, 600), false,
            QRect(0, 0, 800, 600) },
        { "1024 x 768, switched: full screen", QSize(1024, 768), { "Return" }, {}, QRect(0, 0, 1024, 768),
            true, QRect(0, 0, 1024, 768) },
        { "1920 x 1080, switched: full screen, 4:3 between black bars", QSize(1920, 1080), { "Return" }, {},
            QRect(0, 0, 1920, 1080), true, QRect(240, 0, 1440, 1080) },
        { "640 x 480, switched: full screen, smaller", QSize(640, 480), { "Return" }, {},
            QRect(0, 0, 640, 480), true, QRect(0, 0, 640, 480) },
        { "800 x 480, switched: full screen, 4:3 between black bars", QSize(800, 480), { "Return" }, {},
            QRect(0, 0, 800, 480), true, QRect(80, 0, 640, 480) },
        { "1024 x 768, declined: top-left corner", QSize(1024, 768), { "Tab", "Return" }, { "Return" },
            QRect(0, 0, 800, 600), false, QRect(0, 0, 800, 600) },
    };
    // The main screen at rest, and with the menu of hot spot "Chody" opened by a click.
    const QPoint chody(694, 233);
    QImage vzorKlidu, vzorMenu;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Displej d(r.displej);
        BEZ_DISPLEJE_KONEC(d);
        SpustenyProgram program(d);
        ASSERT_TRUE(program.ok);

        // The user answers each platform question once it shows over the program.
        QList<QStringList> odpovedi;
        if (!r.prvniOdpoved.isEmpty())
            odpovedi << r.prvniOdpoved;
        if (!r.druhaOdpoved.isEmpty())
            odpovedi << r.druhaOdpoved;
        QStringList videnaId;
        std::optional<Okno> okno;
        QDeadlineTimer limit(30000);
        while (!limit.hasExpired() && program.bezi()) {
            // The program's window is mapped first; any later one is a question.
            const QList<Okno> okna = d.okna();
            for (const Okno &o : okna.mid(1)) {
                if (videnaId.contains(o.id) || odpovedi.isEmpty())
                    continue;
                videnaId << o.id;
                // A question the program's window would hide is no question.
                EXPECT_EQ(o.vlastnik, okna.first().id) << "question " << o << " not kept above the program";
                d.klavesy(o.id, odpovedi.takeFirst());
            }
            okno = oknoProgramu(d);
            if (odpovedi.isEmpty() && okno && okno->poloha == r.poloha && okna.size() == 1)
                break;
            QTest::qWait(200);
        }
        ASSERT_TRUE(program.bezi()) << program.vystup().toStdString();
        ASSERT_TRUE(okno.has_value()) << "no window titled " << kTitulek.toStdString();
        SCOPED_TRACE(::testing::PrintToString(*okno));
        EXPECT_TRUE(odpovedi.isEmpty()) << "a question did not show";
        EXPECT_EQ(okno->poloha, r.poloha);
        EXPECT_EQ(d.okna().size(), 1); // nothing else is left open
        // No title bar or border of the window manager's own.
        EXPECT_EQ(okno->ramecek.remove(u' '), QStringLiteral("0,0,0,0"));
        EXPECT_TRUE(okno->stav.contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        EXPECT_EQ(okno->stav.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")), r.celaObrazovka);

        // What the display shows is the 800 x 600 screen, scaled where switched:
        // compared at 800 x 600, at rest (the pointer off every hot spot) and
        // after a click where the user sees a hot spot.
        const auto obrazovka = [&] {
            const QImage s = d.snimek();
            return s.copy(r.obrazovka)
                .scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        };
        d.ukaz(QPoint(r.displej.width() - 1, r.displej.height() - 1));
        // The main screen drawn after the loading screen, and nothing moving.
        QImage klid = obrazovka();
        for (QDeadlineTimer klidna(15000); !klidna.hasExpired();) {
            QTest::qWait(500);
            const QImage dalsi = obrazovka();
            if (Rozdil(dalsi, klid) == 0)
                break;
            klid = dalsi;
        }
        const QImage cely = d.snimek();
        ASSERT_EQ(cely.size(), r.displej);
        for (const QRect &pruh : { QRect(0, 0, r.obrazovka.left(), r.displej.height()),
                 QRect(r.obrazovka.right() + 1, 0, r.displej.width() - r.obrazovka.right() - 1,
                     r.displej.height()) })
            if (r.celaObrazovka && !pruh.isEmpty()) {
                int svetle = 0;
                for (int y = pruh.top(); y <= pruh.bottom(); ++y)
                    for (int x = pruh.left(); x <= pruh.right(); ++x)
                        svetle += cely.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
                EXPECT_EQ(svetle, 0) << "the bar beside the screen is black";
            }
        const QPoint kde(r.obrazovka.left() + chody.x() * r.obrazovka.width() / 800,
            r.obrazovka.top() + chody.y() * r.obrazovka.height() / 600);
        d.klikni(kde);
        QTest::qWait(1500);
        const QImage menu = obrazovka();
        EXPECT_GT(Zmena(klid, menu).width(), 50) << "the click opened no menu";
        if (vzorKlidu.isNull()) {
            vzorKlidu = klid;
            vzorMenu = menu;
            continue;
        }
        EXPECT_LT(Rozdil(klid, vzorKlidu), 4.0) << "the screen at rest";
        EXPECT_LT(Rozdil(menu, vzorMenu), 4.0) << "the screen with the hot spot's menu";
        // Where the click changed the first screen: the same change here.
        const QRect zmena = Zmena(vzorKlidu, vzorMenu);
        ASSERT_FALSE(zmena.isEmpty());
        // Text drawn at another size differs a little; a missing menu differs throughout.
        EXPECT_LT(Rozdil(menu.copy(zmena), vzorMenu.copy(zmena)) * 2,
            Rozdil(klid.copy(zmena), vzorMenu.copy(zmena)))
            << "the menu as at 800 x 600";
    }
}

// The program's window is titled by the screen it shows: the loading screen
// while the intro plays, the main screen, and the closing screen while the
// closing video plays, as the window system reads them.
TEST(WindowManager, TheWindowIsTitledByTheScreenItShows)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, true);
    ASSERT_TRUE(program.ok);

    QStringList tituly; // each title the window shows, in turn
    QString id;
    const auto sleduj = [&] {
        const QList<Okno> okna = d.okna();
        if (okna.isEmpty())
            return;
        id = okna.first().id;
        const QString t = okna.first().titulek;
        if (!t.isEmpty() && (tituly.isEmpty() || tituly.last() != t))
            tituly << t;
    };
    const auto cekej = [&](const QString &titulek, int ms) {
        QDeadlineTimer limit(ms);
        while (!limit.hasExpired() && program.bezi()) {
            sleduj();
            if (!tituly.isEmpty() && tituly.last() == titulek)
                return true;
            QTest::qWait(50);
        }
        return false;
    };
    const QString nacitani = QStringLiteral("Morivale Vesky - načítání");
    const QString ukonceni = QStringLiteral("Ukončení progamu");

    // The intro plays on the loading screen; a key skips it.
    ASSERT_TRUE(cekej(nacitani, 30000))
        << tituly.join(u" / ").toStdString() << program.vystup().toStdString();
    d.klavesy(id, { QStringLiteral("space") });
    ASSERT_TRUE(cekej(kTitulek, 30000)) << tituly.join(u" / ").toStdString();
    // The intro's player came from the module beside the program.
    const QStringList knihovny = program.knihovny();
    EXPECT_TRUE(knihovny.contains(QStringLiteral("libvesk_media.so"))) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(knihovny.filter(QRegularExpression(QStringLiteral("^libQt6Multimedia\\.so"))).isEmpty());
    // Esc asks whether to end, Enter answers "Ano": the closing video plays to its end.
    QTest::qWait(1000);
    d.klavesy(id, { QStringLiteral("Escape") });
    QTest::qWait(1000);
    d.klavesy(id, { QStringLiteral("Return") });
    EXPECT_TRUE(cekej(ukonceni, 20000)) << tituly.join(u" / ").toStdString();
    QDeadlineTimer konec(20000);
    while (!konec.hasExpired() && program.bezi())
        QTest::qWait(100);
    EXPECT_FALSE(program.bezi());
    EXPECT_EQ(tituly, (QStringList { nacitani, kTitulek, ukonceni }));
    EXPECT_FALSE(program.vystup().contains(QStringLiteral("No media player")));
}

// The media framework comes with the first file a player opens: a start
// without the intro video and with the music off shows the main screen
// without it.
TEST(WindowManager, AStartWithNothingToPlayLoadsNoPlayerNorImagePlugin)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    // Past the first frame, when the screens it did not show are built.
    QTest::qWait(2000);
    ASSERT_TRUE(program.bezi()) << program.vystup().toStdString();
    const QStringList knihovny = program.knihovny();
    const auto ma = [&](const char *jmeno) {
        return !knihovny
                    .filter(QRegularExpression(u'^' + QRegularExpression::escape(QString::fromLatin1(jmeno))))
                    .isEmpty();
    };
    ASSERT_TRUE(ma("libQt6Widgets.so")) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(ma("libvesk_media.so")) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(ma("libQt6Multimedia.so")) << knihovny.join(u' ').toStdString();
    // Every picture of the start is read by its known format: no image plugin
    // of the system was loaded to be asked whether it reads one.
    EXPECT_TRUE(program.knihovny(true).filter(QStringLiteral("/imageformats/")).isEmpty())
        << program.knihovny(true).join(u' ').toStdString();
}

TEST(WindowManager, AnotherStartWhileTheProgramRunsEndsQuietly)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    // Each ends at once, as its first steps find the program running; on one core its
    // own threads are still at work then, which once ended it on an abort now and again.
    for (int i = 0; i < 40; ++i) {
        QString rekl;
        ASSERT_EQ(program.dalsiStart(&rekl), 0) << "start " << i + 1 << ": " << rekl.toStdString();
    }
    EXPECT_TRUE(program.bezi());
    // Nothing of the other starts stayed on the screen.
    int okenProgramu = 0;
    for (const Okno &o : d.okna())
        okenProgramu += o.titulek.startsWith(QStringLiteral("Morivale Vesky"));
    EXPECT_EQ(okenProgramu, 1);
}
