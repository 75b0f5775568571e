/*
 * Tests the print choice frmSave: the offered list, the chosen list kept sorted by name, the add,
 * remove, remove-all and choose-all buttons, the beeps on an action that changes nothing, and the
 * hand-off to the print dialog. frmSave::Zobraz does not return while the choice is open, so each
 * test first registers Uzivatel actions that fire once volba() or dialog() reports a shown window,
 * and only then calls Zobraz. vOkne wraps this pattern. The buttons are used by index: cmdOkEnd 0
 * prints and 1 closes; cmdRuka 0 adds, 1 removes the selected item, 2 removes all and 3 chooses
 * all.
 */
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
#include "printing/tests/tiskprostredi.h"
#include "tests/kit/cisty_beh.h"

#include "platform/forms/keys.h"
#include "tests/kit/odpovidac_plochy.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace tisk;

namespace {

using Polozky = QList<QPair<QString, long>>;

// A list box as the user sees it: the row texts, the id held as each row's item data, and the
// selected row, -1 for none.
struct Seznam {
    QStringList texty;
    QList<long> ids;
    int vybrany = -1;
    bool operator==(const Seznam &) const = default;
};

Seznam obsah(ListBox *l)
{
    Seznam s;
    for (int i = 0; i < l->listCount(); ++i) {
        s.texty << l->list(i);
        s.ids << l->itemData(i);
    }
    s.vybrany = l->listIndex();
    return s;
}

// Opens the print choice over `polozky`, runs `akce` in it with the beeps
// counted, and closes it with "Storno" unless the action closed it.
void vOkne(const Polozky &polozky, const std::function<void(frmSave *, int &pipnuti)> &akce)
{
    Uzivatel u;
    kit::OdpovidacPlochy plocha;
    // Registered before Zobraz opens the window; it runs once volba() finds the choice shown.
    u.kdyz([] { return volba() != nullptr; },
        [&] {
            frmSave *v = volba();
            // The beep count starts at zero when the action begins, so beeps made while the window
            // opens are not counted.
            plocha.pipnuti = 0;
            akce(v, plocha.pipnuti);
            // The window is looked up again because the action may have closed it, which would
            // leave v stale.
            if (volba())
                klik(volba()->cmdOkEnd->item(1)->widget());
        });
    frmSave::Zobraz(polozky, QString());
    EXPECT_TRUE(u.dobehl());
    dokonci();
    // Only after dokonci has run the deferred deletes may no default instance remain.
    EXPECT_FALSE(hasDefaultInstance<frmSave>()) << "the choice is unloaded";
}

// Adds item i the way a double-click does: it selects the row, then calls the handler directly.
void pridej(frmSave *v, int i)
{
    v->lstSeznam->setListIndex(i);
    v->lstSeznam_DblClick();
}

// Each test on a run of its own; a Prostredi gives it its book and printer.
class PrintChoice : public kit::CistyBeh { };

}

TEST_F(PrintChoice, OpensWithTheOfferedItemsInTheCallersOrderAndNothingChosen)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    Seznam nabidka, vybrano;
    QString pokyn;
    bool tiskni = true, pruh = true;
    // The items are offered as Dýně, Bramboráky and stay in that order, with ids 5 then 1,
    // unsorted.
    vOkne({ { "Dýně", 5 }, { "Bramboráky", 1 } }, [&](frmSave *v, int &) {
        nabidka = obsah(v->lstSeznam);
        vybrano = obsah(v->lstVybrano);
        pokyn = v->Label2->caption();
        tiskni = v->cmdOkEnd->item(0)->isEnabled();
        pruh = ovladac<ProgressBar>(v, "ProgressBar1")->isVisible();
    });
    EXPECT_EQ(nabidka, (Seznam { { "Dýně", "Bramboráky" }, { 5, 1 }, -1 }));
    EXPECT_EQ(vybrano, Seznam {});
    EXPECT_EQ(pokyn, QStringLiteral("Vyberte ze seznamu položky, které chcete tisknout"));
    // Printing is disabled while nothing is chosen.
    EXPECT_FALSE(tiskni);
    EXPECT_FALSE(pruh);
}

TEST_F(PrintChoice, ChosenItemsStaySortedAndThePrintDialogGetsThemInThatOrder)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    p.zaznamenavej();
    Seznam vybrano;
    bool volbaSkryta = false;
    Uzivatel u;
    u.kdyz([] { return volba() != nullptr; },
        [&] {
            frmSave *v = volba();
            pridej(v, 0); // Cuketa
            // Enter in the offered list adds its selected item.
            v->lstSeznam->setListIndex(1);
            v->lstSeznam->setFocus();
            QTest::keyClick(v->lstSeznam->widget(), Qt::Key_Return);
            vybrano = obsah(v->lstVybrano);
            // Printing with ids 2 and 3 chosen opens frmPrint, whose own action runs next.
            klik(v->cmdOkEnd->item(0)->widget());
        });
    u.kdyz([] { return dialog() != nullptr; },
        [&] {
            // Read inside the dialog's action, while both windows are still loaded.
            volbaSkryta = hasDefaultInstance<frmSave>() && !defaultInstance<frmSave>()->isVisible();
            // Command1 accepts the dialog, so the recording lambda receives every chosen item.
            klik(ovladac<CommandButton>(dialog(), "Command1")->widget());
        });
    frmSave::Zobraz({ { "Cuketa", 3 }, { "Anglický koláč", 2 } }, QString());
    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(vybrano.texty, (QStringList { "Anglický koláč", "Cuketa" }));
    EXPECT_EQ(vybrano.ids, (QList<long> { 2, 3 }));
    EXPECT_TRUE(volbaSkryta) << "the choice hides while the print dialog is open";
    QList<int> ids;
    for (const Polozka &x : p.vytisknuto)
        ids << x.id;
    // The items arrive in the sorted order of the chosen list, 2 then 3, although Cuketa (3) was
    // added first.
    EXPECT_EQ(ids, (QList<int> { 2, 3 }));
    dokonci();
    EXPECT_FALSE(hasDefaultInstance<frmSave>()) << "the choice closes after the dialog";
    EXPECT_FALSE(hasDefaultInstance<frmPrint>());
}

TEST_F(PrintChoice, StornoInThePrintDialogClosesTheChoiceWithoutPrinting)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    p.zaznamenavej();
    Uzivatel u;
    u.kdyz([] { return volba() != nullptr; },
        [&] {
            // Choose all, then print, so that the dialog opens with an item to cancel.
            klik(volba()->cmdRuka->item(3)->widget());
            klik(volba()->cmdOkEnd->item(0)->widget());
        });
    u.kdyz([] { return dialog() != nullptr; },
        [&] { klik(ovladac<CommandButton>(dialog(), "Command2")->widget()); });
    frmSave::Zobraz({ { "Cuketa", 3 } }, QString());
    ASSERT_TRUE(u.dobehl());
    EXPECT_TRUE(p.vytisknuto.isEmpty());
    dokonci();
    EXPECT_FALSE(hasDefaultInstance<frmSave>());
}

TEST_F(PrintChoice, AnItemAlreadyChosenBeepsAndIsSelectedInsteadOfAddedTwice)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    Seznam poDvojiteVolbe, vse;
    int pipnutiPoDvojiteVolbe = 0;
    vOkne({ { "Toust", 20 }, { "Bramboráky", 1 }, { "Toust", 21 } }, [&](frmSave *v, int &pipnuti) {
        // Offered are Toust 20, Bramboráky 1 and Toust 21. Adding row 1 and then row 0 gives the
        // sorted Bramboráky 1, Toust 20. Re-adding Toust 20 beeps and selects row 1. Adding Toust
        // 21, which has the same name, also beeps and adds nothing, so there are two beeps in all.
        pridej(v, 1);
        pridej(v, 0);
        v->lstVybrano->setListIndex(0);
        pridej(v, 0); // the same item again
        pridej(v, 2); // another item of the same name
        poDvojiteVolbe = obsah(v->lstVybrano);
        pipnutiPoDvojiteVolbe = pipnuti;
        // Choose all, unlike a single add, brings in the second Toust too; the order of the two
        // Toust rows is not checked, only that both ids are there.
        v->cmdRuka_Click(3);
        vse = obsah(v->lstVybrano);
    });
    EXPECT_EQ(poDvojiteVolbe, (Seznam { { "Bramboráky", "Toust" }, { 1, 20 }, 1 }));
    EXPECT_EQ(pipnutiPoDvojiteVolbe, 2);
    EXPECT_EQ(vse.texty, (QStringList { "Bramboráky", "Toust", "Toust" })) << "choose all takes both";
    EXPECT_EQ(vse.ids.first(), 1);
    EXPECT_TRUE(vse.ids.contains(20) && vse.ids.contains(21));
}

TEST_F(PrintChoice, TheAddButtonStepsThroughTheOfferedItemsAndStopsAtTheLast)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    QList<int> vyber;
    QList<int> pocty;
    int pipnuti = 0;
    vOkne({ { "C", 3 }, { "A", 1 }, { "B", 2 } }, [&](frmSave *v, int &pip) {
        v->lstSeznam->setListIndex(0);
        // Trace over C, A, B with row 0 selected: the clicks add C, then A, then B, and the
        // selection moves to row 1, then to row 2 and stays there. The fourth click re-adds B,
        // which changes nothing and gives the one beep.
        for (int i = 0; i < 4; ++i) {
            klik(v->cmdRuka->item(0)->widget());
            vyber << v->lstSeznam->listIndex();
            pocty << v->lstVybrano->listCount();
        }
        pipnuti = pip;
    });
    EXPECT_EQ(vyber, (QList<int> { 1, 2, 2, 2 }));
    EXPECT_EQ(pocty, (QList<int> { 1, 2, 3, 3 }));
    EXPECT_EQ(pipnuti, 1) << "the last item a second time";
}

TEST_F(PrintChoice, RemovingKeepsTheSelectionInPlaceAndTheLastRemovalDisablesPrinting)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    struct Stav {
        Seznam vybrano;
        bool tiskni;
        bool operator==(const Stav &) const = default;
    };
    QList<Stav> stavy;
    int pipnuti = 0;
    vOkne({ { "A", 1 }, { "B", 2 }, { "C", 3 } }, [&](frmSave *v, int &pip) {
        // Trace after choose all gives A, B, C. Removing row 1 leaves A, C with the selection
        // still at 1. Removing that last row leaves A, selected at 0. Enter removes A, which
        // empties the list and disables printing.
        const auto zapis = [&] { stavy << Stav { obsah(v->lstVybrano), v->cmdOkEnd->item(0)->isEnabled() }; };
        klik(v->cmdRuka->item(3)->widget());
        v->lstVybrano->setListIndex(1);
        klik(v->cmdRuka->item(1)->widget()); // the middle one
        zapis();
        v->lstVybrano->setListIndex(1);
        klik(v->cmdRuka->item(1)->widget()); // the last one
        zapis();
        v->lstVybrano->setFocus();
        QTest::keyClick(v->lstVybrano->widget(), Qt::Key_Return); // Enter removes too
        zapis();
        // The only counted beep, since the list is empty; pipnuti is copied before the two clicks
        // that follow.
        v->lstVybrano_DblClick(); // nothing left to remove
        pipnuti = pip;
        // Choose all refills A, B, C with no selection, and cmdRuka 2 then empties the list again.
        klik(v->cmdRuka->item(3)->widget());
        zapis();
        klik(v->cmdRuka->item(2)->widget());
        zapis();
    });
    EXPECT_EQ(stavy,
        (QList<Stav> {
            { { { "A", "C" }, { 1, 3 }, 1 }, true },
            { { { "A" }, { 1 }, 0 }, true },
            { { {}, {}, -1 }, false },
            { { { "A", "B", "C" }, { 1, 2, 3 }, -1 }, true },
            { { {}, {}, -1 }, false },
        }));
    EXPECT_EQ(pipnuti, 1);
}

TEST_F(PrintChoice, ChooseAllOnAnEmptyOfferKeepsPrintingDisabledAndAddingNothingBeeps)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    bool tiskni = true;
    int pocet = -1, pipnuti = 0;
    // With nothing offered, choose all and a double-click together give exactly one beep and leave
    // printing disabled.
    vOkne({}, [&](frmSave *v, int &pip) {
        klik(v->cmdRuka->item(3)->widget());
        v->lstSeznam_DblClick();
        tiskni = v->cmdOkEnd->item(0)->isEnabled();
        pocet = v->lstVybrano->listCount();
        pipnuti = pip;
    });
    EXPECT_FALSE(tiskni);
    EXPECT_EQ(pocet, 0);
    EXPECT_EQ(pipnuti, 1);
}
