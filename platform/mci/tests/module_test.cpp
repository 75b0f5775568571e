// The real players come from a module loaded when the first file is opened:
// a control made, muted, stopped or asked for a missing file loads nothing,
// and a module that cannot be loaded makes every player fail as a device
// that cannot open.
#include "platform/mci/control.h"
#include "platform/system/machine.h"
#include "tests/kit/cista_platforma.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::mci;

namespace {

QStringList loadFailures;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("No media player")))
        loadFailures << message;
}

class MediaModule : public kit::CistaPlatforma {
protected:
    void SetUp() override
    {
        platform::system::setUpMachine(tmp.path());
        QFile sound(tmp.filePath(QStringLiteral("ding.wav")));
        ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
        sound.write("RIFF");
        sound.close();
        QFile notALibrary(tmp.filePath(QStringLiteral("text.so")));
        ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a library\n");
        loadFailures.clear();
        previous = qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        setMediaModuleForTests({});
        kit::CistaPlatforma::TearDown();
    }

    QTemporaryDir tmp;
    QtMessageHandler previous = nullptr;
};

}

TEST_F(MediaModule, AModuleThatCannotLoadFailsEveryPlayerAsADeviceThatCannotOpen)
{
    struct Row {
        const char *name;
        QString module;
    };
    const Row rows[] = {
        { "no such file", tmp.filePath(QStringLiteral("libvesk_media.so")) },
        { "not a library", tmp.filePath(QStringLiteral("text.so")) },
        { "a library without the players' entry",
            QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath))
                .filePath(QStringLiteral("libQt6Core.so.6")) },
    };
    const QString file = tmp.filePath(QStringLiteral("ding.wav"));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        setMediaModuleForTests(r.module);
        loadFailures.clear();
        for (auto make : { &createBackend, &createSoundBackend }) {
            MultimediaControl control(make());
            QList<int> done;
            QObject::connect(&control, &MultimediaControl::done, [&](int code) { done << code; });
            control.setFileName(file);
            control.setNotify(true);
            control.setCommand(QStringLiteral("open"));
            EXPECT_EQ(control.error(), ErrorCannotPlay);
            EXPECT_EQ(control.errorMessage(), QStringLiteral("Soubor %1 nelze přehrát.").arg(file));
            EXPECT_EQ(control.mode(), Mode::NotOpen);
            control.setCommand(QStringLiteral("play"));
            EXPECT_EQ(control.error(), ErrorNotOpen);
            EXPECT_EQ(control.errorMessage(), QStringLiteral("Zařízení není otevřeno."));
            QCoreApplication::sendPostedEvents(&control);
            EXPECT_TRUE(done.isEmpty());
        }
        // Tried once, said once: the next player does not try again.
        EXPECT_EQ(loadFailures.size(), 1) << loadFailures.join(u'\n').toStdString();
    }
}

// Loaded on a thread of its own: a file opened in the background meanwhile
// waits for it, and fails as a play once it is known not to load.
TEST_F(MediaModule, AModuleThatCannotLoadOnItsThreadFailsTheBackgroundOpenAsAPlay)
{
    setMediaModuleForTests(tmp.filePath(QStringLiteral("text.so")));
    const QString file = tmp.filePath(QStringLiteral("ding.wav"));
    for (auto make : { &createBackend, &createSoundBackend }) {
        prepareMediaModule();
        MultimediaControl control(make());
        QSignalSpy done(&control, &MultimediaControl::done);
        control.setFileName(file);
        control.openInBackground();
        control.setNotify(true);
        control.setCommand(QStringLiteral("play"));
        // Known at once when the thread has already failed, else from the event loop.
        if (done.isEmpty()) {
            ASSERT_TRUE(done.wait(30000));
        }
        EXPECT_EQ(done.takeFirst().at(0).toInt(), NotifyFailure);
        EXPECT_EQ(control.error(), ErrorCannotPlay);
        EXPECT_EQ(control.errorMessage(), QStringLiteral("Soubor %1 nelze přehrát.").arg(file));
    }
    EXPECT_EQ(loadFailures.size(), 1) << loadFailures.join(u'\n').toStdString();
}

TEST_F(MediaModule, NothingButOpeningAnExistingFileLoadsIt)
{
    setMediaModuleForTests(tmp.filePath(QStringLiteral("libvesk_media.so")));
    MultimediaControl control; // as the loading screen makes its own
    control.setSilent(true);
    control.setNotify(true);
    for (const char *command : { "stop", "close", "play", "pause", "prev" })
        control.setCommand(QString::fromLatin1(command));
    EXPECT_EQ(control.position(), 0);
    EXPECT_EQ(control.length(), 0);
    control.setFileName(tmp.filePath(QStringLiteral("UVOD.AVI")));
    control.setCommand(QStringLiteral("open"));
    EXPECT_EQ(control.error(), ErrorFileNotFound);
    EXPECT_EQ(control.errorMessage(), QStringLiteral("Soubor %1 nebyl nalezen.").arg(control.fileName()));
    EXPECT_TRUE(loadFailures.isEmpty()) << loadFailures.join(u'\n').toStdString();

    control.setFileName(tmp.filePath(QStringLiteral("ding.wav")));
    control.setCommand(QStringLiteral("open"));
    EXPECT_EQ(control.error(), ErrorCannotPlay);
    EXPECT_EQ(loadFailures.size(), 1);
}
