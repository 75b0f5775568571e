// A database on the program's schema with an empty Menu, in a temporary folder, for the
// menu tree and the menu window: each test adds the rows it needs.
#pragma once

#include "platform/dao/database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class MenuFixture {
public:
    MenuFixture();

    bool ok() const { return m_db != nullptr; }
    platform::dao::Database &db() { return *m_db; }
    std::unique_ptr<platform::dao::Database> takeDb() { return std::move(m_db); }

    // A row; an invalid QVariant stores Null.
    bool radek(const QString &id, const QVariant &label, const QVariant &odkazy = QString());
    // Rows prefix + i for i = 1 .. n (i written with `cifer` digits),
    // labelled "<label> i", all with one code.
    bool radky(const QString &prefix, int n, const QString &label, const QString &odkazy, int cifer = 1);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<platform::dao::Database> m_db;
};
