// A progress bar from 0 to max.
#pragma once

#include "platform/forms/control.h"

class QProgressBar;

namespace platform::forms {

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(Control *container, const QString &name = QString());
    double max() const { return m_max; }
    // Ignored unless greater than 0; a value above the new max is lowered to it.
    void setMax(double v);
    double value() const { return m_value; }
    bool setValue(double v); // refused outside 0..max

protected:
    void copyFrom(const Control &other) override;

private:
    void apply();
    // Greater than 0, since setMax refuses anything else.
    double m_max = 100;
    double m_value = 0;
};

}
