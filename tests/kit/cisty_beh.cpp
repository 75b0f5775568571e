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

namespace beh {

platform::dao::Database *kniha(std::unique_ptr<platform::dao::Database> db)
{
    basVesk::Stav().Databaze = std::move(db);
    return basVesk::Stav().Databaze.get();
}

platform::dao::Database *otevriKnihu(const QString &soubor)
{
    return kniha(platform::dao::Database::open(soubor));
}

void aplikace(const QString &slozka)
{
    basVesk::Stav().CestaAplikace = slozka.endsWith(u'/') ? slozka : slozka + u'/';
}

void media(const QString &koren)
{
    basVesk::Stav().CestaMedia = koren;
}

void rezimS(bool zapnuty)
{
    basVesk::Stav().RezimS = zapnuty;
}

void nastaveni(int polozka, bool zapnuto)
{
    basVesk::Stav().Nastaveni.at(polozka) = zapnuto;
}

void nastaveni(bool vse)
{
    basVesk::Stav().Nastaveni = {};
    for (int i = 1; i <= 5; ++i)
        basVesk::Stav().Nastaveni[i] = vse;
}

void puvodniRozliseni(const QString &sirkaVyska)
{
    basVesk::Stav().PuvodniRozliseni = sirkaVyska;
}

void prehravacZvukuReceptu(platform::mci::MultimediaControl *prehravac)
{
    basVesk::Stav().ZvukReceptu = prehravac;
}

void znovu()
{
    basVesk::ObnovBeh();
    platform::resetForTests();
}

}

}
