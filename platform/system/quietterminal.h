// The terminal hears the program, not the libraries it loads. Qt's platform plugins
// (X11, Wayland), Qt Multimedia and GStreamer report what they meet on their way (a
// cursor that cannot be moved, a stream cut short, a frame that came late); the user
// can act on none of it, and what the program could not do it says itself, in Czech.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace platform::system {

// The program's own lines: they reach the terminal as they are, without a category.
Q_DECLARE_LOGGING_CATEGORY(programLog)

// Whether a message of that kind and category reaches the terminal: the program's own,
// and a fatal one of anybody, which ends the program and tells why.
bool reachesTerminal(QtMsgType type, const char *category);

// Puts the filter in front of Qt's message handler of the moment and in front of GLib's
// log writer (GStreamer and GLib). Once per process; later calls change nothing.
void keepLibrariesQuiet();

}
