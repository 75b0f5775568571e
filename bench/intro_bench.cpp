// The waits of the start: the whole program started in this process on a
// private copy of the sample application folder, real windows offscreen and
// the real player (GStreamer; run it with a sound server, as ./test.sh does).
//
//   intro_bench [--runs N] [--rows skip,end,cold] [--json FILE]
//
// Each run is a fresh child process (the start runs once a process) on its
// own copy of the sample application folder (VESK_APP_DIR, else build/app):
//   skip   - a key while the intro plays, to the main screen drawn
//   end    - the intro's own end, to the main screen drawn
//   cold   - process start to the main screen drawn, no intro video on the disc
// Times are medians over the runs, in milliseconds, from the action to the end
// of the first paint of the main screen. INTRO_BENCH_TRACE=1 makes each run
// print where its time went (the screens' steps, the key's handling), with the
// CPU time and the page faults of the process so far: on a loaded machine these
// move less than the wall time.
#include "app/SkutecnaOkna.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/mci/control.h"
#include "platform/mci/videoview.h"
#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/heap.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"
#include "tests/kit/ZrcadloSlozky.h"
#include "tests/kit/uzivatel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

qint64 now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// CPU milliseconds (user and system) and minor page faults of this process so far.
QString usage()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    const double cpu
        = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    return QStringLiteral("(cpu %1 ms, %2 page faults)").arg(cpu, 0, 'f', 1).arg(u.ru_minflt);
}

// A private application folder beside the sample one; the disc without the
// intro video when asked.
bool prepareFolder(const QString &sample, const QString &folder, bool withIntro)
{
    for (const char *file : { "Vesk.drc", "ZUr.bj" }) {
        const QString name = QString::fromLatin1(file);
        if (!QFile::copy(QDir(sample).filePath(name), QDir(folder).filePath(name)))
            return false;
        QFile::setPermissions(QDir(folder).filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString disc = QDir(folder).filePath(QStringLiteral("disc"));
    if (!kit::ZrcadliSlozku(QDir(sample).filePath(QStringLiteral("disc")), disc,
            withIntro ? QStringList() : QStringList { QStringLiteral("UVOD.AVI") }))
        return false;
    QFile ini(QDir(folder).filePath(QStringLiteral("vesk.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write(QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n").arg(disc).toUtf8());
    return true;
}

platform::forms::Form *loaded(const QString &name)
{
    for (platform::forms::Form *f : platform::forms::loadedForms())
        if (f->name() == name && !f->isUnloaded())
            return f;
    return nullptr;
}

// Notes the end of the main screen's first paint.
class FirstPaint : public QObject {
public:
    qint64 at = -1;
    QString usageAt; // usage() then, for the trace

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && at < 0) {
            // Queued: it runs once the paint and the frame's flush are done.
            QTimer::singleShot(0, this, [this] {
                if (at < 0) {
                    at = now();
                    if (qEnvironmentVariableIsSet("INTRO_BENCH_TRACE"))
                        usageAt = usage();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// The screens' steps timed, when asked: where the time of the start goes.
class TimedOkna final : public app::SkutecnaOkna {
    template <typename Krok> void timed(const char *name, Krok krok)
    {
        const qint64 t = now();
        krok();
        std::fprintf(stderr, "%-14s %7.1f ms %s\n", name, (now() - t) / 1e6, qPrintable(usage()));
    }

public:
    void NactiSit() override
    {
        timed("NactiSit", [this] { SkutecnaOkna::NactiSit(); });
    }
    void NactiRecept() override
    {
        timed("NactiRecept", [this] { SkutecnaOkna::NactiRecept(); });
    }
    void NactiHlavni() override
    {
        timed("NactiHlavni", [this] { SkutecnaOkna::NactiHlavni(); });
    }
    void PripravHlavni() override
    {
        timed("PripravHlavni", [this] { SkutecnaOkna::PripravHlavni(); });
    }
    void PripravSit() override
    {
        timed("PripravSit", [this] { SkutecnaOkna::PripravSit(); });
        timedLater("PripravSit after the first frame");
    }
    void PripravRecept() override
    {
        timed("PripravRecept", [this] { SkutecnaOkna::PripravRecept(); });
        timedLater("PripravRecept after the first frame");
    }
    void PripravSeznam() override
    {
        timed("PripravSeznam", [this] { SkutecnaOkna::PripravSeznam(); });
        timedLater("PripravSeznam after the first frame");
    }
    // The layout a step left for after the main screen's first frame, timed when it runs.
    void timedLater(const char *name)
    {
        std::deque<std::function<void()>> &queued = basVesk::Stav().OdlozenePripravy;
        if (queued.empty())
            return;
        queued.back() = [this, name, step = std::move(queued.back())] { timed(name, step); };
    }
    void HlavniZobraz() override
    {
        timed("HlavniZobraz", [this] { SkutecnaOkna::HlavniZobraz(); });
    }
};

// One run in this process: prints the milliseconds, or nothing on failure.
// `spawned` is when the parent started this process (steady clock, ns);
// `folder` the application folder prepared for it.
int runOne(int argc, char **argv, const QString &scenario, qint64 spawned, const QString &folder)
{
    platform::system::keepLargeBlocksOnHeap(); // as Run does
    platform::forms::FontsAside fonty; // as Run does
    QApplication app(argc, argv);
    fonty.applicationMade();
    const QDir dir(folder);
    // The lock of this run is private; the sound server stays the caller's.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        qputenv("PULSE_SERVER", "unix:" + runtime + "/pulse/native");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QStringLiteral("run"))));
    platform::system::setUpMachine(
        dir.path(), platform::system::IniFile::load(dir.filePath(QStringLiteral("vesk.ini"))), {});
    platform::system::setDisplayForTesting(QSize(800, 600), 15);
    struct : platform::system::Desktop {
        void exitProcess(int) override { std::_Exit(3); }
    } konec;
    platform::system::setDesktopForTesting(&konec);

    app::Nainstaluj();

    qint64 from = scenario == u"cold" ? spawned : -1;
    FirstPaint paint;

    // The user: a key once the intro shows a picture, or nothing but the wait for its end.
    QTimer user;
    bool acted = false;
    QObject::connect(&user, &QTimer::timeout, &user, [&] {
        auto *splash = qobject_cast<frmSplash *>(loaded(QStringLiteral("frmSplash")));
        if (!splash || acted)
            return;
        const auto *video = splash->widget()->findChild<platform::mci::VideoView *>();
        if (!video || video->frame().isNull())
            return;
        // A user who watches a moment: the screens are laid out ("konec") and the wait has begun.
        if (scenario == u"skip"
            && kit::Ovladac<platform::forms::Label>(splash, QStringLiteral("Label1"))->caption() != u"konec")
            return;
        acted = true;
        if (scenario == u"skip") {
            from = now();
            QTest::keyClick(splash->widget(), Qt::Key_Space);
            if (qEnvironmentVariableIsSet("INTRO_BENCH_TRACE"))
                std::fprintf(stderr, "key at %.1f, handled in %.1f ms\n", (from - spawned) / 1e6,
                    (now() - from) / 1e6);
        } else {
            QObject::connect(
                splash->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControl1")),
                &platform::mci::MultimediaControl::done, &user, [&from] { from = now(); });
        }
    });
    if (scenario != u"cold")
        user.start(5);

    if (qEnvironmentVariableIsSet("INTRO_BENCH_TRACE")) {
        // Where the time of the start goes: each step of the screens, timed.
        std::fprintf(stderr, "before Main %.1f %s\n", (now() - spawned) / 1e6, qPrintable(usage()));
        static TimedOkna timedOkna;
        Okna::Nainstaluj(&timedOkna);
    }
    if (!basVesk::Main())
        return 4;
    if (qEnvironmentVariableIsSet("INTRO_BENCH_TRACE"))
        std::fprintf(stderr, "after Main %.1f %s\n", (now() - spawned) / 1e6, qPrintable(usage()));
    const qint64 mainReturned = now();
    platform::forms::Form *main = loaded(QStringLiteral("frmHlavni"));
    if (!main || !main->widget())
        return 5;
    main->widget()->installEventFilter(&paint);
    main->widget()->update();
    QElapsedTimer limit;
    limit.start();
    while (paint.at < 0 && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (paint.at < 0 || from < 0)
        return 6;
    if (qEnvironmentVariableIsSet("INTRO_BENCH_TRACE")) {
        std::fprintf(stderr, "painted %.1f ms after Main returned %s\n", (paint.at - mainReturned) / 1e6,
            qPrintable(paint.usageAt));
        // What the first frame left for after it, until the screens accept input.
        while (!basVesk::Stav().OdlozenePripravy.empty() && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::fprintf(stderr, "every screen built %.1f ms after the first frame\n", (now() - paint.at) / 1e6);
    }
    std::printf("%.1f\n", (paint.at - from) / 1e6);
    std::fflush(stdout);
    std::_Exit(0); // leave the players and windows as the program's own end does
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString sample = qEnvironmentVariableIsSet("VESK_APP_DIR") ? qEnvironmentVariable("VESK_APP_DIR")
                                                                     : QStringLiteral(VESK_APP_DIR);
    if (args.value(0) == u"--run")
        return runOne(argc, argv, args.value(1), args.value(2).toLongLong(), args.value(3));

    int runs = 7;
    QString json;
    QStringList only;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == u"--runs")
            runs = std::max(1, args[i + 1].toInt());
        else if (args[i] == u"--json")
            json = args[i + 1];
        else if (args[i] == u"--rows")
            only = args[i + 1].split(u',', Qt::SkipEmptyParts);
    }
    QCoreApplication app(argc, argv);
    // The copies are made once, before any run is timed.
    QTemporaryDir dir;
    const QString withIntro = dir.filePath(QStringLiteral("intro")),
                  withoutIntro = dir.filePath(QStringLiteral("cold"));
    for (const QString &f : { withIntro, withoutIntro })
        if (!QDir().mkpath(f + QStringLiteral("/run"))
            || !QFile::setPermissions(
                f + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
            || !prepareFolder(sample, f, f == withIntro)) {
            std::fprintf(stderr, "cannot copy the sample application folder %s\n", qPrintable(sample));
            return 1;
        }
    struct Row {
        const char *name, *what;
        double target;
        QList<double> ms;
    };
    Row rows[] = {
        { "skip", "a key that skips the intro -> main screen drawn", 50, {} },
        { "end", "the intro's end -> main screen drawn", 50, {} },
        { "cold", "start -> main screen drawn, no intro video", 120, {} },
    };
    for (Row &r : rows) {
        for (int i = 0; i < runs && (only.isEmpty() || only.contains(QString::fromLatin1(r.name))); ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--run"), QString::fromLatin1(r.name), QString::number(now()),
                    qstrcmp(r.name, "cold") == 0 ? withoutIntro : withIntro });
            child.waitForFinished(60000);
            bool ok = false;
            const double ms = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (ok)
                r.ms << ms;
            else
                std::fprintf(stderr, "%s: run failed (exit %d) %s\n", r.name, child.exitCode(),
                    child.readAllStandardError().constData());
            if (ok && qEnvironmentVariableIsSet("INTRO_BENCH_TRACE"))
                std::fprintf(
                    stderr, "%s run %d:\n%s", r.name, i + 1, child.readAllStandardError().constData());
        }
    }
    std::printf("%-50s %10s %10s %8s\n", "wait", "median ms", "target", "runs");
    QJsonArray out;
    for (const Row &r : rows) {
        if (r.ms.isEmpty() && !only.isEmpty())
            continue;
        std::printf("%-50s %10.1f %10.0f %8lld\n", r.what, median(r.ms), r.target, qlonglong(r.ms.size()));
        QJsonArray all;
        for (double v : r.ms)
            all << v;
        out << QJsonObject { { "row", QString::fromLatin1(r.name) }, { "what", QString::fromUtf8(r.what) },
            { "median_ms", median(r.ms) }, { "target_ms", r.target }, { "runs_ms", all } };
    }
    if (!json.isEmpty()) {
        QFile f(json);
        if (f.open(QIODevice::WriteOnly))
            f.write(QJsonDocument(out).toJson());
    }
    return 0;
}
