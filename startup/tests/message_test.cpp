/*
 * Tests the message box frmMessage as shown by basVesk::ZobrazZpravu, which returns only once the
 * box closes. zeptej queues an action for the next event-loop turn and then calls ZobrazZpravu.
 * The action finds the visible box, inspects or drives it, and clicks a button, whose code becomes
 * the result. The tests cover the buttons, icon, default button and codes for each style, the
 * keyboard, restoring the pointer and active window, the single recording of the text, the layout
 * for several texts, and dragging.
 */
#include "okna.h"

#include "platform/forms/screen.h"
#include "resources/resources.h"
#include "startup/RozvrzeniZpravy.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace platform::forms;
using basVesk::ZobrazZpravu;

namespace {

// Returns the first loaded form that is named frmMessage and visible, or null; the cast relies on
// that name belonging to frmMessage.
frmMessage *zobrazenaZprava()
{
    for (Form *f : loadedForms())
        if (f->name() == QLatin1String("frmMessage") && f->isVisible())
            return static_cast<frmMessage *>(f);
    return nullptr;
}

// Shows a box and runs `akce` on it while it waits; a box still open after
// the action is unloaded, so a broken test fails instead of hanging.
int32_t zeptej(const QString &text, int32_t styl, const std::function<void(frmMessage &)> &akce)
{
    // A zero delay runs the action once ZobrazZpravu is already waiting on the box.
    QTimer::singleShot(0, qApp, [akce] {
        frmMessage *z = zobrazenaZprava();
        if (!z) {
            ADD_FAILURE() << "no message box open";
            return;
        }
        akce(*z);
        // A box left open would keep ZobrazZpravu waiting, so it is unloaded to let the call
        // return.
        if (frmMessage *zbyla = zobrazenaZprava()) {
            ADD_FAILURE() << "the box stayed open";
            zbyla->unload();
        }
    });
    return ZobrazZpravu(text, styl, true);
}

// The visible buttons, left to right.
QList<CommandButton *> tlacitka(frmMessage &z)
{
    // Buttons of the cmdBtn array that are shown; sorting them by left gives screen order whatever
    // their indexes are.
    QList<CommandButton *> out;
    for (int i : z.cmdBtn->indexes())
        if (z.cmdBtn->item(i)->isVisible())
            out << z.cmdBtn->item(i);
    std::sort(out.begin(), out.end(), [](auto *a, auto *b) { return a->left() < b->left(); });
    return out;
}

void klikni(CommandButton *b)
{
    QTest::mouseClick(b->widget(), Qt::LeftButton);
}

// The main screen is opened and focused so that its return as the active form can be checked after
// a box.
class ZpravaTest : public OknaTest {
protected:
    void SetUp() override
    {
        OknaTest::SetUp();
        hlavni = otevri(QStringLiteral("frmHlavni"));
        hlavni->setFocus();
    }
    Obrazovka *hlavni = nullptr;
};

// Captions left to right, the code each button returns, the icon expected, and the index of the
// button that should have focus.
struct StylCase {
    const char *name;
    int32_t styl;
    QStringList popisy;
    QList<int> kody;
    const char *ikona; // resource name, or null for none
    int vychozi;
};

// The styles combine a button set with a default choice. 3 + 512 focuses the third button, index
// 2, and 5 + 256 the second. 4 + 768 names a default beyond the two buttons, and focus stays on
// the first. 9 shows OK and returns 0.
const StylCase kStyly[] = {
    { "Critical16", 16, { "OK" }, { 6 }, "Kriticka", 0 },
    { "Question36", 36, { "Ano", "Ne" }, { 6, 7 }, "Otazka", 0 },
    { "Exclamation48", 48, { "OK" }, { 6 }, "Vykricnik", 0 },
    { "Exclamation52", 52, { "Ano", "Ne" }, { 6, 7 }, "Vykricnik", 0 },
    { "Information64", 64, { "OK" }, { 6 }, "Informace", 0 },
    { "Information65", 65, { "Ano", "Storno" }, { 6, 2 }, "Informace", 0 },
    { "AbortRetryIgnore", 2, { "Storno", "Znovu", QString::fromUtf8("Pokračovat") }, { 3, 4, 5 }, nullptr,
        0 },
    { "YesNoCancelThirdDefault", 3 + 512, { "Ano", "Ne", "Storno" }, { 6, 7, 2 }, nullptr, 2 },
    { "RetryCancelSecondDefault", 5 + 256, { "Znovu", "Storno" }, { 4, 2 }, nullptr, 1 },
    { "DefaultWithoutButton", 4 + 768, { "Ano", "Ne" }, { 6, 7 }, nullptr, 0 },
    { "UnknownSet", 9, { "OK" }, { 0 }, nullptr, 0 },
};

TEST_F(ZpravaTest, StyleCodeGivesButtonsIconDefaultAndResults)
{
    for (const StylCase &c : kStyly) {
        // A new box for each button, so that every button's code is checked.
        for (int stisk = 0; stisk < c.popisy.size(); ++stisk) {
            SCOPED_TRACE(std::string(c.name) + " button " + std::to_string(stisk));
            const int32_t vysledek = zeptej("Text zprávy", c.styl, [&](frmMessage &z) {
                const QList<CommandButton *> b = tlacitka(z);
                QStringList popisy;
                for (CommandButton *t : b)
                    popisy << t->caption();
                EXPECT_EQ(popisy, c.popisy);
                const Image *ikona = kit::Ovladac<Image>(&z, QStringLiteral("Image1"));
                EXPECT_NE(ikona, nullptr);
                // Image1 always exists, but it is visible only for styles that have an icon.
                EXPECT_EQ(ikona && ikona->isVisible(), c.ikona != nullptr);
                if (c.ikona && ikona) {
                    EXPECT_EQ(ikona->picture().image(), resources::icon(c.ikona).toImage());
                }
                // Guards the indexing below; a wrong number of buttons has already failed the
                // caption check.
                if (b.size() == c.popisy.size()) {
                    EXPECT_EQ(QApplication::focusWidget(), b[c.vychozi]->widget());
                    klikni(b[stisk]);
                }
            });
            EXPECT_EQ(vysledek, c.kody[stisk]);
        }
    }
}

// Tab moves focus through the box's buttons and wraps within it. One Tab from Ano reaches Ne (7),
// and a second comes back to Ano (6). Backtab from the first button reaches the last. Esc does
// nothing, so the Enter after it still answers Ano.
TEST_F(ZpravaTest, KeysPressTheFocusedButtonAndEscIsIgnored)
{
    struct Row {
        const char *name;
        QList<Qt::Key> klavesy;
        int32_t vysledek;
    };
    const Row rows[] = {
        { "EnterOnDefault", { Qt::Key_Return }, 6 },
        { "SpaceOnDefault", { Qt::Key_Space }, 6 },
        { "TabThenEnter", { Qt::Key_Tab, Qt::Key_Return }, 7 },
        { "TabStaysInTheBox", { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return }, 6 },
        { "BacktabFromFirst", { Qt::Key_Backtab, Qt::Key_Space }, 7 },
        { "EscThenEnter", { Qt::Key_Escape, Qt::Key_Return }, 6 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const int32_t v = zeptej("Chcete ukončit program?  ", 36, [&](frmMessage &) {
            for (Qt::Key k : r.klavesy) {
                // ASSERT only leaves the lambda; the box is then unloaded by zeptej.
                ASSERT_TRUE(zobrazenaZprava()) << "closed before the last key";
                QTest::keyClick(QApplication::focusWidget(), k);
            }
        });
        EXPECT_EQ(v, r.vysledek);
    }
}

// A box unloaded without a button returns 0, not Ano's 6.
TEST_F(ZpravaTest, ClosedWithoutAButtonNeverAnswersAno)
{
    const int32_t v = zeptej("Chcete ukončit program?  ", 36, [](frmMessage &z) { z.unload(); });
    EXPECT_EQ(v, 0);
}

// Tried from both the default and the hourglass pointer. While the box is shown, the pointer is an
// arrow and the main screen is disabled; afterwards the pointer, enabled state and active form are
// all restored.
TEST_F(ZpravaTest, PointerAndActiveWindowComeBack)
{
    for (const int ukazatel : { int(PointerDefault), int(PointerHourglass) }) {
        SCOPED_TRACE(ukazatel);
        Screen::setMousePointer(ukazatel);
        hlavni->setFocus();
        zeptej("Pozor", 48, [&](frmMessage &z) {
            EXPECT_EQ(Screen::mousePointer(), int(PointerArrow));
            EXPECT_FALSE(hlavni->isEnabled());
            klikni(tlacitka(z).first());
        });
        EXPECT_EQ(Screen::mousePointer(), ukazatel);
        EXPECT_TRUE(hlavni->isEnabled());
        EXPECT_EQ(Screen::activeForm(), hlavni);
    }
}

TEST_F(ZpravaTest, TextIsAnnouncedOnce)
{
    kit::beh::aplikace(hookwt_twin::folder());
    // Collects the texts recorded by the hookwt_twin double while the box is shown; the box's text
    // must appear exactly once.
    hookwt_twin::Recording rec;
    const QString text = QString::fromUtf8("Chcete uložit změny poznámky?");
    zeptej(text, 36, [](frmMessage &z) { klikni(tlacitka(z).last()); });
    EXPECT_EQ(rec.texts(), QStringList { text });
}

// Label and box geometry, plus the top of the button row, in form units.
struct Rozmer {
    double textLeft, textTop, textW, textH, boxW, boxH, radaTop;
};

// The box must be centred on the screen within 15 units, one pixel.
Rozmer zmer(const QString &text, int32_t styl)
{
    Rozmer r {};
    zeptej(text, styl, [&](frmMessage &z) {
        r = { z.Label1->left(), z.Label1->top(), z.Label1->width(), z.Label1->height(), z.width(), z.height(),
            tlacitka(z).first()->top() };
        // Centred on the screen.
        EXPECT_NEAR(z.left(), (Screen::width() - z.width()) / 2, 15);
        EXPECT_NEAR(z.top(), (Screen::height() - z.height()) / 2, 15);
        klikni(tlacitka(z).first());
    });
    return r;
}

TEST_F(ZpravaTest, LayoutForShortLongAndBrokenTexts)
{
    const Rozmer kratky = zmer("Chcete ukončit program?  ", 36);
    const double radek = kratky.textH;
    ASSERT_GT(radek, 0);
    ASSERT_LT(radek, basVesk::VelikostIkony);
    // Beside the icon, centred on it; the buttons under the icon.
    EXPECT_EQ(kratky.textLeft, 840);
    // Positions land on whole pixels: within half a pixel (7.5 twips).
    EXPECT_NEAR(kratky.textTop, 180 + int(480 - radek) / 2, 7.5);
    // The button row sits at 840, under the icon, and the box is 840 + 375 + 180 = 1395 high.
    EXPECT_EQ(kratky.radaTop, 840);
    // The box is at least 2510 wide even when the text is narrower.
    EXPECT_EQ(kratky.boxW, std::max(840 + kratky.textW + 180, 2510.0));
    EXPECT_EQ(kratky.boxH, 840 + 375 + 180);

    // Longer than half the screen: wrapped at 6000, growing downwards.
    QString dlouhy;
    // Forty words, 240 characters, which is wider than the 6000-unit limit, so the text wraps.
    for (int i = 0; i < 40; ++i)
        dlouhy += QString::fromUtf8("slovo ");
    const Rozmer d = zmer(dlouhy, 64);
    // The wrapped text takes the full 6000 width, starts at the top margin of 180, and has the
    // button row 180 below it.
    EXPECT_EQ(d.textW, basVesk::MaxSirkaTextu);
    EXPECT_GE(d.textH, 2 * radek);
    EXPECT_EQ(d.textTop, 180);
    EXPECT_EQ(d.radaTop, 180 + d.textH + 180);
    EXPECT_EQ(d.boxW, 840 + 6000 + 180);

    // Its own line breaks are kept; short lines stay narrow.
    const Rozmer z = zmer("Disk nenalezen.\nVložte disk\ndo mechaniky.", 0);
    // Style 0 has no icon, so the text starts at the 180 margin. Its own line breaks give three
    // lines.
    EXPECT_LT(z.textW, 3000);
    EXPECT_EQ(z.textH, 3 * radek);
    EXPECT_EQ(z.textLeft, 180);
    // Without an icon the minimum box width is 1435; the height adds the row of 375 under the text
    // and the margins.
    EXPECT_EQ(z.boxW, std::max(180 + z.textW + 180, 1435.0));
    EXPECT_EQ(z.boxH, 180 + z.textH + 180 + 375 + 180);
}

// Like mysNa in the dialog test: the changed button is Left except on a move, and `tlacitka` is
// the set held.
void mys(QWidget *w, QEvent::Type typ, QPoint kde, Qt::MouseButtons tlacitka)
{
    const Qt::MouseButton tl = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(kde), QPointF(w->mapToGlobal(kde)), tl, tlacitka, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Dragging the text moves the box by (30,20) pixels, 450 by 300 units. A second drag on the box
// itself, from (100,60) to (90,62), moves it -10 by +2 pixels more, leaving it 20 and 22 pixels
// from where it began.
TEST_F(ZpravaTest, DragMovesTheBoxWithThePointer)
{
    zeptej("Táhni mě", 64, [](frmMessage &z) {
        QWidget *text = z.Label1->widget();
        const double x0 = z.left(), y0 = z.top();
        mys(text, QEvent::MouseButtonPress, { 10, 5 }, Qt::LeftButton);
        mys(text, QEvent::MouseMove, { 10, 5 }, Qt::LeftButton);
        mys(text, QEvent::MouseMove, { 40, 25 }, Qt::LeftButton);
        EXPECT_EQ(z.left(), x0 + 30 * 15);
        EXPECT_EQ(z.top(), y0 + 20 * 15);
        mys(text, QEvent::MouseButtonRelease, { 40, 25 }, Qt::NoButton);
        mys(text, QEvent::MouseMove, { 40, 25 }, Qt::NoButton);
        // A new drag starts from the new point.
        mys(z.widget(), QEvent::MouseButtonPress, { 100, 60 }, Qt::LeftButton);
        mys(z.widget(), QEvent::MouseMove, { 100, 60 }, Qt::LeftButton);
        mys(z.widget(), QEvent::MouseMove, { 90, 62 }, Qt::LeftButton);
        EXPECT_EQ(z.left(), x0 + 20 * 15);
        EXPECT_EQ(z.top(), y0 + 22 * 15);
        mys(z.widget(), QEvent::MouseButtonRelease, { 90, 62 }, Qt::NoButton);
        klikni(tlacitka(z).first());
    });
}

}
