#include "platform/system/display.h"

#include <QApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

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

int signalPipe[2] = { -1, -1 };

extern "C" void onSignal(int sig)
{
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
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

void restoreDisplayOnSignals()
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char sig = 0;
        if (::read(signalPipe[0], &sig, 1) != 1)
            return;
        restoreDisplay();
        // End by the signal itself, so whoever sent it sees how the program ended.
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    });
    for (int sig : { SIGINT, SIGTERM, SIGHUP }) {
        struct sigaction action { };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(sig, &action, nullptr);
    }
}

}
