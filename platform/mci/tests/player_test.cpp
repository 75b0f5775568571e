// The real player on a real video, offscreen.
#include "platform/mci/control.h"
#include "platform/mci/videoview.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "tests/testpaths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVideoSink>
#include <gtest/gtest.h>

using namespace platform::mci;

namespace {

// The sample disc's intro video when the disc is built; else a one-second
// clip with sound made here.
QString introVideo(const QTemporaryDir &tmp)
{
    // Copied into the test's own application folder: paths outside it are refused.
    const QString out = tmp.filePath(QStringLiteral("UVOD.AVI"));
    const QString sample = QDir(testpaths::appDir()).filePath(QStringLiteral("disc/video/UVOD.AVI"));
    if (QFile::exists(sample) && QFile::copy(sample, out))
        return out;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    QProcess::execute(ffmpeg,
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=22050", "-t", "1", "-c:v", "mjpeg", "-c:a", "pcm_s16le",
            "-shortest", out });
    return QFile::exists(out) ? out : QString();
}

}

TEST(RealPlayer, PlaysTheIntroVideoToItsEnd)
{
    QTemporaryDir tmp;
    const QString video = introVideo(tmp);
    if (video.isEmpty())
        GTEST_SKIP() << "no video and no ffmpeg to make one";
    platform::system::setUpMachine(tmp.path());

    QWidget display;
    display.resize(386, 290);
    display.show();
    MultimediaControl control;
    control.setFileName(video);
    control.setDisplayWindow(&display);
    control.setCommand(QStringLiteral("open"));
    ASSERT_EQ(control.error(), 0) << control.errorMessage().toStdString();
    EXPECT_EQ(control.modeValue(), 525);

    auto *view = display.findChild<VideoView *>();
    ASSERT_NE(view, nullptr);
    int frames = 0;
    QObject::connect(view->sink(), &QVideoSink::videoFrameChanged, [&] { ++frames; });

    QSignalSpy done(&control, &MultimediaControl::done);
    control.setNotify(true);
    control.setSilent(false);
    control.setCommand(QStringLiteral("play"));
    ASSERT_EQ(control.error(), 0) << control.errorMessage().toStdString();
    EXPECT_EQ(control.modeValue(), 526);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(control.modeValue(), 525);
    EXPECT_GT(frames, 0);
    EXPECT_GT(control.length(), 0);
    EXPECT_EQ(control.position(), control.length());

    // The music loop: back to the start and to the end once more.
    control.setFrom(control.start());
    control.setCommand(QStringLiteral("play"));
    ASSERT_EQ(control.error(), 0);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 1);

    control.setCommand(QStringLiteral("close"));
    EXPECT_EQ(control.modeValue(), 524);
    EXPECT_EQ(display.findChild<VideoView *>(), nullptr);
}

TEST(RealPlayer, StopHoldsThePlaceAndPlayGoesOnToTheEnd)
{
    QTemporaryDir tmp;
    const QString video = introVideo(tmp);
    if (video.isEmpty())
        GTEST_SKIP() << "no video and no ffmpeg to make one";
    platform::system::setUpMachine(tmp.path());

    MultimediaControl control;
    control.setFileName(video);
    control.setSilent(true);
    control.setCommand(QStringLiteral("open"));
    ASSERT_EQ(control.error(), 0) << control.errorMessage().toStdString();
    QSignalSpy done(&control, &MultimediaControl::done);
    control.setNotify(true);
    control.setCommand(QStringLiteral("play"));
    QTRY_VERIFY_WITH_TIMEOUT(control.position() > 0, 30000);
    control.setNotify(false);
    control.setCommand(QStringLiteral("stop"));
    const qint64 held = control.position();
    EXPECT_GT(held, 0);
    ASSERT_TRUE(done.wait(30000)); // the cut-short play
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 4);
    EXPECT_GE(control.position(), held);

    control.setNotify(true);
    control.setCommand(QStringLiteral("play"));
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 1);
}

TEST(RealPlayer, AFileThatIsNoMediumFailsToOpenSayingSoInCzechBeforeTheLibrarysReason)
{
    struct Row {
        const char *name;
        bool video;
        const char *says;
    };
    const Row rows[] = {
        { "video", true, "Video UVOD.AVI nelze přehrát: " },
        { "sound", false, "Zvuk UVOD.AVI nelze přehrát: " },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir tmp;
        QFile junk(tmp.filePath(QStringLiteral("UVOD.AVI")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a video");
        junk.close();
        platform::system::setUpMachine(tmp.path());

        QWidget display;
        MultimediaControl control;
        control.setFileName(junk.fileName());
        if (r.video)
            control.setDisplayWindow(&display);
        control.setCommand(QStringLiteral("open"));
        EXPECT_NE(control.error(), 0);
        const QString says = QString::fromUtf8(r.says);
        EXPECT_TRUE(control.errorMessage().startsWith(says)) << control.errorMessage().toStdString();
        EXPECT_GT(control.errorMessage().size(), says.size()) << "the library's reason is missing";
        EXPECT_EQ(control.modeValue(), 524);
    }
}
