/*
 * Shows a picture through a painter callback on a painted widget, either at its own size from the
 * top-left corner or stretched over the whole control, with an optional border. Setters that can
 * change the natural size call fit() before repainting, so an unstretched control keeps the
 * picture's size plus its border.
 */
#include "platform/forms/image.h"
#include "platform/forms/paintedwidget.h"
#include "platform/forms/scaledpaint.h"

#include <QPainter>

namespace platform::forms {

Image::Image(Control *container, const QString &name)
    : Control(container, name, new PaintedWidget())
{
    static_cast<PaintedWidget *>(widget())->setPainter([this](QPainter &p) {
        const QRect r = widget()->rect();
        if (!m_picture.isNull()) {
            const QImage &img = m_picture.image();
            // Unstretched, the picture keeps its pixel size; if the control is smaller, the part
            // outside is not drawn.
            drawPicture(p, m_stretch ? QRectF(r) : QRectF(QPointF(0, 0), QSizeF(img.size())), img);
        }
        if (m_borderStyle == 0)
            return;
        // The appearance only matters when a border is drawn.
        paintBorder(p, r, m_appearance);
    });
    // A disabled image looks as it did: the main screen's hot spots, all
    // disabled while a menu is open, show no change.
    static_cast<PaintedWidget *>(widget())->setSameLookDisabled(true);
    widget()->resize(65, 65);
}

void Image::setPicture(const Picture &picture)
{
    m_picture = picture;
    fit();
    widget()->update();
}

void Image::setStretch(bool on)
{
    m_stretch = on;
    fit();
    widget()->update();
}

void Image::setBorderStyle(int style)
{
    m_borderStyle = style;
    fit();
    widget()->update();
}

void Image::setAppearance(int appearance)
{
    m_appearance = appearance;
    // Appearance changes only the border's look, not its size, so fit() is not needed.
    widget()->update();
}

void Image::fit()
{
    // Stretched or without a picture, the control keeps whatever size it has.
    if (m_stretch || m_picture.isNull())
        return;
    const int border = m_borderStyle ? 2 : 0;
    // The border adds 2 pixels each way: a 32x32 picture with a border makes a 34x34 control.
    widget()->resize(m_picture.pixelSize() + QSize(border, border));
}

void Image::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *i = qobject_cast<const Image *>(&other)) {
        m_picture = i->m_picture;
        m_stretch = i->m_stretch;
        m_borderStyle = i->m_borderStyle;
        m_appearance = i->m_appearance;
    }
    widget()->update();
}

}
