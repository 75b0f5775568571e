// Display mode and Windows version.
#pragma once

#include "platform/system/desktop.h"

#include <cstdint>
#include <optional>

namespace basWinVer {

// Switches the display to that size in pixels: 800 x 600 shows the program
// full screen, anything else switches back. Failures are not reported.
void ZmenRozliseni(int16_t NovaSirka, int16_t NovaVyska);

// True on Windows 98, ME and the NT family, false on Windows 95 and older,
// nullopt (empty) when the version query fails.
std::optional<bool> JeNovejsiWindows();
std::optional<bool> JeNovejsiWindows(const std::optional<platform::system::OsVersion> &verze);

}
