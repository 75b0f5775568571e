// The real player on a real video, offscreen.
#include "platform/mci/control.h"
#include "platform/mci/videoview.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "tests/testpaths.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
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
    // QFile::copy refuses an existing target, so each call needs a fresh temporary folder, as
    // every test here makes.
    const QString sample = QDir(testpaths::appDir()).filePath(QStringLiteral("disc/video/UVOD.AVI"));
    if (QFile::exists(sample) && QFile::copy(sample, out))
        return out;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty())
        return {};
    // One second of a 160x120 test pattern at 10 frames a second with a 440 Hz tone, as MJPEG and
    // 16-bit PCM; -shortest ends at the shorter stream.
    QProcess::execute(ffmpeg,
        { "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=22050", "-t", "1", "-c:v", "mjpeg", "-c:a", "pcm_s16le",
            "-shortest", out });
    // The exit code is not read; only whether the file appeared decides.
    return QFile::exists(out) ? out : QString();
}

}

TEST(RealPlayer, PlaysTheIntroVideoToItsEnd)
{
    QTemporaryDir tmp;
    const QString video = introVideo(tmp);
    // GTEST_SKIP returns from the test at once.
    if (video.isEmpty())
        GTEST_SKIP() << "no video and no ffmpeg to make one";
    // The temporary folder becomes the application folder, so the video copied into it lies
    // inside.
    platform::system::setUpMachine(tmp.path());

    QWidget display;
    display.resize(386, 290);
    // The display is shown before the control opens the file into it.
    display.show();
    MultimediaControl control;
    control.setFileName(video);
    control.setDisplayWindow(&display);
    control.setCommand(QStringLiteral("open"));
    ASSERT_EQ(control.error(), 0) << control.errorMessage().toStdString();
    EXPECT_EQ(control.modeValue(), 525);

    // Opening with a display window puts a VideoView into it; counting its sink's frames shows
    // that pictures really arrived.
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
    // Code 1 is a play that ran to its end. The mode then reads 525, stopped, and the position
    // stands at the length.
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(control.modeValue(), 525);
    EXPECT_GT(frames, 0);
    EXPECT_GT(control.length(), 0);
    EXPECT_EQ(control.position(), control.length());

    // The music loop: back to the start and to the end once more.
    control.setFrom(control.start());
    // Moved back to the start first, so the play runs the file again rather than ending at once at
    // its end.
    control.setCommand(QStringLiteral("play"));
    ASSERT_EQ(control.error(), 0);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 1);

    control.setCommand(QStringLiteral("close"));
    EXPECT_EQ(control.modeValue(), 524);
    // Close also removes the view from the display.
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
    // Serves events until the player has moved past 0, so stop has a place to hold.
    QTRY_VERIFY_WITH_TIMEOUT(control.position() > 0, 30000);
    control.setNotify(false);
    control.setCommand(QStringLiteral("stop"));
    // The held place is read at once; the later check allows the player to move on a little before
    // it settles.
    const qint64 held = control.position();
    EXPECT_GT(held, 0);
    // Notify was turned off before stop, yet the play that was notified still reports 4 for being
    // cut short.
    ASSERT_TRUE(done.wait(30000)); // the cut-short play
    EXPECT_EQ(done.takeFirst().at(0).toInt(), 4);
    EXPECT_GE(control.position(), held);

    control.setNotify(true);
    control.setCommand(QStringLiteral("play"));
    // Play from the held place runs to the end and reports 1.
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
    // The message begins with Video or Zvuk, depending on whether a display window was given, then
    // the file name, then the library's reason after the colon.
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
        // A failed open leaves the device not open, 524.
        EXPECT_EQ(control.modeValue(), 524);
    }
}

namespace {

// A quarter of a second of quiet, 8 kHz mono.
QString shortSound(const QTemporaryDir &tmp)
{
    const QString out = tmp.filePath(QStringLiteral("Hudba.wav"));
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    // A quarter second at 8000 samples a second is 2000 samples, which at two bytes each is 4000
    // bytes.
    const quint32 rate = 8000, bytes = rate / 4 * 2;
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 36 bytes of WAVE tag and chunk headers, plus the
    // samples.
    s << quint32(36 + bytes);
    s.writeRawData("WAVEfmt ", 8);
    // A 16-byte fmt chunk: format 1, one channel, 8000 Hz, 16000 bytes a second, 2-byte blocks, 16
    // bits per sample.
    s << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << bytes;
    // All-zero samples are silence.
    f.write(QByteArray(int(bytes), '\0'));
    return out;
}

}

// The music's opening: the command returns before the file is loaded, with no
// event served inside it (a key would act on a half-open device), and what was
// asked meanwhile happens once it has loaded.
TEST(RealPlayer, OpenedInTheBackgroundItPlaysOnceLoadedAndAFailureComesAsAFailedPlay)
{
    struct Row {
        const char *name;
        bool medium;
        // "open": in the background, and a notified play at once, as the music
        // starts; "play", "close", "from0", and "wait" for the next Done.
        QStringList steps;
        QList<int> done;
        int error;
    };
    // Codes here: 1 for a play that reached its end, 4 for one cut short by close, 8 for a
    // failure; 266 is the cannot-play error.
    const Row rows[] = {
        { "plays to its end, then loops", true, { "open", "wait", "from0", "play", "wait" }, { 1, 1 }, 0 },
        { "closed before it loaded, opened again", true, { "open", "close", "open", "wait" }, { 4, 1 }, 0 },
        { "no medium", false, { "open", "wait" }, { 8 }, 266 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir tmp;
        QString file = shortSound(tmp);
        ASSERT_FALSE(file.isEmpty());
        if (!r.medium) {
            QFile junk(file);
            // Opening write-only truncates, so the file holds only text that is no sound.
            ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
            junk.write("this is not a sound");
        }
        platform::system::setUpMachine(tmp.path());
        prepareMediaModule();

        MultimediaControl control;
        control.setFileName(file);
        control.setSilent(true);
        control.setNotify(true);
        QSignalSpy done(&control, &MultimediaControl::done);
        QList<int> codes;
        for (const QString &s : r.steps) {
            if (s == u"wait") {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, 30000));
                codes << done.takeFirst().at(0).toInt();
            } else if (s == u"from0") {
                control.setFrom(control.start());
            } else if (s == u"open") {
                bool served = false;
                // A zero-time timer fires only when events are served, so served stays false
                // unless the opening or the play served some.
                QTimer::singleShot(0, [&served] { served = true; });
                control.openInBackground();
                control.setCommand(QStringLiteral("play"));
                EXPECT_FALSE(served) << "an event was served inside the opening";
                EXPECT_EQ(control.error(), 0);
                // The play asked before the file has loaded already reads as playing, 526.
                EXPECT_EQ(control.modeValue(), 526);
                QCoreApplication::processEvents();
            } else if (s == u"play") {
                control.setCommand(s);
                EXPECT_EQ(control.error(), 0);
            } else if (s == u"close") {
                control.setCommand(s);
                // Close cuts the pending play short; its Done, code 4, is delivered here.
                QCoreApplication::sendPostedEvents(&control);
                codes << done.takeFirst().at(0).toInt();
            }
        }
        EXPECT_EQ(codes, r.done);
        EXPECT_EQ(control.error(), r.error);
        if (r.error == 0)
            continue;
        // The message names the sound and its file before the library's reason.
        EXPECT_TRUE(control.errorMessage().startsWith(QStringLiteral("Zvuk Hudba.wav nelze přehrát: ")))
            << control.errorMessage().toStdString();
        // The device that could not load fails the next play at once, with the same reason.
        const QString reason = control.errorMessage();
        // After the failed load, another play fails at once with 266 and the same message, and
        // still posts a Done of 8.
        control.setCommand(QStringLiteral("play"));
        EXPECT_EQ(control.error(), 266);
        EXPECT_EQ(control.errorMessage(), reason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !done.isEmpty(); }, 30000));
        EXPECT_EQ(done.takeFirst().at(0).toInt(), 8);
    }
}
