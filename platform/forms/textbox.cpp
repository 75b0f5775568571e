/*
 * Wraps a QLineEdit as a text box: every property reads or writes the edit directly, so the text
 * and selection live only in the widget and the one value kept here is the length limit. A change
 * of the text, typed or set by code, raises Change through emitGuarded.
 */
#include "platform/forms/textbox.h"

#include <QLineEdit>

namespace platform::forms {

TextBox::TextBox(Control *container, const QString &name)
    : TextControl(container, name, new QLineEdit(), kSystemWindow)
{
    setForeColor(kSystemWindowText);
    widget()->resize(100, 21);
    connect(
        edit(), &QLineEdit::textChanged, this, [this] { emitGuarded("Change", [this] { emit change(); }); });
}

QLineEdit *TextBox::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString TextBox::text() const
{
    return edit()->text();
}
void TextBox::setText(const QString &text)
{
    edit()->setText(text);
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = qMax(0, length);
    // The kept 0 means no limit, but the edit is given 32767; for example setMaxLength(-5) stores
    // 0 and the edit allows 32767 characters.
    edit()->setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

int TextBox::selStart() const
{
    // With a selection its start is returned, otherwise the cursor's place.
    return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}

void TextBox::setSelStart(int start)
{
    // Clamped to the text, so 50 on a 10-character text puts the cursor at 10.
    edit()->setCursorPosition(qBound(0, start, int(edit()->text().size())));
}

int TextBox::selLength() const
{
    return edit()->hasSelectedText() ? int(edit()->selectedText().size()) : 0;
}

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    // Cut to the characters after the start: with 10 characters, a start of 7 and a length of 5, 3
    // are selected.
    const int len = qBound(0, length, int(edit()->text().size()) - start);
    edit()->setSelection(start, len);
}

QString TextBox::selText() const
{
    return edit()->selectedText();
}
void TextBox::setSelText(const QString &text)
{
    edit()->insert(text);
}

void TextBox::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *t = qobject_cast<const TextBox *>(&other)) {
        // The limit is set before the text, so the copied text is held to it.
        setMaxLength(t->m_maxLength);
        setText(t->text());
    }
}

}
