// The rich-text box: a control of a form that shows and edits one of the
// program's stored rich texts (the note editor, the reading window). It owns
// its editor, which holds the text and the selection (editor()); the box adds
// what a form's control has: its frame, colours, font and read-only use.
#pragma once

#include "platform/forms/control.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/rtfreader.h"

#include <QString>

class QFont;

namespace platform::richtext {

class RichTextBox : public platform::forms::Control {
    Q_OBJECT
public:
    explicit RichTextBox(Control *container, const QString &name = QString());

    // The editor inside: the text, the selection, what the caret does and
    // the changes it tells of.
    RichTextEditor &editor() const { return *m_editor; }

    // 0 left, 1 right, 2 centre: of the paragraph the caret is in (the
    // editor sets it on every paragraph the selection touches).
    int selAlignment() const;

    // The font of the selection's first character (at a paragraph's start:
    // of the character after the caret). Setting it replaces the character
    // format of the selection and of what is typed or inserted at the caret:
    // the face when given, the size in points when given, bold, italic and
    // underline; the character set is left out.
    FontSpec selFont() const;
    void setSelFont(const FontSpec &font);

    // The font of the box and of text that names none.
    void setFont(const QFont &font);

    // The user can't change the text, but moves the caret and selects with
    // the keys and the mouse.
    void setReadOnly(bool on);

    // 0 none, 1 a sunken frame (the default).
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    // The colour behind the text, as the forms' colours.
    void setBackColor(long bgr);

    // False keeps the selection highlighted while the box has no focus.
    void setHideSelection(bool on);

private:
    RichTextEditor *m_editor;
    int m_borderStyle = 1;
};

}
