// Synthesized sounds of the sample disc: 16-bit mono PCM at 22050 Hz.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace sample {

constexpr int kSampleRate = 22050;

using Samples = std::vector<int16_t>;

// The bytes of a WAV file holding the samples.
QByteArray wavFile(const Samples &samples, int rate = kSampleRate);

// A short chime for a recipe: three notes of a chord chosen by the seed, then a
// soft bubbling, about two seconds.
Samples recipeChime(int seed);

// The background music: a gentle melody over a bass line that loops seamlessly.
Samples music();

// The wine sounds: glasses clinking and wine poured, loopable.
Samples wineSounds();

// A few seconds of a soft pad chord under a video, seed picks the chord.
Samples videoTune(int seed, double seconds);

}
