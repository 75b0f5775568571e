/*
 * Loads a recipe's ingredient rows from a temporary database filled with kRadky and turns them
 * into list lines, in grams and in spoons. SetUp gives each test a fresh database, and lines()
 * runs NactiSuroviny then RadkySeznamu so that tests compare only the texts.
 */
#include "recipe/SurovinyData.h"

#include "platform/dao/database.h"
#include "tests/kit/schema.h"
#include "tests/kit/tisk_qt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace suroviny;
using namespace Qt::StringLiterals;

namespace {

// Stored order differs from key order; row 3 names an ingredient that is not
// there and has no amount, right after a row that has both.
const char *const kRadky = R"(
INSERT INTO Suroviny VALUES (1, 'Mouka'), (2, 'Máslo'), (3, 'Sádlo'), (4, 'Sůl');
INSERT INTO Upresneni VALUES (1, 'hladká');
INSERT INTO Jednotky VALUES (1, ' g '), (2, 'lžíce');
INSERT INTO SpojSur VALUES
  (7, 2, 0, 1, 60, 2, 4, 3),
  (7, 1, 1, 1, 300, 2, 20, 0),
  (7, 99, 5, 9, 0, 0, 0, 77),
  (8, 4, 0, 0, 5, 0, 1, 0),
  (7, 4, 0, 0, 0.003, 2, 0.5, 0);
)";

class SurovinyData : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(u"Vesk.drc"_s);
        db = kit::otevriVesk(path, QString::fromUtf8(kRadky));
        ASSERT_TRUE(db);
    }
    // The kg argument picks the gram columns or the spoon columns, and koef scales every amount.
    QStringList lines(int recipe, bool kg, float koef)
    {
        QStringList out;
        for (const Radek &r : RadkySeznamu(NactiSuroviny(*db, recipe, kg), koef))
            out << r.text;
        return out;
    }
    QTemporaryDir dir;
    // Declared after dir so that the database is destroyed before the directory holding its file
    // is removed.
    std::unique_ptr<platform::dao::Database> db;
};

}

TEST_F(SurovinyData, RowsInStoredOrderInGramsAndInSpoons)
{
    // 60 g of Máslo at 1.5 gives 90 and 300 g of Mouka gives 450. Row 99 yields an empty line.
    // Sůl's 0.003 g scales to 0.0045, too small to show, so only its name remains.
    EXPECT_EQ(lines(7, true, 1.5f),
        (QStringList {
            u"Máslo (g): 90"_s,
            u"      - nebo Sádlo"_s,
            u"Mouka - hladká (g): 450"_s,
            u""_s,
            u"Sůl"_s,
        }));
    // The spoon amounts 4 and 20 give 6 and 30, and Sůl's 0.5 becomes 0.75, shown as 0,8.
    EXPECT_EQ(lines(7, false, 1.5f),
        (QStringList {
            u"Máslo (lžíce): 6"_s,
            u"      - nebo Sádlo"_s,
            u"Mouka - hladká (lžíce): 30"_s,
            u""_s,
            u"Sůl (lžíce): 0,8"_s,
        }));
}

TEST_F(SurovinyData, RecipeWithoutRowsOrDatabaseWithoutTablesGivesNoLines)
{
    EXPECT_TRUE(NactiSuroviny(*db, 123, true).empty());
    // Without the join table, loading yields an empty list rather than failing.
    ASSERT_TRUE(db->execute(u"DROP TABLE SpojSur"_s));
    EXPECT_TRUE(NactiSuroviny(*db, 7, true).empty());
}
