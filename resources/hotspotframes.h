// Where the main screen's hover frames stand: for each of its 19 hot spots the
// top-left corner of its frames in the main screen's 10000 x 10000 scale, how
// many frames it has and how large they are in pixels. The one table of them:
// the main screen paints the frames there (navigation/BodyHlavni), the art
// tool draws them to these sizes and the sample generator paints their first
// pose into the background there (resources/tools/hotspotart).
#pragma once

#include <array>
#include <cstdint>

namespace resources {

struct HotSpotFrameSpot {
    int16_t x, y; // main screen scale
    int count;
    int width, height; // pixels
};

inline constexpr std::array<HotSpotFrameSpot, 19> kHotSpotFrames = { {
    { 9335, 370, 4, 52, 36 },
    { 317, 13, 4, 63, 59 },
    { 5232, 7416, 4, 84, 77 },
    { 1478, 8326, 4, 101, 100 },
    { 1980, 1253, 4, 28, 26 },
    { 4288, 5003, 3, 38, 39 },
    { 4874, 1320, 4, 28, 23 },
    { 5738, 1880, 4, 22, 27 },
    { 4563, 5041, 4, 73, 36 },
    { 4746, 6021, 4, 64, 34 },
    { 1702, 5065, 4, 25, 20 },
    { 2455, 4493, 4, 39, 22 },
    { 5127, 4720, 6, 60, 39 },
    { 267, 8186, 6, 111, 83 },
    { 243, 3028, 5, 102, 123 },
    { 7029, 3205, 3, 28, 21 },
    { 8713, 2879, 4, 51, 67 },
    { 8519, 1542, 4, 42, 52 },
    { 8736, 6721, 6, 72, 54 },
} };

}
