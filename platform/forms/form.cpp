/*
 * Keeps the loaded forms and each form class's default instance, and runs a form's life: load runs
 * Form_Load once, unload lets Form_Unload cancel before it disables the timers, hides, drops the
 * default and deletes the form later. show makes the form visible and, when modal, raises the
 * router's modal depth, gives the form that depth as its input level and runs a local event loop
 * until hiding quits it. Hiding lowers the depth before the router moves the focus, so the forms
 * below can take it again. zOrder keeps owned forms above their owner.
 */
#include "platform/forms/form.h"
#include "platform/forms/eventrouter.h"
#include "platform/forms/guard.h"
#include "platform/forms/paintedwidget.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <algorithm>

namespace platform::forms {

namespace {
QList<QPointer<Form>> &loaded()
{
    // Holds QPointers, so deleted forms become null; loadedForms skips those and the unloaded
    // ones.
    static QList<QPointer<Form>> list;
    return list;
}

QHash<const QMetaObject *, QPointer<Form>> &defaults()
{
    static QHash<const QMetaObject *, QPointer<Form>> map;
    return map;
}
}

QList<Form *> loadedForms()
{
    QList<Form *> out;
    for (const QPointer<Form> &f : std::as_const(loaded())) {
        if (f && !f->isUnloaded())
            out.append(f);
    }
    return out;
}

void resetFormsForTests()
{
    // The first pass lets Form_Unload run and perhaps cancel; the second removes those that
    // cancelled.
    for (Form *f : loadedForms())
        f->unload();
    // One that cancelled goes all the same, as an unloaded one does: nothing of
    // one test may reach the next.
    for (Form *f : loadedForms()) {
        f->setVisible(false);
        f->deleteLater();
    }
    // The deferred deletions are carried out now, before the lists are cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    loaded().clear();
    defaults().clear();
    EventRouter::resetForTests();
    Screen::setMousePointer(0);
    Screen::reactivateForTests();
}

namespace detail {
Form *defaultForm(const QMetaObject *type)
{
    Form *f = defaults().value(type);
    // Null when none is registered or the default has been unloaded.
    return f && !f->isUnloaded() ? f : nullptr;
}

void registerDefault(const QMetaObject *type, Form *form)
{
    defaults().insert(type, form);
}
}

namespace {
// A form starts hidden, also on a screen already in view.
QWidget *hiddenWidget(QWidget *w)
{
    w->hide();
    return w;
}
}

Form::Form(const QString &name)
    : Control(nullptr, name, hiddenWidget(new PaintedWidget()))
    , m_canvas(widget())
{
    auto *w = static_cast<PaintedWidget *>(widget());
    w->setPainter([this](QPainter &p) { m_canvas.paint(p); });
    w->setFocusPolicy(Qt::StrongFocus);
    Control::setVisible(false);
}

Form::~Form()
{
    releaseDefault();
    loaded().removeAll(QPointer<Form>(this));
    // Also prunes the null entries of forms already deleted.
    loaded().removeAll(QPointer<Form>());
}

QWidget *Form::clientWidget() const
{
    return widget();
}

ScaleSystem Form::innerScale() const
{
    return m_canvas.scaleSystem();
}

QPointF Form::toEventUnits(QPoint pixel) const
{
    const ScaleSystem s = m_canvas.scaleSystem();
    return QPointF(s.fromPixelX(pixel.x()), s.fromPixelY(pixel.y()));
}

void Form::load()
{
    // Runs once; an unloaded form never loads again.
    if (m_loaded || m_unloaded)
        return;
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(metaObject()->className()));
    m_loaded = true;
    loaded().append(this);
    guard("Form_Load", [this] { onLoad(); });
}

bool Form::unload()
{
    if (m_unloaded)
        return true;
    // Stays 0 unless Form_Unload sets it; a form never loaded skips the handler and is unloaded
    // outright.
    int cancel = 0;
    if (m_loaded)
        guard("Form_Unload", [&] { onUnload(cancel); });
    if (cancel != 0)
        return false;
    m_unloaded = true;
    // Its timers are stopped, so none fires into a form awaiting deletion.
    for (Control *c : controls()) {
        if (auto *t = qobject_cast<Timer *>(c))
            t->setEnabled(false);
    }
    setVisible(false);
    releaseDefault();
    loaded().removeAll(QPointer<Form>(this));
    deleteLater();
    return true;
}

void Form::releaseDefault()
{
    auto &map = defaults();
    for (auto it = map.begin(); it != map.end();) {
        if (it.value() == this || it.value().isNull())
            it = map.erase(it);
        else
            ++it;
    }
}

void Form::show(bool modal, Form *owner)
{
    if (m_unloaded)
        return;
    load();
    if (owner && owner != this)
        m_owner = owner;
    EventRouter &router = EventRouter::instance();
    // A second modal show while the loop runs only raises the form, with no nested loop.
    if (m_modalLoop) // already shown modally: just bring it forward
        modal = false;
    setVisible(true);
    if (!modal) {
        setFocus();
        return;
    }
    QEventLoop loop;
    m_modalLoop = &loop;
    router.enterModal();
    m_modalCounted = true;
    // This form takes input at the new depth, while the forms shown before it stay below.
    m_inputLevel = router.modalDepth();
    setFocus();
    QPointer<Form> self(this);
    // A form already hidden, for example by a handler run from setFocus, would never quit the
    // loop, so the loop is not started.
    if (isVisible())
        loop.exec();
    // The form may be deleted while the loop runs; then none of its members is touched.
    // m_modalCounted is already false when hiding has left the modal level.
    if (self) {
        if (m_modalCounted)
            router.leaveModal();
        m_modalCounted = false;
        m_modalLoop = nullptr;
    }
}

void Form::setVisible(bool visible)
{
    if (visible && m_unloaded)
        return;
    if (visible) {
        load();
        // Called only for its effect; the host it returns is not used.
        Screen::host();
        // The level is taken only on the change from hidden to shown, outside a modal loop: a form
        // shown above a modal one gets the higher depth and stays usable.
        if (!isVisible() && !m_modalLoop)
            m_inputLevel = EventRouter::instance().modalDepth();
        Control::setVisible(true);
        zOrder(0);
        return;
    }
    // The forms below take input again before the focus goes back to them.
    if (m_modalLoop && m_modalCounted) {
        EventRouter::instance().leaveModal();
        m_modalCounted = false;
    }
    // Focus and activation leave first, so that Qt does not pass them to a random widget.
    if (isVisible())
        EventRouter::instance().formHidden(this);
    Control::setVisible(false);
    if (m_modalLoop)
        m_modalLoop->quit();
}

void Form::zOrder(int position)
{
    if (position != 0) {
        Control::zOrder(position);
        return;
    }
    Control::zOrder(0);
    // Owned forms stay above their owner.
    for (Form *f : loadedForms()) {
        // Recursive: each owned form raises its own owned forms in turn.
        if (f != this && f->m_owner == this && f->isVisible())
            f->zOrder(0);
    }
}

void Form::setFocus()
{
    if (!isVisible() || !isEnabled() || m_unloaded)
        return;
    zOrder(0);
    QWidget *target = widget();
    // The last focused widget is used only while it is visible, enabled and still inside this
    // form.
    if (m_lastFocus && m_lastFocus->isVisible() && m_lastFocus->isEnabled()
        && widget()->isAncestorOf(m_lastFocus))
        target = m_lastFocus;
    target->setFocus(Qt::ActiveWindowFocusReason);
}

QList<Control *> Form::controls() const
{
    return findChildren<Control *>();
}

void Form::placeInTabOrder(Control *control, int index)
{
    // Also drops the null entries of deleted controls. The index is clamped: -5 becomes 0, and 99
    // in a list of 3 becomes the end.
    m_tabOrder.removeAll(QPointer<Control>(control));
    m_tabOrder.removeAll(QPointer<Control>());
    m_tabOrder.insert(std::clamp(index, 0, int(m_tabOrder.size())), control);
    // Qt's chain: each control right after the one before it.
    for (int i = 1; i < m_tabOrder.size(); ++i) {
        QWidget *before = m_tabOrder[i - 1]->widget();
        QWidget *after = m_tabOrder[i]->widget();
        if (before && after)
            QWidget::setTabOrder(before, after);
    }
}

}
