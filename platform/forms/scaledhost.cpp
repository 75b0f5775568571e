#include "platform/forms/scaledhost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QToolTip>
#include <QtMath>

namespace platform::forms {

namespace {
// The platform's boxes the program opens over its screen (questions, warnings, the input box).
constexpr const char *kBoxes[] = { "QMessageBox", "QInputDialog" };

// The host in the scene. It paints the host's own windows one by one, as the
// host itself would: Qt's render() of the host first walks every widget the
// host holds, the controls of every hidden form too, on each paint however
// small.
class HostItem : public QGraphicsProxyWidget {
    // Paints every pixel of its rectangle, as Qt reckons it.
    static bool opaque(const QWidget *w)
    {
        if (w->testAttribute(Qt::WA_TranslucentBackground) || w->graphicsEffect())
            return false;
        return w->testAttribute(Qt::WA_OpaquePaintEvent)
            || (w->autoFillBackground() && w->palette().brush(w->backgroundRole()).isOpaque());
    }

public:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override
    {
        QWidget *host = widget();
        if (!host || !host->isVisible())
            return;
        const QRect exposed = (option->exposedRect & rect()).toAlignedRect();
        if (exposed.isEmpty())
            return;
        // From the top of the stack down, what each window shows of the
        // exposed part: an opaque window hides what lies under it.
        struct Part {
            QWidget *window;
            QRegion region;
        };
        QList<Part> parts;
        QRegion left(exposed);
        const QObjectList &children = host->children();
        for (auto it = children.crbegin(); it != children.crend() && !left.isEmpty(); ++it) {
            auto *w = qobject_cast<QWidget *>(*it);
            if (!w || w->isWindow() || w->isHidden())
                continue;
            QRegion shows = left & w->geometry();
            if (!w->mask().isEmpty())
                shows &= w->mask().translated(w->pos());
            if (shows.isEmpty())
                continue;
            parts.append({ w, shows });
            if (opaque(w))
                left -= shows;
        }
        if (host->autoFillBackground() && !left.isEmpty()) {
            // Clipped as the windows are, so that their edges meet without a gap.
            painter->save();
            painter->setClipRegion(left, Qt::IntersectClip);
            painter->fillRect(exposed, host->palette().brush(host->backgroundRole()));
            painter->restore();
        }
        for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
            const QRegion own = it->region.translated(-it->window->pos());
            it->window->render(painter, it->region.boundingRect().topLeft(), own, QWidget::DrawChildren);
        }
    }
};

QFont scaledFont(QFont font, double scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}
}

QRect scaledScreenRect(QSize display, QSize screen)
{
    if (display.isEmpty() || screen.isEmpty())
        return QRect(QPoint(0, 0), screen);
    const QSize size = screen.scaled(display, Qt::KeepAspectRatio);
    return QRect(QPoint((display.width() - size.width()) / 2, (display.height() - size.height()) / 2), size);
}

ScaledHost::ScaledHost(QWidget *host, std::function<void()> onCloseRequest)
    : m_host(host)
    , m_onCloseRequest(std::move(onCloseRequest))
{
    // The same window as the unscaled screen's: no decoration, above the desktop's panels.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("scaledScreen"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(Qt::black);
    // The view paints its black itself, and only where the host does not cover it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
    // No cached bitmap of the host: its text and shapes are drawn at the
    // display's resolution, its pictures scaled smoothly.
    setCacheMode(QGraphicsView::CacheNone);
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The host's widgets paint nothing outside their own rectangles: a change
    // repaints the display pixels it touches, not a margin of two around them.
    setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing);

    auto *scene = new QGraphicsScene(0, 0, host->width(), host->height(), this);
    // One item: an index of the items' places would only be kept up to date.
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // A click on the black bars must not take the focus from the program.
    scene->setStickyFocus(true);
    setScene(scene);
    m_proxy = new HostItem;
    m_proxy->setWidget(host);
    scene->addItem(m_proxy);
    m_toolTipFont = QToolTip::font();
    for (const char *box : kBoxes)
        m_boxFonts << QApplication::font(box);
    qApp->installEventFilter(this);
    fit();
}

ScaledHost::~ScaledHost()
{
    QToolTip::setFont(m_toolTipFont);
    for (int i = 0; i < m_boxFonts.size(); ++i)
        QApplication::setFont(m_boxFonts[i], kBoxes[i]);
    releaseHost();
}

QWidget *ScaledHost::releaseHost()
{
    QWidget *host = m_host;
    if (!host)
        return nullptr;
    m_host = nullptr;
    m_proxy->setWidget(nullptr);
    host->setAttribute(Qt::WA_DontShowOnScreen, false);
    return host;
}

QPoint ScaledHost::fromHost(QPoint hostPixel) const
{
    // The display pixel under the host pixel's centre.
    const QPointF p = viewportTransform().map(m_proxy->mapToScene(QPointF(hostPixel) + QPointF(0.5, 0.5)));
    return QPoint(qFloor(p.x()), qFloor(p.y()));
}

void ScaledHost::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fit();
}

void ScaledHost::fit()
{
    const QSize screen = m_host ? m_host->size() : QSize(800, 600);
    const QRect shown = scaledScreenRect(viewport()->size(), screen);
    m_scale = qMin(double(shown.width()) / screen.width(), double(shown.height()) / screen.height());
    if (m_scale <= 0)
        m_scale = 1.0;
    setTransform(QTransform::fromScale(m_scale, m_scale));
    // Tooltips and the platform's boxes are windows of their own: their text
    // grows with the screen.
    QToolTip::setFont(scaledFont(m_toolTipFont, m_scale));
    for (int i = 0; i < m_boxFonts.size(); ++i)
        QApplication::setFont(scaledFont(m_boxFonts[i], m_scale), kBoxes[i]);
}

void ScaledHost::drawBackground(QPainter *painter, const QRectF &rect)
{
    // The host paints every pixel of its own rectangle: black under it would
    // be a second full-screen fill on every paint.
    QRegion bars(rect.toAlignedRect());
    if (m_host)
        bars -= m_proxy->sceneBoundingRect().toRect();
    for (const QRect &r : bars)
        painter->fillRect(r, backgroundBrush());
}

void ScaledHost::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (m_onCloseRequest)
        m_onCloseRequest();
}

void ScaledHost::focusInEvent(QFocusEvent *event)
{
    QGraphicsView::focusInEvent(event);
    passFocus(event->reason());
}

bool ScaledHost::event(QEvent *event)
{
    const bool done = QGraphicsView::event(event);
    if (event->type() == QEvent::WindowActivate)
        passFocus(Qt::ActiveWindowFocusReason);
    return done;
}

// The focus belongs to the program's control, as on the unscaled screen: the
// forms follow their activation by it. The view only holds it for the host.
void ScaledHost::passFocus(Qt::FocusReason reason)
{
    QWidget *control = m_host ? m_host->focusWidget() : nullptr;
    if (control && m_host->isAncestorOf(control) && QApplication::focusWidget() != control)
        control->setFocus(reason);
}

void ScaledHost::mouseMoveEvent(QMouseEvent *event)
{
    QGraphicsView::mouseMoveEvent(event);
    m_pointer = event->position().toPoint();
    updateCursor();
}

bool ScaledHost::eventFilter(QObject *watched, QEvent *event)
{
    // A control that changes its pointer while the mouse rests on it.
    if (event->type() == QEvent::CursorChange && m_host && watched->isWidgetType()
        && (watched == m_host || m_host->isAncestorOf(static_cast<QWidget *>(watched))))
        updateCursor();
    return QGraphicsView::eventFilter(watched, event);
}

void ScaledHost::updateCursor()
{
    if (!m_host)
        return;
    const QPointF scene = mapToScene(m_pointer);
    const QPoint at = m_proxy->mapFromScene(scene).toPoint();
    if (!m_host->rect().contains(at)) {
        viewport()->unsetCursor();
        return;
    }
    QWidget *w = m_host->childAt(at);
    if (!w)
        w = m_host;
    // The pointer of the nearest widget that chose one, as the window system would show it.
    while (w && w != m_host && !w->testAttribute(Qt::WA_SetCursor))
        w = w->parentWidget();
    if (!w || !w->testAttribute(Qt::WA_SetCursor)) {
        viewport()->unsetCursor();
        return;
    }
    const QCursor cursor = w->cursor();
    viewport()->setCursor(cursor.shape() == Qt::BitmapCursor ? scaledCursor(cursor) : cursor);
}

QCursor ScaledHost::scaledCursor(const QCursor &cursor)
{
    const QPixmap pixmap = cursor.pixmap();
    if (pixmap.isNull())
        return cursor;
    if (pixmap.cacheKey() != m_cursorKey || m_scale != m_cursorScale) {
        const QSize size(qRound(pixmap.width() * m_scale), qRound(pixmap.height() * m_scale));
        const QPoint hot = cursor.hotSpot() * m_scale;
        m_cursor
            = QCursor(pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), hot.x(), hot.y());
        m_cursorKey = pixmap.cacheKey();
        m_cursorScale = m_scale;
    }
    return m_cursor;
}

}
