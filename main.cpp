// vesk: the recipe book.
#include "app/SkutecnaOkna.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/quietterminal.h"
#include "startup/basVesk.h"

int main(int argc, char **argv)
{
    platform::system::keepLibrariesQuiet();
    app::Nainstaluj();
    // The program's name titles its windows from the first question on, before a screen names them.
    const QString jmeno = QStringLiteral("Morivale Vesky");
    platform::system::setDialogCaption(jmeno);
    platform::forms::Screen::setTitle(jmeno);
    return basVesk::Run(argc, argv);
}
