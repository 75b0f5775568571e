/*
 * Keeps one process-wide table of link-target callbacks; each forwarding function calls its
 * registered callback, and does nothing while none is set.
 */
#include "recipe/odkazy_cile.h"

namespace CileOdkazu {

Cile &Registrovane()
{
    static Cile cile;
    return cile;
}

void frmIndexZobraz(platform::forms::Control *kamClick)
{
    if (const auto &f = Registrovane().frmIndexZobraz)
        f(kamClick);
}

void frmFotoBigZobraz(const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)
{
    if (const auto &f = Registrovane().frmFotoBigZobraz)
        f(ObrName, PautPosun, Male, pSeznam, pPozice);
}

}
