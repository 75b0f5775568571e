/*
 * Tests ChovaniDialogu, which adds keyboard and drag behaviour to a form. Esc runs the cancel
 * action. Enter presses the focused button, or runs the default action, unless the focused control
 * has claimed Enter for itself. Pressing on the window or on a surface named to it drags the
 * window. ZkusebniDialog builds one such form, attaches ChovaniDialogu through its chained
 * setters, and records every action name and every key the list receives. Each key case builds a
 * fresh dialog, focuses one control, clicks one key and compares both records; the drag test sends
 * mouse events through mysNa and reads the window's position.
 */
#include "okna.h"

#include "platform/forms/listbox.h"
#include "startup/ChovaniDialogu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace platform::forms;

namespace {

using ChovaniDialoguTest = OknaTest;

// A dialog with a default and a cancel button, a third button, a box and a
// list that takes Enter itself; every action and every key the list gets is noted.
struct ZkusebniDialog {
    ZkusebniDialog()
        : okno(new Form(QStringLiteral("frmZkouska")))
    {
        // Positions and sizes are in form units; the drag test below shows these are 15 per pixel.
        okno->move(600, 600, 6000, 4000);
        okno->setKeyPreview(true);
        // Gives every button the same left, width and height, so the three differ only in top:
        // 240, 840 and 1440, 600 units apart.
        const auto tlacitko = [this](const char *jmeno, double top) {
            auto *b = new CommandButton(okno, QString::fromLatin1(jmeno));
            b->move(240, top, 1500, 450);
            return b;
        };
        ok = tlacitko("cmdOk", 240);
        storno = tlacitko("cmdStorno", 840);
        ruka = tlacitko("cmdRuka", 1440);
        volba = new CheckBox(okno, QStringLiteral("chkVolba"));
        volba->move(240, 2040, 1500, 300);
        seznam = new ListBox(okno, QStringLiteral("lstSeznam"), false);
        seznam->move(2400, 240, 2000, 2000);
        ram = new Label(okno, QStringLiteral("lblRam"));
        ram->move(2400, 2400, 2000, 600);
        // Keys that reach the list's own keyPress are recorded here. This lets a case tell a key
        // the list handled from one the dialog took: Enter arrives as 13 and the A key as 'a'.
        QObject::connect(seznam, &Control::keyPress, okno, [this](int &k) { seznamDostal << k; });
        // Both actions only append a word to akce, so each case reads which path ran from the
        // words recorded.
        chovani = new ChovaniDialogu(
            *okno, [this] { akce << "ok"; }, [this] { akce << "storno"; });
        // The cancel button's action records the same word as the cancel action, while the third
        // button records its own. klavesyKdyz takes a lambda that reads klavesy each time it is
        // called, so a case can change klavesy after construction and still have it take effect.
        chovani->tlacitko(storno, [this] { akce << "storno"; })
            .tlacitko(ruka, [this] { akce << "ruka"; })
            .vlastniEnter(seznam)
            .klavesyKdyz([this] { return klavesy; })
            .tahniZa(ram);
        // The form is shown so that setFocus can give focus to its controls.
        okno->show();
    }

    Form *okno;
    CommandButton *ok, *storno, *ruka;
    CheckBox *volba;
    ListBox *seznam;
    Label *ram;
    ChovaniDialogu *chovani;
    // Read through the klavesyKdyz predicate; while it is false, Esc and Enter get no dialog
    // action.
    bool klavesy = true;
    // Names of the actions run, in order.
    QStringList akce;
    // Key codes the list received, in order.
    QList<int> seznamDostal;
};

// Builds a mouse event at a point local to the widget, with its global position from mapToGlobal.
// The button that changed is Left for a press or release and none for a move; `tlacitka` is the
// set of buttons held. sendEvent delivers it at once, so its effect can be checked on the next
// line.
void mysNa(QWidget *w, QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka)
{
    QMouseEvent e(typ, bod, w->mapToGlobal(bod), typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
        tlacitka, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}

TEST_F(ChovaniDialoguTest, EscCancelsAndEnterPressesTheFocusedButtonOrTheDefaultOne)
{
    // One key case: which control gets focus, which key, whether the dialog handles keys, and the
    // two records expected afterwards.
    struct Pripad {
        const char *co;
        Control *(*fokus)(ZkusebniDialog &);
        Qt::Key klavesa;
        bool klavesyDialogu;
        QStringList akce;
        QList<int> seznamDostal; // the list's own keys
    };
    // Named so that several cases can share them; captureless lambdas convert to the function
    // pointer in Pripad.
    const auto volba = [](ZkusebniDialog &d) -> Control * { return d.volba; };
    const auto seznam = [](ZkusebniDialog &d) -> Control * { return d.seznam; };
    // "Enter in the list" shows what vlastniEnter does: no action runs and the list gets 13. Esc
    // in the same list still cancels. With klavesy false, Esc does nothing, but the list still
    // receives Enter.
    const Pripad pripady[] = {
        { "Esc on a box", volba, Qt::Key_Escape, true, { "storno" }, {} },
        { "Esc in the list", seznam, Qt::Key_Escape, true, { "storno" }, {} },
        { "Enter on a box", volba, Qt::Key_Return, true, { "ok" }, {} },
        { "Enter on the default button", [](ZkusebniDialog &d) -> Control * { return d.ok; }, Qt::Key_Return,
            true, { "ok" }, {} },
        { "Enter on the cancel button", [](ZkusebniDialog &d) -> Control * { return d.storno; },
            Qt::Key_Return, true, { "storno" }, {} },
        { "Enter on another button", [](ZkusebniDialog &d) -> Control * { return d.ruka; }, Qt::Key_Return,
            true, { "ruka" }, {} },
        { "Enter in the list", seznam, Qt::Key_Return, true, {}, { 13 } },
        { "A letter in the list", seznam, Qt::Key_A, true, {}, { 'a' } },
        { "Esc while the keys are not the dialog's", volba, Qt::Key_Escape, false, {}, {} },
        { "Enter in the list while the keys are not the dialog's", seznam, Qt::Key_Return, false, {},
            { 13 } },
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.co);
        // Each case starts from a new dialog, so both records are empty and klavesy starts out
        // true.
        ZkusebniDialog d;
        d.klavesy = c.klavesyDialogu;
        Control *fokus = c.fokus(d);
        fokus->setFocus();
        // keyClick goes to the widget it is given; the assertion makes sure that widget really
        // holds focus, as a real key press would need.
        ASSERT_TRUE(fokus->hasFocus());
        QTest::keyClick(fokus->widget(), c.klavesa);
        EXPECT_EQ(d.akce, c.akce);
        EXPECT_EQ(d.seznamDostal, c.seznamDostal);
        // The window is unloaded so that it does not outlive its case.
        d.okno->unload();
    }
}

TEST_F(ChovaniDialoguTest, TheWindowAndTheSurfacesNamedDragIt)
{
    ZkusebniDialog d;
    for (QWidget *w : { d.okno->widget(), d.ram->widget() }) {
        SCOPED_TRACE(w == d.okno->widget() ? "window" : "surface");
        // Read again on each pass, because the first pass has already moved the window.
        const double x0 = d.okno->left(), y0 = d.okno->top();
        // The press, then a move at the same point, sets where the drag starts. The move to
        // (40,25) is 30 by 20 pixels, which is 450 by 300 units at 15 per pixel.
        mysNa(w, QEvent::MouseButtonPress, { 10, 5 }, Qt::LeftButton);
        mysNa(w, QEvent::MouseMove, { 10, 5 }, Qt::LeftButton);
        mysNa(w, QEvent::MouseMove, { 40, 25 }, Qt::LeftButton);
        EXPECT_EQ(d.okno->left(), x0 + 30 * 15);
        EXPECT_EQ(d.okno->top(), y0 + 20 * 15);
        // After the release, moves with no button held must not move the window.
        mysNa(w, QEvent::MouseButtonRelease, { 40, 25 }, Qt::NoButton);
        mysNa(w, QEvent::MouseMove, { 40, 25 }, Qt::NoButton);
        // Without a button the pointer moves alone.
        mysNa(w, QEvent::MouseMove, { 80, 45 }, Qt::NoButton);
        EXPECT_EQ(d.okno->left(), x0 + 30 * 15);
    }
    // Another control does not drag.
    const double x0 = d.okno->left();
    // The check box was not passed to tahniZa, so the same gesture on it leaves the window where
    // it was.
    mysNa(d.volba->widget(), QEvent::MouseButtonPress, { 5, 5 }, Qt::LeftButton);
    mysNa(d.volba->widget(), QEvent::MouseMove, { 5, 5 }, Qt::LeftButton);
    mysNa(d.volba->widget(), QEvent::MouseMove, { 45, 5 }, Qt::LeftButton);
    mysNa(d.volba->widget(), QEvent::MouseButtonRelease, { 45, 5 }, Qt::NoButton);
    EXPECT_EQ(d.okno->left(), x0);
    d.okno->unload();
}
