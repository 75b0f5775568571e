/*
 * Keeps a text control's font and its fore and back colours as BGR values, and applies all of them
 * to the widget through styleChanged after each setter and after a copy. Each subclass chooses the
 * starting back colour when it is constructed.
 */
#include "platform/forms/textcontrol.h"

#include <QWidget>

namespace platform::forms {

TextControl::TextControl(Control *container, const QString &name, QWidget *widget, long backColor)
    : Control(container, name, widget)
    , m_backColor(backColor)
{
}

void TextControl::setFontSpec(const FontSpec &font)
{
    m_font = font;
    styleChanged();
}

void TextControl::setFontName(const QString &name)
{
    m_font.name = name;
    styleChanged();
}

void TextControl::setFontSize(double points)
{
    // A size of zero or less is ignored and the last size stays.
    if (points <= 0)
        return;
    m_font.size = points;
    styleChanged();
}

void TextControl::setFontBold(bool on)
{
    m_font.bold = on;
    styleChanged();
}

void TextControl::setFontItalic(bool on)
{
    m_font.italic = on;
    styleChanged();
}

void TextControl::setFontUnderline(bool on)
{
    m_font.underline = on;
    styleChanged();
}

void TextControl::setForeColor(long bgr)
{
    m_foreColor = bgr;
    styleChanged();
}

void TextControl::setBackColor(long bgr)
{
    m_backColor = bgr;
    styleChanged();
}

void TextControl::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *t = qobject_cast<const TextControl *>(&other)) {
        m_font = t->m_font;
        m_foreColor = t->m_foreColor;
        m_backColor = t->m_backColor;
        // styleChanged is virtual, so a subclass's own re-fitting also runs after a copy.
        styleChanged();
    }
}

void TextControl::styleChanged()
{
    QWidget *w = widget();
    // Without a widget the values are only kept.
    if (!w)
        return;
    w->setFont(m_font.toQFont());
    QPalette pal = w->palette();
    const QColor fore = colorFromBgr(m_foreColor);
    const QColor back = colorFromBgr(m_backColor);
    // The fore colour fills every text role and the back colour both background roles, so one
    // setting serves whichever role the widget paints with.
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::ButtonText, fore);
    pal.setColor(QPalette::Text, fore);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    w->setPalette(pal);
    // Asks for a repaint so the new style shows.
    w->update();
}

}
