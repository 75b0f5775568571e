// Test databases on the program's own schema: the tables the sample generator
// creates (with their Czech collation and constraints), empty, and each test
// inserts only its rows.
#pragma once

#include "platform/dao/database.h"

#include <QString>
#include <QStringList>
#include <memory>

struct sqlite3;

namespace kit {

// A fresh Vesk.drc (or ZUr.bj) at path with the program's tables, then the
// test's rows: SQL statements run in one go. False, with the reason in *chyba.
bool vytvorVesk(const QString &path, const QString &radky = {}, QString *chyba = nullptr);
bool vytvorZur(const QString &path, const QString &radky = {}, QString *chyba = nullptr);

// The same on a connection the test holds (the Czech collation is installed on it).
bool vytvorVesk(sqlite3 *db, const QString &radky = {}, QString *chyba = nullptr);

// vytvorVesk, then opened by the database layer; nullptr on any failure.
std::unique_ptr<platform::dao::Database> otevriVesk(
    const QString &path, const QString &radky = {}, QString *chyba = nullptr);

// Damaged data: turns the program's table into one whose columns may all be
// Null, as an older or damaged file may hold them (the program's table forbids
// it); its rows and indexes stay.
bool bezPovinnych(platform::dao::Database &db, const QString &tabulka);
// The statements that do it, for a test that runs them on its own connection; empty for no such table.
QStringList bezPovinnychPrikazy(const QString &tabulka);

}
