// Colours as the program stores them: a long &HBBGGRR (red in the low byte),
// or a system colour &H800000nn.
#pragma once

#include <QColor>

namespace platform::forms {

QColor colorFromBgr(long bgr);
long bgrFromColor(const QColor &color);

// RGB(r, g, b) of the program: the same &HBBGGRR value.
constexpr long rgb(int r, int g, int b)
{
    return long(r & 0xFF) | (long(g & 0xFF) << 8) | (long(b & 0xFF) << 16);
}

inline constexpr long kSystemButtonFace = 0x8000000FL;
inline constexpr long kSystemButtonText = 0x80000012L;
inline constexpr long kSystemWindow = 0x80000005L;
inline constexpr long kSystemWindowText = 0x80000008L;

}
