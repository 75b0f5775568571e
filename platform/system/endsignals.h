// The end of the program on SIGINT, SIGTERM and SIGHUP (a session's logout, Ctrl+C in a
// terminal), within a bound whatever the program is doing. A thread of its own waits for
// the signal and asks the event loop to switch the display back and run `closeFiles`; a
// main thread that has not done so within the grace period (busy in a long computation,
// with no event loop turning) is not waited for: `closeFiles` then runs on the signal's
// thread. Either way the process then ends by the signal itself, so that whoever sent it
// sees how the program ended. A signal ignored when the program starts (nohup, a shell's
// background job) stays ignored.
#pragma once

#include <functional>

namespace platform::system {

// `closeFiles` must be safe to call from any thread; it runs at most once. Installed once;
// a later call changes nothing.
void endOnSignals(std::function<void()> closeFiles, int graceMs = 1000);

}
