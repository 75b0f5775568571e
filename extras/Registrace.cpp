/*
 * Fills the shared sousedni::Sluzby registry with callbacks that open this folder's windows, so
 * other code can show them through the registry. Each callback forwards its arguments to the
 * form's default instance.
 */
#include "extras/Registrace.h"

#include "extras/FrmTabulky.h"
#include "extras/frmNastavHudbu.h"
#include "extras/frmSponzor.h"
#include "extras/frmVideo.h"
#include "recipe/sousedni_sluzby.h"

namespace extras {

void Registruj()
{
    [[maybe_unused]] sousedni::Sluzby &s = sousedni::Registrovane();
    s.FrmTabulkyZobraz = [](int Co, const QString &PRtfText, const QString &PNadpis) {
        platform::forms::defaultInstance<FrmTabulky>()->Zobraz(Co, PRtfText, PNadpis);
    };
    s.frmSponzorZobraz = [](int typ, const QString &obr) {
        platform::forms::defaultInstance<frmSponzor>()->Zobraz(typ, obr);
    };
    s.frmVideoZobraz = [](int odkaz) { platform::forms::defaultInstance<frmVideo>()->Zobraz(odkaz); };
    s.frmNastavHudbuZobraz = [] { platform::forms::defaultInstance<frmNastavHudbu>()->Zobraz(); };
}

}
