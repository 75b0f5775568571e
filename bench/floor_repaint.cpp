// The floor of a response: the least a Qt program does to answer a click by
// repainting its whole 800 x 600 window, in a window placed and framed as the
// program's is. Each press shows the other of two full pictures.
//
//   floor_repaint PICTURE
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {
class Floor : public QWidget {
public:
    explicit Floor(const QString &picture)
    {
        QImage image(picture);
        if (image.isNull()) {
            image = QImage(800, 600, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
        }
        image = image.convertToFormat(QImage::Format_RGB32).scaled(800, 600);
        m_pictures[0] = QPixmap::fromImage(image);
        image.invertPixels();
        m_pictures[1] = QPixmap::fromImage(image);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        m_shown ^= 1;
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, m_pictures[m_shown]);
    }

private:
    QPixmap m_pictures[2];
    int m_shown = 0;
};
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Floor floor(QApplication::arguments().value(1));
    floor.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    floor.setFixedSize(800, 600);
    floor.move(0, 0);
    floor.show();
    return app.exec();
}
