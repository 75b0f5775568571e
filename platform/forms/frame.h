// A frame: a captioned border that holds controls, placed in twips inside.
#pragma once

#include "platform/forms/textcontrol.h"

namespace platform::forms {

class Frame : public TextControl {
    Q_OBJECT
public:
    explicit Frame(Control *container, const QString &name = QString());
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 single (etched) line
    void setBorderStyle(int style);

protected:
    void copyFrom(const Control &other) override;

private:
    QString m_caption;
    int m_borderStyle = 1;
};

}
