// A small database for the ingredient search and the recipes of an
// ingredient: recipes with Czech names, their ingredient lines, ingredients
// whose names hold pattern characters and quotes, and a few menu rows.
#pragma once

#include "platform/dao/database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class SurovinyFixture {
public:
    SurovinyFixture();

    bool ok() const { return m_db != nullptr; }
    platform::dao::Database &db() { return *m_db; }
    std::unique_ptr<platform::dao::Database> takeDb() { return std::move(m_db); }
    QString path() const { return m_dir.filePath(QStringLiteral("Vesk.drc")); }

    // Ingredient 7 "Cibule": recipes 1 (on two lines), 2, 4, 5 and 12.
    // Ingredient 8 "Kmín": no recipe.
    static constexpr int Cibule = 7;
    static constexpr int Kmin = 8;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<platform::dao::Database> m_db;
};

// The rows of Menu in key order as "ID|Label|Odkazy" ("<null>" for Null).
QStringList RadkyMenu(platform::dao::Database &db);
