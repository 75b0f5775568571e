// vesk: the recipe book.
#include "app/SkutecnaOkna.h"
#include "platform/system/desktop.h"
#include "startup/basVesk.h"

int main(int argc, char **argv)
{
    app::Nainstaluj();
    platform::system::setDialogCaption(QStringLiteral("Morivale Vesky"));
    return basVesk::Run(argc, argv);
}
