// The rich-text box as a control of a form, so that it can lie in a picture
// box and be placed in its twips like the other controls.
#pragma once

#include "platform/forms/control.h"
#include "platform/richtext/richtextbox.h"

class RtfOvladac : public platform::forms::Control
{
    Q_OBJECT
public:
    RtfOvladac(platform::forms::Control *container, const QString &name);

    platform::richtext::RichTextBox *box() const { return m_box; }

    // The stored rich text and the plain text. The changed mark of the note
    // is the control's tag(), not the box's.
    QString textRtf() const { return m_box->textRtf(); }
    void setTextRtf(const QString &rtf) { m_box->setTextRtf(rtf); }
    QString text() const { return m_box->text(); }
    void setText(const QString &text) { m_box->setText(text); }

private:
    platform::richtext::RichTextBox *m_box;
};
