/*
 * Drives the shopping-list section (tab 5) of the recipe window through the ReceptH8Test fixture:
 * its portion buttons, the units toggle, the any-number dialog, the list sent to the reading
 * window and the list's drawing. Most tests show a recipe with Zobraz and click the tab. They then
 * press keys through Klavesy or click buttons, and check the pressed state with JeVmackly, the
 * choice with VolbaPorci and the collected readings in cteni. Rows that need a fresh start call
 * NoveOkno first, so that portions or units chosen by an earlier row do not carry over.
 */
#include "recipe/OdkazoveStitky.h"
#include "recipe/basZobrazRtfVesk.h"
#include "recipe/frmDialog.h"
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/schema.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <functional>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

using NakupTest = ReceptH8Test;

const QString kSest = u"Porce: 6\r\n"_s;

}

TEST_F(NakupTest, ListGatheredForEachPortionChoiceInGramsAndInSpoons)
{
    struct Row {
        const char *name;
        QString keys; // from four portions on the Nákup section, ending with C
        bool kg;
        const char *text;
    };
    // From four portions, v steps the choice down to 6, ^ up to 2, and c gathers the list. Amounts
    // scale per portion: beef is 750 g for six and 250 g for two, which is 125 g a portion.
    const Row rows[] = {
        { "six_in_grams", u"svc"_s, true,
            "Porce: 6\r\nHovězí maso (g): 750\r\nCibule - nadrobno (ks): 0,8\r\n      - nebo "
            "Šalotka\r\nPaprika sladká: 30\r\n" },
        { "six_in_spoons", u"svc"_s, false,
            "Porce: 6\r\nHovězí maso\r\nCibule - nadrobno (lžíce): 3\r\n      - nebo Šalotka\r\nPaprika "
            "sladká (lžička): 2,2\r\n" },
        { "two_in_grams", u"s^c"_s, true,
            "Porce: 2\r\nHovězí maso (g): 250\r\nCibule - nadrobno (ks): 0,2\r\n      - nebo "
            "Šalotka\r\nPaprika sladká: 10\r\n" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        NoveOkno();
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 5));
        // Grams are switched on before the keys, so these rows read amounts in (g) while the spoon
        // row reads lžíce and lžička.
        if (r.kg)
            PrepniJednotky();
        // Cleared so that only the reading caused by this row's keys is counted.
        cteni.clear();
        Klavesy(r.keys);
        ASSERT_EQ(cteni.size(), 1);
        // The gathered lines as the reading window shows them.
        EXPECT_EQ(cteni[0].text, QString::fromUtf8(r.text).replace(u"\r\n"_s, u"\n"_s));
    }
}

TEST_F(NakupTest, ChosenPortionButtonIsPressedInAndTheOthersStandOut)
{
    struct Row {
        const char *name;
        int chosen;
        bool kg;
    };
    // Choice 10 is reached through the any-number dialog with five portions. Choice 3 matches no
    // button, so for it no button among 2 to 10 may be pressed in.
    const Row rows[]
        = { { "two", 2, false }, { "six", 6, true }, { "any", 10, false }, { "recipe_own_three", 3, true } };
    // A run whose first recipe is written for three portions keeps three as the choice.
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"INSERT INTO Recepty VALUES (6, 'Tři', 'Pro tři', 3, NULL, NULL, NULL, NULL, NULL, NULL)"_s));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        NoveOkno();
        // Showing recipe 6 and hiding it makes it the run's first recipe, and its three portions
        // stay the choice when S_Vsim is shown next.
        if (r.chosen == 3) {
            f->Zobraz(6);
            f->Skryj();
        }
        f->Zobraz(ReceptyFixture::S_Vsim);
        if (r.chosen == 10)
            ZadejPorce(5);
        else if (r.chosen != 3)
            ZvolPorce(r.chosen);
        if (r.kg)
            PrepniJednotky();
        // Leaving the section and coming back redraws it, so the pressed states checked here are
        // those a fresh drawing gives.
        recept::Klikni(recept::Zalozka(f, 0));
        recept::Klikni(recept::Zalozka(f, 5));
        for (int i : { 2, 4, 6, 8, 10 }) {
            EXPECT_TRUE(recept::Porce(f, i)->isVisible()) << i;
            EXPECT_EQ(JeVmackly(f, recept::Porce(f, i)), i == r.chosen) << i;
        }
        EXPECT_EQ(JeVmackly(f, recept::Jednotky(f)), r.kg);
    }
}

TEST_F(NakupTest, PressingAButtonSinksItAndRaisesTheChoice)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    ZvolPorce(6);
    recept::Klikni(recept::Zalozka(f, 5));
    // The press alone already sinks 4 and raises 6, and the choice itself is read only after the
    // release.
    QTest::mousePress(recept::Porce(f, 4)->widget(), Qt::LeftButton);
    EXPECT_TRUE(JeVmackly(f, recept::Porce(f, 4)));
    EXPECT_FALSE(JeVmackly(f, recept::Porce(f, 6)));
    QTest::mouseRelease(recept::Porce(f, 4)->widget(), Qt::LeftButton);
    EXPECT_EQ(f->VolbaPorci(), 4);
    EXPECT_TRUE(JeVmackly(f, recept::Porce(f, 4)));
}

TEST_F(NakupTest, UnitsToggleAnnouncesEachNewSystem)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 5));
    // Collects the announced texts, one per click, in order.
    hookwt_twin::Recording rec;
    QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
    EXPECT_TRUE(f->VGramech());
    EXPECT_TRUE(JeVmackly(f, recept::Jednotky(f)));
    QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
    EXPECT_FALSE(f->VGramech());
    EXPECT_FALSE(JeVmackly(f, recept::Jednotky(f)));
    EXPECT_EQ(rec.texts(), (QStringList { u"Přepočteno na gramy"_s, u"Přepočteno na lžíce"_s }));
}

TEST_F(NakupTest, AnyNumberFromTheDialogBecomesTheChoiceAndCancelKeepsTheOld)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 5));
    struct Row {
        const char *entry;
        Qt::Key key;
        int chosen;
        int count;
    };
    // Return with 3 sets the count, Escape with 12 keeps the 3, and 7x is taken as 7. In every row
    // the choice stays on the any-number button, 10.
    const Row rows[] = {
        { "3", Qt::Key_Return, 10, 3 },
        { "12", Qt::Key_Escape, 10, 3 },
        { "7x", Qt::Key_Return, 10, 7 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.entry);
        double left = 0, top = 0;
        // The zero timer must run while the click is still being handled with the dialog up,
        // because left and top are checked right after the click. It records where the dialog
        // stands, types the count and presses the row's key.
        QTimer::singleShot(0, f, [&r, &left, &top] {
            frmDialog *d = defaultInstance<frmDialog>();
            left = d->left();
            top = d->top();
            auto *pocet = kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"));
            pocet->setText(QString::fromUtf8(r.entry));
            QTest::keyClick(pocet->widget(), r.key);
        });
        QTest::mouseClick(recept::Porce(f, 10)->widget(), Qt::LeftButton);
        // Just below the button, half a button right of it; places come back to the nearest pixel.
        EXPECT_NEAR(left, 5620, 15);
        EXPECT_NEAR(top, 1510, 15);
        EXPECT_EQ(f->VolbaPorci(), r.chosen);
        EXPECT_EQ(f->LibovolnyPocetPorci(), r.count);
        EXPECT_TRUE(JeVmackly(f, recept::Porce(f, 10)));
    }
    // Cancelled while another button is the choice: that button is pressed in again.
    QTest::mouseClick(recept::Porce(f, 2)->widget(), Qt::LeftButton);
    // Cancels the dialog opened from button 10 while 2 is the choice.
    QTimer::singleShot(0, f, [] { defaultInstance<frmDialog>()->Command1_Click(1); });
    QTest::mouseClick(recept::Porce(f, 10)->widget(), Qt::LeftButton);
    EXPECT_EQ(f->VolbaPorci(), 2);
    EXPECT_TRUE(JeVmackly(f, recept::Porce(f, 2)));
    EXPECT_FALSE(JeVmackly(f, recept::Porce(f, 10)));
}

TEST_F(NakupTest, RecipeWithoutPortionCountListsIngredientsWithoutAmounts)
{
    struct Row {
        const char *name;
        const char *porce;
    };
    // After a recipe for 4, so that a count kept from it would show amounts.
    const Row rows[] = { { "zero", "0" }, { "null", "NULL" }, { "too_many", "300" } };
    ASSERT_TRUE(kit::bezPovinnych(*basVesk::Databaze, QStringLiteral("Recepty")));
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Zero, NULL and 300 are all treated as no usable count: the list reads Porce: 0 and Máslo
        // without an amount.
        ASSERT_TRUE(basVesk::Databaze->execute(u"UPDATE Recepty SET Porce = %1 WHERE ID = 5"_s.arg(r.porce)));
        // S_Vsim, written for four portions, is shown and hidden first, so that a count kept from
        // it would show up as amounts for recipe 5.
        f->Zobraz(ReceptyFixture::S_Vsim);
        f->Skryj();
        f->Zobraz(5);
        recept::Klikni(recept::Zalozka(f, 6));
        // The tools section's picture, taken so that the switch to tab 5 can be shown to change
        // the canvas.
        const QImage pred = recept::Obsah(f)->canvas().image();
        recept::Klikni(recept::Zalozka(f, 5));
        EXPECT_NE(recept::Obsah(f)->canvas().image(),
            pred); // the section is drawn, not left as it was
        cteni.clear();
        Klavesy(u"scc"_s);
        ASSERT_EQ(cteni.size(), 1);
        EXPECT_EQ(cteni[0].text, u"Porce: 0\nMáslo (lžíce)\n"_s);
        f->Skryj();
    }
}

TEST_F(NakupTest, AFullSecondColumnIsNotDrawnOver)
{
    // Different amounts make different lines, so a line drawn over another changes the picture.
    const auto radky = [](int od, int do_) {
        // Inserts the rows od to do_ - 1, each with the amount i + 1, and returns false at the
        // first insert that fails.
        for (int i = od; i < do_; ++i)
            if (!basVesk::Databaze->execute(
                    u"INSERT INTO SpojSur VALUES (2, 7, 0, 1, ?, 4, 2, 0)"_s, { i + 1 }))
                return false;
        return true;
    };
    ASSERT_TRUE(radky(0, 60));
    f->Zobraz(ReceptyFixture::Bez_Niceho);
    recept::Klikni(recept::Zalozka(f, 5));
    PrepniJednotky();
    ZvolPorce(4);
    // The picture with sixty rows. The forty rows added next must not change it.
    const QImage sedesat = recept::Obsah(f)->canvas().image();
    ASSERT_TRUE(radky(60, 100));
    recept::Klikni(recept::Zalozka(f, 0));
    recept::Klikni(recept::Zalozka(f, 5));
    EXPECT_EQ(recept::Obsah(f)->canvas().image(), sedesat);
}

TEST_F(NakupTest, FirstRecipeWrittenForTenPortionsKeepsItsAmounts)
{
    // 10 is also the any-number choice, which reads its count from the button's tag.
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"INSERT INTO Recepty VALUES (6, 'Deset', 'Pro deset', 10, NULL, NULL, NULL, NULL, NULL, NULL)"_s));
    // The one ingredient line of recipe 6. At ten portions in grams it lists as Máslo (g): 100.
    ASSERT_TRUE(basVesk::Databaze->execute(u"INSERT INTO SpojSur VALUES (6, 7, 0, 1, 100, 4, 5, 0)"_s));
    QList<int> tisteno;
    // Records each call to frmPrintZobraz by its second argument, the portions handed to printing.
    okna.priVolani<&Okna::frmPrintZobraz>([&](const QVariantList &a) { tisteno << a[1].toInt(); });
    struct Row {
        const char *name;
        std::function<void()> act;
        QString read; // the reading window's text, if any
        QList<int> print; // portions handed to the print dialog
    };
    const Row rows[] = {
        // The choice starts on "any number"; Down goes to the units button, whose C gathers the list.
        { "gathered_for_the_reading_window", [&] { Klavesy(u"s\nvc"_s); }, u"Porce: 10\nMáslo (g): 100\n"_s,
            {} },
        { "print_button", [&] { recept::Klikni(recept::HlavniTlacitko(f, 1)); }, {}, { 10 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        NoveOkno(); // the first recipe of a run
        f->Zobraz(6);
        // As the first recipe of a run, recipe 6 makes 10 both the choice and the any-number
        // count.
        EXPECT_EQ(f->VolbaPorci(), 10);
        EXPECT_EQ(f->LibovolnyPocetPorci(), 10);
        cteni.clear();
        tisteno.clear();
        r.act();
        // A row with no reading text expects no reading window at all.
        ASSERT_EQ(cteni.size(), r.read.isEmpty() ? 0 : 1);
        if (!r.read.isEmpty()) {
            EXPECT_EQ(cteni[0].text, r.read);
        }
        EXPECT_EQ(tisteno, r.print);
        f->Skryj();
    }
}

// The list takes the box's own text colour: a text drawn into the box before it,
// ending in a link or a coloured word, leaves its colour on the box.
TEST_F(NakupTest, TheListKeepsItsColourWhateverTextWasDrawnBefore)
{
    // An RTF head with a font table and two colours, black and red; \cf1 in a body picks the red.
    const QString hlava = u"{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n"
                          u"{\\colortbl\\red0\\green0\\blue0;\\red200\\green0\\blue0;}\r\n\\pard\\plain "_s;
    struct Row {
        const char *name;
        const char *body;
    };
    const Row rows[] = {
        { "a term link at the end", "Podlijte *3vinem*\\par }" },
        { "a video link at the end", "Viz @2video@\\par }" },
        { "a red word at the end", "Podavejte \\cf1 horke\\par }" },
    };
    f->Zobraz(ReceptyFixture::S_Vsim);
    PrepniJednotky();
    recept::Klikni(recept::Zalozka(f, 1)); // back to the procedure the opening drew
    // A plain text is drawn into the box first, so that the list drawn after it gives the
    // reference picture.
    basZobrazRtfVesk::ZobrazRtfDal(recept::Obsah(f), hlava + u"Hotovo.\\par }"_s, recept::Stitky(f));
    recept::Klikni(recept::Zalozka(f, 5));
    const QImage cisty = recept::Obsah(f)->canvas().image();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row draws its text into the box on the photo tab and then goes to the list, whose
        // picture must not take that text's final colour.
        recept::Klikni(recept::Zalozka(f, 0));
        basZobrazRtfVesk::ZobrazRtfDal(
            recept::Obsah(f), hlava + QString::fromLatin1(r.body), recept::Stitky(f));
        recept::Klikni(recept::Zalozka(f, 5));
        EXPECT_EQ(recept::Obsah(f)->canvas().image(), cisty);
    }
}
