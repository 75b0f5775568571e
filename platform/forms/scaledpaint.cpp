#include "platform/forms/scaledpaint.h"

#include <QCache>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegion>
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

// What drawStretched drew lately: the frames of a few animations.
constexpr int kStretchedBytes = 16 * 1024 * 1024;

QCache<QString, QImage> &stretchedCopies()
{
    static QCache<QString, QImage> cache(kStretchedBytes);
    return cache;
}

// The largest drawing drawStretched keeps: a strip or an animation's frame,
// not a picture as large as the screen that is shown once.
constexpr qint64 kStretchedPixels = 192 * 1024;

bool sameSize(double a, double b)
{
    return qAbs(a - b) < 0.01;
}

// One image pixel a device pixel: nothing to filter. Drawn with the painter
// moved to whole device pixels and no scale, which the raster engine copies
// row by row; under the view's scale it would sample each pixel instead.
//
// Only the part a repaint exposes is copied, a rectangle of it at a time: the
// raster engine copies (or blends) a rectangle straight, while under a clip of
// several rectangles it goes pixel row by pixel row and hands a hundred rows
// or more to its threads, which for a small part costs more than the copy.
void drawOneToOne(QPainter &painter, const QRectF &target, const QImage &image)
{
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(target.topLeft());
    const QPoint pixel(qRound(at.x()), qRound(at.y()));
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect drawn(pixel, image.size());
    const QRegion exposed = painter.paintEngine() && !painter.hasClipping()
        ? painter.paintEngine()->systemClip().intersected(drawn)
        : QRegion();
    if (!exposed.isEmpty()) {
        // Device pixels from here on.
        painter.setWorldTransform(device.inverted() * painter.worldTransform());
        for (const QRect &r : exposed) {
            painter.setClipRect(r);
            painter.drawImage(QRectF(r), image, QRectF(r.translated(-pixel)));
        }
        painter.restore();
        return;
    }
    if (device.type() > QTransform::TxTranslate || at != QPointF(pixel))
        painter.setWorldTransform(
            QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() * painter.worldTransform());
    else
        painter.translate(target.topLeft());
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image, QRectF(image.rect()));
    painter.restore();
}
}

void drawStretched(QPainter &painter, const QRect &target, const QImage &image, const QRect &source)
{
    const QTransform t = painter.deviceTransform();
    if (t.type() != QTransform::TxScale || image.isNull() || painter.hasClipping()) {
        painter.drawImage(target, image, source);
        return;
    }
    // The whole device pixels the drawing can touch.
    const QRectF device = t.mapRect(QRectF(target));
    const QPoint at(qFloor(device.left()), qFloor(device.top()));
    const QSize size(qCeil(device.right()) - at.x(), qCeil(device.bottom()) - at.y());
    if (size.isEmpty() || size.width() * qint64(size.height()) > kStretchedPixels) {
        painter.drawImage(target, image, source);
        return;
    }
    const QString key = QStringLiteral("%1/%2,%3,%4,%5/%6,%7,%8,%9/%10,%11,%12,%13/%14")
                            .arg(image.cacheKey())
                            .arg(source.x())
                            .arg(source.y())
                            .arg(source.width())
                            .arg(source.height())
                            .arg(target.x())
                            .arg(target.y())
                            .arg(target.width())
                            .arg(target.height())
                            .arg(t.m11(), 0, 'g', 17)
                            .arg(t.m22(), 0, 'g', 17)
                            .arg(t.dx(), 0, 'g', 17)
                            .arg(t.dy(), 0, 'g', 17)
                            .arg(int(painter.renderHints()));
    QImage *copy = stretchedCopies().object(key);
    if (!copy) {
        // The same drawing moved by whole device pixels onto a clear image:
        // each pixel is sampled as it would be in place.
        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            p.setRenderHints(painter.renderHints());
            p.setTransform(t * QTransform::fromTranslate(-at.x(), -at.y()));
            p.drawImage(target, image, source);
        }
        const qsizetype bytes = drawn.sizeInBytes();
        copy = new QImage(std::move(drawn));
        if (!stretchedCopies().insert(key, copy, int(bytes))) {
            painter.drawImage(target, image, source);
            return;
        }
    }
    painter.save();
    // Whole device pixels, nothing to filter: with the smoothing hint on, the
    // raster engine would take the slow (and threaded) way all the same.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setWorldTransform(t.inverted() * painter.worldTransform());
    painter.drawImage(at, *copy);
    painter.restore();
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
    if (device.isEmpty()) {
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
