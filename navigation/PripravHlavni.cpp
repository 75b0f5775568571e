#include "navigation/Priprava.h"

#include "navigation/frmHlavni.h"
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
