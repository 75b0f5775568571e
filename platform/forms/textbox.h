// A single-line text box with a length limit and a selection; change is
// raised for every change of its text, typed or set by code.
#pragma once

#include "platform/forms/textcontrol.h"

class QLineEdit;

namespace platform::forms {

class TextBox : public TextControl {
    Q_OBJECT
public:
    explicit TextBox(Control *container, const QString &name = QString());

    QString text() const;
    void setText(const QString &text);
    void setMaxLength(int length); // 0: no limit
    int selStart() const;
    void setSelStart(int start); // also empties the selection
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString &text); // replaces the selection

protected:
    void copyFrom(const Control &other) override;

private:
    QLineEdit *edit() const;
    int m_maxLength = 0;
};

}
