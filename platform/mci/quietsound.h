// Without a sound server Qt Multimedia and its GStreamer sinks warn at the
// first player and again for every player, and the user can act on one thing
// only: sound is off. Those warnings become one line, said once; every other
// message passes as it was.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::mci {

// Whether a message says only that no sound server or audio device answers.
bool saysSoundIsOff(QtMsgType type, const char *category, const QString &message);

// What the program says instead, once.
QString soundOffLine();

// Puts the filter in front of the message handler of the moment, unless it is
// that handler already; the line is said once after each such start. The
// media module's first player is made after it.
void quietWhenSoundIsOff();

}
