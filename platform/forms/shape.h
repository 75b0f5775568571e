// A rectangle shape: border of a width and colour, filled or transparent inside.
#pragma once

#include "platform/forms/control.h"

namespace platform::forms {

class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(Control *container, const QString &name = QString());

    void setBorderColor(long bgr);
    void setBorderWidth(int pixels);
    int borderStyle() const { return m_borderStyle; } // 0 transparent, 1 solid
    void setBorderStyle(int style);
    // Inside: BackStyle 1 fills with backColor, then FillStyle 0 with fillColor.
    void setBackStyle(int style); // 0 transparent, 1 opaque
    long backColor() const { return m_backColor; }
    void setBackColor(long bgr);
    void setFillStyle(int style); // 0 solid, 1 transparent
    long fillColor() const { return m_fillColor; }
    void setFillColor(long bgr);

protected:
    void copyFrom(const Control &other) override;

private:
    long m_borderColor = 0x80000008L;
    int m_borderWidth = 1;
    int m_borderStyle = 1;
    int m_backStyle = 0;
    long m_backColor = 0x80000005L;
    int m_fillStyle = 1;
    long m_fillColor = 0;
};

}
