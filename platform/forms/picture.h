// A loaded picture (bitmap, icon or cursor). Its width and height answer in
// HIMETRIC, the unit the program converts from; pixels through image().
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QString>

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
    // A picture file's bytes decoded (as QImage::fromData); a null image when
    // they are no picture.
    static QImage decode(const QByteArray &data);

    bool isNull() const { return m_image.isNull(); }
    Kind kind() const { return m_kind; }
    const QImage &image() const { return m_image; }
    QSize pixelSize() const { return m_image.size(); }
    double width() const; // HIMETRIC
    double height() const; // HIMETRIC
    QPoint hotSpot() const;
    QCursor cursor() const; // as a mouse pointer (MouseIcon)

private:
    QImage m_image;
    Kind m_kind = Kind::None;
    QPoint m_hotSpot { -1, -1 };
};

}
