/*
 * Converts a QVideoFrame into a QImage on the CPU. frameImage maps the frame for reading and picks
 * a path from the pixel format. RGB formats are wrapped and copied as they are. The listed YUV
 * formats go through convertYuv: layoutOf says where each pixel's samples lie, and matrixFor
 * chooses fixed-point coefficients from the colour space and range. Any other format, or a frame
 * that cannot be mapped, falls back to QVideoFrame::toImage.
 */
#include "platform/mci/frameimage.h"

#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <algorithm>
#include <optional>

namespace platform::mci {

namespace {

// Y'CbCr to R'G'B' in 16.16 fixed point.
struct Matrix {
    int yScale, yOffset, rv, gu, gv, bu;
};

Matrix matrixFor(const QVideoFrameFormat &format)
{
    const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
    const bool bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
    // For example, fx(1.0) is 65536; values are rounded half away from zero.
    const auto fx = [](double v) { return int(v * 65536 + (v < 0 ? -0.5 : 0.5)); };
    if (full)
        return bt709 ? Matrix { fx(1.0), 0, fx(1.5748), fx(-0.1873), fx(-0.4681), fx(1.8556) }
                     : Matrix { fx(1.0), 0, fx(1.402), fx(-0.344136), fx(-0.714136), fx(1.772) };
    // Video range: Y' from 16 to 235, Cb and Cr from 16 to 240.
    return bt709 ? Matrix { fx(255.0 / 219), 16, fx(1.5748 * 255 / 224), fx(-0.1873 * 255 / 224),
        fx(-0.4681 * 255 / 224), fx(1.8556 * 255 / 224) }
                 : Matrix { fx(255.0 / 219), 16, fx(1.402 * 255 / 224), fx(-0.344136 * 255 / 224),
                       fx(-0.714136 * 255 / 224), fx(1.772 * 255 / 224) };
}

inline QRgb rgbOf(const Matrix &m, int y, int u, int v)
{
    // The added 32768 is half of one unit, so the later shift by 16 rounds. In video range Y'=16
    // gives l=32768, and with neutral chroma each channel shifts to 0; Y'=235 gives about 255.
    const int l = (y - m.yOffset) * m.yScale + 32768;
    u -= 128;
    v -= 128;
    // Sums below zero clamp to 0 and sums above 255 clamp to 255.
    const auto clamp = [](int x) { return std::clamp(x >> 16, 0, 255); };
    return qRgb(clamp(l + m.rv * v), clamp(l + m.gu * u + m.gv * v), clamp(l + m.bu * u));
}

// Where the luma and the two chroma samples of pixel (x, y) lie.
struct Layout {
    int yPlane, yStep; // luma: plane, bytes from one pixel to the next
    int yFirst; // luma of the first pixel of a pair (packed formats)
    int uPlane, vPlane;
    int uFirst, vFirst, cStep; // chroma: offset in its row, bytes from one chroma sample to the next
    int cShiftX, cShiftY; // chroma subsampling as shifts
};

std::optional<Layout> layoutOf(QVideoFrameFormat::PixelFormat f)
{
    switch (f) {
    case QVideoFrameFormat::Format_YUV420P:
        return Layout { 0, 1, 0, 1, 2, 0, 0, 1, 1, 1 };
    case QVideoFrameFormat::Format_YV12:
        return Layout { 0, 1, 0, 2, 1, 0, 0, 1, 1, 1 };
    case QVideoFrameFormat::Format_YUV422P:
        return Layout { 0, 1, 0, 1, 2, 0, 0, 1, 1, 0 };
    case QVideoFrameFormat::Format_NV12:
        return Layout { 0, 1, 0, 1, 1, 0, 1, 2, 1, 1 };
    case QVideoFrameFormat::Format_NV21:
        return Layout { 0, 1, 0, 1, 1, 1, 0, 2, 1, 1 };
    case QVideoFrameFormat::Format_UYVY:
        return Layout { 0, 2, 1, 0, 0, 0, 2, 4, 1, 0 };
    case QVideoFrameFormat::Format_YUYV:
        return Layout { 0, 2, 0, 0, 0, 1, 3, 4, 1, 0 };
    default:
        return std::nullopt;
    }
}

QImage convertYuv(const QVideoFrame &frame, const Layout &l)
{
    const int w = frame.width(), h = frame.height();
    QImage image(w, h, QImage::Format_RGB32);
    const Matrix m = matrixFor(frame.surfaceFormat());
    const uchar *yBase = frame.bits(l.yPlane), *uBase = frame.bits(l.uPlane), *vBase = frame.bits(l.vPlane);
    const int yLine = frame.bytesPerLine(l.yPlane), uLine = frame.bytesPerLine(l.uPlane),
              vLine = frame.bytesPerLine(l.vPlane);
    for (int y = 0; y < h; ++y) {
        const uchar *yRow = yBase + qsizetype(y) * yLine;
        // With a vertical chroma shift of 1, rows y and y+1 share one chroma row.
        const uchar *uRow = uBase + qsizetype(y >> l.cShiftY) * uLine + l.uFirst;
        const uchar *vRow = vBase + qsizetype(y >> l.cShiftY) * vLine + l.vFirst;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // For example, in UYVY pixel x=3 has luma at byte 7, and c=(3>>1)*4=4, so Cb is at
            // byte 4 and Cr at byte 6 of the row.
            const int c = (x >> l.cShiftX) * l.cStep;
            out[x] = rgbOf(m, yRow[x * l.yStep + l.yFirst], uRow[c], vRow[c]);
        }
    }
    return image;
}

}

QImage frameImage(const QVideoFrame &source)
{
    // A local copy is needed because map and unmap are not const.
    QVideoFrame frame(source);
    if (!frame.isValid() || frame.width() <= 0 || frame.height() <= 0)
        return {};
    const QVideoFrameFormat::PixelFormat format = frame.pixelFormat();
    const QImage::Format rgb = QVideoFrameFormat::imageFormatFromPixelFormat(format);
    const std::optional<Layout> yuv = layoutOf(format);
    // A frame with neither an image format nor a known YUV layout, or one that cannot be mapped,
    // takes Qt's conversion.
    if ((rgb == QImage::Format_Invalid && !yuv) || !frame.map(QVideoFrame::ReadOnly))
        return frame.toImage();
    QImage image;
    if (yuv)
        image = convertYuv(frame, *yuv);
    else
        image = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), rgb).copy();
    frame.unmap();
    if (frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop)
        image.mirror(false, true);
    return image;
}

}
