/*
 * Ends each test's run state and then the platform's, and gives tests the writers of the run
 * state. Most writers go through a ZapisBehu obtained from KlicBehu. The recipe sound player, the
 * word colour and the text measures are set on basVesk::Stav() directly.
 */
#include "tests/kit/cisty_beh.h"

#include "platform/dao/database.h"
#include "platform/mci/control.h"
#include "platform/resetfortests.h"

namespace kit {

void CistyBeh::TearDown()
{
    basVesk::ObnovBeh();
    CistaPlatforma::TearDown();
}

// The test kit's key to the run state's one door (basVesk::ZapisBehu).
class KlicBehu {
public:
    static basVesk::ZapisBehu zapis() { return {}; }
};

namespace beh {

platform::dao::Database *kniha(std::unique_ptr<platform::dao::Database> db)
{
    KlicBehu::zapis().kniha(std::move(db));
    // The result is read back from basVesk::Databaze, so it is whatever the run holds after the
    // write.
    return basVesk::Databaze.get();
}

platform::dao::Database *otevriKnihu(const QString &soubor)
{
    return kniha(platform::dao::Database::open(soubor));
}

void aplikace(const QString &slozka)
{
    // For example, "/x/app" becomes "/x/app/", while "/x/app/" is passed on unchanged.
    KlicBehu::zapis().aplikace(slozka.endsWith(u'/') ? slozka : slozka + u'/');
}

void media(const QString &koren)
{
    KlicBehu::zapis().media(koren);
}

void rezimS(bool zapnuty)
{
    KlicBehu::zapis().rezimS(zapnuty);
}

void nastaveni(int polozka, bool zapnuto)
{
    KlicBehu::zapis().nastaveni(std::size_t(polozka), zapnuto);
}

void nastaveni(bool vse)
{
    basVesk::ZapisBehu zapis = KlicBehu::zapis();
    // Item 0 is always cleared; items 1 to 5 all take vse.
    zapis.nastaveni(0, false);
    for (std::size_t i = 1; i <= 5; ++i)
        zapis.nastaveni(i, vse);
}

void puvodniRozliseni(const QString &sirkaVyska)
{
    KlicBehu::zapis().puvodniRozliseni(sirkaVyska);
}

void prehravacZvukuReceptu(platform::mci::MultimediaControl *prehravac)
{
    basVesk::Stav().ZvukReceptu = prehravac;
}

void barvaSlova(const platform::richtext::CarriedColour &barva)
{
    basVesk::Stav().BarvaSlova = barva;
}

void zapomenMiryTextu()
{
    basVesk::Stav().MiryTextu = platform::forms::TextMeasures();
}

void znovu()
{
    // Same order as TearDown: the run state first, then the platform.
    basVesk::ObnovBeh();
    platform::resetForTests();
}

}

}
