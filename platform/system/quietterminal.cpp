/*
 * Lets only fatal messages and the program's own messages reach the terminal. keepLibrariesQuiet
 * installs filter as the Qt message handler, which chains to the handler it replaced. It also
 * routes GLib's structured log through writeGlib, which passes on only fatal or error records.
 * Messages in the program's category are relabelled "default" before being passed on.
 */
#include "platform/system/quietterminal.h"

#include <QMessageLogContext>
#include <cstdio>
#include <cstring>
#include <glib.h>
#include <mutex>

namespace platform::system {

Q_LOGGING_CATEGORY(programLog, "vesk")

namespace {

// The handler that was in place before filter; when it is null, filter writes to stderr itself.
QtMessageHandler g_previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!reachesTerminal(type, context.category))
        return;
    // Said as the program says it, without the category before it.
    const QMessageLogContext plain(context.file, context.line, context.function, "default");
    const QMessageLogContext &said
        = context.category && std::strcmp(context.category, programLog().categoryName()) == 0 ? plain
                                                                                              : context;
    if (g_previous) {
        g_previous(type, said, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, said, message)));
    std::fflush(stderr);
}

GLogWriterOutput writeGlib(GLogLevelFlags level, const GLogField *fields, gsize count, gpointer data)
{
    // An error ends the program: GLib says why as it always does.
    if ((level & (G_LOG_FLAG_FATAL | G_LOG_LEVEL_ERROR)) != 0)
        return g_log_writer_default(level, fields, count, data);
    return G_LOG_WRITER_HANDLED;
}

}

bool reachesTerminal(QtMsgType type, const char *category)
{
    if (type == QtFatalMsg)
        return true;
    // Every other category is kept off the terminal, including Qt's own and a null one.
    return category && std::strcmp(category, programLog().categoryName()) == 0;
}

void keepLibrariesQuiet()
{
    static std::once_flag once;
    // call_once stops a second call from installing filter over itself; g_previous would then be
    // filter, and filter would call itself without end.
    std::call_once(once, [] {
        g_previous = qInstallMessageHandler(filter);
        g_log_set_writer_func(writeGlib, nullptr, nullptr);
    });
}

}
