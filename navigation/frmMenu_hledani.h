// The ingredient search of menu "12": the database half, apart from the
// window, so that it runs on any database.
#pragma once

#include <QString>

namespace platform::dao {
class Database;
}

namespace hledani {

// Results beyond this do not fit three columns of the result menu.
inline constexpr int MaxVysledku = 84;

inline const QString NicNenalezeno = QStringLiteral("Nenalezena žádná surovina");
inline const QString PrilisMnoho = QStringLiteral("Příliš mnoho nalezených surovin");
// The database is busy (another program holds it) or cannot be written.
inline const QString NezapsanoHledani = QStringLiteral("Výsledek hledání se nepodařilo zapsat do databáze.");

// Replaces the scratch rows of Menu (every ID beginning with "0") by the
// ingredients whose names begin with Zacatek: "001", "002"... with the
// ingredient's name and ID, or the one disabled row "00" with a message.
// Zacatek is plain text: its characters have no pattern meaning. Answers the
// message, or the empty text when results were written. When a statement
// fails the search stops there and nothing is changed; the answer is
// NezapsanoHledani and *Chyba the failed statement's reason.
QString ZapisVysledky(platform::dao::Database &db, const QString &Zacatek, QString *Chyba = nullptr);

}
