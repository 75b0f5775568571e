// A small recipe database built for a test in a temporary folder: the program's
// tables with a few known recipes, tools, auxiliary recipes and ingredient lines.
#pragma once

#include "platform/dao/database.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class ReceptyFixture {
public:
    ReceptyFixture();
    ~ReceptyFixture();

    bool ok() const { return m_db != nullptr; }
    platform::dao::Database &db() { return *m_db; }
    std::unique_ptr<platform::dao::Database> takeDb() { return std::move(m_db); }
    QString path() const;
    // Runs further SQL on the file (rows a single test needs).
    bool exec(const QString &sql);

    // Recipe 1: three tools, four auxiliary recipes, three ingredient rows.
    // Recipe 2: nothing linked. Recipe 3: one tool, one auxiliary recipe.
    // Recipe 4: a long title. No recipe 99.
    static constexpr int S_Vsim = 1;
    static constexpr int Bez_Niceho = 2;
    static constexpr int S_Jednim = 3;
    static constexpr int Dlouhy = 4;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<platform::dao::Database> m_db;
};
