#include "platform/forms/screen.h"
#include "platform/forms/eventrouter.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/forms/scaledhost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace platform::forms {

namespace {
// The window system's close request (Alt+F4, the close button) becomes Alt+F4
// for the program, which decides about ending.
void requestClose(QWidget *host)
{
    // The key goes where the focus is now, but only once the window
    // system's close handling has returned: its answer may wait in a
    // modal loop ("end the program?"), and a second request arriving
    // while the first is still inside that handling is taken as accepted
    // and closes the window under the program.
    QPointer<QWidget> target = Screen::focusWidget();
    if (!target || (target != host && !host->isAncestorOf(target)))
        target = host;
    QMetaObject::invokeMethod(
        host,
        [target] {
            if (!target)
                return;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
            EventRouter::instance().deliverKey(target, &press);
            if (!target)
                return;
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_F4, Qt::AltModifier);
            EventRouter::instance().deliverKey(target, &release);
        },
        Qt::QueuedConnection);
}

// Nonzero while the program lets events run in the middle of its own work.
int g_doEventsDepth = 0;
// Set by tests; below zero: the display's refresh period.
int g_framePeriodMs = -1;

// No frame is worth painting sooner than the display refreshes after the one before.
qint64 framePeriodMs()
{
    if (g_framePeriodMs >= 0)
        return g_framePeriodMs;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal hz = screen ? screen->refreshRate() : 0;
    return hz >= 20 && hz <= 1000 ? qint64(1000 / hz) : 16;
}

// The top-level window of the unscaled screen.
class ScreenWindow : public QWidget {
public:
    ScreenWindow()
    {
        // The program's screen is the desktop of its windows: no title bar or
        // border of the window manager, and above the panels of the desktop.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setObjectName(QStringLiteral("screenWindow"));
        // Black by its palette, not a style sheet: a style sheet would have
        // every control of every screen polished through it, which made the
        // start slower by a few milliseconds.
        setAutoFillBackground(true);
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setFixedSize(Screen::kWidthPixels, Screen::kHeightPixels);
        m_host = new QWidget(this);
        m_host->setObjectName(QStringLiteral("screenHost"));
        m_host->setGeometry(0, 0, Screen::kWidthPixels, Screen::kHeightPixels);
        m_host->setAutoFillBackground(true);
        QPalette pal = m_host->palette();
        pal.setColor(QPalette::Window, Qt::black);
        m_host->setPalette(pal);
    }
    QWidget *host() const { return m_host; }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::UpdateRequest) {
            // Work that lets events run between its steps (the loading screen's twenty)
            // would have every step painted and flushed, though the display shows one
            // frame a refresh: a repaint asked for sooner than that waits for the next
            // chance, a later step's doEvents or the event loop once the work is done,
            // and then paints the state of that moment. A step that then runs long
            // shows the frame before, at most one refresh older.
            if (g_doEventsDepth > 0 && m_lastFrame.isValid() && m_lastFrame.elapsed() < framePeriodMs()) {
                // Qt asks no more while this request is unanswered: it is asked again.
                QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
                return true;
            }
            m_lastFrame.start();
        }
        return QWidget::event(e);
    }
    void resizeEvent(QResizeEvent *) override
    {
        m_host->move((width() - Screen::kWidthPixels) / 2, (height() - Screen::kHeightPixels) / 2);
    }
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        requestClose(m_host);
    }

private:
    QWidget *m_host;
    QElapsedTimer m_lastFrame;
};

QPointer<ScreenWindow> g_window;
// While the display is switched: the view that shows the host scaled.
QPointer<ScaledHost> g_scaled;
QString g_title;
int g_pointer = 0;

QRect screenGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, Screen::kWidthPixels, Screen::kHeightPixels);
}
}

QWidget *Screen::window()
{
    if (!g_window) {
        installFontSubstitutes();
        EventRouter::instance();
        g_window = new ScreenWindow();
        if (!g_title.isEmpty())
            g_window->setWindowTitle(g_title);
        // From the screen's top-left corner; placed before it is shown, so the
        // window manager takes the position as the program's own.
        g_window->move(screenGeometry().topLeft());
        g_window->show();
        g_window->activateWindow();
        QApplication::setActiveWindow(g_window);
    }
    if (g_scaled)
        return g_scaled;
    return g_window;
}

QWidget *Screen::host()
{
    window();
    return g_window->host();
}

namespace {
void showActive(QWidget *w, QWidget *focus)
{
    w->raise();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}
}

void Screen::setFullScreen(bool on)
{
    window();
    if (on == bool(g_scaled))
        return;
    QWidget *h = g_window->host();
    // The control that has the focus now gets it back in the new window.
    QPointer<QWidget> focus = Screen::focusWidget();
    if (!focus || !h->isAncestorOf(focus))
        focus = h->focusWidget();
    if (on) {
        h->setParent(nullptr);
        g_scaled = new ScaledHost(h, [h] { requestClose(h); });
        g_scaled->setWindowTitle(g_window->windowTitle());
        // Without a window manager nobody else makes a full-screen window cover the screen.
        g_scaled->setGeometry(screenGeometry());
        g_scaled->showFullScreen();
        h->show();
        g_window->hide();
        showActive(g_scaled, focus);
    } else {
        g_scaled->releaseHost();
        h->setParent(g_window);
        h->setGeometry(0, 0, kWidthPixels, kHeightPixels);
        h->show();
        delete g_scaled;
        g_window->setFixedSize(kWidthPixels, kHeightPixels);
        g_window->move(screenGeometry().topLeft());
        g_window->show();
        showActive(g_window, focus);
    }
}

void Screen::reactivateForTests()
{
    if (!g_window)
        return;
    QWidget *w = window();
    w->show();
    showActive(w, nullptr);
}

void Screen::setTitle(const QString &title)
{
    g_title = title;
    if (g_window)
        g_window->setWindowTitle(title);
    if (g_scaled)
        g_scaled->setWindowTitle(title);
}

bool Screen::isFullScreen()
{
    return bool(g_scaled);
}

double Screen::displayScale()
{
    return g_scaled ? g_scaled->scale() : 1.0;
}

double Screen::width()
{
    return kWidthPixels * twipsPerPixelX();
}
double Screen::height()
{
    return kHeightPixels * twipsPerPixelY();
}
double Screen::twipsPerPixelX()
{
    return kTwipsPerPixel;
}
double Screen::twipsPerPixelY()
{
    return kTwipsPerPixel;
}

int Screen::mousePointer()
{
    return g_pointer;
}

void Screen::setMousePointer(int value)
{
    g_pointer = value;
    if (value == 0) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(value == 11 ? Qt::WaitCursor : value == 13 ? Qt::BusyCursor : Qt::ArrowCursor);
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
}

QWidget *Screen::focusWidget()
{
    QWidget *focus = QApplication::focusWidget();
    if (g_scaled && focus == g_scaled.data())
        return g_window->host()->focusWidget();
    return focus;
}

Form *Screen::activeForm()
{
    return EventRouter::instance().activeForm();
}

void Screen::setCursorPos(int x, int y)
{
    QWidget *h = host();
    const QPoint local(x, y);
    const QPoint global = h->mapToGlobal(local);
    EventRouter::instance().expectWarp(global);
    QCursor::setPos(global);
    // The window system may refuse to move the pointer (Wayland) or report the
    // move late; the control under the point hears of it here in every case.
    QWidget *w = h->childAt(local);
    while (w && !w->isEnabled() && w != h)
        w = w->parentWidget();
    if (!w)
        return;
    QMouseEvent move(QEvent::MouseMove, QPointF(w->mapFrom(h, local)), QPointF(global), Qt::NoButton,
        QApplication::mouseButtons(), QApplication::keyboardModifiers());
    QApplication::sendEvent(w, &move);
}

void Screen::doEvents()
{
    ++g_doEventsDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --g_doEventsDepth;
}

void Screen::setFramePeriodForTests(int ms)
{
    g_framePeriodMs = ms;
}

}
