#include "resources/resources.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

enum class Kind { Bitmap, Icon };

struct Art {
    const char *name;
    Kind kind;
    int width;
    int height;
};

// Sizes the windows rely on when they place and stretch these pictures.
const Art kArt[] = {
    { "Blank", Kind::Bitmap, 4, 3 },
    { "OkrajHorni", Kind::Bitmap, 500, 7 },
    { "OkrajLeft", Kind::Bitmap, 7, 500 },
    { "ZAHLAVI", Kind::Bitmap, 781, 51 },
    { "RamVen", Kind::Bitmap, 48, 48 },
    { "RamDovnitr", Kind::Bitmap, 48, 48 },
    { "Nacitani", Kind::Bitmap, 133, 100 },
    { "ZPET", Kind::Icon, 32, 32 },
    { "Ukaz", Kind::Icon, 32, 32 },
    { "Kriticka", Kind::Icon, 32, 32 },
    { "Otazka", Kind::Icon, 32, 32 },
    { "Vykricnik", Kind::Icon, 32, 32 },
    { "Informace", Kind::Icon, 32, 32 },
    // Spelled as the recipe screen and the photo viewer ask for them.
    { "Ramven", Kind::Bitmap, 48, 48 },
    { "Tisk", Kind::Icon, 16, 16 },
    { "Help", Kind::Icon, 32, 32 },
    { "Zpet", Kind::Icon, 32, 32 },
    { "Konec", Kind::Icon, 32, 32 },
    { "ZvukOff", Kind::Icon, 32, 32 },
    { "ZvukOn", Kind::Icon, 32, 32 },
    { "Pribor", Kind::Icon, 32, 32 },
    { "Pribor2", Kind::Icon, 32, 32 },
    { "Pribor4", Kind::Icon, 32, 32 },
    { "Pribor6", Kind::Icon, 32, 32 },
    { "Pribor8", Kind::Icon, 32, 32 },
    { "Pribor10", Kind::Icon, 32, 32 },
    { "zavazi", Kind::Icon, 32, 32 },
    { "sipkanahoru", Kind::Icon, 32, 32 },
    { "sipkadolu", Kind::Icon, 32, 32 },
    { "sipkavlevo", Kind::Icon, 32, 32 },
    { "sipkavpravo", Kind::Icon, 32, 32 },
};

QPixmap lookUp(Kind kind, const QString &name)
{
    return kind == Kind::Bitmap ? resources::bitmap(name) : resources::icon(name);
}

TEST(Resources, EachPictureHasItsSizeWhateverTheCaseOfItsName)
{
    for (const Art &art : kArt) {
        const QString name = QString::fromLatin1(art.name);
        for (const QString &spelling : { name, name.toLower(), name.toUpper() }) {
            SCOPED_TRACE(spelling.toStdString());
            const QPixmap pix = lookUp(art.kind, spelling);
            ASSERT_FALSE(pix.isNull());
            EXPECT_EQ(pix.width(), art.width);
            EXPECT_EQ(pix.height(), art.height);
        }
        // The windows take them through LoadResPicture.
        const platform::forms::Picture pic = resources::loadResPicture(
            name, art.kind == Kind::Bitmap ? resources::ResBitmap : resources::ResIcon);
        EXPECT_EQ(pic.image().size(), QSize(art.width, art.height)) << art.name;
    }
}

TEST(Resources, UnknownNamesGiveNothing)
{
    EXPECT_TRUE(resources::bitmap("NicTakoveho").isNull());
    EXPECT_TRUE(resources::icon("").isNull());
    // A bitmap is not an icon: the kinds are looked up apart.
    EXPECT_TRUE(resources::icon("Blank").isNull());
    EXPECT_EQ(resources::cursor("NicTakoveho").shape(), Qt::ArrowCursor);
    // A name is a name in its own kind's folder, never a path into another.
    EXPECT_TRUE(resources::bitmap("../icons/Pribor").isNull());
    EXPECT_TRUE(resources::icon("../bitmaps/Blank").isNull());
}

TEST(Resources, BlankIsAllWhite)
{
    const QImage img = resources::bitmap("blank").toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            EXPECT_EQ(img.pixel(x, y) & 0xffffff, 0xffffffu) << x << "," << y;
}

TEST(Resources, BorderStripsRunThroughTheSameBands)
{
    const QImage top = resources::bitmap("OkrajHorni").toImage();
    const QImage left = resources::bitmap("OkrajLeft").toImage();
    for (int along : { 0, 20, 130, 250, 380, 499 }) {
        SCOPED_TRACE(along);
        EXPECT_EQ(top.pixel(along, 3), left.pixel(3, along));
    }
    // The ends differ, so a mirrored strip shows.
    EXPECT_NE(top.pixel(0, 3), top.pixel(499, 3));
}

TEST(Resources, HandCursorPointsWithItsFingertip)
{
    const QCursor hand = resources::cursor("RUKA");
    ASSERT_EQ(hand.shape(), Qt::BitmapCursor);
    const QImage img = hand.pixmap().toImage();
    const QPoint spot = hand.hotSpot();
    ASSERT_TRUE(img.rect().contains(spot));
    EXPECT_NE(spot, QPoint(0, 0));
    // The hot spot lies on the drawn hand, near its top.
    EXPECT_GT(qAlpha(img.pixel(spot.x(), spot.y() + 1)), 0);
    EXPECT_LT(spot.y(), 4);
}

int opaqueIn(const QImage &img, const QRect &r)
{
    int opaque = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            opaque += qAlpha(img.pixel(x, y)) == 255;
    return opaque;
}

struct Solid {
    const char *name;
    int minOpaque; // fully opaque pixels, so the picture reads at a glance
};

const Solid kIcons[] = {
    { "ZPET", 150 },
    { "Ukaz", 150 },
    { "Kriticka", 150 },
    { "Otazka", 150 },
    { "Vykricnik", 150 },
    { "Informace", 150 },
    { "Tisk", 100 },
    { "Help", 150 },
    { "Konec", 150 },
    { "ZvukOff", 150 },
    { "ZvukOn", 100 },
    { "zavazi", 150 },
    { "sipkanahoru", 150 },
    { "sipkadolu", 150 },
    { "sipkavlevo", 150 },
    { "sipkavpravo", 150 },
    // Spoon and fork are slender line art.
    { "Pribor", 70 },
    { "Pribor2", 70 },
    { "Pribor4", 70 },
    { "Pribor6", 70 },
    { "Pribor8", 70 },
    { "Pribor10", 70 },
};

TEST(Resources, IconsAreTransparentAroundTheirPicture)
{
    for (const Solid &icon : kIcons) {
        SCOPED_TRACE(icon.name);
        const QImage img = resources::icon(icon.name).toImage();
        ASSERT_TRUE(img.hasAlphaChannel());
        const int w = img.width(), h = img.height();
        EXPECT_EQ(qAlpha(img.pixel(0, h - 1)), 0);
        EXPECT_EQ(qAlpha(img.pixel(w - 1, 0)), 0);
        EXPECT_GT(opaqueIn(img, img.rect()), icon.minOpaque);
    }
}

// Where the portion number goes: the program prints the typed number of
// persons 12, 20 pixels into the bare spoon and fork, in small type.
const QRect kNumberPlace(12, 20, 10, 8);

TEST(Resources, BareCutleryLeavesThePlaceOfThePrintedNumberFree)
{
    const QImage bare = resources::icon("Pribor").toImage();
    for (int y = kNumberPlace.top(); y <= kNumberPlace.bottom(); ++y)
        for (int x = kNumberPlace.left(); x <= kNumberPlace.right(); ++x)
            EXPECT_EQ(qAlpha(bare.pixel(x, y)), 0) << x << "," << y;
}

TEST(Resources, EachPortionButtonCarriesItsOwnMarkInThatPlace)
{
    const char *const names[] = { "Pribor2", "Pribor4", "Pribor6", "Pribor8", "Pribor10" };
    const QImage bare = resources::icon("Pribor").toImage();
    for (const char *name : names) {
        SCOPED_TRACE(name);
        const QImage img = resources::icon(name).toImage();
        EXPECT_GT(opaqueIn(img, kNumberPlace), 10);
        // The spoon and fork above are the bare ones.
        EXPECT_EQ(img.copy(0, 0, 32, 18), bare.copy(0, 0, 32, 18));
        for (const char *other : names) {
            if (other != name) {
                EXPECT_NE(img, resources::icon(other).toImage()) << other;
            }
        }
    }
}

}
