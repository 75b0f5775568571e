// Lengths and positions between pixels, twips, HIMETRIC and a drawing area's
// own (user) scale. Pure functions over plain values; widgets only apply them.
#pragma once

#include <QSize>

namespace platform::forms {

// The numbers are the ones the program stores (ScaleMode 0, 1, 3, 8).
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3, Himetric = 8 };

inline constexpr double kTwipsPerPixel = 15.0; // 96 dpi
inline constexpr double kHimetricPerPixel = 2540.0 / 96.0; // hundredths of a mm

// Units of a fixed mode in one pixel; User has no fixed size and answers 0.
double unitsPerPixel(ScaleMode mode);

// The coordinate system of one drawing area (a form, a picture box, the screen).
struct ScaleSystem {
    ScaleMode mode = ScaleMode::Twips;
    // User mode only: the origin (ScaleLeft/ScaleTop) and the extent
    // (ScaleWidth/ScaleHeight, negative to turn an axis round).
    double left = 0, top = 0, width = 0, height = 0;
    QSize pixels; // the drawing area

    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    double scaleLeft() const { return mode == ScaleMode::User ? left : 0; }
    double scaleTop() const { return mode == ScaleMode::User ? top : 0; }
    double scaleWidth() const;
    double scaleHeight() const;

    double toPixelX(double x) const; // positions
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    double lengthToPixelsX(double w) const; // lengths
    double lengthToPixelsY(double h) const;
    double lengthFromPixelsX(double px) const;
    double lengthFromPixelsY(double py) const;
};

// ScaleX / ScaleY: a width or height from one mode into another; User means
// the user scale of `own` (its unit in whatever mode `own` is in).
double convertX(double value, ScaleMode from, ScaleMode to, const ScaleSystem &own);
double convertY(double value, ScaleMode from, ScaleMode to, const ScaleSystem &own);

}
