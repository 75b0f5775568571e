// The main screen's hover frames: drawn by the art tool, kept with the program,
// each hot spot's own object moving within its own area.
#include "resources/hotspotframes.h"
#include "resources/resources.h"
#include "resources/tools/hotspotart.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage kept(int i, int n)
{
    return resources::bitmap(QStringLiteral("Pohyb%1_%2").arg(i).arg(n))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(HoverFrames, AreKeptAsTheArtToolDrawsThemInTheDesignedCountsAndSizes)
{
    for (int i = 0; i < art::kHotSpots; ++i) {
        SCOPED_TRACE(i);
        // Where the main screen paints them, in its 10000 x 10000 scale.
        const resources::HotSpotFrameSpot &d = resources::kHotSpotFrames[size_t(i)];
        const art::HotSpotFrames f = art::framesOf(i);
        EXPECT_EQ(f.at, QPoint(qRound(d.x * 0.08), qRound(d.y * 0.06)));
        ASSERT_EQ(f.count, d.count);
        EXPECT_EQ(f.size, QSize(d.width, d.height));
        for (int n = 1; n <= f.count; ++n) {
            SCOPED_TRACE(n);
            // A kept frame that differs from the tool's: drawart was not run after a change.
            EXPECT_EQ(kept(i, n), art::frame(i, n).convertToFormat(QImage::Format_ARGB32));
        }
        EXPECT_TRUE(kept(i, f.count + 1).isNull());
        EXPECT_TRUE(art::frame(i, f.count + 1).isNull());
        EXPECT_TRUE(art::frame(i, 0).isNull());
    }
    EXPECT_TRUE(art::frame(art::kHotSpots, 1).isNull());
}

TEST(HoverFrames, MoveOnlyTheirOwnObjectAndNeverCoverANeighbour)
{
    for (int i = 0; i < art::kHotSpots; ++i) {
        SCOPED_TRACE(i);
        const art::HotSpotFrames f = art::framesOf(i);
        const QImage first = art::frame(i, 1);
        int opaque = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                const int alpha = qAlpha(first.pixel(x, y));
                // Painted over and over, a half-transparent edge would darken.
                ASSERT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
                if (alpha == 0)
                    continue;
                ++opaque;
                const QPoint onScreen = f.at + QPoint(x, y);
                for (int j = 0; j < art::kHotSpots; ++j)
                    ASSERT_FALSE(j != i && art::framesOf(j).rect().contains(onScreen))
                        << "covers hot spot " << j << "'s frames at " << onScreen.x() << "," << onScreen.y();
            }
        EXPECT_GT(opaque, first.width() * first.height() / 2);
        for (int n = 2; n <= f.count; ++n) {
            SCOPED_TRACE(n);
            const QImage next = art::frame(i, n);
            // Each frame covers exactly the first one's area, so it hides the frame before it.
            EXPECT_EQ(
                next.convertToFormat(QImage::Format_Alpha8), first.convertToFormat(QImage::Format_Alpha8));
            EXPECT_NE(next, art::frame(i, n - 1)) << "nothing moves";
        }
    }
}
