/*
 * Installs a Qt message handler that turns every warning meaning no sound server or audio device
 * answers into one Czech line. All other messages go to the handler that was installed before, or
 * to stderr when there was none. quietWhenSoundIsOff puts filter in front of the previous handler.
 * filter asks saysSoundIsOff whether a message is one of these warnings and hands the rest to
 * pass. g_said is shared by every thread that logs, so the line is said once per installation even
 * when several players warn at the same moment.
 */
#include "platform/mci/quietsound.h"

#include "platform/system/quietterminal.h"

#include <QMessageLogContext>
#include <atomic>
#include <cstdio>
#include <string_view>

namespace platform::mci {

namespace {

// The handler replaced by filter. Null stands for Qt's default handler, which pass imitates by
// formatting to stderr itself.
QtMessageHandler g_previous = nullptr;
// Set by the first sound-off warning. Because filter uses exchange, only one of several racing
// threads sees false and says the line.
std::atomic<bool> g_said { false };

void pass(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previous) {
        g_previous(type, context, message);
        return;
    }
    // qFormatLogMessage applies the current message pattern, as the default handler would. The
    // flush keeps the line from sitting in a buffer.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    std::fflush(stderr);
}

// Players warn from their own threads too.
void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!saysSoundIsOff(type, context.category, message)) {
        pass(type, context, message);
        return;
    }
    // The replacement line carries the program log's category in place of the category of the
    // warning it stands for.
    if (!g_said.exchange(true))
        pass(QtWarningMsg,
            QMessageLogContext(nullptr, 0, nullptr, platform::system::programLog().categoryName()),
            soundOffLine());
}

}

bool saysSoundIsOff(QtMsgType type, const char *category, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // A null category is read as Qt's default category name, so plain qWarning output from the
    // audio layer still matches the first rule.
    const std::string_view from = category ? category : "default";
    // Qt Multimedia's own audio layer: no connection to PulseAudio, or no output at all.
    if (message.startsWith(u"PulseAudioService:") && (from == "default" || from.starts_with("qt.multimedia")))
        return true;
    // Only an exact match counts; this warning is recognised whatever its category.
    if (message == u"No audio device detected")
        return true;
    // A player's GStreamer sink that cannot reach the server: Warning: "Failed to connect: <reason>".
    return from.starts_with("qt.multimedia") && message.contains(u"\"Failed to connect:");
}

QString soundOffLine()
{
    return QStringLiteral(
        "Zvuk je vypnutý: není k dispozici zvukový server (PulseAudio) ani zvukové zařízení.");
}

void quietWhenSoundIsOff()
{
    // If the handler being replaced is filter itself, storing it would make filter its own
    // previous handler and recurse forever. So a repeated call returns and leaves g_previous and
    // g_said untouched.
    const QtMessageHandler previous = qInstallMessageHandler(filter);
    if (previous == filter)
        return;
    g_previous = previous;
    // Each real installation allows the line to be said once more.
    g_said = false;
}

}
