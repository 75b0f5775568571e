#include "recipe/ZvukReceptu.h"

#include "platform/mci/control.h"
#include "platform/mci/soundbackend.h"
#include "startup/basVesk.h"

#include <QCoreApplication>
#include <memory>

platform::mci::MultimediaControl &PrehravacZvukuReceptu()
{
    // One player for every recipe's sound: a new one for each would build a
    // new pipeline while the recipe opens. It lives with the application, so
    // that it ends before the media libraries do.
    QPointer<platform::mci::MultimediaControl> &prehravac = basVesk::Stav().ZvukReceptu;
    if (!prehravac)
        prehravac = new platform::mci::MultimediaControl(
            platform::mci::createSoundBackend(), QCoreApplication::instance());
    return *prehravac;
}

void PrehrajZvukReceptu(const QString &Soubor)
{
    auto &p = PrehravacZvukuReceptu();
    p.setNotify(false);
    p.setCommand(QStringLiteral("close"));
    p.setFileName(Soubor);
    p.setCommand(QStringLiteral("open"));
    if (p.error() == platform::mci::NoError)
        p.setCommand(QStringLiteral("play"));
}
