#include "startup/basSluzby.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/system/announcer.h"
#include "platform/system/machine.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basVesk.h"

#include <QByteArray>
#include <QFile>
#include <optional>
#include <vector>

namespace basVesk {

using platform::forms::Picture;
using platform::forms::Screen;

Picture NactiObrazek(const QString &Soubor, int /*Hlasit*/)
{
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

namespace {

// The bytes of the sound last started; they must outlive its asynchronous play.
QByteArray DataZvuku;

std::vector<std::function<void()>> &zastavovace()
{
    static std::vector<std::function<void()>> seznam;
    return seznam;
}

}

void PrehrajZvuk(int16_t Cislo)
{
    DataZvuku.clear();
    QFile zdroj(QStringLiteral(":/vesk/zvuky/%1").arg(int(Cislo) + 1));
    if (zdroj.open(QIODevice::ReadOnly))
        DataZvuku = zdroj.readAll();
    // No sound resources are built in: DataZvuku stays empty and the hover
    // stays silent, as it always has.
    ZpracujUdalosti();
}

void ZastavZvuk()
{
    for (const auto &zastav : zastavovace())
        if (zastav)
            zastav();
}

void PriZastaveniZvuku(std::function<void()> Zastav)
{
    zastavovace().push_back(std::move(Zastav));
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

void TahniOkno(platform::forms::Form &Okno, int32_t &PocatekX, int32_t &PocatekY, int Button, double X, double Y)
{
    if (Button == 0) {
        PocatekX = 0;
        PocatekY = 0;
        return;
    }
    if (PocatekX == 0)
        PocatekX = int32_t(platform::system::roundHalfEven(X));
    if (PocatekY == 0)
        PocatekY = int32_t(platform::system::roundHalfEven(Y));
    Okno.move(Okno.left() + X - PocatekX, Okno.top() + Y - PocatekY);
}

}
