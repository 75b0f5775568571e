// Control arrays: elements with indexes, created at design time (create) or
// at run time (load). A loaded element is a copy of the array's lowest
// element as it is at that moment (place, size, picture, colours, pointer,
// icon, tooltip, font, caption) in the same container, and starts hidden.
// The array re-emits every element's events with the element's index.
#pragma once

#include "platform/forms/control.h"

#include <QObject>
#include <map>

namespace platform::forms {

class ControlArrayBase : public QObject {
    Q_OBJECT
public:
    int lBound() const; // -1 for an empty array (no element)
    int uBound() const; // -1 for an empty array
    int count() const { return int(m_elements.size()); }
    bool exists(int index) const { return m_elements.count(index) != 0; }
    Control *element(int index) const; // null when not loaded
    QList<int> indexes() const; // ascending
    // Unload: removes a run-time or design element (deleted later).
    bool unload(int index);
    QString name() const { return objectName(); }

signals:
    void click(int index);
    void dblClick(int index);
    void mouseDown(int index, int button, int shift, double x, double y);
    void mouseUp(int index, int button, int shift, double x, double y);
    void mouseMove(int index, int button, int shift, double x, double y);
    void keyDown(int index, int &keyCode, int shift);
    void keyUp(int index, int &keyCode, int shift);
    void keyPress(int index, int &keyAscii);
    void gotFocus(int index);
    void lostFocus(int index);
    void change(int index);
    void timer(int index);

protected:
    ControlArrayBase(Control *container, const QString &name);
    void adopt(int index, Control *element);
    static void copyElement(Control *to, const Control &from) { to->copyFrom(from); }
    // The container and lowest element a new element copies; false when empty or taken.
    bool canLoad(int index) const;

    QPointer<Control> m_container;
    std::map<int, QPointer<Control>> m_elements;
};

template <class T> class ControlArray : public ControlArrayBase {
public:
    ControlArray(Control *container, const QString &name)
        : ControlArrayBase(container, name)
    {
    }

    // A design-time element with the control's own defaults, visible.
    T *create(int index)
    {
        if (exists(index))
            return item(index);
        T *c = new T(m_container, name());
        adopt(index, c);
        return c;
    }
    // Load: a copy of the lowest element, hidden. Null when the index is
    // taken or the array is empty (the program's platform fails there too).
    T *load(int index)
    {
        if (!canLoad(index))
            return nullptr;
        Control *lowest = element(lBound());
        T *c = new T(lowest->container(), name());
        copyElement(c, *lowest);
        c->setVisible(false);
        adopt(index, c);
        return c;
    }
    T *item(int index) const { return static_cast<T *>(element(index)); }
    T *operator[](int index) const { return item(index); }
};

}
