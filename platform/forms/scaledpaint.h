// Pictures on the scaled screen: smoothed once into the display's pixels and
// then copied one to one, rather than filtered again on every paint.
#pragma once

class QImage;
class QPainter;
class QRect;
class QRectF;

namespace platform::forms {

// Draws `image` stretched into `target` (in the painter's coordinates), as
// QPainter::drawImage does.
void drawPicture(QPainter &painter, const QRectF &target, const QImage &image);

// Draws `source` of `image` stretched into `target` (in the painter's
// coordinates) exactly as QPainter::drawImage does, from a copy of that
// drawing kept from the last time with the same picture, place and scale: an
// animation's frames are resampled once, then copied.
void drawStretched(QPainter &painter, const QRect &target, const QImage &image, const QRect &source);

}
