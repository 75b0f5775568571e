#include "platform/mci/videoview.h"

#include "platform/mci/frameimage.h"

#include <QEvent>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform::mci {

VideoView::VideoView(QWidget *display)
    : QWidget(display)
    , m_sink(new QVideoSink(this))
{
    setObjectName(QStringLiteral("videoView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The picture is drawn into the display window, not a window of its own:
    // clicks and drags belong to the display window. A click there may close
    // the player, which deletes this view; it must not be the click's receiver.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(display->rect());
    display->installEventFilter(this);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) {
        if (!frame.isValid())
            return;
        m_frame = frameImage(frame);
        if (!isVisible())
            show();
        update();
    });
    hide(); // nothing to show before the first frame
}

void VideoView::clear()
{
    m_frame = QImage();
    hide();
}

void VideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull())
        return;
    const QSize size = m_frame.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

bool VideoView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

}
