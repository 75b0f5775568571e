/*
 * Holds one RichTextEditor made without a parent and never shown, and passes each call to it; as
 * it is never visible, its long paragraphs stay cut by characters, not where lines end.
 */
#include "platform/richtext/richtextdocument.h"

#include "platform/richtext/richtexteditor.h"

namespace platform::richtext {

RichTextDocument::RichTextDocument()
    : m_editor(std::make_unique<RichTextEditor>(nullptr))
{
}
// Defined here, where RichTextEditor is a complete type, as the unique_ptr's deleter needs.
RichTextDocument::~RichTextDocument() = default;

QString RichTextDocument::textRtf() const
{
    return m_editor->textRtf();
}
void RichTextDocument::setTextRtf(const QString &rtf)
{
    m_editor->setTextRtf(rtf);
}
QString RichTextDocument::text() const
{
    return m_editor->text();
}
void RichTextDocument::setText(const QString &text)
{
    m_editor->setText(text);
}
void RichTextDocument::setSelStart(int position)
{
    m_editor->setSelStart(position);
}
void RichTextDocument::setSelLength(int length)
{
    m_editor->setSelLength(length);
}
void RichTextDocument::setSelText(const QString &text)
{
    m_editor->setSelText(text);
}
void RichTextDocument::setSelRtf(const QString &rtf)
{
    m_editor->setSelRtf(rtf);
}

}
