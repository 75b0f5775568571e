// A window of the program: a child of the screen host, placed in twips,
// drawn on through canvas(). A program window subclasses Form (with
// Q_OBJECT, so that its object name is its class name), builds its controls
// in its constructor and overrides the hooks it handles:
//
//   class frmX : public platform::forms::Form {
//       Q_OBJECT
//   public:
//       frmX();                          // controls: new Label(this, "lblA") ...
//   protected:
//       void onLoad() override;          // Form_Load
//   };
//   defaultInstance<frmX>()->show();    // created and loaded at first use
//
// Form events other than the hooks (click, keyDown, mouseMove...) are the
// Control signals of the form itself. Unload hides the form, forgets it as
// default instance at once and deletes it later, so a form may unload itself
// inside its own handler.
#pragma once

#include "platform/forms/canvas.h"
#include "platform/forms/control.h"

#include <QList>
#include <type_traits>

class QEventLoop;

namespace platform::forms {

class Form : public Control {
    Q_OBJECT
public:
    explicit Form(const QString &name = QString());
    ~Form() override;

    Canvas &canvas() { return m_canvas; }
    const Canvas &canvas() const { return m_canvas; }
    QWidget *clientWidget() const override;
    ScaleSystem innerScale() const override;

    // Load: runs onLoad once; the form stays hidden.
    void load();
    bool isLoaded() const { return m_loaded; }
    // Unload: onUnload may cancel (answers false). Otherwise the form is
    // hidden, leaves the loaded forms and its default-instance slot, ends its
    // modal show, and is deleted when control returns to the event loop.
    bool unload();
    bool isUnloaded() const { return m_unloaded; }

    // Show: modeless returns at once; modal returns after the form was hidden
    // or unloaded, with every other form blocked for input meanwhile. An
    // owner keeps the form above it.
    void show(bool modal = false, Form *owner = nullptr);
    void setVisible(bool visible) override;
    bool isModal() const { return m_modalLoop != nullptr; }
    Form *owner() const { return m_owner; }

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on) { m_keyPreview = on; }

    // Front (0) or back (1) of the screen; owned forms stay above their owner.
    void zOrder(int position = 0) override;
    // Activates the form: to the front, focus to its last focused control or itself.
    void setFocus() override;

    // Every control of the form, in creation order: also timers, image lists
    // and the elements of control arrays.
    QList<Control *> controls() const;

protected:
    virtual void onLoad() { }
    virtual void onUnload(int &cancel) { Q_UNUSED(cancel) }
    virtual void onActivate() { }
    virtual void onDeactivate() { }

    QPointF toEventUnits(QPoint pixel) const override;

private:
    friend class Control;
    friend class EventRouter;
    friend class Screen;
    void releaseDefault();
    void placeInTabOrder(Control *control, int index);

    Canvas m_canvas;
    QString m_caption;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_keyPreview = false;
    QPointer<Form> m_owner;
    QEventLoop *m_modalLoop = nullptr;
    bool m_modalCounted = false;
    int m_inputLevel = 0;
    QPointer<QWidget> m_lastFocus;
    QList<QPointer<Control>> m_tabOrder;
};

// The loaded forms (the program's Forms collection), in load order.
QList<Form *> loadedForms();

// Tests: back to the start. Every loaded form is unloaded and deleted (one
// that cancels its unload is hidden and deleted), no default instance is
// left, the event router counts no modal level, the screen's pointer is the
// default.
void resetFormsForTests();

namespace detail {
Form *defaultForm(const QMetaObject *type);
void registerDefault(const QMetaObject *type, Form *form);
}

// The default instance of T: created and loaded at first use; a new one after Unload.
template <class T> T *defaultInstance()
{
    // Q_OBJECT declares metaObject() in T itself; without it T would share Form's slot.
    static_assert(!std::is_same_v<decltype(&T::metaObject), decltype(&Form::metaObject)>,
        "a window class needs Q_OBJECT");
    if (Form *f = detail::defaultForm(&T::staticMetaObject))
        return static_cast<T *>(f);
    T *f = new T();
    detail::registerDefault(&T::staticMetaObject, f);
    f->load();
    return f;
}

// Whether T's default instance exists, without creating it.
template <class T> bool hasDefaultInstance()
{
    return detail::defaultForm(&T::staticMetaObject) != nullptr;
}

// A fresh instance of T (New frmX), loaded.
template <class T> T *newInstance()
{
    T *f = new T();
    f->load();
    return f;
}

}
