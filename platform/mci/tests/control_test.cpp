#include "platform/forms/guard.h"
#include "platform/mci/control.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "tests/kit/mediadouble.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::mci;

namespace {

class Control : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(tmp.filePath(QStringLiteral("disc/video")));
        QFile f(tmp.filePath(QStringLiteral("disc/video/UVOD.AVI")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The ini text maps drive D to the folder disc under the temporary path.
        platform::system::setUpMachine(
            tmp.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=disc\n")), {});
        codes.clear();
        // 10000 is the double's length, which the prev/next test reads back through length().
        auto backend = std::make_unique<kit::MediaDouble>(10000);
        fake = backend.get();
        control = std::make_unique<MultimediaControl>(std::move(backend));
        QObject::connect(control.get(), &MultimediaControl::done, [this](int code) { codes << code; });
        control->setFileName(QStringLiteral("D:\\Video\\uvod.avi"));
    }

    // Runs one step: a command text, or N+ / N- (Notify), "end", "fail", "from0".
    void step(const QString &s)
    {
        if (s == u"N+")
            control->setNotify(true);
        else if (s == u"N-")
            control->setNotify(false);
        else if (s == u"end")
            fake->finish();
        else if (s == u"fail")
            fake->breakDown(QStringLiteral("broken"));
        else if (s == u"from0")
            control->setFrom(control->start());
        else
            control->setCommand(s);
        // Done is posted rather than emitted inside the command, so codes only grows once posted
        // events are delivered here.
        QCoreApplication::sendPostedEvents(control.get());
    }

    QTemporaryDir tmp;
    kit::MediaDouble *fake = nullptr;
    std::unique_ptr<MultimediaControl> control;
    QList<int> codes;
};

}

TEST_F(Control, DoneReportsHowANotifiedPlayEnded)
{
    // Each row is one story: the steps in order, the Done codes expected in order, and the mode
    // after the last step.
    struct Row {
        const char *name;
        QStringList steps;
        QList<int> done;
        Mode mode;
    };
    // Codes as these rows show them: 1 when a play ends by itself, 2 when a new notified play
    // replaces it, and 4 when stop, close, pause or a plain play cuts it short. 8 comes when the
    // player fails. Only a play started with notify on gets a code; turning notify off afterwards
    // does not cancel it.
    const Row rows[] = {
        { "ends by itself", { "open", "N+", "play", "end" }, { 1 }, Mode::Stopped },
        { "stop cuts it short", { "open", "N+", "play", "N-", "stop" }, { 4 }, Mode::Stopped },
        { "close cuts it short", { "open", "N+", "play", "close" }, { 4 }, Mode::NotOpen },
        { "pause cuts it short", { "open", "N+", "play", "pause" }, { 4 }, Mode::Paused },
        { "a notified play supersedes", { "open", "N+", "play", "play" }, { 2 }, Mode::Playing },
        { "a plain play aborts", { "open", "N+", "play", "N-", "play", "end" }, { 4 }, Mode::Stopped },
        { "without notify nothing", { "open", "play", "end" }, {}, Mode::Stopped },
        { "a failure ends it", { "open", "N+", "play", "fail" }, { 8 }, Mode::Stopped },
        { "other commands report nothing", { "N+", "open", "stop", "pause", "prev", "next", "close" }, {},
            Mode::NotOpen },
        { "a late end after stop counts nothing", { "open", "N+", "play", "N-", "stop", "end" }, { 4 },
            Mode::Stopped },
        { "play at the end is over at once", { "open", "N+", "play", "end", "play" }, { 1, 1 },
            Mode::Stopped },
        { "the music loop", { "open", "N+", "play", "end", "from0", "play", "end", "from0", "play" },
            { 1, 1 }, Mode::Playing },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Rebuilds the fixture so no row sees an earlier row's control or codes. gtest has already
        // run SetUp once before the body, so the first row gets a second, fresh build.
        SetUp();
        for (const QString &s : r.steps)
            step(s);
        EXPECT_EQ(codes, r.done);
        EXPECT_EQ(control->mode(), r.mode);
    }
}

TEST_F(Control, DoneArrivesFromTheEventLoopNotInsideTheCommand)
{
    step(QStringLiteral("open"));
    control->setNotify(true);
    control->setCommand(QStringLiteral("play"));
    control->setCommand(QStringLiteral("close"));
    // Both commands have run, yet nothing is recorded: the code for the play cut short arrives
    // only when the posted events are delivered.
    EXPECT_TRUE(codes.isEmpty());
    QCoreApplication::sendPostedEvents(control.get());
    EXPECT_EQ(codes, QList<int> { 4 });
}

// Done reaches program handlers from the event loop: a handler that throws is
// caught there, and the control goes on.
TEST_F(Control, AFailingDoneHandlerIsContained)
{
    QObject::connect(
        control.get(), &MultimediaControl::done, [](int) { throw std::runtime_error("broken handler"); });
    // guardedFailures counts handler exceptions caught on the way from the event loop; it is read
    // before, so only this test's throws are compared.
    const int before = platform::forms::guardedFailures();
    for (const char *s : { "open", "N+", "play", "end", "from0", "play", "end" })
        step(QString::fromUtf8(s));
    // Each of the two ends threw once, and the fixture's own handler still received both codes.
    EXPECT_EQ(platform::forms::guardedFailures(), before + 2);
    EXPECT_EQ(codes, (QList<int> { 1, 1 }));
    EXPECT_EQ(control->mode(), Mode::Stopped);
}

TEST_F(Control, StopHoldsThePositionSoPlayResumes)
{
    for (const char *s : { "open", "play", "stop" })
        step(QString::fromUtf8(s));
    fake->setPosition(4200);
    step(QStringLiteral("Play"));
    EXPECT_EQ(control->position(), 4200);
    // Stop reaches the player as a pause. The resumed play first sets the position it found, then
    // plays.
    EXPECT_EQ(fake->calls(), (QStringList { "open UVOD.AVI", "play", "pause", "position 4200", "play" }));
    // 526 is the playing mode value.
    EXPECT_EQ(control->modeValue(), 526);
}

TEST_F(Control, PauseTogglesAndPrevNextMove)
{
    step(QStringLiteral("open"));
    // Mode values across this test: 524 not open, 525 stopped, 526 playing, 529 paused.
    EXPECT_EQ(control->modeValue(), 525);
    step(QStringLiteral("play"));
    step(QStringLiteral("pause"));
    EXPECT_EQ(control->modeValue(), 529);
    // Commands match regardless of case, and pause while paused resumes play.
    step(QStringLiteral("PAUSE"));
    EXPECT_EQ(control->modeValue(), 526);
    EXPECT_TRUE(fake->isPlaying());
    // next moves the position to the length and stops the player; prev then returns to 0 with the
    // mode stopped.
    step(QStringLiteral("next"));
    EXPECT_EQ(control->position(), control->length());
    EXPECT_FALSE(fake->isPlaying());
    step(QStringLiteral("prev"));
    EXPECT_EQ(control->position(), 0);
    EXPECT_EQ(control->modeValue(), 525);
    EXPECT_EQ(control->length(), 10000);
    step(QStringLiteral("close"));
    EXPECT_EQ(control->modeValue(), 524);
    EXPECT_EQ(control->length(), 0);
}

TEST_F(Control, ErrorsAndTheirMessages)
{
    struct Row {
        const char *name;
        std::function<void()> arrange;
        QStringList steps;
        int error;
    };
    // Error numbers the rows expect: 263 when a command needs an open device, and 275 when the
    // file or its drive is not found. 266 comes when the player refuses the file or the play, and
    // 261 for an unknown command. A later successful command brings it back to 0.
    const Row rows[] = {
        { "play before open", [] {}, { "play" }, 263 },
        { "close when not open", [] {}, { "close" }, 263 },
        { "no such file", [this] { control->setFileName(QStringLiteral("D:\\video\\zaver.AVI")); },
            { "open" }, 275 },
        { "no such drive", [this] { control->setFileName(QStringLiteral("Q:\\video\\UVOD.AVI")); },
            { "open" }, 275 },
        { "a file the player refuses", [this] { fake->setOpenFailure(QStringLiteral("bad format")); },
            { "open" }, 266 },
        { "a play that cannot start", [this] { fake->setPlayFailure(QStringLiteral("no codec")); },
            { "open", "play" }, 266 },
        { "unknown command", [] {}, { "record" }, 261 },
        { "success clears the error", [] {}, { "play", "open" }, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        r.arrange();
        for (const QString &s : r.steps)
            step(s);
        EXPECT_EQ(control->error(), r.error);
        // A message is present exactly when an error number is set.
        EXPECT_EQ(control->errorMessage().isEmpty(), r.error == 0);
    }
}

TEST_F(Control, OpenResolvesTheWindowsPathAndPassesTheDisplay)
{
    QWidget display;
    control->setDisplayWindow(&display);
    step(QStringLiteral("open"));
    EXPECT_EQ(control->error(), 0);
    // The Windows name, in another letter case, reaches the player as the real file under the
    // temporary disc.
    EXPECT_EQ(fake->openedPath(), tmp.filePath(QStringLiteral("disc/video/UVOD.AVI")));
    EXPECT_EQ(fake->display(), &display);
}

TEST_F(Control, SilentMutesAtOnce)
{
    // Silent set before open is applied as the file opens; cleared during play, it unmutes the
    // player at once.
    control->setSilent(true);
    step(QStringLiteral("open"));
    EXPECT_TRUE(fake->isMuted());
    step(QStringLiteral("play"));
    control->setSilent(false);
    EXPECT_FALSE(fake->isMuted());
}

TEST_F(Control, OpenedInTheBackgroundTheDeviceIsOpenAtOnceAndARefusalComesLater)
{
    struct Row {
        const char *name;
        std::function<void()> arrange;
        int errorAtOnce;
        Mode modeAtOnce;
        int errorLater;
    };
    const Row rows[] = {
        { "a file the player takes", [] {}, 0, Mode::Stopped, 0 },
        { "a file the player refuses", [this] { fake->setOpenFailure(QStringLiteral("bad format")); }, 0,
            Mode::Stopped, 266 },
        { "no such file", [this] { control->setFileName(QStringLiteral("D:\\video\\zaver.AVI")); }, 275,
            Mode::NotOpen, 275 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        r.arrange();
        control->setSilent(true);
        const quint64 commands = control->commandCount();
        // The file's existence is checked at once: a missing one gives 275 and no open device. A
        // player's refusal arrives only when posted events run, as 266, while the device already
        // reads as stopped.
        control->openInBackground();
        EXPECT_EQ(control->commandCount(), commands + 1);
        EXPECT_EQ(control->error(), r.errorAtOnce);
        EXPECT_EQ(control->mode(), r.modeAtOnce);
        // Without a receiver, this delivers every posted event, including the background open's.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(control->error(), r.errorLater);
        if (r.errorLater == 266) {
            EXPECT_EQ(control->errorMessage(), u"bad format");
        }
        if (r.modeAtOnce == Mode::Stopped) {
            EXPECT_EQ(fake->fileName(), u"UVOD.AVI");
            EXPECT_TRUE(fake->isMuted());
        }
    }
}
