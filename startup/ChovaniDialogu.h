// The keys and the drag the program's small borderless dialogs share: Esc
// presses the cancel button; Enter presses the focused one of the buttons
// named here, or else the default button; a mouse button held on the window,
// or on a surface named here, drags the window by the pointer (TahniOkno).
// It lives as long as its window, which owns it.
#pragma once

#include "platform/forms/form.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <cstdint>
#include <functional>

class ChovaniDialogu : public QObject {
    Q_OBJECT
public:
    using Akce = std::function<void()>;

    // `potvrd` is the default button's action, `zrus` the cancel button's.
    ChovaniDialogu(platform::forms::Form &okno, Akce potvrd, Akce zrus);

    // A button that Enter presses when it has the focus.
    ChovaniDialogu &tlacitko(platform::forms::Control *tlacitko, Akce akce);
    // A control that takes Enter itself (a list adds with it): Enter is left to it there.
    ChovaniDialogu &vlastniEnter(platform::forms::Control *ovladac);
    // Another surface that drags the window.
    ChovaniDialogu &tahniZa(platform::forms::Control *plocha);
    // While it answers false, Enter and Esc are not the dialog's (a job runs behind it).
    ChovaniDialogu &klavesyKdyz(std::function<bool()> kdy);

private:
    void klavesa(int &KeyAscii);
    void tahni(int Button, double X, double Y);

    platform::forms::Form &m_okno;
    Akce m_potvrd;
    Akce m_zrus;
    QList<QPair<platform::forms::Control *, Akce>> m_tlacitka;
    QList<platform::forms::Control *> m_vlastniEnter;
    std::function<bool()> m_klavesyKdyz;
    int32_t m_pocatekX = 0;
    int32_t m_pocatekY = 0;
};
