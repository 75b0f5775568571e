/*
 * Tests the rules for the lifetime, input and layout of forms, and for control arrays, on top of
 * the same fixture. Forms come either from defaultInstance, which gives one per type until it is
 * unloaded, or from newInstance. Unloaded forms are deleted later by the event loop, and
 * flushDeletes forces that deletion. The tests cover modal show and its nested event loop,
 * activation and z-order among the forms under Screen::host, placement from twips to pixels, key
 * and mouse events with their codes and shift states, exceptions caught by guarded handlers, paint
 * throttling in Screen::doEvents, and what a new control array element copies. Calling
 * resetFormsForTests between rows lets one test run several independent setups.
 */
#include "formsfixture.h"
#include "testforms.h"

#include "platform/forms/guard.h"
#include "platform/forms/screen.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <stdexcept>

using namespace platform::forms;

using FormLifetime = FormsTest;
using FormKeys = FormsTest;
using FormMouse = FormsTest;
using ControlArrays = FormsTest;

TEST_F(FormLifetime, DefaultInstanceIsMadeAtFirstUseAndReleasedByUnload)
{
    // No default instance exists before the first call. The second call returns the same object,
    // and the form's load handler has run only once.
    EXPECT_FALSE(hasDefaultInstance<frmZkouska>());
    frmZkouska *a = defaultInstance<frmZkouska>();
    EXPECT_EQ(defaultInstance<frmZkouska>(), a);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->name(), QStringLiteral("frmZkouska"));
    EXPECT_FALSE(a->isVisible()); // loaded, not shown
    EXPECT_TRUE(loadedForms().contains(a));

    QPointer<frmZkouska> old(a);
    // unload returns true when nothing cancelled it.
    EXPECT_TRUE(a->unload());
    EXPECT_FALSE(hasDefaultInstance<frmZkouska>()); // at once, before the deletion
    EXPECT_FALSE(loadedForms().contains(a));
    // Deletion is deferred; flushDeletes runs it, which nulls the QPointer.
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    // A later call makes a new object, so its load count starts again at 1.
    frmZkouska *b = defaultInstance<frmZkouska>();
    EXPECT_EQ(b->loads, 1);

    // Fresh instances share the name and stay apart from the default one.
    frmZkouska *c = newInstance<frmZkouska>();
    EXPECT_NE(c, b);
    EXPECT_EQ(c->name(), QStringLiteral("frmZkouska"));
    // The default instance b and the fresh c are both counted as loaded.
    EXPECT_EQ(loadedForms().count(), 2);
}

TEST_F(FormLifetime, UnloadCanBeCancelled)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    // A nonzero cancelUnload makes the form refuse to unload. unload returns false, and the form
    // stays shown and stays the default instance.
    f->cancelUnload = 1;
    EXPECT_FALSE(f->unload());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(hasDefaultInstance<frmZkouska>());
    f->cancelUnload = 0;
    EXPECT_TRUE(f->unload());
}

TEST_F(FormLifetime, AFormUnloadsItselfInItsOwnHandler)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    QPointer<frmZkouska> watch(f);
    bool ranAfterUnload = false;
    // The handler unloads its own form and then keeps using it. This works only because the
    // deletion waits for the event loop.
    QObject::connect(f->cmdOk, &Control::click, f, [f, &ranAfterUnload] {
        f->unload();
        // Still a live object here: the deletion waits for the event loop.
        f->log << QStringLiteral("after");
        f->Text1->setText(QStringLiteral("x"));
        ranAfterUnload = true;
    });
    QTest::mouseClick(f->cmdOk->widget(), Qt::LeftButton);
    EXPECT_TRUE(ranAfterUnload);
    // The default instance is gone as soon as the click returns, but the object itself is deleted
    // only at flushDeletes.
    EXPECT_FALSE(hasDefaultInstance<frmZkouska>());
    flushDeletes();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormLifetime, ModalShowBlocksClicksThroughTheWindowSystem)
{
    frmZkouska *below = defaultInstance<frmZkouska>();
    below->show();
    frmDialog *dialog = newInstance<frmDialog>();
    int clicksBelow = 0;
    QObject::connect(below->cmdOk, &Control::click, below, [&] { ++clicksBelow; });
    // A zero-delay timer runs inside the nested event loop of show(true), so this code runs while
    // the dialog is modal.
    QTimer::singleShot(0, dialog, [&] {
        // A real click, as the window system delivers it, at the button below.
        const QPoint at = below->cmdOk->widget()->mapTo(Screen::window(), QPoint(5, 5));
        QTest::mouseClick(Screen::window()->windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(Screen::activeForm(), dialog);
        EXPECT_TRUE(dialog->widget()->isAncestorOf(QApplication::focusWidget())
            || dialog->widget() == QApplication::focusWidget());
        // Unloading ends the modal show, which lets the show call below return.
        dialog->unload();
    });
    // show(true, below) blocks until the dialog closes; below is passed as its owner.
    dialog->show(true, below);
    EXPECT_EQ(clicksBelow, 0);
}

TEST_F(FormLifetime, ModalShowReturnsOnlyAfterTheFormCloses)
{
    frmZkouska *below = defaultInstance<frmZkouska>();
    below->show();
    frmDialog *dialog = newInstance<frmDialog>();
    QStringList order;
    int clicksBelow = 0;
    QObject::connect(below->cmdOk, &Control::click, below, [&] { ++clicksBelow; });
    QTimer::singleShot(0, dialog, [&] {
        order << QStringLiteral("dialog open");
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(Screen::activeForm(), dialog);
        // Every other form is blocked while the dialog is up.
        QTest::mouseClick(below->cmdOk->widget(), Qt::LeftButton);
        // A second timer, queued from inside the first, closes the dialog. This proves show had
        // not yet returned after "dialog open".
        QTimer::singleShot(0, dialog, [&] {
            order << QStringLiteral("closing");
            dialog->unload();
        });
    });
    dialog->show(true, below);
    order << QStringLiteral("show returned");
    EXPECT_EQ(order, (QStringList { "dialog open", "closing", "show returned" }));
    EXPECT_EQ(clicksBelow, 0);
    // After it closed the owner has the activation and takes input again.
    EXPECT_EQ(Screen::activeForm(), below);
    QTest::mouseClick(below->cmdOk->widget(), Qt::LeftButton);
    EXPECT_EQ(clicksBelow, 1);
}

TEST_F(FormLifetime, HidingAModalFormEndsItsShowToo)
{
    frmDialog *dialog = newInstance<frmDialog>();
    // Hiding alone, without unloading, ends the modal show. The dialog stays loaded but is no
    // longer modal or visible.
    QTimer::singleShot(0, dialog, [dialog] { dialog->hide(); });
    dialog->show(true);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->isLoaded());
}

TEST_F(FormLifetime, TimersFireInsideAModalShow)
{
    frmZkouska *below = defaultInstance<frmZkouska>();
    frmDialog *dialog = newInstance<frmDialog>();
    int ticks = 0;
    // A 1 ms timer on the form below counts ticks, and the third tick unloads the dialog. Ending
    // the show there means exactly three ticks ran inside it.
    QObject::connect(below->tmrKrok, &Control::timer, below, [&] {
        if (++ticks == 3)
            dialog->unload();
    });
    below->tmrKrok->setInterval(1);
    below->show();
    dialog->show(true, below);
    EXPECT_EQ(ticks, 3);
    // Stops the timer once the test is done.
    below->tmrKrok->setEnabled(false);
}

TEST_F(FormLifetime, ActivationFollowsShowAndHide)
{
    frmZkouska *a = defaultInstance<frmZkouska>();
    a->show();
    EXPECT_EQ(Screen::activeForm(), a);
    // The form's activations counter goes up on each activation.
    EXPECT_EQ(a->activations, 1);
    frmDialog *b = newInstance<frmDialog>();
    // b is shown non-modally with a as owner. b becomes active and a is deactivated once.
    b->show(false, a);
    EXPECT_EQ(Screen::activeForm(), b);
    EXPECT_EQ(a->deactivations, 1);
    // The owner brought forward keeps its owned form above it.
    a->zOrder(0);
    // Later children of the host are stacked above earlier ones. b's higher index means it stays
    // above a even after a is brought to the front.
    const QObjectList stack = Screen::host()->children();
    EXPECT_GT(stack.indexOf(b->widget()), stack.indexOf(a->widget()));
    // Hiding b hands the activation back to a, its second activation.
    b->hide();
    EXPECT_EQ(Screen::activeForm(), a);
    EXPECT_EQ(a->activations, 2);
}

TEST_F(FormLifetime, DisablingTheFocusedControlKeepsTheActivation)
{
    frmDialog *other = newInstance<frmDialog>();
    other->show();
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    f->Text1->setFocus();
    int activatedOther = 0;
    // gotFocus on the other form counts any activation that moves to it.
    QObject::connect(other, &Control::gotFocus, other, [&] { ++activatedOther; });
    // Disabling every control, including the focused Text1, must neither move the activation to
    // the other form nor deactivate f.
    for (Control *c : f->controls())
        c->setEnabled(false);
    EXPECT_EQ(Screen::activeForm(), f);
    EXPECT_EQ(activatedOther, 0);
    EXPECT_EQ(f->deactivations, 0);
    // The window itself disabled: still no other window takes over, and keys are not heard.
    int keys = 0;
    QObject::connect(f, &Control::keyDown, f, [&](int &, int) { ++keys; });
    // With the form disabled, an Escape sent to the host reaches no keyDown handler.
    f->setEnabled(false);
    EXPECT_EQ(activatedOther, 0);
    QTest::keyClick(Screen::host(), Qt::Key_Escape);
    EXPECT_EQ(keys, 0);
    // Once the form is enabled and focused again, the same key is heard.
    f->setEnabled(true);
    f->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(keys, 1);
}

TEST_F(FormLifetime, EveryControlIncludesTimersAndImageLists)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    // Loading element 2 adds it to the form's controls, which also include the timer and the image
    // list.
    f->imgBtn.load(2);
    QStringList names;
    // Array elements get their index appended, so imgBtn shows as imgBtn1 and imgBtn2. Controls
    // outside an array have a negative index and keep the bare name.
    for (Control *c : f->controls())
        names << c->name() + (c->index() >= 0 ? QString::number(c->index()) : QString());
    names.sort();
    EXPECT_EQ(names, (QStringList { "Text1", "cmdOk", "ilsObrazky", "imgBtn1", "imgBtn2", "tmrKrok" }));
}

TEST_F(FormLifetime, PlacesFormsInTwipsOnTheScreen)
{
    frmDialog *d = newInstance<frmDialog>();
    // A new dialog is placed in twips at 15 per pixel, so a width of 3000 twips makes the 200
    // pixel widget.
    EXPECT_EQ(d->widget()->geometry(), QRect(200, 200, 200, 133));
    // -12000, -9000 twips divide by 15 to -800, -600 pixels.
    d->move(-12000, -9000); // off screen, as the list screen parks itself
    EXPECT_EQ(d->widget()->pos(), QPoint(-800, -600));
    EXPECT_DOUBLE_EQ(d->left(), -12000);
    EXPECT_DOUBLE_EQ(d->width(), 3000);
    // Numbers set by the program read back as set while the widget stays there...
    d->move(5620, 1510, 3001, 2000);
    EXPECT_EQ(d->widget()->geometry(), QRect(375, 101, 200, 133));
    EXPECT_DOUBLE_EQ(d->left(), 5620);
    EXPECT_DOUBLE_EQ(d->top(), 1510);
    EXPECT_DOUBLE_EQ(d->width(), 3001);
    // ...and come from the pixels once something else has moved or sized it.
    d->widget()->move(10, 20);
    d->Label1->setAutoSize(true);
    d->Label1->setCaption(QStringLiteral("Delší popisek"));
    EXPECT_DOUBLE_EQ(d->left(), 150);
    EXPECT_DOUBLE_EQ(d->top(), 300);
    EXPECT_DOUBLE_EQ(d->Label1->width(), d->Label1->widget()->width() * 15.0);
    // The screen measures 12000 by 9000 twips, which is 800 by 600 pixels.
    EXPECT_DOUBLE_EQ(Screen::width(), 12000);
    EXPECT_DOUBLE_EQ(Screen::height(), 9000);
}

TEST_F(FormLifetime, AnExceptionInAHandlerIsCaught)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    // The throw leaves the handler. The click path catches it and counts it in guardedFailures, so
    // the test carries on.
    QObject::connect(f->cmdOk, &Control::click, f, [] { throw std::runtime_error("broken handler"); });
    const int before = guardedFailures();
    QTest::mouseClick(f->cmdOk->widget(), Qt::LeftButton);
    EXPECT_EQ(guardedFailures(), before + 1);
}

TEST_F(FormLifetime, GuardedCallablesKeepExceptionsOutOfTheEventLoop)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    const int before = guardedFailures();
    bool ran = false;
    // guarded wraps a callable so that an exception it throws is caught and counted. Here that is
    // a runtime_error from a timer and an int from a signal handler.
    QTimer::singleShot(0, f, guarded("test timer", [&] {
        ran = true;
        throw std::runtime_error("broken timer");
    }));
    QObject::connect(f, &Control::keyPress, f, guarded("test key", [](int &keyAscii) {
        keyAscii = 0;
        throw 7;
    }));
    // keyPress passes key by reference, so the handler's write of 0 must come back through the
    // wrapper.
    int key = 'a';
    emit f->keyPress(key);
    // doEvents runs the pending zero-delay timer.
    Screen::doEvents();
    EXPECT_TRUE(ran);
    EXPECT_EQ(key, 0); // the reference reached the handler
    // Both throws were counted.
    EXPECT_EQ(guardedFailures(), before + 2);
}

TEST_F(FormLifetime, DoEventsPaintsTheScreenAtMostOnceAFrameAndTheLatestStateAfter)
{
    // Records the value it showed at each paint.
    class Shown : public QWidget {
    public:
        int value = 0;
        QList<int> painted;

    protected:
        // Appends the current value at each paint, so painted lists, in order, what the screen
        // showed.
        void paintEvent(QPaintEvent *) override { painted << value; }
    };
    auto *shown = new Shown;
    shown->setParent(Screen::host());
    shown->setGeometry(0, 0, 40, 40);
    shown->show();
    // Each change sets the value, asks for a repaint and calls doEvents, as one step of program
    // work would.
    const auto change = [shown](int value) {
        shown->value = value;
        shown->update();
        Screen::doEvents();
    };
    Screen::setFramePeriodForTests(0); // every doEvents paints, as the screen did before
    change(1);
    // QTRY waits for the first paint, which can lag until the window is exposed.
    QTRY_VERIFY(shown->painted.contains(1));
    shown->painted.clear();
    change(2);
    change(3);
    // With a period of 0, each doEvents paints, so steps 2 and 3 are both shown.
    EXPECT_EQ(shown->painted, (QList<int> { 2, 3 }));

    // Steps faster than the display refreshes: none painted in between...
    Screen::setFramePeriodForTests(3600 * 1000);
    shown->painted.clear();
    for (int value = 4; value <= 8; ++value)
        change(value);
    // Values 4 to 7 never appear; only 8, the last, is painted.
    EXPECT_TRUE(shown->painted.isEmpty());
    // ...and the state they left painted once the work is over and the event loop runs.
    QTRY_COMPARE(shown->painted, (QList<int> { 8 }));

    // A step that comes a frame after the last one is painted at once.
    Screen::setFramePeriodForTests(1);
    shown->painted.clear();
    // Sleeping 5 ms outlasts the 1 ms period, so the next doEvents paints at once.
    QTest::qSleep(5);
    change(9);
    EXPECT_EQ(shown->painted, (QList<int> { 9 }));
    Screen::setFramePeriodForTests(-1);
}

TEST_F(FormLifetime, TheScreenPointerIsOneValueNotAStack)
{
    // Pointer 11 shows as Qt::WaitCursor. Setting it twice and clearing it once leaves no override
    // cursor, so the setting does not stack the way QApplication's override cursors do.
    Screen::setMousePointer(11);
    Screen::setMousePointer(11);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Screen::setMousePointer(0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Screen::mousePointer(), 0);
}

TEST_F(FormKeys, KeyCodesAndShiftReachTheFocusedWindow)
{
    frmDialog *f = newInstance<frmDialog>();
    f->show();
    QList<std::pair<int, int>> seen;
    // Codes 16 to 18 are skipped, because pressing a modifier key sends a keyDown of its own.
    QObject::connect(f, &Control::keyDown, f, [&](int &code, int shift) {
        if (code < 16 || code > 18) // the modifier keys arrive on their own too
            seen.append({ code, shift });
    });
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int code, shift;
    };
    // The shift value is a sum of bits, as the rows show: 1 for Shift, 2 for Ctrl, 4 for Alt.
    const Row rows[] = {
        { Qt::Key_Escape, Qt::NoModifier, 27, 0 },
        { Qt::Key_Return, Qt::NoModifier, 13, 0 },
        { Qt::Key_F1, Qt::NoModifier, 112, 0 },
        { Qt::Key_Down, Qt::ShiftModifier, 40, 1 },
        { Qt::Key_X, Qt::AltModifier, 88, 4 },
        { Qt::Key_Tab, Qt::NoModifier, 9, 0 },
        { Qt::Key_Left, Qt::ControlModifier, 37, 2 },
    };
    for (const Row &r : rows) {
        seen.clear();
        // Each key must give exactly one keyDown, not counting the modifiers.
        QTest::keyClick(QApplication::focusWidget(), r.key, r.mods);
        ASSERT_EQ(seen.size(), 1) << r.code;
        EXPECT_EQ(seen[0], std::pair(r.code, r.shift));
    }
}

TEST_F(FormKeys, AltF4FromTheWindowSystemReachesTheProgram)
{
    frmDialog *f = newInstance<frmDialog>();
    f->show();
    QList<std::pair<int, int>> seen;
    QObject::connect(f, &Control::keyDown, f, [&](int &code, int shift) { seen.append({ code, shift }); });
    // Closing the top window is refused so that the program decides. The Alt+F4 it stands for is
    // posted rather than delivered inside the close.
    EXPECT_FALSE(Screen::window()->close()); // refused: the program decides
    EXPECT_TRUE(Screen::window()->isVisible());
    EXPECT_TRUE(seen.isEmpty()); // not inside the window system's close handling
    QCoreApplication::sendPostedEvents();
    // After the posted events run, keyDown sees 115, the code three after F1's 112, which is F4,
    // together with Alt's 4.
    EXPECT_EQ(seen, (QList<std::pair<int, int>> { { 115, 4 } }));
}

TEST_F(FormKeys, KeyPreviewSeesKeysFirstAndZeroDropsThem)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    f->Text1->setFocus();
    QStringList order;
    // Setting code to 0 in the form's keyDown drops the key before the text box gets it.
    QObject::connect(f, &Control::keyDown, f, [&](int &code, int) {
        order << QStringLiteral("form %1").arg(code);
        if (code == 27)
            code = 0;
    });
    QObject::connect(f->Text1, &Control::keyDown, f,
        [&](int &code, int) { order << QStringLiteral("text %1").arg(code); });
    // keyPress can drop a character by setting it to 0, or replace it with another.
    QObject::connect(f, &Control::keyPress, f, [&](int &ascii) {
        if (ascii == 'x')
            ascii = 0; // dropped
        else if (ascii == 'a')
            ascii = 'A'; // changed
    });

    QTest::keyClick(f->Text1->widget(), Qt::Key_Escape);
    EXPECT_EQ(order, QStringList { "text 27" }); // without KeyPreview the form hears nothing
    order.clear();
    f->setKeyPreview(true);
    QTest::keyClick(f->Text1->widget(), Qt::Key_Escape);
    EXPECT_EQ(order, QStringList { "form 27" }); // dropped before the text box
    order.clear();
    QTest::keyClick(f->Text1->widget(), Qt::Key_B);
    EXPECT_EQ(order, (QStringList { "form 66", "text 66" }));

    // Typing xbxa drops each x, keeps b and turns a into A. Together with the earlier b from
    // Key_B, the text becomes bbA.
    QTest::keyClicks(f->Text1->widget(), QStringLiteral("xbxa"));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("bbA"));
}

TEST_F(FormKeys, CzechCharactersArriveInCodePage1250)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    f->Text1->setFocus();
    QList<int> typed;
    QObject::connect(f->Text1, &Control::keyPress, f, [&](int &ascii) { typed << ascii; });
    // Each character goes in with Key_unknown and only its text, as letters typed with no key
    // code.
    for (QChar c : QStringLiteral("čř"))
        QTest::sendKeyEvent(QTest::Click, f->Text1->widget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    // keyPress reports code page 1250 bytes, while the text box holds the Unicode text.
    EXPECT_EQ(typed, (QList<int> { 0xE8, 0xF8 }));
    EXPECT_EQ(f->Text1->text(), QStringLiteral("čř"));
}

TEST_F(FormMouse, EventsCarryButtonShiftAndPositionInTheContainersScale)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    // Under the twips scale, 1500, 150 and 480 twips become pixels 100, 10 and 32.
    f->canvas().setScaleMode(ScaleMode::Twips);
    f->show();
    Image *img = f->imgBtn[1];
    img->move(1500, 150, 480, 480); // pixels (100, 10), 32 x 32
    QList<QList<double>> downs;
    QList<int> clicks;
    QObject::connect(&f->imgBtn, &ControlArrayBase::mouseDown, f,
        [&](int index, int button, int shift, double x, double y) {
            downs.append({ double(index), double(button), double(shift), x, y });
        });
    QObject::connect(&f->imgBtn, &ControlArrayBase::click, f, [&](int index) { clicks << index; });
    // A shift-click at pixel (2, 3) gives index 1, button 1 for left, shift 1, and a position of 2
    // × 15 = 30, 3 × 15 = 45 twips.
    QTest::mouseClick(img->widget(), Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 3));
    ASSERT_EQ(downs.size(), 1);
    EXPECT_EQ(downs[0], (QList<double> { 1, 1, 1, 30, 45 }));
    EXPECT_EQ(clicks, QList<int> { 1 });
    // A right click is no click.
    QTest::mouseClick(img->widget(), Qt::RightButton);
    EXPECT_EQ(clicks, QList<int> { 1 });
}

TEST_F(FormMouse, ADisabledControlPassesTheMouseToItsContainer)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    int formClicks = 0, imageClicks = 0;
    QObject::connect(f, &Control::click, f, [&] { ++formClicks; });
    QObject::connect(f->imgBtn[1], &Control::click, f, [&] { ++imageClicks; });
    // The disabled image gets no click; the form under it gets the click instead.
    f->imgBtn[1]->setEnabled(false);
    QTest::mouseClick(f->imgBtn[1]->widget(), Qt::LeftButton);
    EXPECT_EQ(imageClicks, 0);
    EXPECT_EQ(formClicks, 1);
}

TEST_F(FormMouse, SetCursorPosDeliversTheMoveToTheControlThere)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    // 1500 twips make 100 pixels.
    f->move(1500, 1500); // at pixel (100, 100) on the screen
    f->show();
    QList<QPointF> moves;
    QObject::connect(f->imgBtn[1], &Control::mouseMove, f, [&](int, int, double x, double y) {
        moves.append({ x, y });
    });
    // 305, 112 on screen, less the form's 100, 100 and the image's 200, 10, leaves 5, 2 in the
    // image. The form keeps a pixel scale here, so 5, 2 is what arrives.
    Screen::setCursorPos(100 + 205, 100 + 12); // the image is at (200, 10) in the form's pixels
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0], QPointF(5, 2));
}

// Keys faster than the window system: its reports of the earlier moves come
// after the later ones and must not take the pointer back.
TEST_F(FormMouse, LateReportsOfTheProgramsOwnMovesAreNotHeardAgain)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->move(1500, 1500); // at pixel (100, 100) on the screen
    f->show();
    // A second element, moved to (300, 10) so the second cursor point, 405, 112, falls on it.
    Image *second = f->imgBtn.load(2);
    second->move(300, 10);
    second->setVisible(true);
    QStringList heard;
    for (int i : { 1, 2 })
        QObject::connect(f->imgBtn[i], &Control::mouseMove, f, [&heard, i] { heard << QString::number(i); });
    const QPoint first(100 + 205, 100 + 12), last(100 + 305, 100 + 12);
    Screen::setCursorPos(first.x(), first.y());
    Screen::setCursorPos(last.x(), last.y());
    // Each setCursorPos delivers its move at once, in order.
    EXPECT_EQ(heard, QStringList({ "1", "2" }));
    // The platform's reports of both moves come now, from its queue, as a
    // window system's do.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, QStringList({ "1", "2" }));
    // The user's own move is heard.
    QTest::mouseMove(f->imgBtn[1]->widget(), QPoint(3, 3));
    EXPECT_EQ(heard.last(), u"1");
}

TEST_F(ControlArrays, ANewElementCopiesTheLowestAsItIsNowAndStartsHidden)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    QImage pic(16, 8, QImage::Format_RGB32);
    pic.fill(Qt::green);
    Image *first = f->imgBtn[1];
    first->setPicture(Picture(pic));
    first->move(300, 40);
    first->setToolTipText(QStringLiteral("Zpět"));
    first->setMousePointer(PointerCustom);
    first->setMouseIcon(Picture(pic, Picture::Kind::Icon));
    first->setBorderStyle(1);

    // The new element copies the picture, place, tooltip, pointer, icon and border of the lowest
    // element, imgBtn[1], and starts hidden.
    Image *second = f->imgBtn.load(2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->index(), 2);
    EXPECT_EQ(second->name(), QStringLiteral("imgBtn"));
    EXPECT_EQ(second->container(), f);
    EXPECT_EQ(second->widget()->geometry(), first->widget()->geometry());
    EXPECT_EQ(second->picture().image(), pic);
    EXPECT_EQ(second->toolTipText(), QStringLiteral("Zpět"));
    EXPECT_EQ(second->mousePointer(), PointerCustom);
    EXPECT_FALSE(second->mouseIcon().isNull());
    EXPECT_EQ(second->borderStyle(), 1);

    // The copy is of the lowest element at the time of loading.
    first->setToolTipText(QStringLiteral("Znovu"));
    // Index 5 leaves a gap: lBound and uBound give 1 and 5, while count is 3.
    Image *third = f->imgBtn.load(5);
    EXPECT_EQ(third->toolTipText(), QStringLiteral("Znovu"));
    EXPECT_EQ(second->toolTipText(), QStringLiteral("Zpět"));
    EXPECT_EQ(f->imgBtn.lBound(), 1);
    EXPECT_EQ(f->imgBtn.uBound(), 5);
    EXPECT_EQ(f->imgBtn.count(), 3);

    // A taken index is refused; unloading frees it.
    EXPECT_EQ(f->imgBtn.load(2), nullptr);
    // Unloading 5 drops uBound back to 2; unloading it a second time fails.
    EXPECT_TRUE(f->imgBtn.unload(5));
    EXPECT_EQ(f->imgBtn.uBound(), 2);
    EXPECT_FALSE(f->imgBtn.unload(5));
    EXPECT_EQ(f->imgBtn.indexes(), (QList<int> { 1, 2 }));
    flushDeletes();
    // After deletion the form holds six controls: the array's two elements plus Text1, cmdOk,
    // ilsObrazky and tmrKrok.
    EXPECT_EQ(f->controls().count(), 6);
}

TEST_F(ControlArrays, LabelsCopyCaptionFontAndColours)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    ControlArray<Label> labels(f, QStringLiteral("lblOdkaz"));
    // An empty array has no lowest element to copy, so load fails. create makes the first element
    // instead.
    EXPECT_EQ(labels.load(1), nullptr); // nothing to copy from
    Label *lowest = labels.create(0);
    lowest->setCaption(QStringLiteral("Vysvětlení"));
    lowest->setFontName(QStringLiteral("Arial"));
    lowest->setFontSize(9.75);
    lowest->setFontUnderline(true);
    lowest->setForeColor(0x008000);
    lowest->setTransparent(true);
    // The copy takes the caption, font, colour and transparency, but not the visibility: the
    // created label is visible and the loaded one is hidden.
    Label *copy = labels.load(1);
    EXPECT_EQ(copy->caption(), QStringLiteral("Vysvětlení"));
    EXPECT_EQ(copy->fontSpec(), lowest->fontSpec());
    EXPECT_EQ(copy->foreColor(), 0x008000);
    EXPECT_TRUE(copy->isTransparent());
    EXPECT_TRUE(lowest->isVisible());
    EXPECT_FALSE(copy->isVisible());
}

namespace {

// Paints a widget receives.
class Paints : public QObject {
public:
    // Starts counting on w as soon as it is constructed.
    explicit Paints(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Every repaint that is due, done now.
void repaintsDue()
{
    // Waits until the top window is exposed, then runs three passes of events, so repaints posted
    // during an earlier pass also get done.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Screen::window()));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}

TEST_F(FormLifetime, AScreenIsRepaintedOnlyWhenSomethingOverItChanged)
{
    struct Row {
        const char *name;
        std::function<void(frmDialog *screen, frmDialog *other)> setUp, act;
        bool repainted;
    };
    // Parks b off view at -12000, -9000 twips and shows it there.
    const auto offView = [](frmDialog *, frmDialog *b) {
        b->move(-12000, -9000);
        b->show();
    };
    // Each row gives a setup, the act being measured, and whether a must repaint. Only bringing a
    // forward past a visible form lying over it should cause a repaint.
    const Row rows[] = {
        { "a new form, hidden until shown", {}, [](frmDialog *, frmDialog *) { newInstance<frmDialog>(); },
            false },
        { "the focus goes to a form off view",
            [&](frmDialog *a, frmDialog *b) {
                offView(a, b);
                a->setFocus();
            },
            [](frmDialog *, frmDialog *b) { b->setFocus(); }, false },
        { "to the front past a form off view, with the focus", offView,
            [](frmDialog *a, frmDialog *) { a->setFocus(); }, false },
        { "to the front past a hidden form", {}, [](frmDialog *a, frmDialog *) { a->zOrder(0); }, false },
        { "a hidden form unloaded and deleted",
            [](frmDialog *, frmDialog *b) {
                b->show();
                b->hide();
            },
            [](frmDialog *, frmDialog *b) {
                b->unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            },
            false },
        { "to the front past a form over it", [](frmDialog *, frmDialog *b) { b->show(); },
            [](frmDialog *a, frmDialog *) { a->zOrder(0); }, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // a fills the whole 12000 × 9000 twip screen. b is made after it and stays hidden unless
        // the setup shows it.
        frmDialog *a = newInstance<frmDialog>();
        a->move(0, 0, 12000, 9000);
        a->show();
        frmDialog *b = newInstance<frmDialog>();
        if (r.setUp)
            r.setUp(a, b);
        // Paints still due from the setup are done before counting starts, so only the act is
        // measured.
        repaintsDue();
        Paints paints(a->widget());
        r.act(a, b);
        repaintsDue();
        EXPECT_EQ(paints.count > 0, r.repainted);
        // Clears the forms so that the next row starts afresh.
        resetFormsForTests();
    }
}

TEST_F(FormLifetime, ToTheFrontPastAFormOffViewKeepsItAboveThatForm)
{
    frmDialog *a = newInstance<frmDialog>();
    a->move(0, 0, 12000, 9000);
    a->show();
    frmDialog *b = newInstance<frmDialog>();
    b->move(-12000, -9000);
    b->show();
    a->setFocus();
    // The form off view comes into view without being brought forward: under the other.
    b->move(0, 0);
    // childAt can return one of a's child controls, hence the ancestor check.
    const QWidget *top = Screen::host()->childAt(QPoint(5, 5));
    EXPECT_TRUE(top == a->widget() || a->widget()->isAncestorOf(top));
}
