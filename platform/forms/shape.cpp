/*
 * Draws a rectangle control through a PaintedWidget whose painter reads the Shape's fields at
 * every paint: the back colour when BackStyle is 1, then the fill colour over it when FillStyle is
 * 0, then a border inside the rectangle. Each setter stores its value and asks for a repaint, so
 * nothing is drawn until the next paint.
 */
#include "platform/forms/shape.h"
#include "platform/forms/color.h"
#include "platform/forms/paintedwidget.h"

#include <QPainter>

namespace platform::forms {

Shape::Shape(Control *container, const QString &name)
    : Control(container, name, new PaintedWidget())
{
    static_cast<PaintedWidget *>(widget())->setPainter([this](QPainter &p) {
        const QRect r = widget()->rect();
        if (m_backStyle == 1)
            p.fillRect(r, colorFromBgr(m_backColor));
        if (m_fillStyle == 0)
            p.fillRect(r, colorFromBgr(m_fillColor));
        if (m_borderStyle == 0 || m_borderWidth <= 0)
            return;
        // The border lies inside the shape's rectangle, so a frame round a whole window shows whole.
        const int bw = m_borderWidth;
        const QColor c = colorFromBgr(m_borderColor);
        // Four strips, one per edge, each bw thick; for the default 65 x 65 and bw 2, the bottom
        // strip starts at 64 - 2 + 1 = 63 and covers rows 63 and 64. The corners are filled twice.
        p.fillRect(QRect(r.left(), r.top(), r.width(), bw), c);
        p.fillRect(QRect(r.left(), r.bottom() - bw + 1, r.width(), bw), c);
        p.fillRect(QRect(r.left(), r.top(), bw, r.height()), c);
        p.fillRect(QRect(r.right() - bw + 1, r.top(), bw, r.height()), c);
    });
    // Shapes never take the mouse: it goes to what lies under them.
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget()->resize(65, 65);
}

void Shape::setBorderColor(long bgr)
{
    m_borderColor = bgr;
    widget()->update();
}
void Shape::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    widget()->update();
}
void Shape::setBorderStyle(int style)
{
    m_borderStyle = style;
    widget()->update();
}
void Shape::setBackStyle(int style)
{
    m_backStyle = style;
    widget()->update();
}
void Shape::setBackColor(long bgr)
{
    m_backColor = bgr;
    widget()->update();
}
void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    widget()->update();
}
void Shape::setFillColor(long bgr)
{
    m_fillColor = bgr;
    widget()->update();
}

void Shape::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    // A source that is no Shape gives only Control's part; the repaint still follows.
    if (const auto *s = qobject_cast<const Shape *>(&other)) {
        m_borderColor = s->m_borderColor;
        m_borderWidth = s->m_borderWidth;
        m_borderStyle = s->m_borderStyle;
        m_backStyle = s->m_backStyle;
        m_backColor = s->m_backColor;
        m_fillStyle = s->m_fillStyle;
        m_fillColor = s->m_fillColor;
    }
    widget()->update();
}

}
