#include "platform/forms/scaledpaint.h"

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QtMath>

namespace platform::forms {

namespace {
// The smoothed copies of the pictures shown lately, by picture and size; a
// few screens' backgrounds fit.
constexpr int kCacheBytes = 64 * 1024 * 1024;

QCache<QString, QImage> &scaledCopies()
{
    static QCache<QString, QImage> cache(kCacheBytes);
    return cache;
}

bool sameSize(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

// One image pixel a device pixel: nothing to filter. Drawn with the painter
// moved to whole device pixels and no scale, which the raster engine copies
// row by row; under the view's scale it would sample each pixel instead.
void drawOneToOne(QPainter &painter, const QRectF &target, const QImage &image)
{
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(target.topLeft());
    const QPoint pixel(qRound(at.x()), qRound(at.y()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (device.type() > QTransform::TxTranslate || at != QPointF(pixel))
        painter.setWorldTransform(
            QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() * painter.worldTransform());
    else
        painter.translate(target.topLeft());
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image, QRectF(image.rect()));
    painter.restore();
}
}

void drawPicture(QPainter &painter, const QRectF &target, const QImage &image)
{
    const QTransform t = painter.deviceTransform();
    const double ratio = image.devicePixelRatio();
    if (t.type() > QTransform::TxScale || image.isNull()) {
        painter.drawImage(target, image);
        return;
    }
    const QSizeF natural = image.deviceIndependentSize();
    if (sameSize(t.m11(), ratio) && sameSize(t.m22(), ratio) && sameSize(target.width(), natural.width())
        && sameSize(target.height(), natural.height())) {
        drawOneToOne(painter, target, image);
        return;
    }
    // The device pixels the picture covers.
    const QSize device(qRound(target.width() * t.m11()), qRound(target.height() * t.m22()));
    if (device.isEmpty() || device.width() < 0 || device.height() < 0) {
        painter.drawImage(target, image);
        return;
    }
    const QString key
        = QStringLiteral("%1/%2x%3").arg(image.cacheKey()).arg(device.width()).arg(device.height());
    QImage *copy = scaledCopies().object(key);
    if (!copy) {
        QImage scaled = image.scaled(device, Qt::IgnoreAspectRatio,
            painter.testRenderHint(QPainter::SmoothPixmapTransform) ? Qt::SmoothTransformation
                                                                    : Qt::FastTransformation);
        scaled.setDevicePixelRatio(t.m11());
        const qsizetype bytes = scaled.sizeInBytes();
        copy = new QImage(std::move(scaled));
        if (!scaledCopies().insert(key, copy, int(qMin<qsizetype>(bytes, kCacheBytes)))) {
            painter.drawImage(target, image);
            return;
        }
    }
    drawOneToOne(painter, target, *copy);
}

}
