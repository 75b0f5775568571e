/*
 * Pure helpers behind the recipe screen's keyboard cursor: wrapping its 13 places, mapping a place
 * to a tab or a button, finding a control's centre, stepping the auxiliary-recipe choice, and
 * building the texts for the reading window.
 */
#include "recipe/Kurzor.h"

#include "platform/system/numbers.h"

#include <cmath>

namespace kurzor {

int OmezKurzor(int pozice)
{
    // Anything below 0 gives 12 and anything above 12 gives 0, so -5 also lands on 12 rather than
    // on 8.
    if (pozice < 0)
        return 12;
    if (pozice > 12)
        return 0;
    return pozice;
}

int SekcePodKurzorem(int pozice)
{
    // Place 0 is section 7 and place 7 is section 0.
    return pozice >= 0 && pozice <= 7 ? 7 - pozice : -1;
}

int TlacitkoPodKurzorem(int pozice)
{
    // Place 8 gives button 1 and place 12 gives button 5.
    return pozice >= 8 && pozice <= 12 ? pozice - 7 : -1;
}

QPoint StredOvladace(const QRectF &misto)
{
    using platform::system::roundToWhole;
    const int sirka = roundToWhole(misto.width());
    const int vyska = roundToWhole(misto.height());
    // sirka / 2 is integer division, so a control at left 10 with width 5 has its centre at x 12.
    return QPoint(roundToWhole(misto.left() + sirka / 2), roundToWhole(misto.top() + vyska / 2));
}

int DalsiOdkaz(int aktualni, int smer, int nejnizsi, int nejvyssi)
{
    int i = aktualni + smer;
    // As in OmezKurzor, any overshoot lands on the far end rather than wrapping by the remainder.
    if (i > nejvyssi)
        i = nejnizsi;
    if (i < nejnizsi)
        i = nejvyssi;
    return i;
}

QStringList NeprazdneTexty(const QString &text1, const QString &text2, const QString &text3)
{
    QStringList texty;
    for (const QString *t : { &text1, &text2, &text3 })
        if (!t->isEmpty())
            texty << *t;
    return texty;
}

QString NadpisOdkazu(const QString &dlouhyNazev, const QString &polozka)
{
    return dlouhyNazev + QStringLiteral("\r\nPomocný recept: ") + polozka;
}

QString NadpisNaradi(const QString &dlouhyNazev)
{
    return dlouhyNazev + QStringLiteral("\r\nPomůcky ");
}

QString SpojNaradi(const QStringList &nazvy)
{
    return nazvy.join(QStringLiteral(", "));
}

}
