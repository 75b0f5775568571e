#include "platform/forms/picture.h"
#include "platform/forms/scale.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include <algorithm>

namespace platform::forms {

namespace {

quint32 le32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

// Where a plain bitmap (below) keeps its pixels.
struct PlainLayout {
    QSize size;
    qsizetype offset = 0; // of the first stored row
    qsizetype stride = 0; // bytes a row, padded to 4
    bool bottomUp = true;
};

constexpr qsizetype kPlainHeaders = 14 + 40;

// The layout of a plain bitmap of `total` bytes, from its first bytes (`head`),
// when the file holds every pixel; nothing for anything else.
std::optional<PlainLayout> plainLayout(QByteArrayView head, qint64 total)
{
    const auto *d = reinterpret_cast<const uchar *>(head.data());
    if (head.size() < kPlainHeaders || total < head.size() || d[0] != 'B' || d[1] != 'M' || le32(d + 14) != 40
        || le16(d + 26) != 1 || le16(d + 28) != 24 || le32(d + 30) != 0)
        return std::nullopt;
    const qint32 width = qint32(le32(d + 18));
    const qint32 height = qint32(le32(d + 22));
    if (width <= 0 || width > 32768 || height == 0 || height < -32768 || height > 32768)
        return std::nullopt;
    const qsizetype offset = le32(d + 10);
    const qsizetype rows = height < 0 ? -qsizetype(height) : height;
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (offset < kPlainHeaders || offset > total || (total - offset) / stride < rows)
        return std::nullopt;
    return PlainLayout { QSize(width, int(rows)), offset, stride, height > 0 };
}

// The bitmaps of the disc and of the picture database are uncompressed 24-bit
// ones. Qt's reader converts them a pixel at a time through its device; this
// reads them straight into the format the screens paint in, with the same
// pixels and resolution. `rowsAt(first, count)` gives `count` stored rows from
// the `first` on, one after another, or nullptr when they cannot be read (the
// image is then null).
template <typename RowsAt>
QImage plainBitmap(const PlainLayout &layout, const uchar *header, qsizetype rowsAtOnce, RowsAt rowsAt)
{
    const qint32 width = layout.size.width();
    const qsizetype rows = layout.size.height();
    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (qsizetype first = 0; first < rows; first += rowsAtOnce) {
        const qsizetype count = std::min(rowsAtOnce, rows - first);
        const uchar *stored = rowsAt(first, count);
        if (!stored)
            return QImage();
        for (qsizetype r = first; r < first + count; ++r, stored += layout.stride) {
            const uchar *from = stored;
            auto *to = reinterpret_cast<QRgb *>(image.scanLine(int(layout.bottomUp ? rows - 1 - r : r)));
            // A stored pixel is blue, green, red: read as a little-endian word, with the next
            // pixel's first byte on top, it is its own RGB32 value once the top is opaque.
            // A row's last pixel is read byte by byte, as nothing need follow it.
            for (qint32 x = 0; x < width - 1; ++x, from += 3)
                to[x] = 0xff000000u | (qFromLittleEndian<quint32>(from) & 0x00ffffffu);
            to[width - 1] = qRgb(from[2], from[1], from[0]);
        }
    }
    if (const auto x = qint32(le32(header + 38)))
        image.setDotsPerMeterX(x);
    if (const auto y = qint32(le32(header + 42)))
        image.setDotsPerMeterY(y);
    return image;
}

// A null image for any file but a plain bitmap.
QImage plainBitmap(QByteArrayView data)
{
    const std::optional<PlainLayout> layout = plainLayout(data, data.size());
    if (!layout)
        return QImage();
    const auto *d = reinterpret_cast<const uchar *>(data.data());
    return plainBitmap(*layout, d, layout->size.height(),
        [&](qsizetype first, qsizetype) { return d + layout->offset + first * layout->stride; });
}

// Read a piece at a time through a small buffer: the file is never held whole.
QImage plainBitmap(const QByteArray &header, qint64 fileSize, const Picture::Reader &read)
{
    const std::optional<PlainLayout> layout = plainLayout(header, fileSize);
    if (!layout)
        return QImage();
    constexpr qsizetype kBuffer = 64 * 1024;
    const qsizetype rowsAtOnce = std::max<qsizetype>(1, kBuffer / layout->stride);
    QByteArray buffer(rowsAtOnce * layout->stride, Qt::Uninitialized);
    return plainBitmap(*layout, reinterpret_cast<const uchar *>(header.constData()), rowsAtOnce,
        [&](qsizetype first, qsizetype count) -> const uchar * {
            if (!read(layout->offset + first * layout->stride, count * layout->stride, buffer.data()))
                return nullptr;
            return reinterpret_cast<const uchar *>(buffer.constData());
        });
}

}

Picture Picture::fromData(const QByteArray &data)
{
    // Nothing to read: Qt would load every image plugin of the system to ask each.
    if (data.isEmpty())
        return Picture();
    const std::optional<PlainLayout> layout = plainLayout(data, data.size());
    if (!layout) {
        QImage image = QImage::fromData(data);
        return image.isNull() ? Picture() : Picture(std::move(image));
    }
    Picture picture;
    picture.m_kind = Kind::Bitmap;
    picture.m_undecoded = std::make_shared<Undecoded>(Undecoded { data, {}, data.size(), layout->size, {} });
    return picture;
}

Picture Picture::fromReader(qint64 size, Reader read)
{
    if (size <= 0 || !read)
        return Picture();
    QByteArray header(std::min<qint64>(size, kPlainHeaders), Qt::Uninitialized);
    if (!read(0, header.size(), header.data()))
        return Picture();
    const std::optional<PlainLayout> layout = plainLayout(header, size);
    if (!layout) {
        QByteArray whole(size, Qt::Uninitialized);
        return read(0, size, whole.data()) ? fromData(whole) : Picture();
    }
    Picture picture;
    picture.m_kind = Kind::Bitmap;
    picture.m_undecoded = std::make_shared<Undecoded>(
        Undecoded { std::move(header), std::move(read), size, layout->size, {} });
    return picture;
}

const QImage &Picture::image() const
{
    if (!m_undecoded)
        return m_image;
    if (!m_undecoded->image) {
        Undecoded &u = *m_undecoded;
        u.image = u.read ? plainBitmap(u.data, u.fileSize, u.read) : plainBitmap(u.data);
        // What it read from goes with its first use: a database kept for it is let go.
        u.data = QByteArray();
        u.read = nullptr;
    }
    return *m_undecoded->image;
}

Picture::Picture(QImage image, Kind kind, QPoint hotSpot)
    : m_image(std::move(image))
    , m_kind(m_image.isNull() ? Kind::None : kind)
    , m_hotSpot(hotSpot)
{
}

Picture Picture::load(const QString &path)
{
    QImage image;
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() >= 2 && file.peek(2) == "BM")
            image = plainBitmap(file.readAll());
    }
    if (image.isNull()) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    if (image.isNull())
        return Picture();
    const QString suffix = QFileInfo(path).suffix().toLower();
    Kind kind = suffix == QLatin1String("ico") ? Kind::Icon
        : suffix == QLatin1String("cur")       ? Kind::Cursor
                                               : Kind::Bitmap;
    QPoint hot(-1, -1);
    if (kind == Kind::Cursor) {
        // The first directory entry of a cursor file holds its hot spot.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray head = file.read(14);
            if (head.size() == 14) {
                auto word
                    = [&head](int at) { return int(quint8(head[at])) | (int(quint8(head[at + 1])) << 8); };
                hot = QPoint(word(10), word(12));
            }
        }
    }
    return Picture(image, kind, hot);
}

double Picture::width() const
{
    return pixelSize().width() * kHimetricPerPixel;
}

double Picture::height() const
{
    return pixelSize().height() * kHimetricPerPixel;
}

QPoint Picture::hotSpot() const
{
    if (m_hotSpot.x() >= 0 && m_hotSpot.y() >= 0)
        return m_hotSpot;
    if (m_kind == Kind::Icon)
        return QPoint(pixelSize().width() / 2, pixelSize().height() / 2);
    return QPoint(0, 0);
}

QCursor Picture::cursor() const
{
    if (isNull())
        return QCursor();
    const QPoint hot = hotSpot();
    return QCursor(QPixmap::fromImage(image()), hot.x(), hot.y());
}

}
