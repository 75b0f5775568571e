// A video file of the sample disc: RIFF AVI 1.0 with Motion-JPEG frames, an
// optional PCM sound stream interleaved frame by frame, and an idx1 index.
#pragma once

#include "sampledata/sounds.h"

#include <QByteArray>
#include <QImage>

#include <vector>

namespace sample {

struct AviContent {
    std::vector<QImage> frames; // all of one size
    int fps = 12;
    Samples sound; // empty: no sound stream
};

QByteArray aviFile(const AviContent &content);

}
