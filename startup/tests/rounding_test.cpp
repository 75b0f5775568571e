#include "startup/basVesk.h"

#include <gtest/gtest.h>

// The four bands of display rounding. Where the band rules and the old list of
// examples disagree (0.125, 0.375) the rules hold: 0.125 lies nearer 0.1 than 0.2.
TEST(ZaokrouhliMnozstvi, RoundsByBands)
{
    struct Row {
        float in;
        float out;
    };
    const Row rows[] = {
        { 0.05f, 0.05f },
        { 0.004f, 0.f },
        { 0.006f, 0.01f },
        { 0.1f, 0.1f },
        { 0.125f, 0.1f },
        { 0.25f, 0.2f },
        { 0.375f, 0.4f },
        { 2.25f, 2.2f },
        { 2.75f, 2.8f },
        { 9.96f, 10.f },
        { 10.f, 10.f },
        { 12.5f, 12.f },
        { 13.5f, 14.f },
        { 99.5f, 100.f },
        { 100.f, 100.f },
        { 125.f, 120.f },
        { 135.f, 140.f },
        { 165.f, 160.f },
        { 1234.f, 1230.f },
        { 0.f, 0.f },
        { -1.f, -1.f },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_FLOAT_EQ(basVesk::ZaokrouhliMnozstvi(r.in), r.out);
    }
}
