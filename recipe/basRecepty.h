// Reads of the recipe tables for the recipe screen: a recipe's ingredient
// rows, tools and auxiliary recipes. Every key is a bound parameter; a query
// that fails reads as no rows.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace platform::dao {
class Database;
class LongValue;
}

namespace basRecepty {

// One row of SpojSur as stored. A link of 0 or Null means none.
struct RadekSpojSur {
    int ID_Polozky = 0;
    int ID_Upresneni = 0;
    int ID_JdnKg = 0;
    std::optional<double> MnozstviKg;
    int ID_Jdnlzice = 0;
    std::optional<double> MnozstviLzice;
    int ID_nahrSur = 0;
};

// The ingredient rows of a recipe in the order the database stores them:
// that is the order of the shopping list.
std::vector<RadekSpojSur> NactiSpojSur(platform::dao::Database &db, int idReceptu);

// The names of the recipe's tools in Czech order.
QStringList NactiNaradi(platform::dao::Database &db, int idReceptu);

// The recipe's auxiliary recipes in Czech order of their titles.
struct PomocnyRecept {
    int ID = 0;
    QString Polozka; // as stored, blanks included
};
std::vector<PomocnyRecept> NactiOdkazy(platform::dao::Database &db, int idReceptu);

// An auxiliary recipe by its ID; nothing when no row has that ID. Text may be Null
// (empty); it stays in its row, to be read as far as it is shown.
struct TextOdkazu {
    QString Polozka;
    std::shared_ptr<platform::dao::LongValue> Text;
};
std::optional<TextOdkazu> NactiOdkaz(platform::dao::Database &db, int id);

}
