// An image control: shows a picture at its natural size (the control takes
// the picture's size) or stretched to the control; without a picture it is an
// invisible area that still takes clicks.
#pragma once

#include "platform/forms/control.h"

namespace platform::forms {

class Image : public Control {
    Q_OBJECT
public:
    explicit Image(Control *container, const QString &name = QString());

    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool on);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 single line
    void setBorderStyle(int style);
    int appearance() const { return m_appearance; } // 0 flat, 1 three-dimensional (sunken)
    void setAppearance(int appearance);

protected:
    void copyFrom(const Control &other) override;

private:
    void fit();
    Picture m_picture;
    bool m_stretch = false;
    int m_borderStyle = 0;
    int m_appearance = 1;
};

}
