/*
 * Fills basVesk's table of screen hooks with the navigation screens' loaders and layouts, and the
 * neighbour services' help hook, so callers reach these forms through the stored functions.
 * Registruj only stores them; no form is created until a hook is called.
 */
#include "navigation/Priprava.h"

#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmSit.h"
#include "platform/mci/control.h"
#include "recipe/sousedni_sluzby.h"
#include "startup/Obrazovky.h"

using platform::forms::defaultInstance;
using platform::forms::hasDefaultInstance;

namespace navigation {

void Registruj()
{
    basVesk::PredpripraveneObrazovky &o = basVesk::Obrazovky();
    o.NactiHlavni = [] { defaultInstance<frmHlavni>(); };
    o.NactiSit = [] { defaultInstance<frmSit>(); };
    o.PripravHlavni = &PripravHlavni;
    o.PripravSit = &PripravSit;
    o.PripravSeznam = &PripravSeznam;
    o.HlavniZobraz = [] { defaultInstance<frmHlavni>()->Zobraz(); };
    // hasDefaultInstance is checked first, so asking for the music control never creates the main
    // screen; it gives null when that screen is not loaded.
    o.HlavniHudba = []() -> platform::mci::MultimediaControl * {
        return hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>()->MMControl1 : nullptr;
    };
    sousedni::Registrovane().ZobrazNapovedu = [](const QString &Tema) { basVesk::ZobrazNapovedu(Tema); };
}

}
