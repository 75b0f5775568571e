// Started where no display can be had, the program says so in one line and
// ends with exit code 1: no abort, no core dump, no advice to reinstall.
#include "tests/testpaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One start without a screen: what the child's environment gets, and the text expected after the
// fixed message; `jmeno` becomes the test's name.
struct BezDispleje {
    const char *jmeno;
    const char *display; // nullptr: none in the environment
    const char *platforma; // nullptr: Qt's own choice
    const char *vidimo; // what the line names besides the message
};

// ":4097" points the child at an X display the cases expect no server to answer, so the expected
// line ends with " (DISPLAY=:4097)" before the full stop.
const BezDispleje kPripady[] = {
    { "NoDisplayAtAll", nullptr, nullptr, "" },
    { "ADisplayNobodyServes", ":4097", "xcb", " (DISPLAY=:4097)" },
    { "ADisplayNobodyServesQtChoosing", ":4097", nullptr, " (DISPLAY=:4097)" },
};

class Spusteni : public ::testing::TestWithParam<BezDispleje> { };

TEST_P(Spusteni, SaysThereIsNoScreenAndEndsWithOne)
{
    const BezDispleje &p = GetParam();
    QTemporaryDir runtime; // mode 0700
    QTemporaryDir slozka;
    ASSERT_TRUE(runtime.isValid() && slozka.isValid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three are removed first, so an inherited WAYLAND_DISPLAY or QT_QPA_PLATFORM cannot give
    // the child a screen or another platform.
    for (const char *k : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(k));
    if (p.display)
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(p.display));
    if (p.platforma)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(p.platforma));
    // The child gets a runtime folder of its own rather than the session's.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess proces;
    proces.setProcessEnvironment(env);
    proces.setWorkingDirectory(slozka.path());
    proces.start(QDir(testpaths::appDir()).filePath(QStringLiteral("vesk")), {});
    ASSERT_TRUE(proces.waitForStarted(5000));
    // A program that waits for a screen fails here instead of blocking the run.
    ASSERT_TRUE(proces.waitForFinished(20000)) << "the program kept running without a display";

    const QString chyby = QString::fromLocal8Bit(proces.readAllStandardError());
    EXPECT_EQ(proces.exitStatus(), QProcess::NormalExit) << chyby.toStdString();
    EXPECT_EQ(proces.exitCode(), 1);
    // For "ADisplayNobodyServes" the expected text is the message, " (DISPLAY=:4097)", then ".".
    EXPECT_TRUE(chyby.contains(
        QStringLiteral("Vesk nelze spustit bez grafického prostředí: obrazovka není k dispozici")
        + QString::fromLatin1(p.vidimo) + QLatin1Char('.')))
        << chyby.toStdString();
    // These phrases belong to Qt's own text when a platform plugin fails, which must not reach the
    // user.
    EXPECT_FALSE(chyby.contains(QStringLiteral("Reinstalling"))) << chyby.toStdString();
    EXPECT_FALSE(chyby.contains(QStringLiteral("even though it was found"))) << chyby.toStdString();
}

// Names come from `jmeno`, so each must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pripady, Spusteni, ::testing::ValuesIn(kPripady),
    [](const ::testing::TestParamInfo<BezDispleje> &i) { return std::string(i.param.jmeno); });

}
