// A progress bar between min and max.
#pragma once

#include "platform/forms/control.h"

class QProgressBar;

namespace platform::forms {

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(Control *container, const QString &name = QString());
    double min() const { return m_min; }
    void setMin(double v);
    double max() const { return m_max; }
    void setMax(double v);
    double value() const { return m_value; }
    bool setValue(double v); // refused outside min..max

protected:
    void copyFrom(const Control &other) override;

private:
    void apply();
    double m_min = 0;
    double m_max = 100;
    double m_value = 0;
};

}
