// A video frame as a picture, converted on the CPU. Qt's own conversion first
// tries to bring up a GPU renderer, which on a desktop without one loads a
// software OpenGL of some 60 MiB just to turn small video frames into images.
#pragma once

#include <QImage>

class QVideoFrame;

namespace platform::mci {

// The frame's picture (RGB formats copied, YUV formats converted by their
// colour space and range); a null image for an invalid frame. Formats met
// rarely (10-bit, hardware surfaces) take Qt's conversion.
QImage frameImage(const QVideoFrame &frame);

}
