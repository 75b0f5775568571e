// Video frames to pictures: every format the players deliver, written by its
// definition, and the colours expected by the standard equations.
#include "platform/mci/frameimage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <cmath>
#include <gtest/gtest.h>

using platform::mci::frameImage;
using F = QVideoFrameFormat;

namespace {

// Six by four, so the 2 x 2 chroma blocks tile it exactly: three across and two down.
constexpr QSize kSize(6, 4);

// Luma differs from pixel to pixel, chroma from one 2 x 2 block to the next
// (from one 2 x 1 block in the 4:2:2 formats).
int lumaAt(int x, int y)
{
    // Luma runs from 40 at (0,0) to 40 + 150 + 30 = 220 at (5,3), inside one byte.
    return 40 + 30 * x + 10 * y;
}
int uAt(int bx, int by)
{
    // The largest block index used, (2,3) in the 4:2:2 formats, gives U 60 + 100 + 60 = 220.
    return 60 + 50 * bx + 20 * by;
}
int vAt(int bx, int by)
{
    // V falls where U rises, so swapping the two channels would change every colour: block (0,0)
    // has U 60 and V 200.
    return 200 - 40 * bx - 30 * by;
}

bool subsampledVertically(F::PixelFormat f)
{
    // These formats share one chroma sample between two rows; the 4:2:2 formats keep one per row.
    return f == F::Format_YUV420P || f == F::Format_YV12 || f == F::Format_NV12 || f == F::Format_NV21;
}

QVideoFrame yuvFrame(F::PixelFormat f, F::ColorSpace space, F::ColorRange range)
{
    F format(kSize, f);
    format.setColorSpace(space);
    format.setColorRange(range);
    QVideoFrame frame(format);
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // With 4:2:0, rows 2 and 3 both read chroma row 1.
    const int cy = subsampledVertically(f) ? 2 : 1;
    for (int y = 0; y < kSize.height(); ++y)
        for (int x = 0; x < kSize.width(); ++x) {
            const int Y = lumaAt(x, y), U = uAt(x / 2, y / cy), V = vAt(x / 2, y / cy);
            const int row0 = y * frame.bytesPerLine(0), crow = (y / cy) * frame.bytesPerLine(1);
            // For three-plane formats this is plane 2's stride. With fewer planes the remainder
            // falls back to plane 0, and max keeps the divisor above zero. crow2 is only used by
            // the three-plane cases.
            const int crow2 = (y / cy) * frame.bytesPerLine(2 % std::max(frame.planeCount(), 1));
            switch (f) {
            case F::Format_YUV420P:
            case F::Format_YUV422P:
                frame.bits(0)[row0 + x] = uchar(Y);
                // Pixels x and x+1 write the same chroma byte, both with the same value.
                frame.bits(1)[crow + x / 2] = uchar(U);
                frame.bits(2)[crow2 + x / 2] = uchar(V);
                break;
            case F::Format_YV12: // the V plane comes first
                frame.bits(0)[row0 + x] = uchar(Y);
                frame.bits(1)[crow + x / 2] = uchar(V);
                frame.bits(2)[crow2 + x / 2] = uchar(U);
                break;
            case F::Format_NV12:
            case F::Format_NV21:
                frame.bits(0)[row0 + x] = uchar(Y);
                // Interleaved chroma: each pixel pair shares two bytes, U then V in NV12 and V
                // then U in NV21.
                frame.bits(1)[crow + x / 2 * 2] = uchar(f == F::Format_NV12 ? U : V);
                frame.bits(1)[crow + x / 2 * 2 + 1] = uchar(f == F::Format_NV12 ? V : U);
                break;
            case F::Format_UYVY: { // U Y0 V Y1
                // Two pixels share four bytes, with luma in byte 1 or 3: pixel 3 writes byte 3 of
                // the group starting at byte 4.
                uchar *pair = frame.bits(0) + row0 + x / 2 * 4;
                pair[0] = uchar(U);
                pair[1 + x % 2 * 2] = uchar(Y);
                pair[2] = uchar(V);
                break;
            }
            case F::Format_YUYV: { // Y0 U Y1 V
                uchar *pair = frame.bits(0) + row0 + x / 2 * 4;
                pair[x % 2 * 2] = uchar(Y);
                pair[1] = uchar(U);
                pair[3] = uchar(V);
                break;
            }
            default:
                break;
            }
        }
    frame.unmap();
    return frame;
}

QRgb expected(int Y, int U, int V, F::ColorSpace space, F::ColorRange range)
{
    const bool bt709 = space == F::ColorSpace_BT709;
    // Kr and Kb are the BT.709 or BT.601 luma weights, and Kg is what remains: 0.587 for BT.601.
    const double kr = bt709 ? 0.2126 : 0.299, kb = bt709 ? 0.0722 : 0.114, kg = 1 - kr - kb;
    double y = Y, cb = U - 128.0, cr = V - 128.0;
    if (range == F::ColorRange_Video) {
        // Video range stretches luma 16..235 and chroma ±112 to full scale. For example, Y 40
        // becomes (40 − 16) × 255 / 219 ≈ 27.9.
        y = (Y - 16) * 255.0 / 219;
        cb *= 255.0 / 224;
        cr *= 255.0 / 224;
    }
    // R and B each follow from luma and one colour difference; G is then solved from Y = Kr R + Kg
    // G + Kb B.
    const double r = y + 2 * (1 - kr) * cr;
    const double b = y + 2 * (1 - kb) * cb;
    const double g = (y - kr * r - kb * b) / kg;
    // Rounds first, then clamps, since saturated colours can fall outside 0..255.
    const auto c = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(c(r), c(g), c(b));
}

}

TEST(FrameImage, YuvFormatsInEachColourSpaceAndRange)
{
    const F::PixelFormat formats[] = { F::Format_YUV420P, F::Format_YV12, F::Format_YUV422P, F::Format_NV12,
        F::Format_NV21, F::Format_UYVY, F::Format_YUYV };
    struct Colours {
        const char *name;
        F::ColorSpace space;
        F::ColorRange range;
    };
    const Colours colours[] = {
        { "BT.601 video range", F::ColorSpace_BT601, F::ColorRange_Video },
        { "BT.601 full range (JPEG)", F::ColorSpace_BT601, F::ColorRange_Full },
        { "BT.709 video range", F::ColorSpace_BT709, F::ColorRange_Video },
        { "BT.709 full range", F::ColorSpace_BT709, F::ColorRange_Full },
        { "unknown: BT.601 video range", F::ColorSpace_Undefined, F::ColorRange_Unknown },
    };
    for (F::PixelFormat f : formats)
        for (const Colours &c : colours) {
            SCOPED_TRACE(testing::Message() << F::pixelFormatToString(f).toStdString() << ", " << c.name);
            const QImage image = frameImage(yuvFrame(f, c.space, c.range));
            ASSERT_EQ(image.size(), kSize);
            const int cy = subsampledVertically(f) ? 2 : 1;
            int worst = 0;
            for (int y = 0; y < kSize.height(); ++y)
                for (int x = 0; x < kSize.width(); ++x) {
                    // An undefined space and an unknown range are expected to decode as BT.601
                    // video range.
                    const QRgb want = expected(lumaAt(x, y), uAt(x / 2, y / cy), vAt(x / 2, y / cy),
                        c.space == F::ColorSpace_BT709 ? c.space : F::ColorSpace_BT601,
                        c.range == F::ColorRange_Full ? c.range : F::ColorRange_Video);
                    const QRgb got = image.pixel(x, y);
                    worst = std::max({ worst, std::abs(qRed(want) - qRed(got)),
                        std::abs(qGreen(want) - qGreen(got)), std::abs(qBlue(want) - qBlue(got)) });
                }
            // One step per channel is allowed for rounding in the conversion.
            EXPECT_LE(worst, 1);
        }
}

TEST(FrameImage, RgbFormatsAreCopiedAsTheyAre)
{
    struct Row {
        F::PixelFormat format;
        uchar bytes[4];
    }; // one pixel's bytes in memory order
    // Every row describes red 10, green 20, blue 30 in its own byte order; RGBX puts 0 in the byte
    // that carries no colour.
    const Row rows[] = {
        { F::Format_BGRA8888, { 30, 20, 10, 255 } },
        { F::Format_RGBA8888, { 10, 20, 30, 255 } },
        { F::Format_RGBX8888, { 10, 20, 30, 0 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(F::pixelFormatToString(r.format).toStdString());
        QVideoFrame frame(F(kSize, r.format));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        for (int y = 0; y < kSize.height(); ++y)
            for (int x = 0; x < kSize.width(); ++x)
                std::copy(r.bytes, r.bytes + 4, frame.bits(0) + y * frame.bytesPerLine(0) + x * 4);
        frame.unmap();
        const QImage image = frameImage(frame);
        ASSERT_EQ(image.size(), kSize);
        // Checks the last pixel, whose bytes sit furthest into the buffer.
        EXPECT_EQ(QColor(image.pixel(5, 3)), QColor(10, 20, 30));
    }
}

TEST(FrameImage, NoFrameNoPicture)
{
    // A default frame has no format and no data, and yields a null image.
    EXPECT_TRUE(frameImage(QVideoFrame()).isNull());
}
