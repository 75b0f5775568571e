#include "tests/testpaths.h"

#include <QDir>
#include <QTemporaryDir>

namespace testpaths {

// An environment variable of the same name wins, so a moved tree can still be tested.
static QString place(const char *name, const char *builtIn)
{
    const QByteArray fromEnv = qgetenv(name);
    return fromEnv.isEmpty() ? QString::fromUtf8(builtIn) : QString::fromLocal8Bit(fromEnv);
}

QString sourceDir()
{
    return place("VESK_SOURCE_DIR", VESK_SOURCE_DIR);
}
QString appDir()
{
    return place("VESK_APP_DIR", VESK_APP_DIR);
}
QString fixture(const QString &relative)
{
    return QDir(sourceDir()).filePath(relative);
}

QString snimkyDir()
{
    const QByteArray named = qgetenv("VESK_SNIMKY");
    if (!named.isEmpty()) {
        const QString dir = QString::fromLocal8Bit(named);
        QDir().mkpath(dir);
        return dir;
    }
    static QTemporaryDir run;
    return run.path();
}

}
