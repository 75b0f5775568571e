// Internal: the widget of the controls that draw themselves. It accepts the
// mouse so that events stay with their control.
#pragma once

#include <QWidget>
#include <functional>

namespace platform::forms {

class PaintedWidget : public QWidget {
public:
    explicit PaintedWidget(std::function<void(QPainter &)> painter = {})
        : m_painter(std::move(painter))
    {
    }
    void setPainter(std::function<void(QPainter &)> painter) { m_painter = std::move(painter); }
    // A control that looks the same enabled or not is not repainted (with
    // what shows through it) when that changes.
    void setSameLookDisabled(bool same) { m_sameLookDisabled = same; }

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    std::function<void(QPainter &)> m_painter;
    bool m_sameLookDisabled = false;
};

// The single-line border of an image or picture box around rect: black when
// flat (appearance 0), otherwise sunken in two shaded lines.
void paintBorder(QPainter &p, const QRect &rect, int appearance);

}
