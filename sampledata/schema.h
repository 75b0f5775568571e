// The tables of the two databases the program reads, exactly as the generator
// creates them (schema.sql, compiled in), for the generator and for tests that
// build their own small databases.
#pragma once

#include <QString>

struct sqlite3;

namespace sample {

enum class Soubor {
    Vesk, // Vesk.drc: recipes, catalogues, menu, help, settings
    Zur, // ZUr.bj: background pictures
};

// The statements of one database file. Throws Failure when the compiled-in schema is broken.
QString schema(Soubor soubor);

// Installs the Czech collation on the connection and creates the tables of one
// database file. False, with the reason in *error, when either fails.
bool createTables(sqlite3 *db, Soubor soubor, QString *error = nullptr);

}
