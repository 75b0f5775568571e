#include "platform/forms/picture.h"
#include "platform/forms/scale.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace platform::forms {

Picture::Picture(QImage image, Kind kind, QPoint hotSpot)
    : m_image(std::move(image)), m_kind(m_image.isNull() ? Kind::None : kind), m_hotSpot(hotSpot)
{
}

Picture Picture::load(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return Picture();
    const QString suffix = QFileInfo(path).suffix().toLower();
    Kind kind = suffix == QLatin1String("ico") ? Kind::Icon
                : suffix == QLatin1String("cur") ? Kind::Cursor
                                                 : Kind::Bitmap;
    QPoint hot(-1, -1);
    if (kind == Kind::Cursor) {
        // The first directory entry of a cursor file holds its hot spot.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray head = file.read(14);
            if (head.size() == 14) {
                auto word = [&head](int at) { return int(quint8(head[at])) | (int(quint8(head[at + 1])) << 8); };
                hot = QPoint(word(10), word(12));
            }
        }
    }
    return Picture(image, kind, hot);
}

double Picture::width() const
{
    return m_image.width() * kHimetricPerPixel;
}

double Picture::height() const
{
    return m_image.height() * kHimetricPerPixel;
}

QPoint Picture::hotSpot() const
{
    if (m_hotSpot.x() >= 0 && m_hotSpot.y() >= 0)
        return m_hotSpot;
    if (m_kind == Kind::Icon)
        return QPoint(m_image.width() / 2, m_image.height() / 2);
    return QPoint(0, 0);
}

QCursor Picture::cursor() const
{
    if (isNull())
        return QCursor();
    const QPoint hot = hotSpot();
    return QCursor(QPixmap::fromImage(m_image), hot.x(), hot.y());
}

}
