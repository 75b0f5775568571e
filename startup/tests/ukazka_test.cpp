// A demo screen with the decorative border, a bevelled frame, highlight frames
// and the message box over it. The picture is saved for people to look at:
// <temp>/vesk-ramecky-ukazka.png.
#include "okna.h"

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"
#include "startup/frmMessage.h"
#include "tests/kit/odpovidac.h"
#include "tests/testpaths.h"

#include <QDir>
#include <QImage>

using namespace platform::forms;

namespace {

using UkazkaTest = OknaTest;

TEST_F(UkazkaTest, MessageBoxOverAFramedScreen)
{
    auto *f = new Form(QStringLiteral("frmUkazka"));
    f->move(0, 0, 12000, 9000);
    Canvas &c = f->canvas();
    c.setBackColor(rgb(250, 232, 200));
    // Pixel scale, so the box and frame coordinates below are in pixels. The scale goes back to
    // twips before the controls are placed.
    c.setScaleMode(ScaleMode::Pixels);
    c.setAutoRedraw(true);
    basVesk::NakresliOkraje(f);
    c.paintPicture(resources::loadResPicture("ZAHLAVI", resources::ResBitmap), 9, 13);
    c.box(40, 100, 360, 540, rgb(252, 223, 165), true);
    int32_t x = 40, y = 100, w = 320, h = 440;
    uint8_t s = 6;
    basVesk::NakresliRamecek(f, x, y, w, h, s);
    f->show();

    c.setScaleMode(ScaleMode::Twips);
    auto *foto = new Image(f, QStringLiteral("imgFoto"));
    foto->setPicture(resources::loadResPicture("Nacitani", resources::ResBitmap));
    foto->move(7200, 2400);
    basVesk::OramujObrazek(foto);
    auto *popisek = new Label(f, QStringLiteral("lblPolozka"));
    popisek->setTransparent(true);
    popisek->setCaption(QString::fromUtf8("Kuře na paprice"));
    popisek->setFontSize(12);
    popisek->setAutoSize(true);
    popisek->move(7500, 5400);
    basVesk::OramujPopisek(popisek);

    QImage snimek;
    QRect krabice;
    kit::Odpovidac odpovidac;
    // Runs while the box is up: it notes the box's geometry, grabs the whole screen with the box
    // over the framed form, saves the picture and answers "Ne".
    odpovidac.odpoved = [&](const kit::Zprava &) {
        if (Form *zprava = Screen::activeForm()) {
            krabice = zprava->widget()->geometry();
            snimek = Screen::host()->grab().toImage();
            snimek.save(QDir(testpaths::snimkyDir()).filePath("vesk-ramecky-ukazka.png"));
        }
        return QStringLiteral("Ne");
    };
    const int32_t odpoved
        = basVesk::ZobrazZpravu(QString::fromUtf8("Chcete uložit změny poznámky?"), 36, true);
    // 7 is the code of "Ne" in style 36, whose buttons are Ano and Ne.
    EXPECT_EQ(odpoved, 7);

    // A null image means the box was never the active form, and the pixel reads below would be
    // meaningless.
    ASSERT_FALSE(snimek.isNull());
    // The box's own frame: black, a 4-pixel band, black, on each side.
    const int stred = krabice.top() + krabice.height() / 2;
    // Reads the pixel dx pixels in from the box's left edge on its middle row, with the alpha byte
    // masked off.
    auto px = [&](int dx) { return snimek.pixel(krabice.left() + dx, stred) & 0xFFFFFF; };
    const QRgb pas = colorFromBgr(basVesk::BarvaVyberu).rgb() & 0xFFFFFF;
    EXPECT_EQ(px(0), 0u);
    EXPECT_EQ(px(3), pas);
    EXPECT_EQ(px(6), 0u);
    // The same bands counted from the right edge, where width - 1 is the last column.
    EXPECT_EQ(px(krabice.width() - 1), 0u);
    EXPECT_EQ(px(krabice.width() - 4), pas);
    EXPECT_EQ(px(krabice.width() - 6), 0u);
    // Inside the frame the box's light orange.
    EXPECT_EQ(px(9), 0xFFC080u);
}

}
