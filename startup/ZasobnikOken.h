// The window stack: the program's screens and pop-ups in display order. Item 1
// is the main screen, which stays for the whole run; the last item is the
// active window, the owner of whatever opens next and the only one whose
// keys count.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>

namespace platform::forms {
class Form;
}

namespace basVesk {

// A collection numbered from 1, like the one the windows expect. A window
// deleted while on the stack leaves an empty item, never a dangling one.
class Zasobnik {
public:
    int Count() const { return int(m_okna.size()); }
    platform::forms::Form *Item(int index) const; // null outside 1..Count
    void Add(platform::forms::Form *okno);
    void Remove(int index); // outside 1..Count: nothing
    // The position of okno's entry, the highest if it has several; 0 if none.
    int IndexOf(const platform::forms::Form *okno) const;
    // Takes out okno's own entry, whether on top or below others; none: nothing.
    void Remove(const platform::forms::Form *okno) { Remove(IndexOf(okno)); }
    platform::forms::Form *Horni() const { return Item(Count()); }
    void Clear() { m_okna.clear(); }

private:
    QList<QPointer<platform::forms::Form>> m_okna;
};

Zasobnik &ZasobnikOken();

// Shows a pop-up over the top window and pushes it. The window below gets the
// back-arrow pointer; its controls are disabled unless Ponechat is nonzero.
void OtevriOkno(platform::forms::Form *Okno, int16_t Ponechat);

// Pops and unloads a pop-up opened with OtevriOkno, and gives the window
// below back its controls (every disabled one), default pointer, front
// place and focus.
void ZavriOkno(platform::forms::Form *Okno);

// The key guard: false when the top window is named Jmeno (the caller
// handles its key); otherwise the top window is activated and the answer is
// true (the caller drops the key). Names compare exactly, so another
// instance of the asking window on top counts as the asker.
bool AktivujHorniOkno(const QString &Jmeno);

}
