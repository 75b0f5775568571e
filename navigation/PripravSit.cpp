#include "navigation/Priprava.h"

#include "startup/basSluzby.h"

// The photo grid comes with its own screen; until then its layout only lets
// the loading screen breathe.
void PripravSit()
{
    basVesk::ZpracujUdalosti();
}
