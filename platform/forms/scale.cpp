/*
 * Fixed modes take their units per pixel from constants. User mode derives them from its extent
 * over the drawing area's pixels and answers 0 when there are no pixels. A position is the origin
 * plus a length, and a zero unit turns every length into 0 pixels instead of dividing. convertX
 * and convertY pass a value through pixels from one mode into another.
 */
#include "platform/forms/scale.h"

namespace platform::forms {

double unitsPerPixel(ScaleMode mode)
{
    switch (mode) {
    case ScaleMode::Twips:
        return kTwipsPerPixel;
    case ScaleMode::Pixels:
        return 1.0;
    case ScaleMode::Himetric:
        return kHimetricPerPixel;
    case ScaleMode::User:
        break;
    }
    // User, or any other value, falls through to 0.
    return 0.0;
}

double ScaleSystem::unitsPerPixelX() const
{
    if (mode != ScaleMode::User)
        return unitsPerPixel(mode);
    // For example, width 1000 over 200 pixels gives 5 units a pixel. A negative width gives a
    // negative unit, which turns the axis round.
    return pixels.width() > 0 ? width / pixels.width() : 0.0;
}

double ScaleSystem::unitsPerPixelY() const
{
    if (mode != ScaleMode::User)
        return unitsPerPixel(mode);
    return pixels.height() > 0 ? height / pixels.height() : 0.0;
}

double ScaleSystem::scaleWidth() const
{
    // A fixed mode's extent follows the area's size: 640 pixels in twips gives 9600.
    return mode == ScaleMode::User ? width : pixels.width() * unitsPerPixel(mode);
}

double ScaleSystem::scaleHeight() const
{
    return mode == ScaleMode::User ? height : pixels.height() * unitsPerPixel(mode);
}

double ScaleSystem::lengthToPixelsX(double w) const
{
    const double u = unitsPerPixelX();
    // A zero unit comes from User mode with no pixels or zero extent.
    return u != 0.0 ? w / u : 0.0;
}

double ScaleSystem::lengthToPixelsY(double h) const
{
    const double u = unitsPerPixelY();
    return u != 0.0 ? h / u : 0.0;
}

double ScaleSystem::lengthFromPixelsX(double px) const
{
    return px * unitsPerPixelX();
}

double ScaleSystem::lengthFromPixelsY(double py) const
{
    return py * unitsPerPixelY();
}

double ScaleSystem::toPixelX(double x) const
{
    // Measured from the origin: with left 100 and 5 units a pixel, x 150 is pixel 10.
    return lengthToPixelsX(x - scaleLeft());
}

double ScaleSystem::toPixelY(double y) const
{
    return lengthToPixelsY(y - scaleTop());
}

double ScaleSystem::fromPixelX(double px) const
{
    return scaleLeft() + lengthFromPixelsX(px);
}

double ScaleSystem::fromPixelY(double py) const
{
    return scaleTop() + lengthFromPixelsY(py);
}

namespace {
// One unit of `mode` in pixels; User takes `own`'s unit.
double pixelsPerUnit(ScaleMode mode, double ownUnitsPerPixel)
{
    const double u = mode == ScaleMode::User ? ownUnitsPerPixel : unitsPerPixel(mode);
    // Zero stays zero, so a User conversion without a scale yields 0.
    return u != 0.0 ? 1.0 / u : 0.0;
}

double convert(double value, ScaleMode from, ScaleMode to, double ownUnitsPerPixel)
{
    // For example, 1500 twips is 100 pixels, or about 2645.8 HIMETRIC.
    const double pixels = value * pixelsPerUnit(from, ownUnitsPerPixel);
    const double u = to == ScaleMode::User ? ownUnitsPerPixel : unitsPerPixel(to);
    return pixels * u;
}
}

double convertX(double value, ScaleMode from, ScaleMode to, const ScaleSystem &own)
{
    return convert(value, from, to, own.unitsPerPixelX());
}

double convertY(double value, ScaleMode from, ScaleMode to, const ScaleSystem &own)
{
    return convert(value, from, to, own.unitsPerPixelY());
}

}
