// The floor of a response: the least a Qt program does to answer a click by
// repainting its whole window, in a window placed and framed as the program's
// is, as large as the display (800 x 600 on the program's designed one). Each
// press shows the other of two full pictures.
//
//   floor_repaint PICTURE
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace {
class Floor : public QWidget {
public:
    Floor(const QString &picture, QSize size)
    {
        QImage image(picture);
        if (image.isNull()) {
            image = QImage(size, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
        }
        image = image.convertToFormat(QImage::Format_RGB32).scaled(size);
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
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(800, 600);
    Floor floor(QApplication::arguments().value(1), size);
    floor.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    floor.setFixedSize(size);
    floor.move(0, 0);
    floor.show();
    return app.exec();
}
