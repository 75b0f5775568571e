/*
 * Presses and releases reach the look through pressed() and released(). They come from the
 * button's own mouse events in deliverMouse and from the face's signals, which are re-emitted as
 * the button's. setPressed shows the look: the two pictures once setPictures has been called,
 * otherwise border style 1 when pressed and 0 when not. It then brings the face back in front.
 */
#include "platform/forms/picturebutton.h"

#include <QEvent>

namespace platform::forms {

PictureButton::PictureButton(Control *container, const QString &name)
    : Image(container, name)
{
}

void PictureButton::setPictures(const Picture &normal, const Picture &pressed)
{
    m_pictures = true;
    m_normal = normal;
    m_pressedPicture = pressed;
}

void PictureButton::setFace(Image *face)
{
    // The old face's events stop driving this button.
    if (m_face)
        disconnect(m_face, nullptr, this, nullptr);
    m_face = face;
    if (!face)
        return;
    // Already guarded as the face's own events.
    connect(face, &Control::mouseDown, this, [this](int b, int s, double x, double y) {
        pressed();
        emit mouseDown(b, s, x, y);
    });
    connect(face, &Control::mouseUp, this, [this](int b, int s, double x, double y) {
        released();
        emit mouseUp(b, s, x, y);
    });
    connect(face, &Control::click, this, [this] { emit click(); });
}

void PictureButton::setPressed(bool pressed)
{
    m_down = pressed;
    if (m_pictures)
        setPicture(pressed ? m_pressedPicture : m_normal);
    else
        setBorderStyle(pressed ? 1 : 0);
    // Changing the picture or border can put the button over its face, so the face is raised
    // again.
    if (m_face)
        m_face->zOrder(0);
}

void PictureButton::pressed()
{
    // Sinks and Stays press the button; Shows leaves the look to the program.
    if (m_press != Press::Shows)
        setPressed(true);
}

void PictureButton::released()
{
    // Only Sinks raises the button on release; Stays waits for setPressed(false).
    if (m_press == Press::Sinks)
        setPressed(false);
}

void PictureButton::deliverMouse(int type, int button, int shift, QPoint pixel)
{
    if (type == QEvent::MouseButtonPress)
        pressed();
    else if (type == QEvent::MouseButtonRelease)
        released();
    // The look and isPressed change before Image handles the event, so handlers already see the
    // new state.
    Image::deliverMouse(type, button, shift, pixel);
}

void PictureButton::copyFrom(const Control &other)
{
    Image::copyFrom(other);
    if (const auto *b = qobject_cast<const PictureButton *>(&other)) {
        m_press = b->m_press;
        m_pictures = b->m_pictures;
        m_normal = b->m_normal;
        m_pressedPicture = b->m_pressedPicture;
    }
}

}
