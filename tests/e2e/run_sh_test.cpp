// ./run.sh as a newcomer starts it where there is no display: it starts a
// virtual display of the program's own size, the program reaches its main
// screen there without a question nobody can see, and Ctrl+C (a SIGINT to the
// script) ends the program and the display, leaving nothing running. The
// terminal stays quiet: a start and a normal end print only the script's own
// line, and without a sound server one line more that says sound is off.
#include "tests/e2e/rozdil_obrazu.h"
#include "tests/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString kHlavniObrazovka = QStringLiteral("Morivale Vesky - halun pirs");

// A machine without the X tools skips; CI, whose set-up installs them, fails.
#define BEZ_NASTROJU_KONEC()                                                                                 \
    do {                                                                                                     \
        for (const char *n : { "Xvfb", "xauth", "xdotool", "xwininfo", "ffmpeg" })                           \
            if (QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty()) {                          \
                if (std::getenv("CI"))                                                                       \
                    FAIL() << "no " << n;                                                                    \
                GTEST_SKIP() << "no " << n;                                                                  \
            }                                                                                                \
    } while (false)

struct Proces {
    qint64 pid = 0;
    QString jmeno;
};

// The live children of a process, from /proc (a zombie has ended).
QList<Proces> deti(qint64 rodic)
{
    QList<Proces> vysledek;
    for (const QString &n : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool cislo = false;
        const qint64 pid = n.toLongLong(&cislo);
        if (!cislo)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray s = stat.readAll();
        const int konecJmena = s.lastIndexOf(')');
        const QList<QByteArray> pole = s.mid(konecJmena + 2).split(' ');
        if (pole.size() > 1 && pole[1].toLongLong() == rodic && pole[0] != "Z")
            vysledek << Proces { pid,
                QString::fromLatin1(s.mid(s.indexOf('(') + 1, konecJmena - s.indexOf('(') - 1)) };
    }
    return vysledek;
}

bool bezi(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    return s.mid(s.lastIndexOf(')') + 2, 1) != "Z";
}

// ./run.sh started by a test as from a terminal with no display, on the
// tests' build, with a private runtime folder and the sound server asked for.
class RunSh {
public:
    // zvuk: the PULSE_SERVER to give, or empty for none that answers.
    explicit RunSh(const QString &zvuk)
        : m_zamek(QDir::cleanPath(testpaths::appDir() + QStringLiteral("/../run_sh_test.lock")))
    {
        // One run at a time: each builds in the same folder and opens the same book.
        m_zamek.setStaleLockTime(0);
        m_zamek.tryLock(600000);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *k : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY" })
            env.remove(QString::fromLatin1(k));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("PULSE_SERVER"),
            zvuk.isEmpty() ? QStringLiteral("unix:%1/nikdo").arg(m_runtime.path()) : zvuk);
        env.insert(QStringLiteral("BUILD_DIR"), QDir::cleanPath(testpaths::appDir() + QStringLiteral("/..")));
        m_skript.setProcessEnvironment(env);
        m_skript.start(
            QStringLiteral("bash"), { QDir(testpaths::sourceDir()).filePath(QStringLiteral("run.sh")) });
        m_skript.waitForStarted(10000);
    }

    ~RunSh()
    {
        if (m_skript.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_skript.processId()), SIGINT);
        if (!m_skript.waitForFinished(20000)) {
            m_skript.kill();
            m_skript.waitForFinished(1000);
        }
    }

    // Waits until the program runs under the script, and learns its display.
    bool cekejNaProgram(int ms)
    {
        for (QDeadlineTimer limit(ms); !limit.hasExpired() && m_skript.state() == QProcess::Running;) {
            for (const Proces &p : deti(m_skript.processId())) {
                if (p.jmeno == u"Xvfb")
                    xvfb = p.pid;
                if (p.jmeno == u"vesk")
                    program = p.pid;
            }
            if (program && xvfb && nactiProstredi())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // Runs an X tool on the program's display, as its user may.
    QString x(const QString &nastroj, const QStringList &argumenty) const
    {
        QProcess p;
        p.setProcessEnvironment(m_xEnv);
        p.start(nastroj, argumenty);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The window with that title: its place and size as xwininfo reports them.
    std::optional<std::pair<QString, QRect>> okno(const QString &titulek) const
    {
        const QString id = x(QStringLiteral("xdotool"),
            { QStringLiteral("search"), QStringLiteral("--name"),
                u'^' + QRegularExpression::escape(titulek) + u'$' })
                               .section(u'\n', 0, 0)
                               .trimmed();
        if (id.isEmpty())
            return std::nullopt;
        return std::make_pair(id, geometrie({ QStringLiteral("-id"), id }));
    }

    QRect geometrie(const QStringList &ktere) const
    {
        const QString info = x(QStringLiteral("xwininfo"), ktere);
        const auto cislo = [&](const char *popis) {
            const QRegularExpression re(QString::fromLatin1(popis) + QStringLiteral(":\\s*(-?\\d+)"));
            return re.match(info).captured(1).toInt();
        };
        return QRect(
            cislo("Absolute upper-left X"), cislo("Absolute upper-left Y"), cislo("Width"), cislo("Height"));
    }

    QImage snimek() const
    {
        QProcess p;
        p.setProcessEnvironment(m_xEnv);
        p.start(QStringLiteral("ffmpeg"),
            { QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                QStringLiteral("x11grab"), QStringLiteral("-draw_mouse"), QStringLiteral("0"),
                QStringLiteral("-i"), m_display, QStringLiteral("-frames:v"), QStringLiteral("1"),
                QStringLiteral("-f"), QStringLiteral("image2pipe"), QStringLiteral("-vcodec"),
                QStringLiteral("png"), QStringLiteral("-") });
        p.waitForFinished(10000);
        return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    void sigint() const { ::kill(pid_t(m_skript.processId()), SIGINT); }

    // Whether the script ended within ms; then what it printed.
    bool skoncil(int ms)
    {
        if (!m_skript.waitForFinished(ms))
            return false;
        vystup = QString::fromLocal8Bit(m_skript.readAllStandardOutput());
        chyby = QString::fromLocal8Bit(m_skript.readAllStandardError());
        return true;
    }
    int kod() const { return m_skript.exitStatus() == QProcess::NormalExit ? m_skript.exitCode() : -1; }
    QString rekl() { return QString::fromLocal8Bit(m_skript.readAllStandardError()); }

    qint64 program = 0;
    qint64 xvfb = 0;
    QString slozkaSkriptu; // where its display's cookie lies
    QString vystup;
    QString chyby;

private:
    bool nactiProstredi()
    {
        QFile soubor(QStringLiteral("/proc/%1/environ").arg(program));
        if (!soubor.open(QIODevice::ReadOnly))
            return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QByteArray &radek : soubor.readAll().split('\0')) {
            const QString r = QString::fromLocal8Bit(radek);
            if (r.startsWith(u"DISPLAY="))
                m_display = r.mid(8);
            else if (r.startsWith(u"XAUTHORITY="))
                env.insert(QStringLiteral("XAUTHORITY"), r.mid(11));
        }
        if (m_display.isEmpty())
            return false;
        env.insert(QStringLiteral("DISPLAY"), m_display);
        slozkaSkriptu = QFileInfo(env.value(QStringLiteral("XAUTHORITY"))).path();
        m_xEnv = env;
        return true;
    }

    QLockFile m_zamek;
    QTemporaryDir m_runtime; // mode 0700
    QProcess m_skript;
    QString m_display;
    QProcessEnvironment m_xEnv;
};

// The script's own line, then what the program said, line by line.
QStringList radkyProgramu(const QString &chyby, QString *radekSkriptu)
{
    QStringList radky = chyby.split(u'\n', Qt::SkipEmptyParts);
    *radekSkriptu = radky.isEmpty() ? QString() : radky.takeFirst();
    return radky;
}

// What the program leaves beside its book: after any end, nothing.
QStringList zbytkyKnihy()
{
    QStringList zbytky;
    for (const char *k : { "-wal", "-shm" }) {
        const QString cesta = testpaths::appDir() + QStringLiteral("/Vesk.drc") + QString::fromLatin1(k);
        if (QFileInfo::exists(cesta))
            zbytky << cesta;
    }
    return zbytky;
}

}

TEST(RunSh, WithoutADisplayTheProgramReachesItsMainScreenAt800x600AndCtrlCEndsItAndTheDisplay)
{
    BEZ_NASTROJU_KONEC();
    RunSh beh(QString {});
    ASSERT_TRUE(beh.cekejNaProgram(120000)) << beh.rekl().toStdString();

    std::optional<std::pair<QString, QRect>> hlavni;
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && bezi(beh.program) && !hlavni;) {
        hlavni = beh.okno(kHlavniObrazovka);
        if (!hlavni)
            QTest::qWait(200);
    }
    ASSERT_TRUE(hlavni.has_value()) << "no main screen; the terminal said: " << beh.rekl().toStdString();
    EXPECT_EQ(beh.geometrie({ QStringLiteral("-root") }), QRect(0, 0, 800, 600));
    EXPECT_EQ(hlavni->second, QRect(0, 0, 800, 600));

    beh.sigint();
    ASSERT_TRUE(beh.skoncil(30000)) << "Ctrl+C did not end ./run.sh";
    EXPECT_FALSE(bezi(beh.program)) << "the program is left running";
    EXPECT_FALSE(bezi(beh.xvfb)) << "the virtual display is left running";
    EXPECT_FALSE(QFileInfo::exists(beh.slozkaSkriptu)) << beh.slozkaSkriptu.toStdString();
    EXPECT_EQ(zbytkyKnihy(), QStringList()) << "Ctrl+C left the book's log beside it";

    QString radekSkriptu;
    radkyProgramu(beh.chyby, &radekSkriptu);
    EXPECT_TRUE(radekSkriptu.contains(u"800 x 600") && radekSkriptu.contains(u"Ctrl+C"))
        << beh.chyby.toStdString();
}

struct Zvuk {
    const char *jmeno;
    bool server; // the tests' sound server (scripts/with-sound.sh), else none that answers
    const char *rekne; // the program's only line, or nullptr for none
};

void PrintTo(const Zvuk &z, std::ostream *os)
{
    *os << z.jmeno;
}

class TichyTerminal : public ::testing::TestWithParam<Zvuk> { };

TEST_P(TichyTerminal, AStartAndANormalEndPrintNothingButTheScriptsLineAndWhetherSoundIsOff)
{
    const Zvuk &z = GetParam();
    BEZ_NASTROJU_KONEC();
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    if (z.server && server.isEmpty())
        GTEST_SKIP() << "no sound server of the tests (scripts/with-sound.sh starts one)";
    RunSh beh(z.server ? server : QString());
    ASSERT_TRUE(beh.cekejNaProgram(120000)) << beh.rekl().toStdString();
    std::optional<std::pair<QString, QRect>> hlavni;
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && bezi(beh.program) && !hlavni;) {
        hlavni = beh.okno(kHlavniObrazovka);
        if (!hlavni)
            QTest::qWait(200);
    }
    ASSERT_TRUE(hlavni.has_value()) << beh.rekl().toStdString();

    // Esc asks "Chcete ukončit program?" with "Ano" chosen; Enter once it shows.
    const QImage pred = beh.snimek();
    beh.x(QStringLiteral("xdotool"),
        { QStringLiteral("windowfocus"), QStringLiteral("--sync"), hlavni->first });
    beh.x(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Escape") });
    bool otazka = false;
    for (QDeadlineTimer limit(15000); !limit.hasExpired() && !otazka;) {
        otazka = rozdilUprostred(pred, beh.snimek()) > 10;
        if (!otazka)
            QTest::qWait(200);
    }
    ASSERT_TRUE(otazka) << "Esc asked nothing";
    beh.x(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("Return") });

    ASSERT_TRUE(beh.skoncil(60000)) << "the program did not end";
    EXPECT_EQ(beh.kod(), 0) << beh.chyby.toStdString();
    EXPECT_EQ(beh.vystup, QString());
    QString radekSkriptu;
    const QStringList program = radkyProgramu(beh.chyby, &radekSkriptu);
    EXPECT_TRUE(radekSkriptu.startsWith(u"No display found")) << beh.chyby.toStdString();
    EXPECT_EQ(program.join(u'\n').toStdString(), std::string(z.rekne ? z.rekne : ""));
    EXPECT_FALSE(bezi(beh.xvfb)) << "the virtual display is left running";
    EXPECT_EQ(zbytkyKnihy(), QStringList()) << "the end left the book's log beside it";
}

INSTANTIATE_TEST_SUITE_P(Zvuky, TichyTerminal,
    ::testing::Values(
        Zvuk { "NoSoundServer", false,
            "Zvuk je vypnutý: není k dispozici zvukový server (PulseAudio) ani zvukové zařízení." },
        Zvuk { "TheTestsSoundServer", true, nullptr }),
    [](const ::testing::TestParamInfo<Zvuk> &i) { return std::string(i.param.jmeno); });
