// Painting on the switched display from kept copies: what it shows must be
// what painting everything afresh shows, pixel for pixel.
#include "platform/forms/canvas.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scaledhost.h"
#include "platform/forms/scaledpaint.h"
#include "platform/forms/tests/formsfixture.h"
#include "platform/forms/tests/testforms.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace platform::forms;

namespace {

QImage opaquePicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) & 255, (x * y) & 255, (y * 23) & 255));
    return img;
}

QImage translucentPicture(QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgba((x * 13) & 255, 255 - (y * 7 & 255), 90, (x * 7 + y * 3) & 255));
    return img;
}

// A layer of a 300 x 200 surface at `scale` display pixels a surface pixel, with something on it.
QImage layer(double scale)
{
    QImage img((QSizeF(300, 200) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(QRect(20, 10, 200, 150), QColor(40, 160, 90));
    return img;
}

TEST(DrawStretched, DrawsWhatThePainterDrawsFirstAndFromItsCopy)
{
    struct Row {
        double scale;
        QRect target;
        QRect source;
        bool translucent;
    };
    // The scales of 1920 x 1080, 1280 x 1024 and 1024 x 768 displays; places
    // and sizes whose display pixels are not whole.
    const Row rows[] = {
        { 1.8, { 17, 11, 111, 83 }, { 0, 0, 111, 83 }, false },
        { 1.8, { 153, 103, 84, 49 }, { 5, 3, 60, 40 }, false },
        { 1.8, { 9, 7, 111, 83 }, { 0, 0, 111, 83 }, true },
        { 1.6, { 153, 103, 84, 49 }, { 0, 0, 111, 83 }, false },
        { 1.28, { 31, 57, 111, 83 }, { 0, 0, 111, 83 }, true },
        { 1.8, { 290, 190, 40, 30 }, { 0, 0, 111, 83 }, false }, // past the layer's edge
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.scale) + " at " + std::to_string(r.target.x()) + ","
            + std::to_string(r.target.y()) + (r.translucent ? " translucent" : ""));
        const QImage picture = r.translucent ? translucentPicture({ 111, 83 }) : opaquePicture({ 111, 83 });
        QImage expected = layer(r.scale);
        {
            QPainter p(&expected);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(r.target, picture, r.source);
        }
        for (const char *pass : { "drawn", "copied" }) {
            SCOPED_TRACE(pass);
            QImage shown = layer(r.scale);
            {
                QPainter p(&shown);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                drawStretched(p, r.target, picture, r.source);
            }
            EXPECT_EQ(shown, expected);
        }
    }
}

constexpr QSize kSwitchedDisplay(1920, 1080);

// Empty when the two images are the same; else how many pixels differ and where.
std::string differences(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int n = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                where |= QRect(x, y, 1, 1);
            }
    if (n == 0)
        return {};
    return std::to_string(n) + " pixels within " + std::to_string(where.x()) + "," + std::to_string(where.y())
        + " " + std::to_string(where.width()) + "x" + std::to_string(where.height());
}

// frmZkouska on the switched screen of a 1920 x 1080 monitor, with a
// background picture, a drawing kept on it and an opaque picture box.
class ScaledRepaint : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = defaultInstance<frmZkouska>();
        form->canvas().setPicture(Picture(opaquePicture({ 400, 300 })));
        form->show();
        Screen::setFullScreen(true);
        Screen::window()->showNormal();
        Screen::window()->setGeometry(QRect(QPoint(0, 0), kSwitchedDisplay));
        QCoreApplication::processEvents();
        view = dynamic_cast<ScaledHost *>(Screen::window());
        ASSERT_NE(view, nullptr);
        ASSERT_DOUBLE_EQ(Screen::displayScale(), 1.8);
        box = new PictureBox(form, QStringLiteral("picBox"));
        box->setBorderStyle(0);
        box->move(153, 103, 84, 49);
        box->canvas().setBackColor(0xC02020);
        box->widget()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        Screen::setFullScreen(false);
        FormsTest::TearDown();
    }
    // What the display holds now, after the repaints of the parts that changed.
    QImage onDisplay() const
    {
        // The host's repaint reaches the view's in a few steps of the event loop.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()
            ->grabWindow(view->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The whole view painted afresh.
    QImage paintedAfresh() const { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The host as Qt itself renders it, whole, at the view's scale and place.
    QImage hostRendered() const
    {
        QImage img(kSwitchedDisplay, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHints(view->renderHints());
        p.setTransform(view->viewportTransform());
        Screen::host()->render(&p);
        return img;
    }

    frmZkouska *form = nullptr;
    ScaledHost *view = nullptr;
    PictureBox *box = nullptr;
};

// A changed part is repainted alone: its edges must meet what was left
// around it, and what covers it (the box) must stay on top.
TEST_F(ScaledRepaint, APartRepaintedShowsWhatAWholeRepaintShows)
{
    Canvas &c = form->canvas();
    c.setAutoRedraw(true);
    c.box(40, 120, 130, 170, 0x2020C0, true);
    c.setAutoRedraw(false);
    // Another window over the form's bottom right corner.
    frmDialog *dialog = newInstance<frmDialog>();
    dialog->canvas().setBackColor(0x808000);
    dialog->show();
    ASSERT_EQ(differences(onDisplay(), hostRendered()), "");
    // Frames of an animation, as the main screen's hot spots move: at odd
    // places, under the box and over the drawing, each over the last.
    const Picture frames[]
        = { Picture(opaquePicture({ 111, 83 })), Picture(translucentPicture({ 111, 83 })) };
    const QPoint places[] = { { 133, 91 }, { 133, 91 }, { 51, 137 }, { 7, 5 }, { 290, 240 } };
    int n = 0;
    for (const QPoint at : places) {
        SCOPED_TRACE(std::to_string(at.x()) + "," + std::to_string(at.y()));
        c.paintPicture(frames[n++ % 2], at.x(), at.y());
        ASSERT_EQ(differences(onDisplay(), paintedAfresh()), "");
        ASSERT_EQ(differences(onDisplay(), hostRendered()), "");
    }
    // A control's own change, and the transient drawing cleared.
    auto *label = new Label(form, QStringLiteral("lblText"));
    label->move(61, 143, 120, 23);
    label->setCaption(QStringLiteral("Knedlík"));
    label->widget()->show();
    EXPECT_EQ(differences(onDisplay(), paintedAfresh()), "");
    c.cls();
    EXPECT_EQ(differences(onDisplay(), paintedAfresh()), "");
    EXPECT_EQ(differences(onDisplay(), hostRendered()), "");
    dialog->unload();
}

// The cleared layer comes back from a kept background: it must be the one
// of the colour and picture set now.
TEST_F(ScaledRepaint, ClearingBringsBackTheBackgroundSetNow)
{
    Canvas &c = box->canvas();
    c.setPicture(Picture(translucentPicture({ 60, 40 })));
    c.setAutoRedraw(true);
    const QImage clean = c.image();
    c.box(5, 5, 50, 30, 0x00FF00, true);
    c.cls();
    EXPECT_EQ(differences(c.image(), clean), "");

    c.setBackColor(0x20C020);
    c.box(5, 5, 50, 30, 0x0000FF, true);
    c.cls();
    PictureBox fresh(form, QStringLiteral("picFresh"));
    fresh.setBorderStyle(0);
    fresh.move(0, 0, 84, 49);
    fresh.canvas().setPicture(c.picture());
    fresh.canvas().setBackColor(0x20C020);
    fresh.canvas().setAutoRedraw(true);
    EXPECT_EQ(differences(c.image(), fresh.canvas().image()), "");
    EXPECT_NE(differences(c.image(), clean), "");

    const Picture other(opaquePicture({ 84, 49 }));
    c.setPicture(other);
    c.box(5, 5, 50, 30, 0x0000FF, true);
    c.cls();
    fresh.canvas().setPicture(other);
    EXPECT_EQ(differences(c.image(), fresh.canvas().image()), "");
}

}
