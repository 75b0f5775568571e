#include "platform/system/endsignals.h"

#include "platform/system/display.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform::system {

namespace {

int signalPipe[2] = { -1, -1 };

struct Ending {
    std::function<void()> closeFiles;
    int graceMs = 1000;
    std::timed_mutex closing;
    bool closed = false;
};

Ending &ending()
{
    static auto *e = new Ending; // never destroyed: the signal's thread may use it up to the end
    return *e;
}

extern "C" void onEndSignal(int sig)
{
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Once, by whichever thread comes first. A thread stuck inside it is not waited for long.
void closeOnce()
{
    Ending &e = ending();
    if (!e.closing.try_lock_for(std::chrono::milliseconds(500)))
        return;
    if (!e.closed) {
        e.closed = true;
        if (e.closeFiles)
            e.closeFiles();
    }
    e.closing.unlock();
}

[[noreturn]] void endBy(int sig)
{
    std::fflush(nullptr);
    std::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    std::raise(sig);
    std::_Exit(128 + sig); // not reached: the default action ends the process
}

void watch()
{
    char sig = 0;
    while (::read(signalPipe[0], &sig, 1) != 1) {
        if (errno != EINTR)
            return;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            app,
            [sig] {
                restoreDisplay();
                closeOnce();
                endBy(sig);
            },
            Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(ending().graceMs));
    }
    closeOnce();
    endBy(sig);
}

}

void endOnSignals(std::function<void()> closeFiles, int graceMs)
{
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC) != 0)
        return;
    ending().closeFiles = std::move(closeFiles);
    ending().graceMs = graceMs;
    try {
        std::thread(watch).detach();
    } catch (const std::system_error &) {
        return; // no thread to be had: the signals keep their default action
    }
    for (int sig : { SIGINT, SIGTERM, SIGHUP }) {
        // Ignored by whoever started the program (nohup, a shell's background job): it stays so.
        struct sigaction inherited { };
        if (::sigaction(sig, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        struct sigaction action { };
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(sig, &action, nullptr);
    }
}

}
