/*
 * Connects the window's key presses and mouse moves to the dialog's actions. The constructor hooks
 * the window itself. The chained setters then add buttons, controls that take Enter, drag surfaces
 * and a key gate, and they can be called in any order after construction. Each Enter or Esc goes
 * first through the gate, then Esc is handled, then the Enter-taking controls, then the named
 * buttons in the order they were added, and last the default action.
 */
#include "startup/ChovaniDialogu.h"

#include "platform/forms/keys.h"
#include "startup/basSluzby.h"

#include <utility>

using platform::forms::Control;

ChovaniDialogu::ChovaniDialogu(platform::forms::Form &okno, Akce potvrd, Akce zrus)
    : QObject(&okno)
    , m_okno(okno)
    , m_potvrd(std::move(potvrd))
    , m_zrus(std::move(zrus))
{
    // The key arrives by reference, so setting it to 0 in klavesa keeps the window from handling
    // it again.
    connect(&okno, &Control::keyPress, this, [this](int &k) { klavesa(k); });
    tahniZa(&okno);
}

ChovaniDialogu &ChovaniDialogu::tlacitko(Control *tlacitko, Akce akce)
{
    // When several named buttons could match, the first one added that has the focus wins.
    m_tlacitka.append({ tlacitko, std::move(akce) });
    return *this;
}

ChovaniDialogu &ChovaniDialogu::vlastniEnter(Control *ovladac)
{
    m_vlastniEnter.append(ovladac);
    return *this;
}

ChovaniDialogu &ChovaniDialogu::tahniZa(Control *plocha)
{
    connect(plocha, &Control::mouseMove, this, [this](int b, int, double x, double y) { tahni(b, x, y); });
    return *this;
}

ChovaniDialogu &ChovaniDialogu::klavesyKdyz(std::function<bool()> kdy)
{
    m_klavesyKdyz = std::move(kdy);
    return *this;
}

void ChovaniDialogu::klavesa(int &KeyAscii)
{
    using namespace platform::forms;
    if (KeyAscii != KeyEscape && KeyAscii != KeyReturn)
        return;
    if (m_klavesyKdyz && !m_klavesyKdyz())
        return;
    if (KeyAscii == KeyEscape) {
        KeyAscii = 0;
        // The action is copied before the call, so the copy stays valid even if the call destroys
        // this object.
        const Akce a = m_zrus; // the action may unload the window and this with it
        a();
        return;
    }
    // A focused control that takes Enter itself gets the key untouched, ahead of any named button
    // or the default action.
    for (const Control *c : std::as_const(m_vlastniEnter))
        if (c->hasFocus())
            return;
    for (const auto &[tlacitko, akce] : std::as_const(m_tlacitka)) {
        if (tlacitko->hasFocus()) {
            KeyAscii = 0;
            const Akce a = akce;
            a();
            return;
        }
    }
    // No named button has the focus, so Enter runs the default action.
    KeyAscii = 0;
    const Akce a = m_potvrd;
    a();
}

void ChovaniDialogu::tahni(int Button, double X, double Y)
{
    // m_pocatekX and m_pocatekY go to TahniOkno on every move; this class never writes them
    // itself.
    basVesk::TahniOkno(m_okno, m_pocatekX, m_pocatekY, Button, X, Y);
}
