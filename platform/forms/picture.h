// A loaded picture (bitmap, icon or cursor). Its width and height answer in
// HIMETRIC, the unit the program converts from; pixels through image().
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace platform::forms {

class Picture {
public:
    enum class Kind { None, Bitmap, Icon, Cursor };

    Picture() = default;
    // A hot spot of (-1, -1) means the centre (icons) or the top left (bitmaps).
    explicit Picture(QImage image, Kind kind = Kind::Bitmap, QPoint hotSpot = QPoint(-1, -1));

    // A picture file on the local file system (BMP, JPEG, PNG, GIF, ICO, CUR);
    // a null picture when it cannot be read.
    static Picture load(const QString &path);
    // A picture file's bytes as a bitmap; a plain bitmap is decoded only when its
    // pixels are first asked for, and then once for every copy. A null picture
    // when the bytes are no picture.
    static Picture fromData(const QByteArray &data);
    // Reads exactly `length` bytes of a picture file from `offset` into `to`;
    // false when they cannot be read.
    using Reader = std::function<bool(qint64 offset, qint64 length, char *to)>;
    // A picture file of `size` bytes read through `read`: of a plain bitmap only
    // the header now, the rows straight into the image when its pixels are first
    // asked for (the reader is dropped then); anything else whole, now. A null
    // picture when the bytes are no picture or cannot be read.
    static Picture fromReader(qint64 size, Reader read);

    // A plain bitmap whose bytes could not be read at its first look is null
    // from then on.
    bool isNull() const
    {
        return m_undecoded ? m_undecoded->image && m_undecoded->image->isNull() : m_image.isNull();
    }
    Kind kind() const { return m_kind; }
    const QImage &image() const;
    QSize pixelSize() const { return m_undecoded ? m_undecoded->size : m_image.size(); }
    double width() const; // HIMETRIC
    double height() const; // HIMETRIC
    QPoint hotSpot() const;
    QCursor cursor() const; // as a mouse pointer (MouseIcon)

private:
    struct Undecoded {
        QByteArray data; // the whole file, or its header only when read through `read`
        Reader read;
        qint64 fileSize = 0;
        QSize size;
        std::optional<QImage> image;
    };
    QImage m_image;
    std::shared_ptr<Undecoded> m_undecoded; // shared, so that every copy decodes once
    Kind m_kind = Kind::None;
    QPoint m_hotSpot { -1, -1 };
};

}
