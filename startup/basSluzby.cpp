#include "startup/basSluzby.h"

#include "platform/forms/control.h"
#include "platform/forms/screen.h"
#include "platform/system/announcer.h"
#include "platform/system/machine.h"
#include "resources/resources.h"
#include "startup/basVesk.h"

#include <optional>

namespace basVesk {

using platform::forms::Picture;
using platform::forms::Screen;

Picture NactiObrazek(const QString &Soubor, int Hlasit)
{
    Q_UNUSED(Hlasit)
    Screen::setMousePointer(platform::forms::PointerHourglass);
    const QString soubor = platform::system::nativePath(Soubor);
    Picture obrazek = soubor.isEmpty() ? Picture() : Picture::load(soubor);
    if (obrazek.isNull())
        obrazek = resources::loadResPicture(QStringLiteral("Blank"), resources::ResBitmap);
    Screen::setMousePointer(platform::forms::PointerDefault);
    return obrazek;
}

void ZpracujUdalosti()
{
    Screen::doEvents();
}

void ZapisAkci(const QString &Popis)
{
    // Bound at the first call that finds the library; until then each call
    // looks again in the application folder as it is then.
    static std::optional<platform::system::Announcer> knihovna;
    const QString cesta = CestaAplikace + QStringLiteral("libHookWt.so");
    if (!knihovna || (!knihovna->isLoaded() && knihovna->libraryPath() != cesta))
        knihovna.emplace(cesta);
    knihovna->announce(Popis);
}

}
