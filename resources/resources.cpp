#include "resources/resources.h"

#include <QDir>
#include <QHash>
#include <QImage>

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

// Lower-case name -> resource path, one table a kind, built on first use.
QString findPath(const QString &kind, const QString &name)
{
    initVeskResources();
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

QPixmap load(const QString &kind, const QString &name)
{
    const QString path = findPath(kind, name);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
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
    const QImage image(path);
    if (path.isEmpty() || image.isNull())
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
