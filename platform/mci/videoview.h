// The picture of a playing video: a child that covers its display window and
// paints the latest frame, scaled to fit and centred on black.
#pragma once

#include <QImage>
#include <QWidget>

class QVideoSink;

namespace platform::mci {

class VideoView : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget *display);

    QVideoSink *sink() const { return m_sink; }
    // Forgets the last frame and gives the display window back.
    void clear();
    QImage frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVideoSink *m_sink;
    QImage m_frame;
};

}
