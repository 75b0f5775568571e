#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/instance.h"
#include "tests/kit/cista_platforma.h"

#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

using namespace platform::system;

TEST(InstanceLock, OnlyOneHolderAtATime)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("vesk.lock"));
    {
        InstanceLock first(file);
        ASSERT_TRUE(first.isHeld());
        InstanceLock second(file);
        EXPECT_FALSE(second.isHeld());

        InstanceLock moved(std::move(first));
        EXPECT_TRUE(moved.isHeld());
        EXPECT_FALSE(InstanceLock(file).isHeld());
    }
    EXPECT_TRUE(InstanceLock(file).isHeld()); // released with its holder
    EXPECT_FALSE(InstanceLock(QStringLiteral("/nonexistent/folder/vesk.lock")).isHeld());
}

TEST(InstanceLock, TheNamedFileLivesInTheUsersRuntimeFolder)
{
    QTemporaryDir tmp;
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    EXPECT_EQ(
        InstanceLock::runtimeFile(QStringLiteral("jiny.lock")), tmp.filePath(QStringLiteral("jiny.lock")));
    if (before.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", before);
}

TEST(Desktop, CommandLineIsTheArgumentsAfterTheProgram)
{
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
    EXPECT_GE(first, 1.0);
    EXPECT_GE(second - first, 0.01);
}

class DisplayMode : public kit::CistaPlatforma { };

TEST_F(DisplayMode, SwitchingIsRememberedAndUndone)
{
    QList<bool> calls;
    setFullScreenHandler([&](bool on) { calls << on; });
    setDisplayForTesting(QSize(1024, 768));

    EXPECT_EQ(displaySize(), QSize(1024, 768));
    EXPECT_FALSE(changeDisplayMode(1024, 768)); // already the mode in use
    EXPECT_TRUE(changeDisplayMode(800, 600));
    EXPECT_TRUE(isDisplaySwitched());
    EXPECT_EQ(displaySize(), QSize(800, 600));
    EXPECT_FALSE(changeDisplayMode(800, 600));
    EXPECT_TRUE(changeDisplayMode(1024, 768));
    EXPECT_FALSE(isDisplaySwitched());
    EXPECT_EQ(displaySize(), QSize(1024, 768));

    changeDisplayMode(800, 600);
    restoreDisplay();
    restoreDisplay();
    EXPECT_EQ(calls, (QList<bool> { true, false, true, false }));
}

TEST_F(DisplayMode, LargeFontsShowInTwipsPerPixel)
{
    setDisplayForTesting(QSize(800, 600), 12);
    EXPECT_EQ(twipsPerPixelX(), 12);
    EXPECT_EQ(twipsPerPixelY(), 12);
}

TEST(DisplayDeathTest, SignalSwitchesTheDisplayBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setFullScreenHandler([](bool on) {
                if (!on)
                    std::fputs("display restored\n", stderr);
            });
            changeDisplayMode(800, 600);
            restoreDisplayOnSignals();
            std::raise(SIGTERM);
            platform::system::sleep(5000);
        },
        ::testing::KilledBySignal(SIGTERM), "display restored");
}
