/*
 * Makes a form control of a RichTextEditor it creates itself: the editor's viewport takes the
 * control's place, the editor's change signal goes out as the control's "Change" event, and the
 * other methods read or set formats, frame and palette on the editor and its document.
 */
#include "platform/richtext/richtextbox.h"

#include "platform/forms/color.h"
#include "platform/richtext/richtexteditor.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>

namespace platform::richtext {

RichTextBox::RichTextBox(Control *container, const QString &name)
    : Control(container, name, new RichTextEditor(nullptr))
    , m_editor(static_cast<RichTextEditor *>(widget()))
{
    attachWidget(m_editor->viewport());
    connect(m_editor, &RichTextEditor::changed, this,
        [this] { emitGuarded("Change", [this] { emit change(); }); });
}

int RichTextBox::selAlignment() const
{
    const Qt::Alignment a = m_editor->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    // Justified and unset alignment both report 0, as left; the mask drops the vertical flags
    // first.
    return a == Qt::AlignHCenter ? 2 : a == Qt::AlignRight ? 1 : 0;
}

FontSpec RichTextBox::selFont() const
{
    // Attributes the character format leaves unset are taken from the document's default font, the
    // one setFont sets.
    return fontOf(m_editor->textCursor().charFormat().font().resolve(m_editor->document()->defaultFont()));
}

void RichTextBox::setSelFont(const FontSpec &font)
{
    m_editor->setCurrentCharFormat(charFormatOf(font));
}

void RichTextBox::setFont(const QFont &font)
{
    m_editor->setFont(font);
    // The document's default font is also what stored text falls back to and what pieces are
    // measured with.
    m_editor->document()->setDefaultFont(font);
}

void RichTextBox::setReadOnly(bool on)
{
    m_editor->setReadOnly(on);
    // Read-only alone would leave the caret to the mouse only.
    if (on)
        m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void RichTextBox::setBorderStyle(int style)
{
    // Any style other than 0 counts as 1.
    m_borderStyle = style == 0 ? 0 : 1;
    if (m_borderStyle == 0)
        m_editor->setFrameShape(QFrame::NoFrame);
    else
        m_editor->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void RichTextBox::setBackColor(long bgr)
{
    QPalette p = m_editor->palette();
    p.setColor(QPalette::Base, platform::forms::colorFromBgr(bgr));
    m_editor->setPalette(p);
}

void RichTextBox::setHideSelection(bool on)
{
    QPalette p = m_editor->palette();
    for (auto role : { QPalette::Highlight, QPalette::HighlightedText })
        p.setColor(QPalette::Inactive, role,
            on ? QApplication::palette(m_editor).color(QPalette::Inactive, role)
               : p.color(QPalette::Active, role));
    m_editor->setPalette(p);
}

}
