/*
 * Builds each test's database through kit::otevriVesk in the fixture's temporary folder and
 * inserts Menu rows with bound parameters; radek fails when that database could not be opened.
 */
#include "navigation/tests/menufixture.h"

#include "tests/kit/schema.h"

MenuFixture::MenuFixture()
{
    const QString path = m_dir.filePath(QStringLiteral("Vesk.drc"));
    m_db = kit::otevriVesk(path);
}

bool MenuFixture::radek(const QString &id, const QVariant &label, const QVariant &odkazy)
{
    return m_db
        && m_db->execute(
            QStringLiteral("INSERT INTO Menu (ID, Label, Odkazy) VALUES (?, ?, ?)"), { id, label, odkazy });
}

// Stops at the first failed insert; prefix "70", n 12 and cifer 2 give IDs "7001" to "7012",
// labelled "<label> 1" to "<label> 12".
bool MenuFixture::radky(const QString &prefix, int n, const QString &label, const QString &odkazy, int cifer)
{
    for (int i = 1; i <= n; ++i)
        if (!radek(prefix + QStringLiteral("%1").arg(i, cifer, 10, QLatin1Char('0')),
                QStringLiteral("%1 %2").arg(label).arg(i), odkazy))
            return false;
    return true;
}
