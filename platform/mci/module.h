// The one entry of the media module (libvesk_media.so, beside the program):
// a new real player of the kind asked for, owned by the caller. The module
// takes MediaBackend's code and metaobject from the program, which exports
// them (exports.list), so that connections to its signals hold across both.
#pragma once

#include "platform/mci/backend.h"

namespace platform::mci {

enum class PlayerKind : int { Media = 0, Sound = 1 };

}

extern "C" platform::mci::MediaBackend *vesk_media_make(int kind);
