// The entries of the media module (libvesk_media.so, beside the program):
// a new real player of the kind asked for, owned by the caller, and the
// preparation of the framework. The module
// takes MediaBackend's code and metaobject from the program, which exports
// them (exports.list), so that connections to its signals hold across both.
#pragma once

#include "platform/mci/backend.h"

namespace platform::mci {

enum class PlayerKind : int { Media = 0, Sound = 1 };

}

extern "C" platform::mci::MediaBackend *vesk_media_make(int kind);

// Loads the media framework's backend and its libraries, lets the backend
// read its registry and sets Qt Multimedia's backend up, on the caller's
// thread: called on a thread of the program's own, it spares the first player
// on the program's thread that wait. Called once, before the first player.
extern "C" void vesk_media_prepare();
