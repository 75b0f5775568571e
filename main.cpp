// vesk: the recipe book.
#include "app/SkutecnaOkna.h"
#include "startup/basVesk.h"

int main(int argc, char **argv)
{
    app::Nainstaluj();
    return basVesk::Run(argc, argv);
}
