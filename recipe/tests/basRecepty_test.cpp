/*
 * Checks the basRecepty readers against the ReceptyFixture database: ingredient rows come in
 * stored order, a Null link reads as 0 and a Null amount as absent. Tools and auxiliary recipes
 * come sorted in Czech order, a recipe with nothing linked reads empty, and a single auxiliary
 * recipe is returned only for an existing positive ID.
 */
#include "platform/dao/recordset.h"
#include "recipe/basRecepty.h"
#include "tests/kit/receptyfixture.h"
#include "tests/kit/schema.h"

#include <gtest/gtest.h>

namespace {

using namespace basRecepty;

TEST(basRecepty, IngredientRowsComeInStoredOrderNotByName)
{
    ReceptyFixture f;
    ASSERT_TRUE(f.ok());
    // Null amounts and links, which the program's table forbids, as a damaged file may hold them.
    ASSERT_TRUE(kit::bezPovinnych(f.db(), QStringLiteral("SpojSur")));
    ASSERT_TRUE(f.exec(
        QStringLiteral("UPDATE SpojSur SET MnozstviLzice = NULL WHERE ID_Receptu = 1 AND ID_Polozky = 5")));
    ASSERT_TRUE(f.exec(QStringLiteral("UPDATE SpojSur SET ID_Upresneni = NULL, ID_nahrSur = NULL "
                                      "WHERE ID_Receptu = 1 AND ID_Polozky = 9")));
    // S_Vsim has three linked ingredients; 5, 2, 9 is the order they are stored in, not the order
    // of their IDs or names.
    const auto radky = NactiSpojSur(f.db(), ReceptyFixture::S_Vsim);
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].ID_Polozky, 5);
    EXPECT_EQ(radky[1].ID_Polozky, 2);
    EXPECT_EQ(radky[2].ID_Polozky, 9);
    // Every field of a full row, and Null links reading as none.
    EXPECT_EQ(radky[1].ID_Upresneni, 3);
    EXPECT_EQ(radky[1].ID_JdnKg, 2);
    EXPECT_DOUBLE_EQ(*radky[1].MnozstviKg, 0.5);
    EXPECT_EQ(radky[1].ID_Jdnlzice, 4);
    EXPECT_DOUBLE_EQ(*radky[1].MnozstviLzice, 2);
    EXPECT_EQ(radky[1].ID_nahrSur, 6);
    // Row 0 is ingredient 5, whose spoon amount was set to Null above.
    EXPECT_FALSE(radky[0].MnozstviLzice.has_value());
    // Row 2 is ingredient 9, whose specifier and substitute links were set to Null above; both
    // read as 0.
    EXPECT_EQ(radky[2].ID_Upresneni, 0);
    EXPECT_EQ(radky[2].ID_nahrSur, 0);
}

TEST(basRecepty, ToolsAndAuxiliaryRecipesComeInCzechOrder)
{
    ReceptyFixture f;
    ASSERT_TRUE(f.ok());
    // In Czech order "Ch" sorts after "H" and "Š" after "S"; a plain code-point sort would put
    // Chňapka before Hrnec.
    EXPECT_EQ(NactiNaradi(f.db(), ReceptyFixture::S_Vsim),
        QStringList({ "Cedník", "Hrnec", "Chňapka", "Sítko", "Šlehač" }));

    QStringList tituly;
    QList<int> id;
    for (const auto &o : NactiOdkazy(f.db(), ReceptyFixture::S_Vsim)) {
        // Titles are compared without their surrounding blanks.
        tituly << o.Polozka.trimmed();
        id << o.ID;
    }
    EXPECT_EQ(tituly, QStringList({ "Bešamel", "Čirý vývar", "Demi-glace", "Žampionová omáčka" }));
    // The IDs follow the titles' order, not the order of the IDs.
    EXPECT_EQ(id, QList<int>({ 11, 13, 12, 10 }));
}

struct Prazdny {
    const char *jmeno;
    int idReceptu;
};

TEST(basRecepty, RecipeWithoutLinkedRowsReadsNothing)
{
    ReceptyFixture f;
    ASSERT_TRUE(f.ok());
    for (const Prazdny p :
        { Prazdny { "nothing linked", ReceptyFixture::Bez_Niceho }, Prazdny { "unknown", 99 } }) {
        SCOPED_TRACE(p.jmeno);
        EXPECT_TRUE(NactiNaradi(f.db(), p.idReceptu).isEmpty());
        EXPECT_TRUE(NactiOdkazy(f.db(), p.idReceptu).empty());
        // Bez_Niceho still has one ingredient row, while the unknown ID 99 has none.
        EXPECT_EQ(NactiSpojSur(f.db(), p.idReceptu).size(), p.idReceptu == 99 ? 0u : 1u);
    }
}

struct Znacka {
    const char *jmeno;
    int id;
    bool nalezen;
    QString text;
};

TEST(basRecepty, AuxiliaryRecipeOnlyForAKnownId)
{
    ReceptyFixture f;
    ASSERT_TRUE(f.ok());
    // ID 14 exists with a Null text, which reads as an empty string; 0 and negative IDs are
    // refused without a lookup showing a row.
    const Znacka pripady[] = {
        { "known", 12, true, "text D" },
        { "null text reads empty", 14, true, "" },
        { "no such row", 999, false, "" },
        { "design option of no recipe", 0, false, "" },
        { "negative", -12, false, "" },
    };
    for (const Znacka &z : pripady) {
        SCOPED_TRACE(z.jmeno);
        const auto t = NactiOdkaz(f.db(), z.id);
        ASSERT_EQ(t.has_value(), z.nalezen);
        if (t) {
            // A found row must always carry its text object, even when the stored text is Null.
            ASSERT_TRUE(t->Text);
            EXPECT_EQ(t->Text->text(), std::optional<QString>(z.text));
        }
    }
    // The query must leave the table intact whatever the ID.
    EXPECT_EQ(NactiOdkazy(f.db(), ReceptyFixture::S_Vsim).size(), 4u);
}

}
