// Pictures on the scaled screen: smoothed once into the display's pixels and
// then copied one to one, rather than filtered again on every paint.
#pragma once

class QImage;
class QPainter;
class QRectF;

namespace platform::forms {

// Draws `image` stretched into `target` (in the painter's coordinates), as
// QPainter::drawImage does.
void drawPicture(QPainter &painter, const QRectF &target, const QImage &image);

}
