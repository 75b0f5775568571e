// Starting without a display: Qt ends the process with abort() and advice to
// reinstall, which leaves a core dump and a wrong reason. While a
// DisplayGuard lives, that failure ends the process with exit code 1 and one
// plain line instead; Qt's own warnings naming the cause still go out first.
#pragma once

#include <QString>

namespace platform::forms {

class DisplayGuard {
public:
    // `message` is printed on the standard error output with the display the
    // session names, if any, before its closing period.
    explicit DisplayGuard(const QString &message);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};

}
