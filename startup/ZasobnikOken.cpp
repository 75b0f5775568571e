#include "startup/ZasobnikOken.h"

#include "platform/forms/form.h"
#include "resources/resources.h"
#include "startup/basVesk.h"

namespace basVesk {

using platform::forms::Control;
using platform::forms::Form;

Form *Zasobnik::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_okna.at(index - 1);
}

void Zasobnik::Add(Form *okno)
{
    m_okna.append(QPointer<Form>(okno));
}

void Zasobnik::Remove(int index)
{
    if (index >= 1 && index <= Count())
        m_okna.removeAt(index - 1);
}

int Zasobnik::IndexOf(const Form *okno) const
{
    for (int i = Count(); i >= 1; --i)
        if (Item(i) == okno)
            return i;
    return 0;
}

Zasobnik &ZasobnikOken()
{
    return Stav().Okna;
}

namespace {

void aktivuj(Form *okno)
{
    if (!okno)
        return;
    okno->zOrder(0);
    okno->setFocus();
}

}

void OtevriOkno(Form *Okno, int16_t Ponechat)
{
    Form *T = ZasobnikOken().Horni();
    if (T) {
        T->setMouseIcon(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
        T->setMousePointer(platform::forms::PointerCustom);
        if (Ponechat == 0) {
            // Timers and other controls without a face count too.
            for (Control *c : T->controls())
                c->setEnabled(false);
        }
    }
    if (!Okno)
        return;
    Okno->show(false, T);
    ZasobnikOken().Add(Okno);
    Okno->refresh();
    aktivuj(Okno);
}

void ZavriOkno(Form *Okno)
{
    Zasobnik &z = ZasobnikOken();
    if (Okno && z.Horni() != Okno) {
        // Something else came on top meanwhile: take out only this window's own
        // entry and leave the windows above it as they are.
        z.Remove(Okno);
        Okno->unload();
        return;
    }
    z.Remove(z.Count());
    Form *T = z.Horni();
    if (T)
        T->zOrder(0);
    if (Okno)
        Okno->unload();
    if (!T)
        return;
    T->zOrder(0);
    // The icon stays set, but the default pointer no longer shows it.
    T->setMousePointer(platform::forms::PointerDefault);
    for (Control *c : T->controls())
        if (!c->isEnabled())
            c->setEnabled(true);
    T->setFocus();
}

bool AktivujHorniOkno(const QString &Jmeno)
{
    Form *horni = ZasobnikOken().Horni();
    if (!horni || horni->name() == Jmeno)
        return false;
    aktivuj(horni);
    return true;
}

}
