/*
 * Wraps a rich-text box in a form control whose change signal repeats each change of the box.
 */
#include "recipe/RtfOvladac.h"

RtfOvladac::RtfOvladac(platform::forms::Control *container, const QString &name)
    : Control(container, name, new platform::richtext::RichTextBox(nullptr))
    , m_box(static_cast<platform::richtext::RichTextBox *>(widget()))
{
    attachWidget(m_box->viewport());
    connect(m_box, &platform::richtext::RichTextBox::changed, this, [this] { emit change(); });
}
