/*
 * Tests the desktop services the program relies on: a per-file instance lock, the command line, a
 * version query answering as the NT family, message box button sets, the input box, an
 * event-pumping sleep and the clock. They also cover display mode switching and the handling of
 * ending signals, which restores the display and closes files before the process dies by that
 * signal. Death tests use the threadsafe style, which re-runs the test binary in the child, so its
 * threads and signal handlers start fresh.
 */
#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/endsignals.h"
#include "platform/system/instance.h"
#include "tests/kit/cista_platforma.h"

#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

using namespace platform::system;

TEST(InstanceLock, OnlyOneHolderAtATime)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("vesk.lock"));
    {
        // A second lock on the same file is refused even within the same process, so the lock
        // belongs to its holder, not to the process.
        InstanceLock first(file);
        ASSERT_TRUE(first.isHeld());
        InstanceLock second(file);
        EXPECT_FALSE(second.isHeld());

        // Moving passes the hold to moved, and the file stays taken while it lives.
        InstanceLock moved(std::move(first));
        EXPECT_TRUE(moved.isHeld());
        EXPECT_FALSE(InstanceLock(file).isHeld());
    }
    EXPECT_TRUE(InstanceLock(file).isHeld()); // released with its holder
    // A lock file that cannot be created just leaves the lock not held.
    EXPECT_FALSE(InstanceLock(QStringLiteral("/nonexistent/folder/vesk.lock")).isHeld());
}

// On the book itself: never made when missing, and only another holder counts as "open
// elsewhere".
TEST(InstanceLock, OnAnExistingFileOnlyAnotherHolderCounts)
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("Vesk.drc"));
    {
        // With Create::No a missing book is not created, and the lock is neither held nor held
        // elsewhere.
        InstanceLock missing(book, InstanceLock::Create::No);
        EXPECT_FALSE(missing.isHeld());
        EXPECT_FALSE(missing.isHeldElsewhere());
        EXPECT_FALSE(QFile::exists(book));
    }
    QFile f(book);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(book, QFile::ReadOwner)); // a read-only book is locked too
    InstanceLock first(book, InstanceLock::Create::No);
    EXPECT_TRUE(first.isHeld());
    EXPECT_FALSE(first.isHeldElsewhere());
    // isHeldElsewhere tells a refusal because of another holder apart from one because of a
    // missing file.
    InstanceLock second(book, InstanceLock::Create::No);
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(second.isHeldElsewhere());
}

TEST(Desktop, CommandLineIsTheArgumentsAfterTheProgram)
{
    // The first entry is the program and is dropped, and the rest are joined with single spaces.
    EXPECT_EQ(commandLine(QStringList { "vesk" }), QString());
    EXPECT_EQ(commandLine(QStringList { "vesk", "/S" }), QStringLiteral("/S"));
    EXPECT_EQ(commandLine(QStringList { "vesk", "s", "x" }), QStringLiteral("s x"));
}

TEST(Desktop, AnswersAsTheNtFamily)
{
    const std::optional<OsVersion> v = windowsVersion();
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->platformId, 2);
}

TEST(Desktop, MessageBoxButtonSets)
{
    struct Row {
        int style;
        QStringList texts;
        QList<int> answers;
        std::optional<int> escape;
    };
    // Each style gives its button texts and the answers they return, plus the answer for Escape,
    // or nullopt where the box offers none. For example, 19 gives Ano, Ne and Storno answering 6,
    // 7 and 2, and Escape answers 2 as Storno does.
    const Row rows[] = {
        { 16, { "OK" }, { 1 }, 1 },
        { 19, { "Ano", "Ne", "Storno" }, { 6, 7, 2 }, 2 },
        { 20, { "Ano", "Ne" }, { 6, 7 }, std::nullopt },
        { 65, { "OK", "Storno" }, { 1, 2 }, 2 },
        { 2, { "Přerušit", "Opakovat", "Přeskočit" }, { 3, 4, 5 }, std::nullopt },
        { 5 + 256, { "Opakovat", "Storno" }, { 4, 2 }, 2 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.style);
        QStringList texts;
        QList<int> answers;
        for (const MessageButton &b : messageButtons(r.style)) {
            texts << b.text;
            answers << b.answer;
        }
        EXPECT_EQ(texts, r.texts);
        EXPECT_EQ(answers, r.answers);
        EXPECT_EQ(messageEscapeAnswer(r.style), r.escape);
    }
}

TEST(Desktop, InputBoxAnswersTheTypedTextOrNothingWhenCancelled)
{
    struct Row {
        const char *typed;
        bool ok;
        const char *answer;
    };
    // Cancelling answers an empty string, the same as accepting an empty entry.
    const Row rows[] = { { "e", true, "e" }, { "E:", true, "E:" }, { "", true, "" }, { "e", false, "" } };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.typed) + (r.ok ? " OK" : " Storno"));
        QWidget parent;
        // Answered once the box is really up, however the events are ordered.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &parent, [&] {
            auto *dialog = parent.findChild<QInputDialog *>();
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            // The \r\n in the prompt must reach the dialog's label as a single \n.
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Jedna\nDruhá"));
            dialog->setTextValue(QString::fromUtf8(r.typed));
            r.ok ? dialog->accept() : dialog->reject();
        });
        answer.start(0);
        EXPECT_EQ(inputBox(QStringLiteral("Jedna\r\nDruhá"), &parent), QString::fromUtf8(r.answer));
    }
}

TEST(Desktop, SleepKeepsEventsRunning)
{
    bool fired = false;
    // A zero timer can run only if sleep turns the event loop; a blocking sleep would leave fired
    // false.
    QTimer::singleShot(0, [&] { fired = true; });
    platform::system::sleep(20);
    EXPECT_TRUE(fired);
}

// The photo viewer takes a reading of 0 for "never dragged".
TEST(Desktop, ClockStartsAboveZeroAndGoesOnWhileWaiting)
{
    const double first = clockSeconds();
    sleep(20);
    const double second = clockSeconds();
    // The first reading is at least 1, so 0 is never a real time. A 20 ms sleep must move the
    // clock on by at least 0.01 s.
    EXPECT_GE(first, 1.0);
    EXPECT_GE(second - first, 0.01);
}

class DisplayMode : public kit::CistaPlatforma { };

TEST_F(DisplayMode, SwitchingIsRememberedAndUndone)
{
    QList<bool> calls;
    // The handler records each switch into full screen (true) and back out (false).
    setFullScreenHandler([&](bool on) { calls << on; });
    // Sets the current display size that changeDisplayMode compares a request against.
    setDisplayForTesting(QSize(1024, 768));

    EXPECT_EQ(displaySize(), QSize(1024, 768));
    // changeDisplayMode answers false when the size asked for is already in use and true when it
    // switched.
    EXPECT_FALSE(changeDisplayMode(1024, 768)); // already the mode in use
    EXPECT_TRUE(changeDisplayMode(800, 600));
    EXPECT_TRUE(isDisplaySwitched());
    EXPECT_EQ(displaySize(), QSize(800, 600));
    EXPECT_FALSE(changeDisplayMode(800, 600));
    // Switching to the size the test started with counts as undoing the switch.
    EXPECT_TRUE(changeDisplayMode(1024, 768));
    EXPECT_FALSE(isDisplaySwitched());
    EXPECT_EQ(displaySize(), QSize(1024, 768));

    changeDisplayMode(800, 600);
    restoreDisplay();
    // The second restore finds nothing switched and calls no handler. So calls ends as true (789),
    // false (793), true (797), false (798).
    restoreDisplay();
    EXPECT_EQ(calls, (QList<bool> { true, false, true, false }));
}

TEST_F(DisplayMode, LargeFontsShowInTwipsPerPixel)
{
    // The second argument is the twips-per-pixel figure, which is answered the same on both axes.
    setDisplayForTesting(QSize(800, 600), 12);
    EXPECT_EQ(twipsPerPixelX(), 12);
    EXPECT_EQ(twipsPerPixelY(), 12);
}

// Each ending signal closes the files and ends the program by that signal: from the event
// loop when it turns (the display switched back first), from the signal's own thread when
// the main thread is busy with no event loop turning.
TEST(EndSignalsDeathTest, EachSignalClosesTheFilesAndEndsTheProgramByIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int sig;
        bool busy;
        const char *said;
    } rows[] = {
        { SIGTERM, false, "display restored\nclosed in the main thread" },
        { SIGINT, false, "display restored\nclosed in the main thread" },
        { SIGHUP, false, "display restored\nclosed in the main thread" },
        { SIGTERM, true, "closed beside the busy main thread" },
        { SIGHUP, true, "closed beside the busy main thread" },
    };
    // When the main thread is not busy, the closing runs on it through the event loop, after the
    // display has been restored. When it spins with no events, the closing runs on another thread.
    // Either way the process then dies by the raised signal.
    for (const auto &r : rows) {
        SCOPED_TRACE(::testing::Message() << strsignal(r.sig) << (r.busy ? ", busy" : ""));
        EXPECT_EXIT(
            {
                const std::thread::id main = std::this_thread::get_id();
                setFullScreenHandler([](bool on) {
                    // Only the switch back prints, so the output shows whether the display was
                    // restored.
                    if (!on)
                        std::fputs("display restored\n", stderr);
                });
                changeDisplayMode(800, 600);
                endOnSignals(
                    [main] {
                        // Comparing with the test's main thread shows which of the two paths ran
                        // the closing.
                        std::fputs(std::this_thread::get_id() == main
                                ? "closed in the main thread\n"
                                : "closed beside the busy main thread\n",
                            stderr);
                    },
                    300);
                std::raise(r.sig);
                if (r.busy) {
                    // A long computation: no event loop turns for a minute.
                    QElapsedTimer t;
                    t.start();
                    // Busy-waits so that no event is handled while the signal is pending.
                    while (t.elapsed() < 60000) { }
                }
                platform::system::sleep(60000);
            },
            ::testing::KilledBySignal(r.sig), r.said);
    }
}

// A signal its starter ignored (nohup, a shell's background job) stays ignored; the others
// still end the program and close its files.
TEST(EndSignalsDeathTest, ASignalIgnoredAtTheStartStaysIgnored)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int ignored;
        int ends;
    } rows[] = { { SIGHUP, SIGTERM }, { SIGINT, SIGHUP }, { SIGTERM, SIGINT } };
    // Each row ignores one signal before endOnSignals runs. Raising that signal then changes
    // nothing, and the other signal still closes the files and kills the process.
    for (const auto &r : rows) {
        SCOPED_TRACE(::testing::Message() << strsignal(r.ignored) << " ignored");
        EXPECT_EXIT(
            {
                std::signal(r.ignored, SIG_IGN);
                endOnSignals([] { std::fputs("closed\n", stderr); }, 300);
                std::raise(r.ignored);
                platform::system::sleep(500);
                std::fputs("still running\n", stderr);
                std::raise(r.ends);
                platform::system::sleep(60000);
            },
            ::testing::KilledBySignal(r.ends), "still running\nclosed");
    }
}

TEST(DisplayDeathTest, SignalSwitchesTheDisplayBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Even with an empty closing callback, the switched display is restored before SIGTERM ends
    // the process.
    EXPECT_EXIT(
        {
            setFullScreenHandler([](bool on) {
                if (!on)
                    std::fputs("display restored\n", stderr);
            });
            changeDisplayMode(800, 600);
            endOnSignals({});
            std::raise(SIGTERM);
            platform::system::sleep(5000);
        },
        ::testing::KilledBySignal(SIGTERM), "display restored");
}
