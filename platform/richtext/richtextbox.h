// The rich-text box: a control of a form that shows and edits one of the
// program's stored rich texts (the note editor, the reading window). It owns
// its editor; callers set the box through the properties below.
//
// Positions (selStart, selLength, the length of text()) count characters of
// the plain text, where a paragraph break is one character, "\n".
#pragma once

#include "platform/forms/control.h"
#include "platform/richtext/rtfreader.h"

#include <QString>

class QFont;

namespace platform::richtext {

class RichTextEditor;

class RichTextBox : public platform::forms::Control {
    Q_OBJECT
public:
    explicit RichTextBox(Control *container, const QString &name = QString());

    // The whole text as stored rich text. Setting a text that is not rich
    // text shows it as plain text.
    QString textRtf() const;
    void setTextRtf(const QString &rtf);

    // The plain text; CR LF, CR and LF in a set text each make one break.
    QString text() const;
    void setText(const QString &text);
    // text().indexOf(what, from) for a character other than a break, without
    // building the text.
    int find(QChar what, int from) const;

    // Setting the start drops the selection, as the length is set after it.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);

    // Setting replaces the selection (inserts at the caret when there is
    // none) and leaves the caret after the new text.
    QString selText() const;
    void setSelText(const QString &text);
    QString selRtf() const;
    void setSelRtf(const QString &rtf);
    // As setSelRtf at the end of the text; the caret and the selection stay,
    // and a long text shows without waiting for all of it to be laid out.
    void appendRtf(const QString &rtf);

    // 0 left, 1 right, 2 centre: of the paragraph the caret is in; set on
    // every paragraph the selection touches.
    int selAlignment() const;
    void setSelAlignment(int alignment);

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
    bool isReadOnly() const;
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
