/*
 * The widget's range is fixed at 0..kSteps, and apply() maps value / max onto it. Fractional
 * values and any positive max then show without changing that range.
 */
#include "platform/forms/progressbar.h"

#include <QProgressBar>

namespace platform::forms {

namespace {
// For example, value 1 of max 3 gives 3333 of the 10000 steps.
constexpr int kSteps = 10000;
}

ProgressBar::ProgressBar(Control *container, const QString &name)
    : Control(container, name, new QProgressBar())
{
    auto *bar = static_cast<QProgressBar *>(widget());
    bar->setRange(0, kSteps);
    bar->setTextVisible(false);
    bar->resize(150, 20);
    apply();
}

void ProgressBar::setMax(double v)
{
    // Refusing a max at or below 0 keeps the division in apply from dividing by zero.
    if (v <= 0)
        return;
    m_max = v;
    // A value above a smaller new max is lowered to it.
    m_value = qMin(m_value, m_max);
    apply();
}

bool ProgressBar::setValue(double v)
{
    if (v < 0 || v > m_max)
        return false;
    m_value = v;
    apply();
    return true;
}

void ProgressBar::apply()
{
    const double share = m_value / m_max;
    static_cast<QProgressBar *>(widget())->setValue(qRound(share * kSteps));
}

void ProgressBar::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *b = qobject_cast<const ProgressBar *>(&other)) {
        m_max = b->m_max;
        m_value = b->m_value;
        apply();
    }
}

}
