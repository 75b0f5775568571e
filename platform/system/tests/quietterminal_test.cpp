// The terminal hears the program's own lines and a fatal error of anybody; what Qt's
// platform plugins, Qt Multimedia, GStreamer and GLib report on their way does not reach it.
#include "platform/system/quietterminal.h"

#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>
#include <glib.h>
#include <gtest/gtest.h>

using namespace platform::system;

namespace {

Q_LOGGING_CATEGORY(waylandLog, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(playerLog, "qt.multimedia.player")

}

TEST(QuietTerminal, OnlyTheProgramsOwnLinesAndFatalErrorsPass)
{
    const struct {
        QtMsgType type;
        const char *category;
        bool passes;
    } rows[] = {
        { QtWarningMsg, "vesk", true },
        { QtCriticalMsg, "vesk", true },
        { QtWarningMsg, "qt.qpa.wayland", false },
        { QtWarningMsg, "qt.multimedia.player", false },
        { QtCriticalMsg, "qt.qpa.xcb", false },
        // Qt's and its plugins' messages without a category of their own.
        { QtWarningMsg, "default", false },
        { QtWarningMsg, nullptr, false },
        { QtInfoMsg, "vesk.x", false },
        { QtFatalMsg, "default", true },
        { QtFatalMsg, "qt.qpa.plugin", true },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(::testing::Message() << r.type << " " << (r.category ? r.category : "(none)"));
        EXPECT_EQ(reachesTerminal(r.type, r.category), r.passes);
    }
}

TEST(QuietTerminalDeathTest, WhatTheLibrariesSayNeverReachesTheTerminal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            keepLibrariesQuiet();
            keepLibrariesQuiet();
            // What the test program said at its own start comes before this.
            std::fputs("quiet\n", stderr);
            qCWarning(waylandLog, "Setting cursor position is not possible on wayland");
            qCWarning(playerLog, "Warning: \"Internal data stream error.\"");
            qWarning("Failed to start video surface due to main thread blocked.");
            g_log("GStreamer", G_LOG_LEVEL_CRITICAL,
                "gst_mini_object_unref: assertion 'mini_object != NULL' failed");
            g_log_structured("GLib-GObject", G_LOG_LEVEL_WARNING, "MESSAGE", "invalid cast");
            g_message("a message");
            qCWarning(programLog, "No media player: x");
            std::fflush(stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "(^|\n)quiet\nNo media player: x\n$");
}
