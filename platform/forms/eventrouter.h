// Internal: one application event filter that turns Qt input into the
// program's events (keys with KeyPreview and dropping, mouse with clicks),
// blocks input to forms below a modal one, and follows the activation.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace platform::forms {

class Control;
class Form;

class EventRouter : public QObject {
public:
    static EventRouter &instance();

    Form *activeForm() const { return m_active; }
    int modalDepth() const { return m_modalDepth; }
    void enterModal() { ++m_modalDepth; }
    void leaveModal() { --m_modalDepth; }
    bool acceptsInput(const Form *form) const;
    void formHidden(Form *form); // moves focus and activation away from it
    void deliverKey(QWidget *receiver, QKeyEvent *event); // the Alt+F4 of a window close
    // Scaled, the host's widgets hear of their focus by events only: this one has it now.
    void embeddedFocus(QWidget *now);
    // The window system reports each move of the pointer by the program
    // later, in order: a report of an earlier one that comes after a later
    // move must not take the pointer back to where it was.
    void expectWarp(QPoint global)
    {
        if (m_warps.size() >= kMostWarps)
            m_warps.removeFirst();
        m_warps.append(global);
    }
    // Tests: no active form, no modal level, no mouse event or warp remembered.
    // Makes no router where none was made yet.
    static void resetForTests();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventRouter();
    bool handleKey(QWidget *receiver, QKeyEvent *event);
    bool handleMouse(QWidget *receiver, QMouseEvent *event);
    void focusChanged(QWidget *old, QWidget *now);
    void activate(Form *form);

    QPointer<Form> m_active;
    int m_modalDepth = 0;
    const QEvent *m_forwarding = nullptr;
    // The same mouse event reaches the parents of a widget that ignores it.
    QPointer<Control> m_lastMouseControl;
    int m_lastMouseType = 0;
    quint64 m_lastMouseStamp = 0;
    QPoint m_lastMouseGlobal;
    QPointer<QWidget> m_embeddedFocus; // while the host is scaled
    static constexpr qsizetype kMostWarps = 16;
    QList<QPoint> m_warps; // reports still to come, oldest first
};

}
