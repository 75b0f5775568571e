#include "platform/forms/color.h"

#include <cstdint>

namespace platform::forms {

namespace {
// The classic desktop scheme, so that designer defaults look as designed.
QColor systemColor(int index)
{
    switch (index) {
    case 5:
        return QColor(255, 255, 255); // window
    case 8:
        return QColor(0, 0, 0); // window text
    case 15:
        return QColor(212, 208, 200); // button face
    case 16:
        return QColor(128, 128, 128); // button shadow
    case 18:
        return QColor(0, 0, 0); // button text
    case 20:
        return QColor(255, 255, 255); // button highlight
    case 13:
        return QColor(10, 36, 106); // highlight
    case 14:
        return QColor(255, 255, 255); // highlight text
    default:
        return QColor(0, 0, 0);
    }
}
}

QColor colorFromBgr(long bgr)
{
    const auto v = static_cast<std::uint32_t>(bgr);
    if (v & 0x80000000u)
        return systemColor(int(v & 0xFFu));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

long bgrFromColor(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}

}
