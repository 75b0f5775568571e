#include "okna.h"

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "startup/basRamecky.h"

#include <QImage>

using namespace platform::forms;

namespace {

using KresbaTest = OknaTest;

// A full-screen window in the given scale, drawing persistently on white.
Form *platno(ScaleMode mode)
{
    auto *f = new Form(QStringLiteral("frmZkouska"));
    f->move(0, 0, 12000, 9000);
    f->canvas().setBackColor(0xFFFFFF);
    f->canvas().setScaleMode(mode);
    if (mode == ScaleMode::User) {
        f->canvas().setScaleWidth(10000);
        f->canvas().setScaleHeight(10000);
    }
    f->canvas().setAutoRedraw(true);
    f->show();
    return f;
}

bool cervena(QRgb c)
{
    return qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
}

bool zelena(QRgb c)
{
    return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 20;
}

// Mean brightness of a short run of pixels along an edge.
int jas(const QImage &img, QPoint od, QPoint krok)
{
    int soucet = 0;
    for (int i = 0; i < 20; ++i) {
        const QRgb c = img.pixel(od + krok * i);
        soucet += qRed(c) + qGreen(c) + qBlue(c);
    }
    return soucet / 20;
}

TEST_F(KresbaTest, BorderEdgesAreTurnedAndMirrored)
{
    struct Row {
        const char *name;
        ScaleMode mode;
    };
    const Row rows[] = { { "Twips", ScaleMode::Twips }, { "Pixels", ScaleMode::Pixels } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Form *f = platno(r.mode);
        basVesk::NakresliOkraje(f);
        const QImage img = f->canvas().image();
        ASSERT_EQ(img.size(), QSize(800, 600));
        // The first band shows at the top-left and bottom-right corners, the
        // last band at the other two, on both edges that meet there.
        EXPECT_TRUE(cervena(img.pixel(20, 3))); // top edge, left end
        EXPECT_TRUE(zelena(img.pixel(780, 3))); // top edge, right end
        EXPECT_TRUE(zelena(img.pixel(20, 596))); // bottom edge, left end
        EXPECT_TRUE(cervena(img.pixel(780, 596))); // bottom edge, right end
        EXPECT_TRUE(cervena(img.pixel(3, 20))); // left edge, top
        EXPECT_TRUE(zelena(img.pixel(3, 580))); // left edge, bottom
        EXPECT_TRUE(zelena(img.pixel(796, 20))); // right edge, top
        EXPECT_TRUE(cervena(img.pixel(796, 580))); // right edge, bottom
        // Strips are 7 pixels: the inside is untouched.
        EXPECT_EQ(img.pixel(7, 300) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(img.pixel(400, 7) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(img.pixel(792, 300) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(img.pixel(400, 592) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(img.pixel(793, 300) & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_NE(img.pixel(400, 593) & 0xFFFFFF, 0xFFFFFFu);
        // The strip's lit row faces outwards at the top and, turned half a
        // turn, at the bottom; the right strip is only mirrored top to
        // bottom, so its lit column stays on its left.
        EXPECT_GT(jas(img, { 380, 0 }, { 1, 0 }), jas(img, { 380, 6 }, { 1, 0 }));
        EXPECT_GT(jas(img, { 380, 599 }, { 1, 0 }), jas(img, { 380, 593 }, { 1, 0 }));
        EXPECT_GT(jas(img, { 0, 280 }, { 0, 1 }), jas(img, { 6, 280 }, { 0, 1 }));
        EXPECT_GT(jas(img, { 793, 280 }, { 0, 1 }), jas(img, { 799, 280 }, { 0, 1 }));
        f->unload();
    }
}

QRgb barva(long bgr)
{
    return colorFromBgr(bgr).rgb() & 0xFFFFFF;
}

TEST_F(KresbaTest, BevelledFrameLandsOnItsPixelsAndKeepsTheLineWidth)
{
    Form *f = platno(ScaleMode::Pixels);
    f->canvas().setDrawWidth(3);
    int32_t x = 100, y = 50, w = 200, h = 80;
    uint8_t s = 6;
    basVesk::NakresliRamecek(f, x, y, w, h, s);
    EXPECT_EQ(f->canvas().drawWidth(), 3);
    const QImage img = f->canvas().image();
    auto px = [&](int a, int b) { return img.pixel(a, b) & 0xFFFFFF; };
    EXPECT_EQ(px(94, 90), barva(basVesk::BarvaStinu)); // outer left
    EXPECT_EQ(px(200, 44), barva(basVesk::BarvaStinu)); // outer top
    EXPECT_EQ(px(305, 90), 0u); // outer right
    EXPECT_EQ(px(200, 135), 0u); // outer bottom
    EXPECT_EQ(px(97, 90), barva(basVesk::BarvaStinu)); // last step
    EXPECT_EQ(px(98, 90), 0u); // inner outline
    EXPECT_EQ(px(200, 90), 0xFFFFFFu); // inside
    EXPECT_EQ(px(93, 90), 0xFFFFFFu); // outside
}

TEST_F(KresbaTest, WholeWindowFrameStopsAPixelAboveTheLastRow)
{
    Form *f = platno(ScaleMode::Twips);
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t s = 0;
    basVesk::NakresliRamecek(f, x, y, w, h, s);
    const QImage img = f->canvas().image();
    auto px = [&](int a, int b) { return img.pixel(a, b) & 0xFFFFFF; };
    EXPECT_EQ(px(0, 300), barva(basVesk::BarvaStinu));
    EXPECT_EQ(px(799, 300), 0u); // the first step's right side lies just outside
    EXPECT_EQ(px(400, 598), 0u);
    EXPECT_EQ(px(400, 599), 0xFFFFFFu);
    EXPECT_EQ(px(4, 300), 0u); // inner outline, 60 twips in
    EXPECT_EQ(px(400, 300), 0xFFFFFFu);
}

TEST_F(KresbaTest, HighlightFramesStayUntilCleared)
{
    struct Row {
        const char *name;
        bool popisek;
    };
    for (const Row &r : { Row { "Image", false }, Row { "Label", true } }) {
        SCOPED_TRACE(r.name);
        Form *f = platno(ScaleMode::Twips);
        f->canvas().setDrawWidth(4);
        Control *prvni;
        Control *druhy;
        if (r.popisek) {
            prvni = new Label(f, QStringLiteral("lblA"));
            druhy = new Label(f, QStringLiteral("lblB"));
        } else {
            prvni = new Image(f, QStringLiteral("imgA"));
            druhy = new Image(f, QStringLiteral("imgB"));
        }
        prvni->move(1500, 1500, 900, 600);
        druhy->move(4500, 1500, 900, 600);
        for (Control *c : { prvni, druhy }) {
            if (r.popisek)
                basVesk::OramujPopisek(static_cast<Label *>(c));
            else
                basVesk::OramujObrazek(static_cast<Image *>(c));
            EXPECT_EQ(f->canvas().drawWidth(), 1);
        }
        const QImage img = f->canvas().image();
        for (int posun : { 0, 200 }) {
            auto px = [&](int a, int b) { return img.pixel(a + posun, b) & 0xFFFFFF; };
            EXPECT_EQ(px(94, 120), 0u); // outer, 6 pixels left
            EXPECT_EQ(px(97, 120), barva(basVesk::BarvaVyberu)); // the band
            EXPECT_EQ(px(99, 120), 0u); // inner, 1 pixel outside
            EXPECT_EQ(px(92, 120), 0xFFFFFFu);
            EXPECT_EQ(px(130, 94), 0u); // outer top
            EXPECT_EQ(px(130, 145), 0u); // outer bottom: 5 pixels below
            EXPECT_EQ(px(130, 146), 0xFFFFFFu);
        }
        f->unload();
        smazOdlozene();
    }
}

}
