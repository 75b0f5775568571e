#include "startup/basSluzby.h"

#include "platform/system/announcer.h"
#include "startup/basVesk.h"

#include <QCoreApplication>
#include <optional>

namespace basVesk {

void ZpracujUdalosti()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
