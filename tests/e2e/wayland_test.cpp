// The program as a native Wayland client on a headless compositor (sway): a start with the
// intro skipped, keys that move the choice between objects (the pointer cannot follow
// there), and the end the user asks for print nothing but that sound is off. The compositor
// refuses to run as root, so as root the compositor, the program and the tools that drive
// them run as an unprivileged user.
#include "tests/e2e/rozdil_obrazu.h"
#include "tests/e2e/spusteny_program.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

using namespace e2e;

namespace {

constexpr uid_t kNikdo = 65534;

// A compositor of its own with an 800 x 600 output, and the program's private folder.
class Kompozitor {
public:
    Kompozitor()
    {
        for (const char *n : { "sway", "swaymsg", "wtype", "grim", "setpriv" })
            if (QStandardPaths::findExecutable(QString::fromLatin1(n)).isEmpty()) {
                chybi = QStringLiteral("no %1").arg(QString::fromLatin1(n));
                return;
            }
        if (!m_dir.isValid()) {
            chybi = QStringLiteral("no private folder");
            return;
        }
        m_jakoRoot = ::geteuid() == 0;
        // The user the compositor accepts enters the folder but cannot list it; its runtime
        // folder is its own alone.
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0711);
        m_runtime = m_dir.filePath(QStringLiteral("run"));
        QDir().mkpath(m_runtime);
        ::chmod(QFile::encodeName(m_runtime).constData(), 0700);
        predej(m_runtime);
        QFile config(m_dir.filePath(QStringLiteral("sway.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            chybi = QStringLiteral("cannot write the compositor's configuration");
            return;
        }
        config.write("output * mode --custom 800x600\n");
        config.close();
        ::chmod(QFile::encodeName(config.fileName()).constData(), 0644);

        QProcessEnvironment env = prostredi();
        env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        m_sway.setProcessEnvironment(env);
        m_sway.setProcessChannelMode(QProcess::MergedChannels);
        spust(m_sway, QStringLiteral("sway"), { QStringLiteral("-c"), config.fileName() });
        for (QDeadlineTimer limit(60000); !limit.hasExpired() && m_sway.state() != QProcess::NotRunning;) {
            const QDir run(m_runtime);
            const QStringList ipc = run.entryList({ QStringLiteral("sway-ipc.*.sock") }, QDir::System);
            if (!ipc.isEmpty() && run.exists(QStringLiteral("wayland-1"))) {
                m_swaysock = run.filePath(ipc.first());
                return;
            }
            QTest::qWait(100);
        }
        chybi = QStringLiteral("sway did not start: ") + QString::fromLocal8Bit(m_sway.readAll());
    }

    ~Kompozitor()
    {
        for (QProcess *p : { &m_program, &m_sway }) {
            if (p->state() == QProcess::NotRunning)
                continue;
            // Started through setpriv, which became the process itself.
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished(1000);
        }
    }

    // The program on a private copy of the application folder and the sample disc,
    // with no sound server.
    bool spustProgram()
    {
        const QDir vzor(testpaths::appDir());
        const QString slozka = m_dir.filePath(QStringLiteral("app"));
        const QString disk = m_dir.filePath(QStringLiteral("disc"));
        if (!QDir().mkpath(slozka) || !zrcadli(QDir(vzor.filePath(QStringLiteral("disc"))), disk, {}))
            return false;
        for (const char *soubor : { "vesk", "libvesk_media.so", "Vesk.drc", "ZUr.bj" }) {
            const QString cil = QDir(slozka).filePath(QString::fromLatin1(soubor));
            if (!QFile::copy(vzor.filePath(QString::fromLatin1(soubor)), cil))
                return false;
            QFile::setPermissions(
                cil, QFile::permissions(vzor.filePath(QString::fromLatin1(soubor))) | QFile::WriteOwner);
            predej(cil);
        }
        QFile ini(QDir(slozka).filePath(QStringLiteral("vesk.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n").arg(disk).toUtf8());
        ini.close();
        predej(ini.fileName());
        predej(slozka);

        QProcessEnvironment env = prostredi();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:%1/nikdo").arg(m_runtime));
        m_program.setProcessEnvironment(env);
        m_program.setWorkingDirectory(slozka);
        m_program.setProcessChannelMode(QProcess::MergedChannels);
        spust(m_program, QDir(slozka).filePath(QStringLiteral("vesk")), {});
        return m_program.waitForStarted(5000);
    }

    // The titles of the windows on the output, as the compositor tells them.
    QStringList okna()
    {
        QStringList tituly;
        const auto sber = [&tituly](const auto &self, const QJsonObject &uzel) -> void {
            const QString typ = uzel.value(QStringLiteral("type")).toString();
            if ((typ == u"con" || typ == u"floating_con")
                && !uzel.value(QStringLiteral("name")).toString().isEmpty())
                tituly << uzel.value(QStringLiteral("name")).toString();
            for (const QJsonValue &v : uzel.value(QStringLiteral("nodes")).toArray())
                self(self, v.toObject());
            for (const QJsonValue &v : uzel.value(QStringLiteral("floating_nodes")).toArray())
                self(self, v.toObject());
        };
        const QByteArray strom
            = nastroj(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_tree") });
        sber(sber, QJsonDocument::fromJson(strom).object());
        return tituly;
    }

    bool cekejNaOkno(const QString &titulek, int ms)
    {
        for (QDeadlineTimer limit(ms); !limit.hasExpired() && bezi(); QTest::qWait(200))
            if (okna().contains(titulek))
                return true;
        return false;
    }

    // Keys as the user types them; the first waits until the compositor's virtual
    // keyboard has reached the program.
    void klavesy(const QStringList &klavesy)
    {
        QStringList a { QStringLiteral("-s"), QStringLiteral("1500") };
        for (const QString &k : klavesy)
            a << QStringLiteral("-k") << k;
        nastroj(QStringLiteral("wtype"), a);
    }

    QImage snimek()
    {
        return QImage::fromData(nastroj(QStringLiteral("grim"), { QStringLiteral("-") }), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    }

    bool bezi() const { return m_program.state() == QProcess::Running; }
    bool skoncil(int ms)
    {
        return m_program.state() == QProcess::NotRunning || m_program.waitForFinished(ms);
    }
    int kod() const { return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1; }
    QString vystup() { return QString::fromLocal8Bit(m_program.readAll()); }

    QString chybi;

private:
    QProcessEnvironment prostredi() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *k : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "SWAYSOCK" })
            env.remove(QString::fromLatin1(k));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
        env.insert(QStringLiteral("HOME"), m_dir.path());
        if (!m_swaysock.isEmpty())
            env.insert(QStringLiteral("SWAYSOCK"), m_swaysock);
        return env;
    }

    // A file or folder made here, handed to the user the compositor runs as.
    void predej(const QString &cesta) const
    {
        if (m_jakoRoot && ::chown(QFile::encodeName(cesta).constData(), kNikdo, kNikdo) != 0)
            ADD_FAILURE() << "cannot hand " << cesta.toStdString() << " to the compositor's user";
    }

    void spust(QProcess &p, const QString &program, const QStringList &argumenty) const
    {
        if (!m_jakoRoot) {
            p.start(program, argumenty);
            return;
        }
        p.start(QStringLiteral("setpriv"),
            QStringList { QStringLiteral("--reuid=%1").arg(kNikdo), QStringLiteral("--regid=%1").arg(kNikdo),
                QStringLiteral("--clear-groups"), QStringLiteral("--"), program }
                + argumenty);
    }

    QByteArray nastroj(const QString &program, const QStringList &argumenty)
    {
        QProcess p;
        QProcessEnvironment env = prostredi();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-1"));
        p.setProcessEnvironment(env);
        spust(p, program, argumenty);
        p.waitForFinished(20000);
        return p.readAllStandardOutput();
    }

    QTemporaryDir m_dir;
    bool m_jakoRoot = false;
    QString m_runtime;
    QString m_swaysock;
    QProcess m_sway;
    QProcess m_program;
};

}

TEST(Wayland, AStartKeysAndANormalEndPrintOnlyThatSoundIsOff)
{
    Kompozitor k;
    if (!k.chybi.isEmpty()) {
        if (std::getenv("CI"))
            FAIL() << k.chybi.toStdString();
        GTEST_SKIP() << k.chybi.toStdString();
    }
    ASSERT_TRUE(k.spustProgram()) << "the program did not start";
    // The intro plays on the loading screen: a key skips it.
    QStringList okna;
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && k.bezi(); QTest::qWait(200)) {
        okna = k.okna();
        if (okna.contains(kTitulek))
            break;
        if (okna.contains(QStringLiteral("Morivale Vesky - načítání"))) {
            k.klavesy({ QStringLiteral("space") });
            break;
        }
    }
    if (!k.cekejNaOkno(kTitulek, 60000)) {
        k.snimek().save(QDir(testpaths::snimkyDir()).filePath(QStringLiteral("wayland-start.png")));
        FAIL() << "no main screen: " << k.okna().join(u" / ").toStdString()
               << " (before: " << okna.join(u" / ").toStdString() << ") " << k.vystup().toStdString();
    }
    // The choice moves between the main screen's objects; the pointer would go with it.
    k.klavesy({ QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down") });
    QTest::qWait(1000);
    // Esc asks "Chcete ukončit program?" with "Ano" chosen; Enter once it shows.
    const QImage pred = k.snimek();
    k.klavesy({ QStringLiteral("Escape") });
    bool otazka = false;
    for (QDeadlineTimer limit(15000); !limit.hasExpired() && !otazka;) {
        otazka = rozdilUprostred(pred, k.snimek()) > 10;
        if (!otazka)
            QTest::qWait(200);
    }
    ASSERT_TRUE(otazka) << "Esc asked nothing";
    k.klavesy({ QStringLiteral("Return") });
    ASSERT_TRUE(k.skoncil(60000)) << "the program did not end";
    EXPECT_EQ(k.kod(), 0);
    EXPECT_EQ(k.vystup().trimmed().toStdString(),
        "Zvuk je vypnutý: není k dispozici zvukový server (PulseAudio) ani zvukové zařízení.");
}
