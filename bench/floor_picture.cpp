// The floor of the start: the least a Qt program does to show one 800 x 600
// picture from a file, in a window placed and framed as the program's is.
//
//   floor_picture PICTURE
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel picture;
    picture.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    picture.setPixmap(QPixmap(QApplication::arguments().value(1)));
    picture.setFixedSize(800, 600);
    picture.move(0, 0);
    picture.show();
    return app.exec();
}
