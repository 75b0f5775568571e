/*
 * Draws a frame through a painter callback on a painted widget: the back colour, an optional
 * etched border and a caption set into the top line. The setters and copyFrom only store fields
 * and request a repaint, and the painter reads those fields each time it runs.
 */
#include "platform/forms/frame.h"
#include "platform/forms/paintedwidget.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform::forms {

Frame::Frame(Control *container, const QString &name)
    : TextControl(container, name, new PaintedWidget(), kSystemButtonFace)
{
    static_cast<PaintedWidget *>(widget())->setPainter([this](QPainter &p) {
        const QRect r = widget()->rect();
        p.fillRect(r, colorFromBgr(backColor()));
        const QFont f = fontSpec().toQFont();
        const QFontMetrics fm(f);
        // With a caption the border starts half a text line down, so the line runs through the
        // caption's middle; a 16-pixel line puts it at y 8.
        const int lineY = m_caption.isEmpty() ? 0 : fm.height() / 2;
        if (m_borderStyle) {
            // A grey rectangle with a white copy one pixel lower right gives the etched look; the
            // -2 keeps the white copy inside the widget.
            const QRect o = r.adjusted(0, lineY, -2, -2);
            p.setPen(QColor(128, 128, 128));
            p.drawRect(o);
            p.setPen(Qt::white);
            p.drawRect(o.translated(1, 1));
        }
        if (!m_caption.isEmpty()) {
            const int w = fm.horizontalAdvance(m_caption);
            // The caption box is filled with the back colour first, hiding the border line behind
            // the text; the text sits 2 pixels inside it.
            const QRect t(8, 0, w + 4, fm.height());
            p.fillRect(t, colorFromBgr(backColor()));
            p.setFont(f);
            p.setPen(colorFromBgr(foreColor()));
            p.drawText(t.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_caption);
        }
    });
    widget()->resize(121, 97);
    styleChanged();
}

void Frame::setCaption(const QString &caption)
{
    m_caption = caption;
    widget()->update();
}

void Frame::setBorderStyle(int style)
{
    m_borderStyle = style;
    widget()->update();
}

void Frame::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *f = qobject_cast<const Frame *>(&other)) {
        m_caption = f->m_caption;
        m_borderStyle = f->m_borderStyle;
    }
    widget()->update();
}

}
