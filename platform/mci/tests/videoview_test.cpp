// A video's picture on the switched display: drawn from the frame at the
// display's resolution, not enlarged from the 800 x 600 screen's pixels.
#include "platform/forms/scaledhost.h"
#include "platform/forms/screen.h"
#include "platform/mci/videoview.h"
#include "tests/kit/cista_platforma.h"
#include "tests/kit/hrany.h"

#include <QCoreApplication>
#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

using platform::forms::Screen;

namespace {

// A clean platform from the test kit for each test.
class ScaledVideo : public kit::CistaPlatforma { };

// Vertical stripes 4 pixels wide: 1 pixel each where the video's 640 pixels
// are shown in 160, 1.8 where the screen is scaled to 1920 x 1080.
QVideoFrame stripes()
{
    // BGRA8888 is filled by copying ARGB32 rows, whose bytes have that order on a little-endian
    // machine.
    QVideoFrame frame(QVideoFrameFormat(QSize(640, 480), QVideoFrameFormat::Format_BGRA8888));
    // An unmappable frame is returned invalid and fails the test at its check.
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    QImage image(640, 480, QImage::Format_ARGB32);
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 480; ++y)
            image.setPixel(x, y, (x / 4) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    // Row by row, because the frame's line stride may be wider than 640 × 4 bytes.
    for (int y = 0; y < 480; ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), 640 * 4);
    frame.unmap();
    return frame;
}

TEST_F(ScaledVideo, ThePictureIsDrawnFromTheFrameAtTheDisplaysResolution)
{
    auto *display = new QWidget(Screen::host());
    display->setGeometry(100, 100, 160, 120);
    display->show();
    auto *view = new platform::mci::VideoView(display);
    const QVideoFrame frame = stripes();
    ASSERT_TRUE(frame.isValid());
    view->sink()->setVideoFrame(frame);
    // Lets the sink's frame reach the view, which shows itself on its first valid frame.
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->isVisible());

    Screen::setFullScreen(true);
    Screen::window()->showNormal();
    Screen::window()->setGeometry(0, 0, 1920, 1080);
    QCoreApplication::processEvents();
    auto *scaled = dynamic_cast<platform::forms::ScaledHost *>(Screen::window());
    ASSERT_NE(scaled, nullptr);
    // 1.8 is 1080 / 600, the height ratio between the window and the 800 × 600 screen.
    ASSERT_DOUBLE_EQ(scaled->scale(), 1.8);

    const QRect picture(100, 100, 160, 120);
    // 160 × 1.8 = 288 and 120 × 1.8 = 216: the display's rectangle on the scaled window.
    const QRect shown(scaled->fromHost(picture.topLeft()), QSize(288, 216));
    // A 4-pixel inset keeps the display's edges out of the comparison.
    const QImage onDisplay = scaled->grab().toImage().copy(shown.adjusted(4, 4, -4, -4));
    // The screen's own 160 × 120 pixels enlarged smoothly, cut to the same 280 × 208 inset.
    const QImage enlarged = Screen::host()
                                ->grab(picture)
                                .toImage()
                                .scaled(288, 216, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .copy(QRect(4, 4, 280, 208));
    // Restored before the check, so a failing expectation leaves the screen as it was.
    Screen::setFullScreen(false);
    delete display;
    // The picture drawn from the frame must score more than 5/4 of the enlarged one on kit::hrany.
    EXPECT_GT(kit::hrany(onDisplay), kit::hrany(enlarged) * 5 / 4);
}

}
