// vesk: the recipe book.
#include "extras/Registrace.h"
#include "navigation/Priprava.h"
#include "printing/Registrace.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmIndex.h"
#include "startup/basVesk.h"

int main(int argc, char **argv)
{
    // The screens of the later folders hand themselves to the start and the end.
    navigation::Registruj();
    extras::Registruj();
    printing::Registruj();
    RegistrujRecept();
    RegistrujCileOdkazu();
    return basVesk::Run(argc, argv);
}
