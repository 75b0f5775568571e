/*
 * Drives a QTimer from the control's enabled state and interval: each setter and copy goes through
 * restart, which stops the count and starts it afresh only when the control is enabled and the
 * interval is above 0.
 */
#include "platform/forms/timer.h"

#include <QTimer>

namespace platform::forms {

Timer::Timer(Control *container, const QString &name)
    : Control(container, name, nullptr)
    , m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, [this] { emitGuarded("Timer", [this] { emit timer(); }); });
}

void Timer::setInterval(int ms)
{
    // A negative interval becomes 0, which leaves the timer stopped.
    m_interval = qMax(0, ms);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    restart();
}

void Timer::restart()
{
    m_timer->stop();
    if (isEnabled() && m_interval > 0)
        m_timer->start(m_interval);
}

void Timer::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *t = qobject_cast<const Timer *>(&other))
        m_interval = t->m_interval;
    // Runs even when other is not a Timer, so the count follows whatever state Control::copyFrom
    // left.
    restart();
}

}
