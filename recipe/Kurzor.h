// The recipe screen's keyboard cursor and the texts it sends to the reading
// window, without widgets.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kurzor {

// Places 0-7 are the section tabs from right to left, 8-12 the main buttons;
// the cursor goes round.
int OmezKurzor(int pozice);
int SekcePodKurzorem(int pozice); // -1 on a main button
int TlacitkoPodKurzorem(int pozice); // -1 on a tab

// The centre of a control in whole pixels, halves of the size dropped.
QPoint StredOvladace(const QRectF &misto);

// The auxiliary-recipe choice goes round its options.
int DalsiOdkaz(int aktualni, int smer, int nejnizsi, int nejvyssi);

// Texts for the reading window: every non-empty one, in order.
QStringList NeprazdneTexty(const QString &text1, const QString &text2, const QString &text3);

QString NadpisOdkazu(const QString &dlouhyNazev, const QString &polozka);
QString NadpisNaradi(const QString &dlouhyNazev);
QString SpojNaradi(const QStringList &nazvy);

inline const QString ZadnyOdkaz = QStringLiteral("K tomuto receptu není přiřazen žádný odkaz");

}
