#include "navigation/Priprava.h"

#include "navigation/frmHlavni.h"
#include "platform/mci/control.h"
#include "startup/Obrazovky.h"
#include "startup/basSluzby.h"
#include "startup/frmSplash.h"

using platform::forms::defaultInstance;
using platform::forms::hasDefaultInstance;

void PripravHlavni()
{
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    basVesk::ZpracujUdalosti();
    if (hasDefaultInstance<frmSplash>())
        hlavni->canvas().setPicture(defaultInstance<frmSplash>()->imgPomPic->picture());
    basVesk::ZpracujUdalosti();
}

// The photo grid and the list screen come with their own screens; until then
// their layouts only let the loading screen breathe.
void PripravSit()
{
    basVesk::ZpracujUdalosti();
}

void PripravSeznam()
{
    basVesk::ZpracujUdalosti();
}

namespace navigation {

void Registruj()
{
    basVesk::PredpripraveneObrazovky &o = basVesk::Obrazovky();
    o.NactiHlavni = [] { defaultInstance<frmHlavni>(); };
    o.PripravHlavni = &PripravHlavni;
    o.PripravSit = &PripravSit;
    o.PripravSeznam = &PripravSeznam;
    o.HlavniZobraz = [] { defaultInstance<frmHlavni>()->Zobraz(); };
    o.HlavniHudba = []() -> platform::mci::MultimediaControl * {
        return hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>()->MMControl1 : nullptr;
    };
}

}
