// Small services every window calls: event processing, sounds and the
// announcement of user actions. None of them reports a failure.
#pragma once

#include <QString>

namespace basVesk {

// Lets every pending window event run now (paints, clicks, keys, timers).
void ZpracujUdalosti();

// Hands a text describing a user action or a status to the announcement
// library libHookWt.so in the application folder, in code page 1250.
void ZapisAkci(const QString &Popis);

}
