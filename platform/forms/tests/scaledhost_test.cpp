// The switched display: the 800 x 600 host shown through a view that scales it
// to fill a 1920 x 1080 monitor, with every input mapped back to host pixels.
#include "platform/forms/canvas.h"
#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scaledhost.h"
#include "platform/forms/tests/formsfixture.h"
#include "platform/forms/tests/testforms.h"
#include "tests/kit/hrany.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

using namespace platform::forms;

namespace {

// The smaller of the two size ratios is used and the result is centred. For 1920 x 1080, min(2.4,
// 1.8) = 1.8 gives 1440 x 1080 at x (1920 - 1440) / 2 = 240. For 600 x 800, the ratio 0.75 gives
// 600 x 450 at y 175. An empty display gets the host rectangle unscaled.
TEST(ScaledScreenRect, FillsTheSideItMeetsFirstKeepingTheShapeCentred)
{
    struct Row {
        QSize display;
        QRect shown;
    };
    const Row rows[] = {
        { { 1920, 1080 }, { 240, 0, 1440, 1080 } },
        { { 1024, 768 }, { 0, 0, 1024, 768 } },
        { { 800, 600 }, { 0, 0, 800, 600 } },
        { { 1280, 1024 }, { 0, 32, 1280, 960 } },
        { { 1366, 768 }, { 171, 0, 1024, 768 } },
        { { 600, 800 }, { 0, 175, 600, 450 } },
        { { 0, 0 }, { 0, 0, 800, 600 } },
    };
    for (const Row &r : rows)
        EXPECT_EQ(scaledScreenRect(r.display, QSize(800, 600)), r.shown)
            << r.display.width() << " x " << r.display.height();
}

// The scale that the 1920 x 1080 monitor gives the 800 x 600 host, as the first row above works
// out.
constexpr QSize kMonitor(1920, 1080);
constexpr double kScale = 1.8;

// frmZkouska on the switched screen of a 1920 x 1080 monitor.
class ScaledScreen : public FormsTest {
protected:
    // Switches to the scaled display and sizes its window to monitor(), then requires the window
    // to be a ScaledHost at the expected scale. AnyMonitor overrides monitor() and scale() to run
    // this same setup on other sizes.
    void SetUp() override
    {
        FormsTest::SetUp();
        form = defaultInstance<frmZkouska>();
        form->show();
        form->Text1->setFocus();
        Screen::setFullScreen(true);
        // The offscreen screen is not the monitor a user switches on, and it
        // holds a full-screen window to its own size.
        Screen::window()->showNormal();
        Screen::window()->setGeometry(QRect(QPoint(0, 0), monitor()));
        // Lets the resize take effect before the view and its scale are read.
        QCoreApplication::processEvents();
        view = dynamic_cast<ScaledHost *>(Screen::window());
        ASSERT_NE(view, nullptr);
        ASSERT_DOUBLE_EQ(Screen::displayScale(), scale());
    }
    virtual QSize monitor() const { return kMonitor; }
    virtual double scale() const { return kScale; }
    // Switching back stops one test's scaled state from carrying into the next.
    void TearDown() override
    {
        Screen::setFullScreen(false);
        FormsTest::TearDown();
    }
    // QTest input goes to the view's native window, at points produced by at().
    QWindow *window() const { return view->windowHandle(); }
    QPoint at(QPoint hostPixel) const { return view->fromHost(hostPixel); }

    frmZkouska *form = nullptr;
    ScaledHost *view = nullptr;
};

TEST_F(ScaledScreen, ClicksAndDragsReachTheControlAtTheSameHostPoint)
{
    struct Hit {
        QString control;
        QPointF at;
    };
    // The handlers below go with this test's lists.
    QObject listener;
    QList<Hit> downs, moves, ups;
    QStringList clicks;
    for (Control *c : QList<Control *> { form, form->cmdOk, form->imgBtn[1] }) {
        const QString name = c->name();
        // The connections use listener as their context, so they end when the test's scope closes.
        QObject::connect(c, &Control::mouseDown, &listener, [&downs, name](int, int, double x, double y) {
            downs << Hit { name, { x, y } };
        });
        // Only moves with the left button held (1) are recorded, so the drag below is told apart
        // from hovering.
        QObject::connect(c, &Control::mouseMove, &listener, [&moves, name](int b, int, double x, double y) {
            if (b == 1)
                moves << Hit { name, { x, y } };
        });
        QObject::connect(c, &Control::mouseUp, &listener, [&ups, name](int, int, double x, double y) {
            ups << Hit { name, { x, y } };
        });
        QObject::connect(c, &Control::click, &listener, [&clicks, name] { clicks << name; });
        // A double click records the name with a 2 appended.
        QObject::connect(
            c, &Control::dblClick, &listener, [&clicks, name] { clicks << name + QStringLiteral("2"); });
    }
    // Twips for the form, pixels for the controls of its pixel scale.
    struct Row {
        QPoint host;
        QString control;
        QPointF local;
    };
    // The expected local points place cmdOk's corner at host (10, 10) and imgBtn's at (200, 10),
    // while the form's rows keep their host numbers.
    const Row rows[] = {
        { { 50, 22 }, QStringLiteral("cmdOk"), { 40, 12 } },
        { { 11, 11 }, QStringLiteral("cmdOk"), { 1, 1 } },
        { { 216, 26 }, QStringLiteral("imgBtn"), { 16, 16 } },
        { { 300, 250 }, QStringLiteral("frmZkouska"), { 300, 250 } },
        { { 398, 298 }, QStringLiteral("frmZkouska"), { 398, 298 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(
            r.control.toStdString() + " at " + std::to_string(r.host.x()) + "," + std::to_string(r.host.y()));
        downs.clear();
        clicks.clear();
        // Each click lands at the display point of its host pixel, and it must give exactly one
        // mouseDown, on the expected control at its local point, plus one click.
        QTest::mouseClick(window(), Qt::LeftButton, {}, at(r.host));
        ASSERT_EQ(downs.size(), 1);
        EXPECT_EQ(downs[0].control, r.control);
        EXPECT_EQ(downs[0].at, r.local);
        EXPECT_EQ(clicks, QStringList { r.control });
    }

    // A drag from the form's middle: the moves with the button held, and the
    // release where the pointer let go.
    moves.clear();
    ups.clear();
    QTest::mousePress(window(), Qt::LeftButton, {}, at({ 300, 200 }));
    QTest::mouseMove(window(), at({ 320, 210 }));
    QTest::mouseMove(window(), at({ 350, 230 }));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at({ 350, 230 }));
    ASSERT_FALSE(moves.isEmpty());
    // The last move and the release must both map back to the host point where the pointer
    // stopped.
    EXPECT_EQ(moves.last().at, QPointF(350, 230));
    ASSERT_EQ(ups.size(), 1);
    EXPECT_EQ(ups[0].at, QPointF(350, 230));

    clicks.clear();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, at({ 50, 22 }));
    // A double click may also record single clicks, so only the presence of the doubled name is
    // checked.
    EXPECT_TRUE(clicks.contains(QStringLiteral("cmdOk2"))) << clicks.join(u' ').toStdString();
}

TEST_F(ScaledScreen, TheWheelScrollsTheListUnderIt)
{
    auto *list = new ListBox(form, QStringLiteral("lstSeznam"));
    // The list spans 200..350 across and 100..200 down in move's numbers, so host (270, 150) falls
    // within it.
    list->move(200, 100, 150, 100);
    for (int i = 0; i < 40; ++i)
        list->addItem(QStringLiteral("Řádek %1").arg(i));
    list->setVisible(true);
    QCoreApplication::processEvents();
    const QPoint pos = at({ 270, 150 });
    // One wheel notch downward (delta -120) at the display point over the list, sent to the view's
    // viewport, where the platform delivers wheel input.
    QWheelEvent wheel(QPointF(pos), QPointF(view->mapToGlobal(pos)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    auto *widget = qobject_cast<QListWidget *>(list->widget());
    ASSERT_NE(widget, nullptr);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(widget->verticalScrollBar()->value(), 0);
}

TEST_F(ScaledScreen, TheDisplayShowsTheHostScaledBetweenBlackBars)
{
    // A filled box and printed text give the grab detail to compare.
    form->canvas().setAutoRedraw(true);
    form->canvas().setBackColor(0x80FF80);
    form->canvas().box(40, 120, 360, 260, 0x2020C0, true);
    form->canvas().setCurrentX(60);
    form->canvas().setCurrentY(150);
    form->canvas().font().size = 16;
    form->canvas().print(QStringLiteral("Kapr na kmíně"));
    QCoreApplication::processEvents();

    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), kMonitor);
    // Columns left of 240, and from 1680 = 240 + 1440 onward, lie in the bars on either side of
    // the scaled host.
    for (const int x : { 0, 120, 239, 1680, 1800, 1919 })
        for (const int y : { 0, 540, 1079 })
            EXPECT_EQ(shown.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;

    const QImage host = Screen::host()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The shown host area is shrunk back to 800 x 600 and compared pixel by pixel with the host's
    // own grab. The average difference over all 800 x 600 x 3 channel values must stay under 3.
    const QImage reduced = shown.copy(240, 0, 1440, 1080)
                               .scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    qint64 diff = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const QRgb a = reduced.pixel(x, y), b = host.pixel(x, y);
            diff += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    EXPECT_LT(double(diff) / (800 * 600 * 3), 3.0);
}

// A box's own pixels do not fill whole display pixels at these places and
// sizes; what lies under the box is no longer drawn, so the box must cover
// the display pixels its edge touches.
TEST_F(ScaledScreen, PictureBoxesAtOddPlacesAreTheirColourToTheEdge)
{
    enum class Fill { Drawing, Picture };
    struct Row {
        QRect box;
        Fill fill;
    };
    // At scale 1.8 these edges fall inside display pixels; for example, x 153 lands at 275.4.
    const Row rows[] = {
        { { 153, 103, 84, 49 }, Fill::Drawing },
        { { 258, 203, 89, 54 }, Fill::Drawing },
        { { 153, 203, 84, 49 }, Fill::Picture },
    };
    // The colour numbers keep red in the low byte, so the 0xC02020 set on the box is qRgb(0x20,
    // 0x20, 0xC0).
    const QRgb formColour = qRgb(0x80, 0xFF, 0x80), boxColour = qRgb(0x20, 0x20, 0xC0);
    form->canvas().setBackColor(0x80FF80);
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.box.x()) + "," + std::to_string(r.box.y()));
        PictureBox box(form, QStringLiteral("picBox"));
        box.setBorderStyle(0);
        box.move(r.box.x(), r.box.y(), r.box.width(), r.box.height());
        box.canvas().setBackColor(0xC02020);
        if (r.fill == Fill::Drawing) {
            box.canvas().setAutoRedraw(true);
            // Only a small corner is drawn; the rest of the box shows its back colour, which must
            // also reach the edge.
            box.canvas().box(0, 0, 10, 10, 0xC02020, true);
        } else {
            QImage picture(r.box.size(), QImage::Format_RGB32);
            picture.fill(boxColour);
            box.canvas().setPicture(Picture(picture));
        }
        box.widget()->show();
        QCoreApplication::processEvents();

        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Within 3 display pixels of the scaled box, only the box colour or the form colour may
        // appear, so any blended or stray pixel is reported. Pixels inside the scaled box must be
        // the box colour.
        const QRect inside(at(r.box.topLeft()), at(r.box.bottomRight()));
        QStringList wrong;
        for (int y = inside.top() - 3; y <= inside.bottom() + 3; ++y)
            for (int x = inside.left() - 3; x <= inside.right() + 3; ++x) {
                const QRgb c = shown.pixel(x, y);
                if (c != boxColour && c != formColour)
                    wrong << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(c, 0, 16);
                else if (inside.contains(x, y) && c != boxColour)
                    wrong << QStringLiteral("%1,%2 inside").arg(x).arg(y);
            }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels, first " << wrong.value(0).toStdString();
    }
}

TEST_F(ScaledScreen, TextOnACanvasIsDrawnAtTheDisplaysResolution)
{
    Canvas &c = form->canvas();
    c.setAutoRedraw(true);
    c.setBackColor(0xFFFFFF);
    c.setForeColor(0);
    c.font().name = QStringLiteral("Arial");
    c.font().size = 10;
    c.setCurrentX(20);
    c.setCurrentY(100);
    const QString text = QStringLiteral("Pstruh na másle");
    c.print(text);
    QCoreApplication::processEvents();
    const QRect textRect(20, 100, 120, 20);
    // The 120 x 20 host area around the text covers 216 x 36 display pixels at scale 1.8.
    const QRect scaled(at(textRect.topLeft()), (QSizeF(textRect.size()) * kScale).toSize());

    const QImage shown = view->grab().toImage().copy(scaled);
    // There are two references: the host's pixels of the text enlarged, and the same text painted
    // directly at the scale. Under kit::hrany, the shown text must exceed the enlarged crop by a
    // quarter and reach four fifths of the direct painting.
    const QImage enlarged = Screen::host()->grab(textRect).toImage().scaled(
        scaled.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage large(scaled.size(), QImage::Format_RGB32);
    large.fill(Qt::white);
    {
        QPainter p(&large);
        p.scale(kScale, kScale);
        const QFont f = c.fontSpec().toQFont();
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, QFontMetricsF(f).ascent()), text);
    }
    EXPECT_GT(kit::hrany(shown), kit::hrany(enlarged) * 5 / 4);
    EXPECT_GT(kit::hrany(shown), kit::hrany(large) * 4 / 5);
}

// Monitors smaller and larger than the screen: what a canvas holds is drawn
// at the scaled place and size, as the frames around it are.
class AnyMonitor : public ScaledScreen, public ::testing::WithParamInterface<QSize> {
protected:
    QSize monitor() const override { return GetParam(); }
    // The scale fits the host into the monitor: 640 x 480 gives 0.8, 800 x 480 gives min(1, 0.8) =
    // 0.8, and 720 x 540 gives 0.9.
    double scale() const override { return qMin(GetParam().width() / 800.0, GetParam().height() / 600.0); }
};

TEST_P(AnyMonitor, DrawingOnACanvasShowsAtTheScaledPlaceAndSize)
{
    Canvas &c = form->canvas();
    c.setAutoRedraw(true);
    c.setBackColor(0xFFFFFF);
    const QRect box(150, 90, 200, 80); // clear of the form's controls
    c.box(box.left(), box.top(), box.right(), box.bottom(), 0xC02020, true);
    c.setForeColor(0);
    c.font().name = QStringLiteral("Arial");
    c.font().size = 14;
    c.setCurrentX(40);
    c.setCurrentY(200);
    const QString text = QStringLiteral("Kapr na černo");
    c.print(text);
    // The text's box in host units, taken from the canvas's own measure of the text.
    const QRectF textBox(40, 200, c.textWidth(text), c.textHeight(text));
    QCoreApplication::processEvents();

    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), GetParam());
    const QRgb blue = qRgb(0x20, 0x20, 0xC0);
    // The box: its colour just inside its scaled edges, white just outside.
    const QRect inside(at(box.topLeft()) + QPoint(1, 1), at(box.bottomRight()) - QPoint(1, 1));
    // Scaled corners are pulled in by one display pixel for the box-colour test, and the ring
    // three pixels further out must be white; the pixels between may be any blend.
    const QRect outside(inside.adjusted(-3, -3, 3, 3));
    QStringList wrong;
    for (int y = outside.top(); y <= outside.bottom(); ++y)
        for (int x = outside.left(); x <= outside.right(); ++x) {
            const bool edge
                = x == outside.left() || x == outside.right() || y == outside.top() || y == outside.bottom();
            const bool within = inside.contains(x, y);
            if ((within && shown.pixel(x, y) != blue) || (edge && shown.pixel(x, y) != qRgb(255, 255, 255)))
                wrong << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " pixels, first " << wrong.value(0).toStdString();
    // The text's dark pixels lie within its scaled box, and reach near its far end.
    const QRect expected(at(textBox.topLeft().toPoint()), at(textBox.bottomRight().toPoint()));
    // Searched in the band of the form the text is printed in.
    const QRect band(at(QPoint(0, 180)), at(QPoint(399, 260)));
    // ink grows into the bounding rectangle of every dark pixel in the band.
    QRect ink;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (qGray(shown.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // The ink may reach 2 display pixels past the scaled text box and must span at least 90% of
    // its width.
    EXPECT_TRUE(expected.adjusted(-2, -2, 2, 2).contains(ink))
        << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " outside "
        << expected.x() << "," << expected.y() << " " << expected.width() << "x" << expected.height();
    EXPECT_GT(ink.width(), expected.width() * 9 / 10);
}

// Monitors smaller than the host in one or both directions and a large one, each test named by its
// size.
INSTANTIATE_TEST_SUITE_P(Monitors, AnyMonitor,
    ::testing::Values(QSize(640, 480), QSize(720, 540), QSize(800, 480), QSize(1920, 1080)),
    [](const ::testing::TestParamInfo<QSize> &i) {
        return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
    });

TEST_F(ScaledScreen, PointersTooltipsAndPlatformBoxesGrowWithTheScreen)
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::red);
    Image *img = form->imgBtn[1];
    // A 32 x 32 icon with hot spot (4, 10) must become a 58 x 58 cursor with hot spot (7, 18) at
    // scale 1.8: 57.6 rounds to 58, 7.2 to 7 and 18 stays.
    img->setMouseIcon(Picture(icon, Picture::Kind::Cursor, QPoint(4, 10)));
    img->setMousePointer(99);
    form->cmdOk->setMousePointer(11);

    QTest::mouseMove(window(), at({ 216, 26 }));
    QCursor shown = view->viewport()->cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.pixmap().size(), QSize(58, 58));
    EXPECT_EQ(shown.hotSpot(), QPoint(7, 18));

    QTest::mouseMove(window(), at({ 50, 22 }));
    // Pointer 11 on cmdOk must show as Qt's wait cursor.
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::WaitCursor);

    // The fonts are read while scaled and compared after switching back, so the scaled sizes must
    // equal the plain sizes times 1.8.
    const QFont tip = QToolTip::font();
    const QFont box = QApplication::font("QMessageBox");
    Screen::setFullScreen(false);
    EXPECT_NEAR(tip.pointSizeF(), QToolTip::font().pointSizeF() * kScale, 0.01);
    EXPECT_NEAR(box.pointSizeF(), QApplication::font("QMessageBox").pointSizeF() * kScale, 0.01);
}

// A dialog's text box is given the focus before its window shows (the portion
// dialog does so): typing then goes into it.
TEST_F(ScaledScreen, AControlFocusedBeforeItsWindowShowsGetsTheKeys)
{
    frmZkouska *dialog = newInstance<frmZkouska>();
    dialog->Text1->setFocus();
    QString typed;
    // The timer runs while show(true, form) is still working: it types 3 into the view and hides
    // the dialog, which lets show return so that typed can be checked.
    QTimer::singleShot(0, dialog, [&] {
        QTest::keyClick(window(), Qt::Key_3);
        typed = dialog->Text1->text();
        dialog->hide();
    });
    dialog->show(true, form);
    EXPECT_EQ(typed, QStringLiteral("3"));
    dialog->unload();
}

TEST_F(ScaledScreen, KeysFocusAndActivationFollowTheControlsAcrossTheSwitch)
{
    // Lets the focus set in SetUp settle before it is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(Screen::focusWidget(), form->Text1->widget());
    EXPECT_TRUE(form->Text1->hasFocus());
    QObject listener;
    QStringList keys;
    QObject::connect(form->Text1, &Control::keyDown, &listener,
        [&keys](int &code, int) { keys << QString::number(code); });
    // Key_K with no Shift must reach the text box as keyDown 75 and type a lowercase k.
    QTest::keyClick(window(), Qt::Key_K);
    EXPECT_EQ(keys, QStringList { QStringLiteral("75") });
    EXPECT_EQ(form->Text1->text(), QStringLiteral("k"));

    // A click on another window activates it, and the first one's control
    // hears that it lost the focus.
    QStringList events;
    QObject::connect(
        form->Text1, &Control::lostFocus, &listener, [&events] { events << QStringLiteral("lost"); });
    frmDialog *dialog = newInstance<frmDialog>();
    dialog->show();
    form->Text1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(Screen::activeForm(), form);
    events.clear();
    // Below the test window's bottom edge.
    const QPoint onDialog = dialog->widget()->mapTo(Screen::host(), QPoint(50, 125));
    // The dialog's point is mapped into host pixels and then to the display, so the click reaches
    // the dialog through the view.
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(onDialog));
    EXPECT_EQ(Screen::activeForm(), dialog);
    EXPECT_EQ(events, QStringList { QStringLiteral("lost") });
    // Focusing a control on the inactive form must activate that form again and count exactly one
    // activation.
    const int before = form->activations;
    form->Text1->setFocus();
    EXPECT_EQ(Screen::activeForm(), form);
    EXPECT_EQ(form->activations, before + 1);
    dialog->unload();

    // Switched back, the same control keeps the focus and the keys.
    Screen::setFullScreen(false);
    EXPECT_EQ(Screen::displayScale(), 1.0);
    // Unscaled, the host sits again in Screen's own 800 x 600 window and owns no native window.
    EXPECT_EQ(Screen::host()->window(), Screen::window());
    EXPECT_EQ(Screen::window()->size(), QSize(800, 600));
    EXPECT_EQ(Screen::host()->windowHandle(), nullptr) << "the host kept a native window of its own";
    EXPECT_EQ(QApplication::focusWidget(), form->Text1->widget());
    keys.clear();
    // Keys now go to the plain window and must still reach the same text box.
    QTest::keyClick(Screen::window()->windowHandle(), Qt::Key_L);
    EXPECT_EQ(keys, QStringList { QStringLiteral("76") });
}

}
