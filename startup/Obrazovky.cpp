/*
 * The one shared table, built on the first call and kept for the whole run.
 */
#include "startup/Obrazovky.h"

namespace basVesk {

PredpripraveneObrazovky &Obrazovky()
{
    static PredpripraveneObrazovky o;
    return o;
}

}
