// Command button, option button and check box. Option buttons in one
// container exclude each other. Setting an option button's value to true, or
// changing a check box's value, raises click as a user's click would.
#pragma once

#include "platform/forms/textcontrol.h"

class QAbstractButton;

namespace platform::forms {

class CommandButton : public TextControl {
    Q_OBJECT
public:
    explicit CommandButton(Control *container, const QString &name = QString());
    QString caption() const;
    void setCaption(const QString &caption);
    // Shown at its own size beside the caption, or alone without one.
    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture);
    // The default button takes the focus whenever its form is given it; a
    // form has one at most.
    bool isDefault() const { return m_default; }
    void setDefault(bool on);

protected:
    void copyFrom(const Control &other) override;

private:
    Picture m_picture;
    bool m_default = false;
};

class OptionButton : public TextControl {
    Q_OBJECT
public:
    explicit OptionButton(Control *container, const QString &name = QString());
    QString caption() const;
    void setCaption(const QString &caption);
    bool value() const { return m_value; }
    void setValue(bool on);

protected:
    void copyFrom(const Control &other) override;

private:
    void setChecked(bool on, bool byUser);
    bool m_value = false;
};

class CheckBox : public TextControl {
    Q_OBJECT
public:
    explicit CheckBox(Control *container, const QString &name = QString());
    QString caption() const;
    void setCaption(const QString &caption);
    int value() const { return m_value; } // 0 unchecked, 1 checked, 2 grayed
    void setValue(int value);

protected:
    void copyFrom(const Control &other) override;

private:
    int m_value = 0;
};

}
