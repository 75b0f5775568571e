/*
 * Drives a PictureButton on a dialog form with simulated mouse presses and checks its look, its
 * pressed state and which of its click, mouseDown and mouseUp signals fire. The fixture builds one
 * button with an Image face inside its bounds and counts each signal. sunk() and raised() read the
 * look from the border style or from the shown picture, depending on whether the current case
 * loaded pictures. Each table test reuses that one button and resets the counters and the state
 * for every row.
 */
#include "formsfixture.h"
#include "testforms.h"

#include "platform/forms/picturebutton.h"

#include <QTest>

using namespace platform::forms;

namespace {

// A 16 x 16 picture of one solid colour, so a gray normal picture and a black pressed one compare
// unequal.
Picture Plna(QColor barva)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(barva);
    return Picture(img);
}

class PictureButtons : public FormsTest {
protected:
    // The face spans 450..750 each way in move's numbers, which lies within the button's 300..900,
    // so a press on the face is also over the button.
    void SetUp() override
    {
        FormsTest::SetUp();
        form = newInstance<frmDialog>();
        form->show();
        button = new PictureButton(form, QStringLiteral("imgBtn"));
        button->setStretch(true);
        button->move(300, 300, 600, 600);
        face = new Image(form, QStringLiteral("imgIkona"));
        face->setStretch(true);
        face->move(450, 450, 300, 300);
        QObject::connect(button, &Control::click, [this] { ++clicks; });
        QObject::connect(button, &Control::mouseDown, [this] { ++downs; });
        QObject::connect(button, &Control::mouseUp, [this] { ++ups; });
    }

    // With no pictures loaded, border style 1 is the sunk look and 0 the raised one; otherwise the
    // shown image is compared with the pressed or the normal picture.
    bool sunk() const
    {
        return normal.isNull() ? button->borderStyle() == 1 : button->picture().image() == pressed.image();
    }
    bool raised() const
    {
        return normal.isNull() ? button->borderStyle() == 0 : button->picture().image() == normal.image();
    }

    frmDialog *form = nullptr;
    PictureButton *button = nullptr;
    Image *face = nullptr;
    Picture normal, pressed;
    int clicks = 0, downs = 0, ups = 0;
};

}

// Pressed, the button sinks; released it rises again, wherever the pointer
// went; it clicks only when the left button is released over it. The look is
// a border or a pair of pictures, and a face on the button is part of it.
TEST_F(PictureButtons, SinksWhilePressedAndClicksOnlyWhenReleasedOverIt)
{
    struct Row {
        const char *name;
        bool pictures;
        bool onFace;
        Qt::MouseButton mouse;
        QPoint release; // relative to the pressed widget; outside when negative
        int clicks;
    };
    const Row rows[] = {
        { "border_released_over_it", false, false, Qt::LeftButton, { 5, 5 }, 1 },
        { "border_released_outside", false, false, Qt::LeftButton, { -5, -5 }, 0 },
        { "border_right_button", false, false, Qt::RightButton, { 5, 5 }, 0 },
        { "pictures_released_over_it", true, false, Qt::LeftButton, { 5, 5 }, 1 },
        { "pictures_released_outside", true, false, Qt::LeftButton, { -5, -5 }, 0 },
        { "face_released_over_it", true, true, Qt::LeftButton, { 5, 5 }, 1 },
        { "face_released_outside", true, true, Qt::LeftButton, { -5, -5 }, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        clicks = downs = ups = 0;
        // Pictures are set only when a row asks for them and are never cleared. The border rows
        // must therefore come before the picture rows, or the border would no longer be the look
        // being checked.
        normal = r.pictures ? Plna(Qt::gray) : Picture();
        pressed = r.pictures ? Plna(Qt::black) : Picture();
        if (r.pictures)
            button->setPictures(normal, pressed);
        button->setFace(r.onFace ? face : nullptr);
        button->setPressed(false);
        ASSERT_TRUE(raised());

        // With a face set, the press goes to the face's widget, yet the button's mouseDown and
        // mouseUp must still fire exactly once each.
        QWidget *w = r.onFace ? face->widget() : button->widget();
        QTest::mousePress(w, r.mouse, {}, QPoint(5, 5));
        EXPECT_TRUE(sunk());
        EXPECT_TRUE(button->isPressed());
        // A release point of (-5, -5) lies left of and above the pressed widget, so it falls
        // outside it.
        QTest::mouseRelease(w, r.mouse, {}, r.release);
        EXPECT_TRUE(raised());
        EXPECT_FALSE(button->isPressed());
        EXPECT_EQ(clicks, r.clicks);
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, 1);
    }
}

TEST_F(PictureButtons, APressLeavesTheLookToTheProgramWhereItShowsAState)
{
    struct Row {
        const char *name;
        PictureButton::Press press;
        bool before;
        bool whilePressed;
        bool after;
    };
    // Sinks rises again on release and Stays keeps the pressed look after it. Shows leaves the
    // look as setPressed last set it, so the press neither sinks nor raises it. Every mode still
    // clicks once.
    const Row rows[] = {
        { "sinks", PictureButton::Press::Sinks, false, true, false },
        { "stays_down", PictureButton::Press::Stays, false, true, true },
        { "shows_up", PictureButton::Press::Shows, false, false, false },
        { "shows_down", PictureButton::Press::Shows, true, true, true },
    };
    normal = Plna(Qt::gray);
    pressed = Plna(Qt::black);
    button->setPictures(normal, pressed);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        clicks = 0;
        button->setPress(r.press);
        button->setPressed(r.before);
        QTest::mousePress(button->widget(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(sunk(), r.whilePressed);
        QTest::mouseRelease(button->widget(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(sunk(), r.after);
        EXPECT_EQ(button->isPressed(), r.after);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(PictureButtons, TheFaceStaysInFrontOfItsButton)
{
    button->setFace(face);
    // zOrder(0) puts the button's widget after the face among the form's children, which is the
    // top of Qt's stacking; the assertion confirms this before the pressed state changes.
    button->zOrder(0); // something brought the frame forward
    const QObjectList &poradi = form->clientWidget()->children();
    ASSERT_GT(poradi.indexOf(button->widget()), poradi.indexOf(face->widget()));
    button->setPressed(true);
    // Changing the pressed look must lift the face back above its button.
    EXPECT_GT(poradi.indexOf(face->widget()), poradi.indexOf(button->widget()));
}
