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

protected:
    void copyFrom(const Control &other) override;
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
