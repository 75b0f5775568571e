// The program's own pictures, compiled in: bitmaps, icons and cursors, each
// found by its name without regard to case ("ZPET" and "Zpet" are one icon).
// An unknown name gives a null pixmap or the default arrow cursor, never a crash.
#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace resources {

QPixmap bitmap(const QString &name);
QPixmap icon(const QString &name);
// A cursor with its own hot spot (the fingertip of "Ruka").
QCursor cursor(const QString &name);

}
