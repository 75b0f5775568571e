/*
 * Keeps one table of window callbacks and forwards each call to the matching member, with the same
 * arguments; while a member is empty, the call does nothing and returns at once.
 */
#include "recipe/sousedni_sluzby.h"

namespace sousedni {

Sluzby &Registrovane()
{
    // A function-local static is built on the first call to Registrovane, so a window registered
    // at start-up is seen by every later forwarding call, whichever of the two runs first.
    static Sluzby sluzby;
    return sluzby;
}

void ZobrazNapovedu(const QString &Tema)
{
    if (const auto &f = Registrovane().ZobrazNapovedu)
        f(Tema);
}

void FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis)
{
    if (const auto &f = Registrovane().FrmTabulkyZobraz)
        f(Co, PRtfText, PNadpis);
}

void frmVideoZobraz(int odkaz)
{
    if (const auto &f = Registrovane().frmVideoZobraz)
        f(odkaz);
}

void frmNastavHudbuZobraz()
{
    if (const auto &f = Registrovane().frmNastavHudbuZobraz)
        f();
}

void frmSponzorZobraz(int typ, const QString &obr)
{
    if (const auto &f = Registrovane().frmSponzorZobraz)
        f(typ, obr);
}

void frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
{
    if (const auto &f = Registrovane().frmPrintZobraz)
        f(pSeznam, PPrepocet, PZobrKg, PKde);
}

void frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde)
{
    if (const auto &f = Registrovane().frmSaveZobraz)
        f(lstSeznam, Kde);
}

}
