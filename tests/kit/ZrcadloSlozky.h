// A private copy of a folder that costs no space: real folders, each file a
// hard link to the original's (a copy where no link can be made), so a test
// or a benchmark may remove or replace files in it without touching the
// original. The program refuses a symbolic link that leads off its drive.
#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// Mirrors odkud into kam (made if missing), leaving out entries named in
// krome (any case, at any depth). False when a folder or file could not be made.
bool ZrcadliSlozku(const QString &odkud, const QString &kam, const QStringList &krome = {});

}
