#include "tests/testpaths.h"

#include <QDir>

namespace testpaths {

static QString fromEnv(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString sourceDir() { return fromEnv("VESK_SOURCE_DIR"); }
QString appDir() { return fromEnv("VESK_APP_DIR"); }
QString fixture(const QString &relative) { return QDir(sourceDir()).filePath(relative); }

}
