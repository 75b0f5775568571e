/*
 * Sets up a fixed 433 × 513 pixel panel whose PictureBox is filled by OdkazoveStitky::NaPanelu.
 * onLoad draws the frame and insets Picture1 by 8 pixels on every side. Every activation, click or
 * focus on the panel or its picture hands the focus straight back to the owning form.
 */
#include "navigation/frmRychlyRecept.h"

#include "navigation/frmSeznam.h"
#include "platform/forms/scale.h"
#include "recipe/OdkazoveStitky.h"
#include "startup/basRamecky.h"

#include <cstdint>

using namespace platform::forms;

namespace {

constexpr long BarvaPanelu = 0xA5DFFC;
constexpr double SirkaPx = 433;
constexpr double VyskaPx = 513;

}

frmRychlyRecept::frmRychlyRecept()
    : Form(QStringLiteral("frmRychlyRecept"))
{
    setCaption(QStringLiteral("Seznam s recepty"));
    setVisible(false);
    move(0, 0, SirkaPx * kTwipsPerPixel, VyskaPx * kTwipsPerPixel);
    canvas().setBackColor(BarvaPanelu);
    // The frame drawn at load has to survive repaints.
    canvas().setAutoRedraw(true);

    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->setBorderStyle(0);
    Picture1->canvas().setBackColor(BarvaPanelu);
    Picture1->canvas().setForeColor(0);
    FontSpec pismo;
    pismo.name = QStringLiteral("Times New Roman");
    pismo.size = 10;
    Picture1->canvas().setFontSpec(pismo);
    OdkazoveStitky::NaPanelu(Picture1);

    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(this, &Control::gotFocus, this, [this] { Form_GotFocus(); });
    connect(Picture1, &Control::click, this, [this] { Picture1_Click(); });
    connect(Picture1, &Control::gotFocus, this, [this] { Picture1_GotFocus(); });
}

void frmRychlyRecept::onLoad()
{
    // 8 pixels in twips. The scale mode is set to twips so that scaleWidth and scaleHeight are in
    // the same unit as the inset.
    const auto b = static_cast<uint8_t>(8 * kTwipsPerPixel);
    canvas().setScaleMode(ScaleMode::Twips);
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t sirka = 0;
    basVesk::NakresliRamecek(this, x, y, w, h, sirka);
    Picture1->move(b, b, canvas().scaleWidth() - 2 * b, canvas().scaleHeight() - 2 * b);
}

void frmRychlyRecept::Zobraz()
{
    // The list screen owns the panel only when its default instance exists. Otherwise the panel is
    // shown without an owner, and VratFokus then has nowhere to send the focus.
    show(false, hasDefaultInstance<frmSeznam>() ? defaultInstance<frmSeznam>() : nullptr);
}

void frmRychlyRecept::onActivate()
{
    VratFokus();
}

void frmRychlyRecept::Form_Click()
{
    VratFokus();
}

void frmRychlyRecept::Form_GotFocus()
{
    VratFokus();
}

void frmRychlyRecept::Picture1_Click()
{
    VratFokus();
}

void frmRychlyRecept::Picture1_GotFocus()
{
    VratFokus();
}

void frmRychlyRecept::VratFokus()
{
    if (Form *seznam = owner())
        seznam->setFocus();
}
