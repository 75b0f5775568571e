#include "extras/Registrace.h"

#include "recipe/sousedni_sluzby.h"

namespace extras {

void Registruj()
{
    [[maybe_unused]] sousedni::Sluzby &s = sousedni::Registrovane();
}

}
