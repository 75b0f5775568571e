// With no sound server the terminal gets one line saying that sound is off,
// whatever number of players warn about it; every other message gets through.
#include "platform/mci/quietsound.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>

using namespace platform::mci;

namespace {

// The player category is the one whose connect failures mean sound is off; the network category
// carries similar text that must still pass.
Q_LOGGING_CATEGORY(playerLog, "qt.multimedia.player")
Q_LOGGING_CATEGORY(networkLog, "qt.network.ssl")

QStringList said;

// Records each message as the terminal would show it, so the tests compare whole lines, category
// prefix included.
void keepSaid(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // A message with no category counts as the default one.
    const QString from = QString::fromLatin1(context.category ? context.category : "default");
    // The program's own category, as the terminal shows it: without a prefix.
    said << (from == u"default" || from == u"vesk" ? message : from + QStringLiteral(": ") + message);
}

class QuietSound : public ::testing::Test {
protected:
    // Each run starts with an empty record, the recorder installed, and quietWhenSoundIsOff called
    // after it.
    void SetUp() override
    {
        said.clear();
        previous = qInstallMessageHandler(keepSaid);
        quietWhenSoundIsOff();
    }
    // Puts back whatever handler was active before SetUp.
    void TearDown() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous = nullptr;
};

}

TEST_F(QuietSound, EachPlayersWarningAboutTheMissingServerBecomesOneLine)
{
    // soundOff true: the row's warning, given twice, must leave just the single sound-off line.
    struct Row {
        const char *name;
        std::function<void()> warn;
        bool soundOff;
    };
    // Besides the sound-off warnings, near misses: another category, the debug level, and player
    // warnings unrelated to sound.
    const Row rows[] = {
        { "the audio layer cannot reach PulseAudio",
            [] { qWarning("PulseAudioService: pa_context_connect() failed"); }, true },
        { "no output device", [] { qWarning("No audio device detected"); }, true },
        { "a player's sink refused",
            [] { qCWarning(playerLog, "Warning: \"Failed to connect: Connection refused\""); }, true },
        { "a player's sink denied",
            [] { qCWarning(playerLog, "Warning: \"Failed to connect: Access denied\""); }, true },
        { "a stream the player cannot read",
            [] { qCWarning(playerLog, "Warning: \"Could not determine type of stream.\""); }, false },
        { "the players' module missing", [] { qWarning("No media player: libvesk_media.so: cannot open"); },
            false },
        { "another library that cannot connect", [] { qCWarning(networkLog, "Failed to connect: \"x\""); },
            false },
        { "PulseAudio named in a debug message",
            [] { qDebug("PulseAudioService: pa_context_connect() failed"); }, false },
    };
    // SetUp and TearDown are called around every row, so each row is checked against an empty
    // record.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        SetUp();
        // Warning twice shows the sound-off line is not repeated.
        r.warn();
        r.warn();
        if (r.soundOff) {
            EXPECT_EQ(said, QStringList { soundOffLine() });
        } else {
            // Both copies of a message unrelated to sound must reach the terminal.
            ASSERT_EQ(said.size(), 2);
            EXPECT_NE(said.first(), soundOffLine());
        }
        TearDown();
    }
}

TEST_F(QuietSound, TheLineIsSaidOnceAmongOtherMessagesThatPassAsTheyWere)
{
    qWarning("PulseAudioService: pa_context_connect() failed");
    // Four player warnings in a row still add nothing after the first line.
    for (int i = 0; i < 4; ++i)
        qCWarning(playerLog, "Warning: \"Failed to connect: Connection refused\"");
    qWarning("No media player: libvesk_media.so: cannot open");
    qWarning("No audio device detected");
    quietWhenSoundIsOff(); // asked again by a later first player: still one line

    // The sound-off line comes first, where the first sound warning was; the media-player message
    // keeps its own place and text.
    EXPECT_EQ(said,
        (QStringList { soundOffLine(), QStringLiteral("No media player: libvesk_media.so: cannot open") }));
}

TEST(QuietSoundLine, SaysInCzechThatSoundIsOffAndWhatIsMissing)
{
    // The exact wording on the terminal.
    EXPECT_EQ(soundOffLine(),
        QStringLiteral(
            "Zvuk je vypnutý: není k dispozici zvukový server (PulseAudio) ani zvukové zařízení."));
}
