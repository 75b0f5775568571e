// Where tests find the source tree and the built application folder.
#pragma once
#include <QString>

namespace testpaths {
QString sourceDir(); // the repository root
QString appDir(); // build/app: program, Vesk.drc, ZUr.bj, settings, sample disc
QString fixture(const QString &relative); // a file under the source tree
// Where screenshots go to be looked at: the folder VESK_SNIMKY names, else a
// temporary folder of this test run, removed when it ends.
QString snimkyDir();
}
