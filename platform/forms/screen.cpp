#include "platform/forms/screen.h"
#include "platform/forms/eventrouter.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace platform::forms {

namespace {
// The top-level window: black around the centred host in full screen. The
// window system's close request (Alt+F4, the close button) becomes Alt+F4
// for the program, which decides about ending.
class ScreenWindow : public QWidget {
public:
    ScreenWindow()
    {
        // The program's screen is the desktop of its windows: no title bar or
        // border of the window manager, and above the panels of the desktop.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setObjectName(QStringLiteral("screenWindow"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("#screenWindow { background: black; }"));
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
    void resizeEvent(QResizeEvent *) override
    {
        m_host->move((width() - Screen::kWidthPixels) / 2, (height() - Screen::kHeightPixels) / 2);
    }
    void closeEvent(QCloseEvent *e) override
    {
        e->ignore();
        // The key goes where the focus is now, but only once the window
        // system's close handling has returned: its answer may wait in a
        // modal loop ("end the program?"), and a second request arriving
        // while the first is still inside that handling is taken as accepted
        // and closes the window under the program.
        QPointer<QWidget> target = QApplication::focusWidget();
        if (!target)
            target = m_host;
        QMetaObject::invokeMethod(
            this,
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

private:
    QWidget *m_host;
};

QPointer<ScreenWindow> g_window;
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
    return g_window;
}

QWidget *Screen::host()
{
    return static_cast<ScreenWindow *>(window())->host();
}

void Screen::setFullScreen(bool on)
{
    QWidget *w = window();
    if (on) {
        w->setMinimumSize(kWidthPixels, kHeightPixels);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager nobody else makes a full-screen window cover the screen.
        w->setGeometry(screenGeometry());
        w->showFullScreen();
    } else {
        w->showNormal();
        w->setFixedSize(kWidthPixels, kHeightPixels);
        w->move(screenGeometry().topLeft());
    }
}

void Screen::setTitle(const QString &title)
{
    g_title = title;
    if (g_window)
        g_window->setWindowTitle(title);
}

bool Screen::isFullScreen()
{
    return window()->isFullScreen();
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
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}
