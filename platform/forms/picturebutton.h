// A picture that works as a button: a press with any mouse button gives it
// its pressed look and the release takes the look back, wherever the pointer
// is by then; like every control it clicks only when the left button is
// released over it. The look is a single-line border, or a pressed picture in
// place of its normal one. A face is a picture lying on the button (an icon
// on its frame): its presses, releases and clicks are the button's, and it
// stays in front of the button whenever the look changes.
#pragma once

#include "platform/forms/image.h"

#include <QPointer>

namespace platform::forms {

class PictureButton : public Image {
    Q_OBJECT
public:
    // What a press does to the look.
    enum class Press {
        Sinks, // pressed until the release
        Stays, // stays pressed after the release, until the program raises it
        Shows, // nothing: the program alone sets the look, a state it shows
    };

    explicit PictureButton(Control *container, const QString &name = QString());

    Press press() const { return m_press; }
    void setPress(Press press) { m_press = press; }
    // The look as two pictures instead of the border. Shown from the next
    // setPressed or press on.
    void setPictures(const Picture &normal, const Picture &pressed);
    void setFace(Image *face);
    Image *face() const { return m_face; }

    bool isPressed() const { return m_down; }
    // Shows the look now, also the one it already has.
    void setPressed(bool pressed);

protected:
    void deliverMouse(int type, int button, int shift, QPoint pixel) override;
    void copyFrom(const Control &other) override;

private:
    void pressed();
    void released();

    Press m_press = Press::Sinks;
    bool m_pictures = false;
    Picture m_normal;
    Picture m_pressedPicture;
    QPointer<Image> m_face;
    bool m_down = false;
};

}
