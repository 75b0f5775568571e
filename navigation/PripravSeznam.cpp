#include "navigation/Priprava.h"

#include "startup/basSluzby.h"

// The list screen comes with its own screen; until then its layout only lets
// the loading screen breathe.
void PripravSeznam()
{
    basVesk::ZpracujUdalosti();
}
