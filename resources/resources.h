// The program's own pictures, compiled in: bitmaps, icons and cursors, each
// found by its name without regard to case ("ZPET" and "Zpet" are one icon).
// An unknown name gives a null pixmap or the default arrow cursor, never a crash.
#pragma once

#include "platform/forms/picture.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace resources {

QPixmap bitmap(const QString &name);
QPixmap icon(const QString &name);
// A cursor with its own hot spot (the fingertip of "Ruka").
QCursor cursor(const QString &name);

// LoadResPicture: the resource as a picture the windows take (a control's
// Picture or MouseIcon); a null picture when there is none by that name.
enum ResType { ResBitmap = 0, ResIcon = 1, ResCursor = 2 };
platform::forms::Picture loadResPicture(const QString &name, int type);

}
