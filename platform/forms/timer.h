// A timer: raises timer() every interval while enabled and the interval is
// above 0. It runs inside modal shows too (they spin the event loop).
#pragma once

#include "platform/forms/control.h"

class QTimer;

namespace platform::forms {

class Timer : public Control {
    Q_OBJECT
public:
    explicit Timer(Control *container, const QString &name = QString());
    int interval() const { return m_interval; } // milliseconds
    void setInterval(int ms); // restarts the count
    void setEnabled(bool enabled) override; // restarts the count

protected:
    void copyFrom(const Control &other) override;

private:
    void restart();
    QTimer *m_timer;
    int m_interval = 0;
};

}
