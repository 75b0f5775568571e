// The switched display: the 800 x 600 host drawn through a graphics view that
// scales it to fill the monitor with its 4:3 shape kept, centred on black. The
// host keeps its own pixels; the view draws it at the monitor's resolution and
// maps every input, tooltip and pointer back and forth.
#pragma once

#include <QCursor>
#include <QGraphicsView>
#include <QPointer>
#include <functional>

class QGraphicsProxyWidget;

namespace platform::forms {

// The part of a display of `display` pixels that shows a screen of `screen`
// pixels: as large as fits with the screen's shape kept, centred.
QRect scaledScreenRect(QSize display, QSize screen);

class ScaledHost : public QGraphicsView {
public:
    // Takes the host (a widget without parent) until releaseHost(). A close
    // request of the window system goes to `onCloseRequest`.
    ScaledHost(QWidget *host, std::function<void()> onCloseRequest);
    ~ScaledHost() override;

    // Gives the host back, without parent; the view then shows nothing.
    QWidget *releaseHost();
    // Display pixels per host pixel.
    double scale() const { return m_scale; }
    // Where a host pixel shows in the view's own coordinates.
    QPoint fromHost(QPoint hostPixel) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void passFocus(Qt::FocusReason reason);
    void updateCursor();
    QCursor scaledCursor(const QCursor &cursor);

    QGraphicsProxyWidget *m_proxy;
    QPointer<QWidget> m_host;
    std::function<void()> m_onCloseRequest;
    double m_scale = 1.0;
    QPoint m_pointer { -1, -1 }; // where the mouse was last seen over the view
    QFont m_toolTipFont;
    QList<QFont> m_boxFonts;
    // The last pixmap pointer scaled, and its scaled twin.
    qint64 m_cursorKey = 0;
    double m_cursorScale = 0;
    QCursor m_cursor;
};

}
