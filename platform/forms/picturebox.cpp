/*
 * A picture box is two widgets. The outer BoxWidget paints only the border. The inner client, a
 * child of it, is what the canvas paints into and what holds the controls. layoutClient sizes the
 * client to the box's rectangle less the border's thickness, and it runs again after every resize,
 * border or appearance change and copy. Mouse positions reach the canvas's scale relative to the
 * client's top left, not the box's.
 */
#include "platform/forms/picturebox.h"
#include "platform/forms/paintedwidget.h"

#include <QEvent>
#include <QPainter>

namespace platform::forms {

namespace {
// Keeps the drawing area inside the border when the box is resized.
class BoxWidget : public PaintedWidget {
public:
    // Set by PictureBox to run layoutClient, so the client follows every size the box takes.
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (onResize)
            onResize();
    }
};
}

PictureBox::PictureBox(Control *container, const QString &name)
    : Control(container, name, new BoxWidget())
    , m_client(new PaintedWidget())
    , m_canvas(m_client)
{
    // The cast holds because the constructor hands a BoxWidget to Control.
    auto *box = static_cast<BoxWidget *>(widget());
    m_client->setParent(box);
    m_client->setMouseTracking(true);
    // The client's whole picture comes from the canvas; the border stays on the box underneath.
    static_cast<PaintedWidget *>(m_client)->setPainter([this](QPainter &p) { m_canvas.paint(p); });
    box->setFocusPolicy(Qt::StrongFocus);
    box->onResize = [this] { layoutClient(); };
    box->setPainter([this](QPainter &p) {
        if (m_borderStyle == 0)
            return;
        paintBorder(p, widget()->rect(), m_appearance);
    });
    // A hidden widget gets its resize event only when shown, so the client is laid out here
    // directly as well.
    box->resize(100, 100);
    layoutClient();
    m_client->show();
}

void PictureBox::layoutClient()
{
    // Thickness: no border 0, flat 1, sunken 2. For example, a sunken 100x100 box gives a 96x96
    // client at (2, 2).
    const int b = m_borderStyle == 0 ? 0 : m_appearance == 0 ? 1 : 2;
    m_client->setGeometry(widget()->rect().adjusted(b, b, -b, -b));
}

void PictureBox::setPicture(const Picture &picture)
{
    m_canvas.setPicture(picture);
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    layoutClient();
    widget()->update();
}

void PictureBox::setAppearance(int appearance)
{
    m_appearance = appearance;
    layoutClient();
    widget()->update();
}

QWidget *PictureBox::clientWidget() const
{
    return m_client;
}

ScaleSystem PictureBox::innerScale() const
{
    return m_canvas.scaleSystem();
}

QPointF PictureBox::toEventUnits(QPoint pixel) const
{
    const ScaleSystem s = m_canvas.scaleSystem();
    // The pixel is in the box's coordinates. With a sunken border, box pixel (10, 10) is canvas
    // pixel (8, 8).
    const QPoint inside = pixel - m_client->pos();
    return QPointF(s.fromPixelX(inside.x()), s.fromPixelY(inside.y()));
}

void PictureBox::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *b = qobject_cast<const PictureBox *>(&other)) {
        m_borderStyle = b->m_borderStyle;
        m_appearance = b->m_appearance;
        // The border is copied before the layout so that the client matches it.
        layoutClient();
        m_canvas.setScaleMode(b->m_canvas.scaleMode());
        m_canvas.setAutoRedraw(b->m_canvas.autoRedraw());
        m_canvas.setForeColor(b->m_canvas.foreColor());
        m_canvas.setFontSpec(b->m_canvas.fontSpec());
        m_canvas.setBackColor(b->m_canvas.backColor());
        m_canvas.setPicture(b->m_canvas.picture());
    }
}

}
