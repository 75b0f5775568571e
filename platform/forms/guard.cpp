/*
 * Runs a callable and catches every exception it throws, logs it with its place and counts it, so
 * the caller always gets true or false and nothing unwinds further.
 */
#include "platform/forms/guard.h"

#include "platform/system/quietterminal.h"

#include <QtGlobal>
#include <exception>

namespace platform::forms {

namespace {
// Counts caught exceptions for the whole run; nothing shown resets it.
int g_failures = 0;
}

bool guard(const char *where, const std::function<void()> &fn) noexcept
{
    try {
        fn();
        return true;
    } catch (const std::exception &e) {
        ++g_failures;
        qCCritical(platform::system::programLog, "unhandled exception in %s: %s", where, e.what());
    } catch (...) {
        ++g_failures;
        qCCritical(platform::system::programLog, "unhandled exception in %s", where);
    }
    return false;
}

int guardedFailures()
{
    return g_failures;
}

}
