/*
 * Drives the print dialog and the print choice window through their controls, as a user would, and
 * checks what each job records, shows and writes to its PDF. Each test builds a Prostredi and
 * checks ok(), and may ask it through zaznamenavej to record printed items, with an optional
 * callback that looks at the windows while printing runs. The user's actions are registered with
 * Uzivatel::kdyz, each with the condition that lets it run, before Zobraz opens the window. After
 * Zobraz returns, dobehl() is asserted before the recorded Polozka list is read. Odpovidac answers
 * message boxes with the given texts and keeps what they said, and dokonci runs before the check
 * that the default frmPrint instance is gone.
 */
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
#include "printing/tests/tiskprostredi.h"
#include "tests/kit/cisty_beh.h"

#include "platform/printer/printer.h"
#include "tests/kit/tiskovy_server.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace tisk;

namespace {

// The eight section checkbox indices; a dialog opened with every box checked must report exactly
// this list.
const QList<int> VsechnyCasti = { 0, 1, 2, 3, 4, 5, 6, 7 };

// The portions box emptied and typed into, as a user does.
void napisPorce(frmPrint *d, const QString &porce)
{
    // Clears the box with Ctrl+A and Backspace first, so the typed text replaces the caller's
    // portions instead of being appended to them.
    TextBox *box = ovladac<TextBox>(d, "Text1");
    box->setFocus();
    QTest::keyClick(box->widget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box->widget(), Qt::Key_Backspace);
    // Typed key by key through the widget, so the box's own limits apply: in the portions test,
    // "100" ends as "10".
    QTest::keyClicks(box->widget(), porce);
}

// Collects the captions of the Chco checkbox array in the order kit::Ovladace gives them; the
// first test compares them to the captions listed for indices 0 to 7.
QStringList napisyCasti(frmPrint *d)
{
    QStringList n;
    for (const CheckBox *c : kit::Ovladace<CheckBox>(d, QStringLiteral("Chco")))
        n << c->caption();
    return n;
}

// Each test on a run of its own; a Prostredi gives it its book and printer.
class PrintDialog : public kit::CistyBeh { };
class PrintJob : public kit::CistyBeh { };

}

// Portions of 0 leave the box at "4", and 6 shows "6", so 0 falls back to a default; the grams box
// mirrors the caller's flag as 1 or 0.
TEST_F(PrintDialog, OpensWithEverySectionCheckedAndThePortionsAndUnitsOfTheCaller)
{
    struct Pripad {
        const char *co;
        int porce;
        bool gramy;
        const char *text;
    } pripady[] = { { "portions left out", 0, false, "4" }, { "six portions in grams", 6, true, "6" } };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        p.zaznamenavej();
        QString porce;
        QList<int> zaskrtnute;
        QStringList napisy;
        // Starts at -1 so that a step that never ran fails against both 0 and 1; tiskPovolen
        // starts false for the same reason.
        int gramy = -1;
        bool tiskPovolen = false;
        Uzivatel u;
        // The controls are read inside the step, while the dialog is open, into variables captured
        // by reference and checked after Zobraz returns.
        u.kdyz([] { return dialog() != nullptr; },
            [&] {
                frmPrint *d = dialog();
                porce = ovladac<TextBox>(d, "Text1")->text();
                gramy = ovladac<CheckBox>(d, "chkZobrKg")->value();
                const auto casti = kit::Ovladace<CheckBox>(d, QStringLiteral("Chco"));
                for (auto it = casti.cbegin(); it != casti.cend(); ++it)
                    if (it.value()->value() == 1)
                        zaskrtnute << it.key();
                napisy = napisyCasti(d);
                const CommandButton *tisk = ovladac<CommandButton>(d, "Command1");
                tiskPovolen = tisk->isVisible() && tisk->isEnabled();
                klik(ovladac<CommandButton>(d, "Command2")->widget());
            });
        defaultInstance<frmPrint>()->Zobraz({ 1 }, c.porce, c.gramy, QString());
        ASSERT_TRUE(u.dobehl());
        EXPECT_EQ(porce, QString::fromLatin1(c.text));
        EXPECT_EQ(gramy, c.gramy ? 1 : 0);
        EXPECT_EQ(zaskrtnute, VsechnyCasti);
        EXPECT_EQ(napisy,
            (QStringList { "Nářadí", "Nákup", "Foto", "Odkazy", "Víno", "Postup", "Servis", "Poznámka" }));
        EXPECT_TRUE(tiskPovolen);
        EXPECT_TRUE(p.vytisknuto.isEmpty()) << "Storno prints nothing";
        // dokonci runs before the instance check, because the window is expected to be unloaded
        // only once it has run.
        dokonci();
        EXPECT_FALSE(hasDefaultInstance<frmPrint>()) << "the window is unloaded";
    }
}

// Unchecking boxes 2 and 7 leaves sections {0, 1, 3, 4, 5, 6}; "2a" prints as "2"; the grams box
// flips from false to true, so every item prints with the flag true.
TEST_F(PrintDialog, TheChosenSectionsPortionsAndUnitsReachEveryPrintedRecipe)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    QList<double> postup;
    double maximum = 0;
    bool seznamViditelny = false, dialogSkryty = false;
    // The callback runs for each recorded item. It reads the list bar's value then, so the bar's
    // steps can be checked against the items.
    p.zaznamenavej([&](int) {
        frmPrint *d = tiskovaOkno();
        const ProgressBar *seznam = ovladac<ProgressBar>(d, "prgSeznam");
        postup << seznam->value();
        maximum = seznam->max();
        // While printing, the list bar and cmdPrerus must be shown and the choice controls hidden;
        // a failure of either is kept as a flag.
        seznamViditelny = seznam->isVisible() && ovladac<CommandButton>(d, "cmdPrerus")->isVisible();
        dialogSkryty = !ovladac<Frame>(d, "Frame1")->isVisible()
            && !ovladac<CommandButton>(d, "Command1")->isVisible()
            && !ovladac<CommandButton>(d, "Command2")->isVisible();
    });
    Uzivatel u;
    u.kdyz([] { return dialog() != nullptr; },
        [&] {
            frmPrint *d = dialog();
            klik(ovladac<CheckBox>(d, "Chco", 2)->widget()); // no photograph
            klik(ovladac<CheckBox>(d, "Chco", 7)->widget()); // no personal note
            napisPorce(d, QStringLiteral("2a"));
            klik(ovladac<CheckBox>(d, "chkZobrKg")->widget());
            klik(ovladac<CommandButton>(d, "Command1")->widget());
        });
    // The second recipe is not in the book: it is passed over.
    defaultInstance<frmPrint>()->Zobraz({ 2, 4, 3 }, 6, false, QString());
    ASSERT_TRUE(u.dobehl());
    const QList<int> casti = { 0, 1, 3, 4, 5, 6 };
    EXPECT_EQ(p.vytisknuto,
        (QList<Polozka> {
            { 2, QStringLiteral("Anglický koláč"), QStringLiteral("Recepty"), casti, QStringLiteral("2"),
                true },
            { 3, QStringLiteral("Cuketa"), QStringLiteral("Recepty"), casti, QStringLiteral("2"), true },
        }));
    // The bar stands at 0 for id 2 and at 2 for id 3. Its maximum of 3 is the number of ids
    // passed, the absent id 4 included.
    EXPECT_EQ(postup, (QList<double> { 0, 2 })) << "the missing recipe takes no step of the bar";
    EXPECT_EQ(maximum, 3);
    EXPECT_TRUE(seznamViditelny);
    EXPECT_TRUE(dialogSkryty);
    dokonci();
    EXPECT_FALSE(hasDefaultInstance<frmPrint>());
}

TEST_F(PrintDialog, OneRecipeNeverShowsTheListBar)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    // Starts true, so the check fails unless a callback actually saw the bar hidden.
    bool seznamViditelny = true;
    p.zaznamenavej(
        [&](int) { seznamViditelny = ovladac<ProgressBar>(tiskovaOkno(), "prgSeznam")->isVisible(); });
    Uzivatel u;
    u.kdyz([] { return dialog() != nullptr; },
        [&] { klik(ovladac<CommandButton>(dialog(), "Command1")->widget()); });
    defaultInstance<frmPrint>()->Zobraz({ 5 }, 4, false, QString());
    ASSERT_TRUE(u.dobehl());
    ASSERT_EQ(p.vytisknuto.size(), 1);
    EXPECT_EQ(p.vytisknuto[0].nazev, QStringLiteral("Dýně"));
    EXPECT_FALSE(seznamViditelny);
}

// With the shopping list checked, empty, zero or non-numeric portions bring up the message. "2a"
// prints as "2", and "100" prints as "10" because the box keeps two characters. Without the
// shopping list, any value prints as "0".
TEST_F(PrintDialog, PortionsOutsideOneToNinetyNineStopTheJobOnlyWithTheShoppingList)
{
    struct Pripad {
        const char *porce; // typed into the box
        bool nakup;
        bool zprava;
        const char *tiskne; // the portions the job prints and scales by
    } pripady[] = {
        { "0", true, true, nullptr },
        { "", true, true, nullptr },
        { "abc", true, true, nullptr },
        { "99", true, false, "99" },
        { "2a", true, false, "2" },
        { "100", true, false, "10" },
        { "0", false, false, "0" },
        { "", false, false, "0" },
        { "abc", false, false, "0" },
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(
            std::string("portions \"") + c.porce + (c.nakup ? "\" with" : "\" without") + " shopping list");
        Prostredi p;
        ASSERT_TRUE(p.ok());
        p.zaznamenavej();
        bool dialogZustal = false, fokusNaPorcich = false;
        // The message box is answered "OK", so the dialog gets control back.
        Odpovidac odpovidac({ QStringLiteral("OK") });
        Uzivatel u;
        u.kdyz([] { return dialog() != nullptr; },
            [&] {
                frmPrint *d = dialog();
                // Typed, so that the box keeps to its two characters as for a user,
                // before the shopping list is unchecked, which disables the box.
                napisPorce(d, QString::fromLatin1(c.porce));
                if (!c.nakup)
                    klik(ovladac<CheckBox>(d, "Chco", 1)->widget());
                klik(ovladac<CommandButton>(d, "Command1")->widget());
            });
        if (c.zprava) {
            // Registered only for the cases that show the message. It waits until a message was
            // recorded and zprava() returns null, then checks that the dialog is back in its
            // choice state with focus on the portions box, and closes it with Command2.
            u.kdyz([&] { return !odpovidac.zpravy.isEmpty() && !zprava(); },
                [&] {
                    frmPrint *d = dialog();
                    dialogZustal = d && ovladac<Frame>(d, "Frame1")->isVisible()
                        && ovladac<CommandButton>(d, "Command1")->isVisible()
                        && !ovladac<CommandButton>(d, "cmdPrerus")->isVisible();
                    fokusNaPorcich = d && ovladac<TextBox>(d, "Text1")->hasFocus();
                    klik(ovladac<CommandButton>(d, "Command2")->widget());
                });
        }
        defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
        ASSERT_TRUE(u.dobehl());
        // On failure, every recorded message is printed, joined by '|'.
        ASSERT_EQ(odpovidac.zpravy.size(), c.zprava ? 1 : 0) << qPrintable(odpovidac.zpravy.join(u'|'));
        if (c.zprava) {
            EXPECT_EQ(odpovidac.zpravy[0], QStringLiteral("Musí být zadáno celé číslo od 1 do 99!"));
            EXPECT_TRUE(dialogZustal);
            EXPECT_TRUE(fokusNaPorcich);
            EXPECT_TRUE(p.vytisknuto.isEmpty());
        } else {
            ASSERT_EQ(p.vytisknuto.size(), 1);
            EXPECT_EQ(p.vytisknuto[0].porce, QString::fromLatin1(c.tiskne));
        }
    }
}

TEST_F(PrintDialog, TheShoppingListBoxEnablesThePortionsButNotTheGramsBox)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    // Three flags per snapshot: Label3, Text1, then chkZobrKg enabled.
    QList<bool> stavy;
    Uzivatel u;
    u.kdyz([] { return dialog() != nullptr; },
        [&] {
            frmPrint *d = dialog();
            const auto zapis = [&] {
                stavy << ovladac<Label>(d, "Label3")->isEnabled() << ovladac<TextBox>(d, "Text1")->isEnabled()
                      << ovladac<CheckBox>(d, "chkZobrKg")->isEnabled();
            };
            // Unchecking the shopping list (box 1) disables the label and the portions box but not
            // the grams box. Checking it again enables all three. Unchecking the tools (box 0)
            // changes nothing. That gives the nine flags expected below.
            klik(ovladac<CheckBox>(d, "Chco", 1)->widget());
            zapis();
            klik(ovladac<CheckBox>(d, "Chco", 1)->widget());
            zapis();
            klik(ovladac<CheckBox>(d, "Chco", 0)->widget());
            zapis();
            klik(ovladac<CommandButton>(d, "Command2")->widget());
        });
    defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
    ASSERT_TRUE(u.dobehl());
    EXPECT_EQ(stavy, (QList<bool> { false, false, true, true, true, true, true, true, true }));
}

// "Ano" stops the job after the second recipe and leaves no PDF file. "Ne" lets all three recipes
// print into the file.
TEST_F(PrintJob, AnsweringAnoToTheCancelQuestionStopsTheJobAndDropsTheDocument)
{
    struct Pripad {
        const char *odpoved;
        QList<int> vytisknuto;
    } pripady[] = { { "Ano", { 1, 2 } }, { "Ne", { 1, 2, 3 } } };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.odpoved);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        // The path is taken before printing, so the file's absence can be checked after a
        // cancelled job.
        const QString pdf = p.soubor(QStringLiteral("tisk.pdf"));
        Odpovidac odpovidac({ QString::fromLatin1(c.odpoved) });
        Uzivatel u;
        // The user presses the cancel button while the second recipe prints.
        p.zaznamenavej([&](int n) {
            if (n == 2)
                klik(ovladac<CommandButton>(tiskovaOkno(), "cmdPrerus")->widget());
        });
        u.kdyz([] { return dialog() != nullptr; },
            [&] { klik(ovladac<CommandButton>(dialog(), "Command1")->widget()); });
        defaultInstance<frmPrint>()->Zobraz({ 1, 2, 3 }, 4, false, QString());
        ASSERT_TRUE(u.dobehl());
        // The cancel question is asked exactly once in both cases.
        EXPECT_EQ(odpovidac.zpravy, QStringList { QStringLiteral(" Opravdu chcete ukončit tisk? ") });
        QList<int> ids;
        for (const Polozka &x : p.vytisknuto)
            ids << x.id;
        EXPECT_EQ(ids, c.vytisknuto);
        const QString text = pdfText(pdf);
        // The dropped document leaves no file; the finished one holds every item.
        if (QString::fromLatin1(c.odpoved) == QStringLiteral("Ne")) {
            EXPECT_TRUE(text.contains(QStringLiteral("Bramboráky")));
            EXPECT_TRUE(text.contains(QStringLiteral("Anglický koláč")));
            EXPECT_TRUE(text.contains(QStringLiteral("Cuketa")));
        } else {
            EXPECT_FALSE(QFile::exists(pdf));
        }
        dokonci();
        EXPECT_FALSE(hasDefaultInstance<frmPrint>());
    }
}

TEST_F(PrintJob, WithoutAUsablePrinterTheUserIsToldThatNothingWasPrinted)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    // The default printer of a print server that does not run.
    kit::TiskovyServer server;
    // With no printer set and a print server that is not running, the job has nothing usable to
    // print on.
    platform::printer::setPrinter(nullptr);
    p.zaznamenavej();
    Odpovidac odpovidac({ QStringLiteral("OK") });
    Uzivatel u;
    u.kdyz([] { return dialog() != nullptr; },
        [&] { klik(ovladac<CommandButton>(dialog(), "Command1")->widget()); });
    defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
    ASSERT_TRUE(u.dobehl());
    // The one box also shows that it, which takes the activation from the
    // printing window, did not raise the cancel question.
    EXPECT_EQ(
        odpovidac.zpravy, QStringList { QStringLiteral("Tiskárnu nelze použít, nic nebylo vytištěno.") });
    // The item is still recorded once, although the user is told that nothing was printed.
    EXPECT_EQ(p.vytisknuto.size(), 1);
}

// Both windows print at once from the print choice, without frmPrint being shown. The table name
// is the lower-cased place, and the bar appears for two items but not for one.
TEST_F(PrintJob, HelpTopicsAndQuickRecipesPrintAtOnceOnThePrintChoice)
{
    struct Pripad {
        const char *kde;
        QList<QPair<QString, long>> polozky;
        const char *tabulka;
        QList<int> ids;
        bool pruh;
    } pripady[] = {
        { "Help", { { "Tisk", 10 }, { "Seznamy", 11 } }, "help", { 11, 10 }, true },
        { "RychleRecepty", { { "Toust", 20 } }, "rychlerecepty", { 20 }, false },
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.kde);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        bool oknoTiskuVidet = true, ovladaceSkryte = false, pruhVidet = false;
        double maximum = 0;
        p.zaznamenavej([&](int) {
            // frmSave may already be gone; a null v leaves ovladaceSkryte false and the bar
            // unread, with maximum 0.
            frmSave *v = hasDefaultInstance<frmSave>() ? defaultInstance<frmSave>() : nullptr;
            oknoTiskuVidet = tiskovaOkno()->isVisible();
            ovladaceSkryte = v && !v->lstSeznam->isVisible() && !v->lstVybrano->isVisible()
                && !v->cmdOkEnd->item(0)->isVisible() && !v->Label2->isVisible() && v->isVisible();
            const ProgressBar *pruh = v ? ovladac<ProgressBar>(v, "ProgressBar1") : nullptr;
            pruhVidet = pruh && pruh->isVisible();
            maximum = pruh ? pruh->max() : 0;
        });
        Uzivatel u;
        u.kdyz([] { return volba() != nullptr; },
            [&] {
                // The step presses cmdRuka item 3, then the first cmdOkEnd button, which starts
                // printing.
                klik(volba()->cmdRuka->item(3)->widget());
                klik(volba()->cmdOkEnd->item(0)->widget());
            });
        frmSave::Zobraz(c.polozky, QString::fromLatin1(c.kde));
        ASSERT_TRUE(u.dobehl());
        QList<int> ids;
        for (const Polozka &x : p.vytisknuto) {
            ids << x.id;
            EXPECT_EQ(x.tabulka, QString::fromLatin1(c.tabulka));
        }
        // For Help, ids 11 then 10: "Seznamy" sorts before "Tisk".
        EXPECT_EQ(ids, c.ids) << "in the order of the sorted chosen list";
        EXPECT_FALSE(oknoTiskuVidet);
        EXPECT_TRUE(ovladaceSkryte);
        EXPECT_EQ(pruhVidet, c.pruh);
        if (c.pruh) {
            // The bar's maximum must equal the number of items printed.
            EXPECT_EQ(maximum, c.ids.size());
        }
        dokonci();
        EXPECT_FALSE(hasDefaultInstance<frmPrint>());
        EXPECT_FALSE(hasDefaultInstance<frmSave>()) << "the job closes the print choice";
    }
}

// The printed pages themselves, read back from the PDF file.
TEST_F(PrintJob, TheSectionsChosenInTheDialogDecideWhatThePageShows)
{
    struct Pripad {
        const char *co;
        bool postup;
    } pripady[] = { { "with the procedure", true }, { "without the procedure", false } };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        Uzivatel u;
        u.kdyz([] { return dialog() != nullptr; },
            [&] {
                if (!c.postup)
                    klik(ovladac<CheckBox>(dialog(), "Chco", 5)->widget());
                klik(ovladac<CommandButton>(dialog(), "Command1")->widget());
            });
        defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
        ASSERT_TRUE(u.dobehl());
        const QString text = pdfText(p.soubor(QStringLiteral("tisk.pdf")));
        EXPECT_TRUE(text.contains(QStringLiteral("CD talvirna - Morivale Vesky"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Bramboráky s česnekem"))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("nastrouhejte brambory")), c.postup) << text.toStdString();
    }
}

// A double-click on row 0 chooses one topic; the PDF must hold that topic's text and not the
// other's title.
TEST_F(PrintJob, HelpTopicsChosenInThePrintChoiceArePrintedWithTheirTexts)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    Uzivatel u;
    u.kdyz([] { return volba() != nullptr; },
        [&] {
            volba()->lstSeznam->setListIndex(0);
            volba()->lstSeznam_DblClick();
            klik(volba()->cmdOkEnd->item(0)->widget());
        });
    frmSave::Zobraz({ { "Tisk", 10 }, { "Seznamy", 11 } }, QStringLiteral("Help"));
    ASSERT_TRUE(u.dobehl());
    const QString text = pdfText(p.soubor(QStringLiteral("tisk.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tisk vybranych polozek"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Seznamy"))) << "only the chosen topic";
}

// Enter in the portions box prints the one recipe. Esc closes the dialog and prints nothing.
TEST_F(PrintDialog, EnterPrintsAndEscClosesWithoutPrinting)
{
    struct Pripad {
        const char *co;
        Qt::Key klavesa;
        int vytisknuto;
    } pripady[] = { { "Enter", Qt::Key_Return, 1 }, { "Esc", Qt::Key_Escape, 0 } };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        p.zaznamenavej();
        Uzivatel u;
        u.kdyz([] { return dialog() != nullptr; },
            [&] {
                ovladac<TextBox>(dialog(), "Text1")->setFocus();
                QTest::keyClick(ovladac<TextBox>(dialog(), "Text1")->widget(), c.klavesa);
            });
        defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
        ASSERT_TRUE(u.dobehl());
        EXPECT_EQ(p.vytisknuto.size(), c.vytisknuto);
        dokonci();
        EXPECT_FALSE(hasDefaultInstance<frmPrint>());
    }
}

// Each widget gets a press, a move in place, a move by (20, 10) and a release, then a buttonless
// move back to the start. That last move must not drag the dialog any further.
TEST_F(PrintDialog, DraggingTheWindowOrItsFrameMovesTheDialog)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    QList<double> posuny;
    Uzivatel u;
    u.kdyz([] { return dialog() != nullptr; },
        [&] {
            frmPrint *d = dialog();
            for (QWidget *w : { d->widget(), ovladac<Frame>(d, "Frame1")->widget() }) {
                const auto mys = [w](QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka) {
                    // In a move event, button is NoButton as Qt expects, while tlacitka carries
                    // the buttons still held.
                    QMouseEvent e(typ, bod, w->mapToGlobal(bod),
                        typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tlacitka, Qt::NoModifier);
                    QApplication::sendEvent(w, &e);
                };
                const double left = d->left(), top = d->top();
                const QPoint bod(6, 6);
                mys(QEvent::MouseButtonPress, bod, Qt::LeftButton);
                mys(QEvent::MouseMove, bod, Qt::LeftButton);
                mys(QEvent::MouseMove, bod + QPoint(20, 10), Qt::LeftButton);
                mys(QEvent::MouseButtonRelease, bod + QPoint(20, 10), Qt::NoButton);
                mys(QEvent::MouseMove, bod, Qt::NoButton);
                // Two values per widget, for the window itself and then Frame1, so four in all.
                posuny << d->left() - left << d->top() - top;
            }
            klik(ovladac<CommandButton>(d, "Command2")->widget());
        });
    defaultInstance<frmPrint>()->Zobraz({ 1 }, 4, false, QString());
    ASSERT_TRUE(u.dobehl());
    // Moves come back to the nearest pixel.
    ASSERT_EQ(posuny.size(), 4);
    // 15 units a pixel: 20 px gives 300 and 10 px gives 150; a tolerance of 15 allows one pixel of
    // rounding.
    const double ocekavane[] = { 300, 150, 300, 150 };
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(posuny[i], ocekavane[i], 15) << i;
}
