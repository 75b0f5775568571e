/*
 * A single application-wide event filter, made on first use, turns Qt key and mouse input into the
 * program's control events and refuses input to any form whose input level is below the current
 * modal depth. Keys go through handleKey: the form hears them first under KeyPreview, then the
 * control, and a handler that sets the code to 0 drops the key; a changed KeyAscii is sent on as a
 * copy that m_forwarding lets pass the filter. Mouse events are delivered once per control, and
 * reports of expected pointer warps are swallowed. Focus changes, from Qt's signal or from FocusIn
 * while scaled, drive LostFocus, GotFocus and form activation.
 */
#include "platform/forms/eventrouter.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

#include "platform/system/codepage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtMath>

namespace platform::forms {

namespace {
// Made by instance() and never deleted here, so resetForTests clears its state instead of
// replacing it.
EventRouter *g_router = nullptr;
}

EventRouter &EventRouter::instance()
{
    if (!g_router)
        g_router = new EventRouter();
    return *g_router;
}

EventRouter::EventRouter()
{
    // qApp must already exist when instance() is first called, since the filter and the focus
    // connection go on it.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &EventRouter::focusChanged);
}

void EventRouter::resetForTests()
{
    // Only the remembered state is cleared; the filter and the focusChanged connection stay
    // installed.
    EventRouter *r = g_router;
    if (!r)
        return;
    r->m_active = nullptr;
    r->m_modalDepth = 0;
    r->m_forwarding = nullptr;
    r->m_lastMouseControl = nullptr;
    r->m_lastMouseType = 0;
    r->m_lastMouseStamp = 0;
    r->m_lastMouseGlobal = QPoint();
    r->m_embeddedFocus = nullptr;
    r->m_warps.clear();
}

bool EventRouter::acceptsInput(const Form *form) const
{
    // A widget outside any form always accepts. Example: a modal dialog shown at depth 1 gets
    // level 1, while the main form shown at depth 0 keeps level 0, below 1, so it is refused until
    // leaveModal brings the depth back to 0.
    return !form || form->m_inputLevel >= m_modalDepth;
}

namespace {
bool isInput(QEvent::Type t)
{
    switch (t) {
    // Wheel and ContextMenu count as input only so that forms below a modal one are blocked from
    // them; they are not translated.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// The topmost visible form other than `except`, for the focus to go to.
Form *topVisibleForm(const Form *except)
{
    const QObjectList children = Screen::host()->children();
    // Scanned from the end of the host's children, where the most recently raised widget sits.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *w = qobject_cast<QWidget *>(*it);
        if (!w || !w->isVisible())
            continue;
        auto *f = qobject_cast<Form *>(Control::fromWidget(w));
        if (f && f != except && f->isVisible() && !f->isUnloaded())
            return f;
    }
    return nullptr;
}
}

bool EventRouter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Scaled, the host is embedded in a view that keeps the application's
    // focus: its widgets hear of their focus by events only.
    if (type == QEvent::FocusIn && watched->isWidgetType()) {
        embeddedFocus(static_cast<QWidget *>(watched));
        // Not consumed: the widget still handles its own FocusIn.
        return false;
    }
    if (!isInput(type) || !watched->isWidgetType())
        return false;
    // The copy handleKey forwards must reach the widget untouched.
    if (event == m_forwarding)
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    // Scaled, the host is a window of its own inside the view.
    if (receiver->window() != Screen::host()->window())
        return false;
    Control *control = Control::fromWidget(receiver);
    Form *form = control ? control->form() : nullptr;
    if (!acceptsInput(form))
        return true;
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return handleKey(receiver, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return handleMouse(receiver, static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

void EventRouter::embeddedFocus(QWidget *now)
{
    // A repeated FocusIn on the same widget is ignored, so GotFocus fires once.
    if (!Screen::isFullScreen() || now->window() != Screen::host() || now == m_embeddedFocus)
        return;
    QPointer<QWidget> old = m_embeddedFocus;
    m_embeddedFocus = now;
    focusChanged(old, now);
}

void EventRouter::deliverKey(QWidget *receiver, QKeyEvent *event)
{
    // Checks the active form, not the receiver's own form as the filter does.
    if (Form *f = m_active) {
        if (!acceptsInput(f))
            return;
    }
    handleKey(receiver, event);
}

bool EventRouter::handleKey(QWidget *receiver, QKeyEvent *event)
{
    QPointer<Control> control = Control::fromWidget(receiver);
    if (!control)
        control = m_active.data();
    if (!control)
        return false;
    QPointer<Form> form = control->form();
    if (!form)
        return false;
    if (!form->isEnabled() || !form->isVisible()) { // a disabled window hears no keys
        event->accept();
        return true;
    }
    const bool press = event->type() == QEvent::KeyPress;
    // A held key repeats its key-down only; its key-up comes once, when it is let go.
    if (!press && event->isAutoRepeat()) {
        event->accept();
        return true;
    }
    const int shift = shiftFromQt(event->modifiers());
    int keyCode = keyCodeFromQt(event->key(), event->modifiers());
    // Handlers take keyCode by reference: one that sets it to 0 drops the key, skipping the
    // control and swallowing the event. A control destroyed by the form's handler leaves the
    // QPointer null, which swallows it too. A keyCode of 0 from keyCodeFromQt skips KeyDown and
    // KeyUp altogether and goes straight on to KeyPress.
    if (keyCode != 0) {
        auto send = [&](Control *c) {
            guard(press ? "KeyDown" : "KeyUp", [&] {
                if (press)
                    emit c->keyDown(keyCode, shift);
                else
                    emit c->keyUp(keyCode, shift);
            });
        };
        // The form is skipped when it is itself the receiver, or it would hear the key twice.
        if (form->keyPreview() && control != form.data())
            send(form);
        if (keyCode != 0 && control)
            send(control);
        if (keyCode == 0 || !control) {
            event->accept();
            return true;
        }
    }
    QString text = event->text();
    if (press) {
        int keyAscii = keyAsciiFromQt(event->key(), event->modifiers(), text);
        // KeyPress follows the same preview order and the same dropping by 0, for presses only.
        if (keyAscii != 0) {
            const int original = keyAscii;
            if (form && form->keyPreview() && control != form.data())
                guard("KeyPress", [&] { emit form->keyPress(keyAscii); });
            if (keyAscii != 0 && control)
                guard("KeyPress", [&] { emit control->keyPress(keyAscii); });
            if (keyAscii == 0 || !control) {
                event->accept();
                return true;
            }
            if (keyAscii != original)
                text = QString(platform::system::fromCp1250(static_cast<unsigned char>(keyAscii)));
        }
    }
    if (!receiver || control->widget() == nullptr) {
        event->accept();
        return true;
    }
    // Hand the (possibly changed) key on; its passage up the parents must not
    // reach the handlers a second time.
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
        event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(), event->count());
    // Restoring the previous value keeps a nested forward, one sent by a handler during sendEvent,
    // recognised.
    const QEvent *previous = m_forwarding;
    m_forwarding = &copy;
    QApplication::sendEvent(receiver, &copy);
    m_forwarding = previous;
    // Handled here: it must not travel up the parents to the handlers again.
    event->accept();
    return true;
}

bool EventRouter::handleMouse(QWidget *receiver, QMouseEvent *event)
{
    const QPoint global = event->globalPosition().toPoint();
    if (event->type() == QEvent::MouseMove && !m_warps.isEmpty() && event->spontaneous()) {
        // Each was delivered by setCursorPos; any other place is the user's own move.
        const qsizetype at = m_warps.indexOf(global);
        if (at >= 0) {
            m_warps.remove(0, at + 1);
            return true;
        }
        m_warps.clear();
    }
    if (!receiver->isEnabled())
        return false; // Qt passes it on to the container
    Control *control = Control::fromWidget(receiver);
    if (!control || !control->widget())
        return false;
    // An identical control, type, timestamp and global position on a spontaneous event means a
    // repeat of one already delivered.
    if (control == m_lastMouseControl && event->type() == m_lastMouseType
        && event->timestamp() == m_lastMouseStamp && global == m_lastMouseGlobal && event->spontaneous())
        return false;
    m_lastMouseControl = control;
    m_lastMouseType = event->type();
    m_lastMouseStamp = event->timestamp();
    m_lastMouseGlobal = global;

    if (event->type() == QEvent::MouseButtonPress) {
        // A click activates its window and brings it forward, as on a desktop.
        Form *form = control->form();
        // Raises the form, with its owned forms above it, only when it is not already the active
        // one.
        if (form && form != m_active)
            form->zOrder(0);
    }
    // Scaled, a display pixel stands for the host pixel under its centre.
    const double half = 0.5 / Screen::displayScale();
    const QPointF centre = event->position() + QPointF(half, half);
    const QPoint pixel = receiver->mapTo(control->widget(), QPoint(qFloor(centre.x()), qFloor(centre.y())));
    // Moves report every held button; presses and releases report the one that changed.
    const int button
        = event->type() == QEvent::MouseMove ? buttonFromQt(event->buttons()) : buttonFromQt(event->button());
    control->deliverMouse(event->type(), button, shiftFromQt(event->modifiers()), pixel);
    // Not consumed: Qt still delivers the event to the widget itself.
    return false;
}

void EventRouter::focusChanged(QWidget *old, QWidget *now)
{
    QPointer<Control> oldControl = old ? Control::fromWidget(old) : nullptr;
    QPointer<Control> newControl = now ? Control::fromWidget(now) : nullptr;
    // Nothing fires when the focus moves between widgets of the same control.
    if (oldControl && oldControl != newControl)
        guard("LostFocus", [&] { emit oldControl->lostFocus(); });
    if (newControl) {
        Form *form = newControl->form();
        if (form && !acceptsInput(form)) {
            // A click on a form below a modal one moved the focus before the
            // click was refused: give it back, unnoticed by the program.
            if (m_active && m_active != form)
                m_active->setFocus();
            // Returns before GotFocus and activation, so the refused form hears nothing.
            return;
        }
        if (form) {
            // Remembered so that Form::setFocus can restore it.
            form->m_lastFocus = now;
            activate(form);
        }
        // Checked again because the LostFocus or activation handlers may have destroyed the
        // control.
        if (newControl && newControl != oldControl)
            guard("GotFocus", [&] { emit newControl->gotFocus(); });
    }
}

void EventRouter::activate(Form *form)
{
    if (form == m_active)
        return;
    QPointer<Form> previous = m_active;
    // Set before either handler runs, so Form_Deactivate already sees the new form active;
    // Form_Activate is skipped if Deactivate activated another form or the form was deleted.
    m_active = form;
    if (previous && !previous->isUnloaded())
        guard("Form_Deactivate", [&] { previous->onDeactivate(); });
    QPointer<Form> now(form);
    if (now && now == m_active)
        guard("Form_Activate", [&] { now->onActivate(); });
}

void EventRouter::formHidden(Form *form)
{
    const QWidget *focus = Screen::focusWidget();
    const bool hadFocus = focus && form->widget() && form->widget()->isAncestorOf(focus);
    // Acts only when the form holds the focus or is the active form.
    if (!hadFocus && form != m_active)
        return;
    Form *next = form->owner();
    // The owner is preferred, then the topmost other visible form; the host gets the focus only
    // when the form had it and no form is left.
    if (!next || !next->isVisible() || next->isUnloaded())
        next = topVisibleForm(form);
    if (m_active == form)
        m_active = nullptr;
    if (next)
        next->setFocus();
    else if (hadFocus)
        Screen::host()->setFocus();
}

}
