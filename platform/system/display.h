// Display modes. The current display size is the real monitor's. "Switching
// to 800 x 600" asks the program's screen to go full screen (its 800 x 600
// picture scaled to fill the display); switching to any other mode leaves it.
// Nothing is persistent: the switch is undone on every way out, a signal
// (SIGINT, SIGTERM, SIGHUP) included (endsignals.h).
#pragma once

#include <QSize>
#include <functional>
#include <optional>

namespace platform::system {

// Pixels of the display: the monitor's, or 800 x 600 while switched.
QSize displaySize();
// 15 at 96 dots per inch; 12 with large fonts (120 dpi).
int twipsPerPixelX();
int twipsPerPixelY();

// Tests: a monitor of this size and font scale instead of the real one.
void setDisplayForTesting(std::optional<QSize> monitor, int twipsPerPixel = 15);

// What switching does: the screen's full-screen switch, given true for full
// screen and false for back. Until one is set, switching is only remembered.
void setFullScreenHandler(std::function<void(bool)> handler);

// 800 x 600 switches, any other size switches back. False when nothing changed.
bool changeDisplayMode(int width, int height);
bool isDisplaySwitched();
// Switches back when switched; safe to call any number of times.
void restoreDisplay();

}
