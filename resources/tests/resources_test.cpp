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
    {"Blank", Kind::Bitmap, 4, 3},
    {"OkrajHorni", Kind::Bitmap, 500, 7},
    {"OkrajLeft", Kind::Bitmap, 7, 500},
    {"ZAHLAVI", Kind::Bitmap, 781, 51},
    {"RamVen", Kind::Bitmap, 48, 48},
    {"RamDovnitr", Kind::Bitmap, 48, 48},
    {"Nacitani", Kind::Bitmap, 133, 100},
    {"ZPET", Kind::Icon, 32, 32},
    {"Ukaz", Kind::Icon, 32, 32},
    {"Kriticka", Kind::Icon, 32, 32},
    {"Otazka", Kind::Icon, 32, 32},
    {"Vykricnik", Kind::Icon, 32, 32},
    {"Informace", Kind::Icon, 32, 32},
};

QPixmap lookUp(Kind kind, const QString &name)
{
    return kind == Kind::Bitmap ? resources::bitmap(name) : resources::icon(name);
}

TEST(Resources, EachPictureHasItsSizeWhateverTheCaseOfItsName)
{
    for (const Art &art : kArt) {
        const QString name = QString::fromLatin1(art.name);
        for (const QString &spelling : {name, name.toLower(), name.toUpper()}) {
            SCOPED_TRACE(spelling.toStdString());
            const QPixmap pix = lookUp(art.kind, spelling);
            ASSERT_FALSE(pix.isNull());
            EXPECT_EQ(pix.width(), art.width);
            EXPECT_EQ(pix.height(), art.height);
        }
    }
}

TEST(Resources, UnknownNamesGiveNothing)
{
    EXPECT_TRUE(resources::bitmap("NicTakoveho").isNull());
    EXPECT_TRUE(resources::icon("").isNull());
    // A bitmap is not an icon: the kinds are looked up apart.
    EXPECT_TRUE(resources::icon("Blank").isNull());
    EXPECT_EQ(resources::cursor("NicTakoveho").shape(), Qt::ArrowCursor);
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
    for (int along : {0, 20, 130, 250, 380, 499}) {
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

TEST(Resources, IconsAreTransparentAroundTheirPicture)
{
    for (const char *name : {"ZPET", "Ukaz", "Kriticka", "Otazka", "Vykricnik", "Informace"}) {
        SCOPED_TRACE(name);
        const QImage img = resources::icon(name).toImage();
        ASSERT_TRUE(img.hasAlphaChannel());
        EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
        EXPECT_EQ(qAlpha(img.pixel(31, 0)), 0);
        int opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                opaque += qAlpha(img.pixel(x, y)) == 255;
        EXPECT_GT(opaque, 150);
    }
}

}
