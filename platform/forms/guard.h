// Every entry from Qt into program code (event handler, slot, timer) runs
// through guard(): an exception must never unwind through Qt's event loop.
#pragma once

#include <functional>
#include <utility>

namespace platform::forms {

// Runs fn; an exception it throws is caught and logged with `where`.
// Answers false when fn threw.
bool guard(const char *where, const std::function<void()> &fn) noexcept;

// A callable for connect() or QTimer::singleShot that runs fn under guard().
template <class F> auto guarded(const char *where, F fn)
{
    return [where, fn = std::move(fn)](
               auto &&...args) mutable { guard(where, [&] { fn(std::forward<decltype(args)>(args)...); }); };
}

// Exceptions caught so far (tests check that nothing slipped through).
int guardedFailures();

}
