// Installing the windows reached from below, and the recording double tests use for them.
#include "platform/mci/control.h"
#include "startup/Okna.h"
#include "tests/kit/ZaznamOken.h"

#include <gtest/gtest.h>

namespace {

// While a ZaznamOken lives, calls made through okna() are recorded as text. Arguments are
// separated by '|', list items by spaces and pairs as name=value joined by commas, and a true bool
// is written as 1. priVolani adds an action for one method, which receives the arguments as a
// QVariantList; a[1] here is the page count 6.
TEST(InstalaceOken, TheDoubleNotesEachCallWithItsArgumentsAndRunsTheActionGiven)
{
    ZaznamOken zaznam;
    int porce = 0;
    zaznam.priVolani<&Okna::frmPrintZobraz>([&](const QVariantList &a) { porce = a[1].toInt(); });
    okna().PripravRecept();
    okna().FrmTabulkyZobraz(0, QStringLiteral("text"), QStringLiteral("Nadpis"));
    okna().frmPrintZobraz({ 3, 1 }, 6, true, QString());
    okna().frmSaveZobraz(
        { { QStringLiteral("Cuketa"), 3 }, { QStringLiteral("Kapr"), 2 } }, QStringLiteral("Help"));
    EXPECT_EQ(zaznam.texty(),
        (QStringList { QStringLiteral("PripravRecept()"), QStringLiteral("FrmTabulkyZobraz(0|text|Nadpis)"),
            QStringLiteral("frmPrintZobraz(3 1|6|1|)"),
            QStringLiteral("frmSaveZobraz(Cuketa=3,Kapr=2|Help)") }));
    EXPECT_EQ(porce, 6);
    EXPECT_EQ(zaznam.volani<&Okna::frmPrintZobraz>().size(), 1);
    // No main music is given to this double, so HlavniHudba returns null.
    EXPECT_EQ(okna().HlavniHudba(), nullptr);
}

// A double made inside another one's life hands the calls back to it when it goes.
TEST(InstalaceOken, ADoubleGivesBackWhatWasInstalledBeforeIt)
{
    // Nainstaluj returns whatever was installed before. Clearing it first makes the outer double
    // stack on nothing, so that once both doubles are gone, nothing should be installed again.
    Okna *pred = Okna::Nainstaluj(nullptr);
    {
        ZaznamOken vnejsi;
        {
            ZaznamOken vnitrni;
            okna().frmVideoZobraz(1);
            EXPECT_EQ(vnitrni.texty(), QStringList { QStringLiteral("frmVideoZobraz(1)") });
        }
        okna().frmVideoZobraz(2);
        EXPECT_EQ(vnejsi.texty(), QStringList { QStringLiteral("frmVideoZobraz(2)") });
    }
    // Puts back what was installed before the test; the returned null shows that both doubles
    // uninstalled themselves.
    EXPECT_EQ(Okna::Nainstaluj(pred), nullptr);
}

TEST(InstalaceOkenDeathTest, ACallWithNothingInstalledStopsEveryBuildAndNamesItself)
{
    Okna *pred = Okna::Nainstaluj(nullptr);
    // With nothing installed, the call ends the process, and its message names the method that was
    // called.
    EXPECT_DEATH(okna().frmSponzorZobraz(1, QString()), "Okna::frmSponzorZobraz");
    Okna::Nainstaluj(pred);
}

}
