#include "printing/Registrace.h"

#include "recipe/sousedni_sluzby.h"

namespace printing {

void Registruj()
{
    [[maybe_unused]] sousedni::Sluzby &s = sousedni::Registrovane();
}

}
