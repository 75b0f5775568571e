#include "navigation/tests/menufixture.h"

#include "platform/dao/czech.h"

#include <sqlite3.h>

MenuFixture::MenuFixture()
{
    const QString path = m_dir.filePath(QStringLiteral("Vesk.drc"));
    sqlite3 *raw = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &raw) != SQLITE_OK) {
        sqlite3_close(raw);
        return;
    }
    const bool created = platform::dao::installCzech(raw)
        && sqlite3_exec(raw,
                        "CREATE TABLE Menu (ID TEXT COLLATE CZECH PRIMARY KEY NOT NULL, "
                        "Label TEXT COLLATE CZECH, Odkazy TEXT COLLATE CZECH);",
                        nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(raw);
    if (created)
        m_db = platform::dao::Database::open(path);
}

bool MenuFixture::radek(const QString &id, const QVariant &label, const QVariant &odkazy)
{
    return m_db && m_db->execute(QStringLiteral("INSERT INTO Menu (ID, Label, Odkazy) VALUES (?, ?, ?)"),
                                 { id, label, odkazy });
}

bool MenuFixture::radky(const QString &prefix, int n, const QString &label, const QString &odkazy, int cifer)
{
    for (int i = 1; i <= n; ++i)
        if (!radek(prefix + QStringLiteral("%1").arg(i, cifer, 10, QLatin1Char('0')),
                   QStringLiteral("%1 %2").arg(label).arg(i), odkazy))
            return false;
    return true;
}
