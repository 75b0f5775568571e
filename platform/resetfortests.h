// The platform's one reset for tests: every singleton of the layer back to
// its start state, so that no test sees what another left behind.
#pragma once

namespace platform {

// Forms: every loaded form unloaded and deleted, no default instance, no
// modal level, the default pointer. Machine: not set up (the next use reads
// the running program's folder). Display: switched back, no full-screen
// handler, the real monitor. Media: the real players. Printer: the default
// one at the next use.
void resetForTests();

}
