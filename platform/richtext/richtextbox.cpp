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

QString RichTextBox::textRtf() const
{
    return m_editor->textRtf();
}
void RichTextBox::setTextRtf(const QString &rtf)
{
    m_editor->setTextRtf(rtf);
}
QString RichTextBox::text() const
{
    return m_editor->text();
}
int RichTextBox::find(QChar what, int from) const
{
    return m_editor->find(what, from);
}
void RichTextBox::setText(const QString &text)
{
    m_editor->setText(text);
}
int RichTextBox::selStart() const
{
    return m_editor->selStart();
}
void RichTextBox::setSelStart(int position)
{
    m_editor->setSelStart(position);
}
int RichTextBox::selLength() const
{
    return m_editor->selLength();
}
void RichTextBox::setSelLength(int length)
{
    m_editor->setSelLength(length);
}
QString RichTextBox::selText() const
{
    return m_editor->selText();
}
void RichTextBox::setSelText(const QString &text)
{
    m_editor->setSelText(text);
}
QString RichTextBox::selRtf() const
{
    return m_editor->selRtf();
}
void RichTextBox::setSelRtf(const QString &rtf)
{
    m_editor->setSelRtf(rtf);
}
void RichTextBox::appendRtf(const QString &rtf)
{
    m_editor->appendRtf(rtf);
}
void RichTextBox::setSelAlignment(int alignment)
{
    m_editor->setSelAlignment(alignment);
}

int RichTextBox::selAlignment() const
{
    const Qt::Alignment a = m_editor->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    return a == Qt::AlignHCenter ? 2 : a == Qt::AlignRight ? 1 : 0;
}

FontSpec RichTextBox::selFont() const
{
    return fontOf(m_editor->textCursor().charFormat().font().resolve(m_editor->document()->defaultFont()));
}

void RichTextBox::setSelFont(const FontSpec &font)
{
    m_editor->setCurrentCharFormat(charFormatOf(font));
}

void RichTextBox::setFont(const QFont &font)
{
    m_editor->setFont(font);
    m_editor->document()->setDefaultFont(font);
}

bool RichTextBox::isReadOnly() const
{
    return m_editor->isReadOnly();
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
