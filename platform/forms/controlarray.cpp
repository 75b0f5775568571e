/*
 * Groups controls that share one name into an array keyed by index, kept in ascending order. adopt
 * registers an element, stamps its index and relays each of its event signals with that index in
 * front, so one handler serves every element; unload takes it out again. Entries are guarded
 * pointers, so an element deleted elsewhere stays as a null entry that the bound and index queries
 * skip.
 */
#include "platform/forms/controlarray.h"

namespace platform::forms {

ControlArrayBase::ControlArrayBase(Control *container, const QString &name)
    : QObject(container)
    , m_container(container)
{
    setObjectName(name);
}

int ControlArrayBase::lBound() const
{
    // Iteration runs from the lowest index up, so the first live entry is the bound: entries {0:
    // null, 2: c} give 2; no live entry gives -1.
    for (const auto &[index, c] : m_elements) {
        if (c)
            return index;
    }
    return -1;
}

int ControlArrayBase::uBound() const
{
    // Walks down from the highest index, skipping null entries the same way.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it) {
        if (it->second)
            return it->first;
    }
    return -1;
}

Control *ControlArrayBase::element(int index) const
{
    const auto it = m_elements.find(index);
    // A known index whose element was deleted also answers null.
    return it == m_elements.end() ? nullptr : it->second.data();
}

QList<int> ControlArrayBase::indexes() const
{
    QList<int> out;
    for (const auto &[index, c] : m_elements) {
        if (c)
            out.append(index);
    }
    return out;
}

bool ControlArrayBase::canLoad(int index) const
{
    // Refuses a negative or taken index, and needs at least one live element already.
    return index >= 0 && !element(index) && lBound() >= 0;
}

bool ControlArrayBase::unload(int index)
{
    const auto it = m_elements.find(index);
    if (it == m_elements.end())
        return false;
    QPointer<Control> c = it->second;
    m_elements.erase(it);
    if (c) {
        // Disconnected first, so no event relayed from here on carries an index that is gone;
        // deleteLater lets an unload run inside one of the element's own handlers.
        c->disconnect(this);
        c->setVisible(false);
        c->setParent(nullptr); // no longer among the form's controls
        c->deleteLater();
    }
    return true;
}

void ControlArrayBase::adopt(int index, Control *c)
{
    // Lets the element's index() report where it sits in the array.
    c->m_index = index;
    m_elements[index] = c;
    connect(c, &Control::click, this, [this, index] { emit click(index); });
    connect(c, &Control::dblClick, this, [this, index] { emit dblClick(index); });
    connect(c, &Control::mouseDown, this,
        [this, index](int b, int s, double x, double y) { emit mouseDown(index, b, s, x, y); });
    connect(c, &Control::mouseUp, this,
        [this, index](int b, int s, double x, double y) { emit mouseUp(index, b, s, x, y); });
    connect(c, &Control::mouseMove, this,
        [this, index](int b, int s, double x, double y) { emit mouseMove(index, b, s, x, y); });
    // keyCode passes by reference, so a handler that sets it to 0 still drops the key through the
    // array.
    connect(c, &Control::keyDown, this, [this, index](int &k, int s) { emit keyDown(index, k, s); });
    connect(c, &Control::keyUp, this, [this, index](int &k, int s) { emit keyUp(index, k, s); });
    connect(c, &Control::keyPress, this, [this, index](int &k) { emit keyPress(index, k); });
    connect(c, &Control::gotFocus, this, [this, index] { emit gotFocus(index); });
    connect(c, &Control::lostFocus, this, [this, index] { emit lostFocus(index); });
    connect(c, &Control::change, this, [this, index] { emit change(index); });
    connect(c, &Control::timer, this, [this, index] { emit timer(index); });
}

}
