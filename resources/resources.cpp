#include "resources/resources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

// Q_INIT_RESOURCE must be called outside any namespace; the static library's
// resource object would otherwise be dropped by the linker.
static void initVeskResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

namespace resources {

namespace {

// The resource path of a picture named in any case: our pictures are PNG files.
QString findPath(const QString &kind, const QString &name)
{
    initVeskResources();
    // Spelled as the file is: found without listing the folder, which cost the
    // start's first picture most of a millisecond.
    const QString exact = QStringLiteral(":/vesk/%1/%2.png").arg(kind, name);
    if (!name.contains(u'/') && QFile::exists(exact))
        return exact;
    // Lower-case name -> resource path, one table a kind, built on first use.
    static QHash<QString, QHash<QString, QString>> tables;
    auto it = tables.find(kind);
    if (it == tables.end()) {
        QHash<QString, QString> table;
        const QDir dir(QStringLiteral(":/vesk/") + kind);
        for (const QString &file : dir.entryList(QDir::Files))
            table.insert(QFileInfo(file).completeBaseName().toLower(), dir.filePath(file));
        it = tables.insert(kind, table);
    }
    return it->value(name.toLower());
}

// Our pictures are named by their format. Left to guess, Qt loads every image
// plugin of the system to ask each whether it reads the file, which cost the
// start's first picture a few milliseconds.
QImage readImage(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap load(const QString &kind, const QString &name)
{
    const QString path = findPath(kind, name);
    if (path.isEmpty())
        return QPixmap();
    // Kept as QPixmap(path) keeps it: an animation asks for its frames again and again.
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap)) {
        pixmap = QPixmap::fromImage(readImage(path));
        if (!pixmap.isNull())
            QPixmapCache::insert(path, pixmap);
    }
    return pixmap;
}

}

QPixmap bitmap(const QString &name)
{
    return load(QStringLiteral("bitmaps"), name);
}

QPixmap icon(const QString &name)
{
    return load(QStringLiteral("icons"), name);
}

QCursor cursor(const QString &name)
{
    const QString path = findPath(QStringLiteral("cursors"), name);
    const QImage image = path.isEmpty() ? QImage() : readImage(path);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    const int x = image.text(QStringLiteral("HotSpotX")).toInt();
    const int y = image.text(QStringLiteral("HotSpotY")).toInt();
    return QCursor(QPixmap::fromImage(image), x, y);
}

platform::forms::Picture loadResPicture(const QString &name, int type)
{
    using platform::forms::Picture;
    switch (type) {
    case ResBitmap:
    case ResIcon: {
        const QPixmap pix = type == ResBitmap ? bitmap(name) : icon(name);
        if (pix.isNull())
            return Picture();
        return Picture(pix.toImage(), type == ResBitmap ? Picture::Kind::Bitmap : Picture::Kind::Icon);
    }
    case ResCursor: {
        const QCursor c = cursor(name);
        if (c.shape() != Qt::BitmapCursor)
            return Picture();
        return Picture(c.pixmap().toImage(), Picture::Kind::Cursor, c.hotSpot());
    }
    default:
        return Picture();
    }
}

}
