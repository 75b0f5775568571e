/*
 * Pure helpers for the photo viewer: direction strings become position steps, steps are clamped to
 * the list, pointer positions map to zones, and picture paths are built and checked as strings.
 */
#include "recipe/Prohlizeni.h"

#include <QStringList>

namespace prohlizeni {

int KrokSmeru(const QString &smer)
{
    if (smer == u"vpravo")
        return 1;
    if (smer == u"vlevo")
        return -1;
    if (smer == u"dolu")
        return 7;
    if (smer == u"nahoru")
        return -7;
    return 0;
}

Posun Krok(int pozice, int krok, int pocet)
{
    if (pocet <= 0)
        return { 0, true };
    // At 5, step 7 of 10 photos: 12 clamps to 9, no beep; stepping again stays at 9 and beeps.
    int nova = pozice + krok;
    if (nova < 0)
        nova = 0;
    if (nova > pocet - 1)
        nova = pocet - 1;
    return { nova, nova == pozice };
}

int DalsiSnimek(int pozice, int pocet)
{
    if (pocet <= 0)
        return 0;
    const int dalsi = pozice + 1;
    // A position at or past the last, or below -1, restarts at 0.
    return dalsi > pocet - 1 || dalsi < 0 ? 0 : dalsi;
}

QString SmerZony(int x, int y, bool prezentace)
{
    if (prezentace)
        return {};
    QString smer;
    if (y < 100)
        smer = QStringLiteral("nahoru");
    if (y > 500)
        smer = QStringLiteral("dolu");
    // The side zones are tested last, so they win in the corners.
    if (x < 100)
        smer = QStringLiteral("vlevo");
    if (x > 700)
        smer = QStringLiteral("vpravo");
    return smer;
}

bool JeUvolneniTazeni(double ted, double posledniPosun)
{
    // Example: last movement at 10.0, a click at 10.3 is the release; at 10.6 it is a click.
    return posledniPosun > 0 && ted - posledniPosun < 0.5;
}

bool LzeProhlizet(int pocet, int pozice)
{
    return pocet > 0 && pozice >= 0 && pozice < pocet;
}

QString CestaFotky(int idReceptu)
{
    return QStringLiteral("foto\\Recepty\\r") + QString::number(idReceptu) + QStringLiteral(".bmp");
}

QString NazevMaleFotky(int idReceptu, int cisloOdkazu)
{
    return QStringLiteral("podfota\\male\\r") + QString::number(idReceptu) + u't'
        + QString::number(cisloOdkazu) + QStringLiteral(".bmp");
}

bool JeBezpecnyNazev(const QString &nazev)
{
    if (nazev.isEmpty() || nazev.startsWith(u'\\') || nazev.startsWith(u'/') || nazev.contains(u':'))
        return false;
    // Both slash kinds split the name, so "a/../b" is refused like "a\..\b"; padded dots count
    // too.
    const QStringList casti = QString(nazev).replace(u'/', u'\\').split(u'\\');
    for (const QString &c : casti)
        if (c.trimmed() == u".." || c.trimmed() == u".")
            return false;
    return true;
}

}
