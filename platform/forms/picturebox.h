// A picture box: a container of controls with its own drawing surface
// (canvas(): scale, persistent drawing, lines, pictures, text).
#pragma once

#include "platform/forms/canvas.h"
#include "platform/forms/control.h"

namespace platform::forms {

class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(Control *container, const QString &name = QString());

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }
    // The picture shown at the top left (Picture); an empty one removes it.
    const Picture &picture() const { return m_canvas.picture(); }
    void setPicture(const Picture &picture);
    // 0 none, 1 single line (a sunken 2-pixel edge, flat: 1 pixel). The
    // drawing area and the controls inside lie within the border.
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int appearance() const { return m_appearance; }
    void setAppearance(int appearance);

    QWidget *clientWidget() const override;
    ScaleSystem innerScale() const override;

protected:
    void copyFrom(const Control &other) override;
    QPointF toEventUnits(QPoint pixel) const override;
    void geometryChanged() override { layoutClient(); }

private:
    void layoutClient();
    QWidget *m_client;
    Canvas m_canvas;
    int m_borderStyle = 1;
    int m_appearance = 1;
};

}
