/*
 * Keeps one process-wide display state: an optional test monitor and scale, whether the
 * full-screen switch is on, and the handler that carries the switch out. displaySize gives the
 * switched size first, then the test monitor, then the primary screen; changeDisplayMode only
 * flips the flag and tells the handler when the state really changes.
 */
#include "platform/system/display.h"

#include <QApplication>
#include <QScreen>

namespace platform::system {

namespace {

struct Display {
    std::optional<QSize> testMonitor;
    int testTwips = 15;
    bool switched = false;
    std::function<void(bool)> handler;
};

Display &display()
{
    static Display d;
    return d;
}

}

QSize displaySize()
{
    const Display &d = display();
    if (d.switched)
        return QSize(800, 600);
    if (d.testMonitor)
        return *d.testMonitor;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

static int twipsPerPixel(bool horizontal)
{
    const Display &d = display();
    if (d.testMonitor)
        return d.testTwips;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = !screen ? 96.0
        : horizontal           ? screen->logicalDotsPerInchX()
                               : screen->logicalDotsPerInchY();
    // An inch is 1440 twips, so 96 dpi gives 15 and 120 dpi gives 12; a screen reporting no
    // positive dpi gets 15.
    return dpi > 0 ? qRound(1440.0 / dpi) : 15;
}

int twipsPerPixelX()
{
    return twipsPerPixel(true);
}
int twipsPerPixelY()
{
    return twipsPerPixel(false);
}

void setDisplayForTesting(std::optional<QSize> monitor, int twipsPerPixel)
{
    display().testMonitor = monitor;
    display().testTwips = twipsPerPixel;
}

void setFullScreenHandler(std::function<void(bool)> handler)
{
    display().handler = std::move(handler);
}

bool changeDisplayMode(int width, int height)
{
    Display &d = display();
    const bool on = width == 800 && height == 600;
    // Asking for the state already in force returns false without calling the handler again.
    if (on == d.switched)
        return false;
    d.switched = on;
    if (d.handler)
        d.handler(on);
    return true;
}

bool isDisplaySwitched()
{
    return display().switched;
}

void restoreDisplay()
{
    if (isDisplaySwitched())
        changeDisplayMode(0, 0);
}

}
