#include "recipe/ZvukReceptu.h"

#include "platform/mci/control.h"
#include "startup/basSluzby.h"

#include <QCoreApplication>
#include <memory>

namespace {

platform::mci::MultimediaControl &Prehravac()
{
    // Lives with the application, so that it ends before the media libraries do.
    static QPointer<platform::mci::MultimediaControl> prehravac;
    static bool prihlasen = false;
    if (!prehravac)
        prehravac = new platform::mci::MultimediaControl(QCoreApplication::instance());
    if (!prihlasen) {
        // ZastavZvuk stops it, as it stops every sound of the system sound call.
        basVesk::PriZastaveniZvuku([] { ZastavZvukReceptu(); });
        prihlasen = true;
    }
    return *prehravac;
}

}

void PrehrajZvukReceptu(const QString &Soubor)
{
    auto &p = Prehravac();
    p.setNotify(false);
    p.setCommand(QStringLiteral("close"));
    p.setFileName(Soubor);
    p.setCommand(QStringLiteral("open"));
    if (p.error() == platform::mci::NoError)
        p.setCommand(QStringLiteral("play"));
}

void ZastavZvukReceptu()
{
    auto &p = Prehravac();
    p.setCommand(QStringLiteral("stop"));
    p.setCommand(QStringLiteral("close"));
}
