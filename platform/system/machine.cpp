#include "platform/system/machine.h"

#include "platform/system/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform::system {

namespace {
struct Machine {
    bool ready = false;
    QString appFolder;
    IniFile settings;
    DriveMap drives;
};

Machine &rawMachine()
{
    static Machine &m = *new Machine; // outlives every static that might still resolve a path
    return m;
}
}

void setUpMachine(const QString &appFolder, const IniFile &settings, const QStringList &opticalMounts)
{
    Machine &m = rawMachine();
    m.appFolder = QDir::cleanPath(QDir(appFolder).absolutePath()) + u'/';
    m.settings = settings;
    m.drives = DriveMap::fromSettings(settings, m.appFolder, opticalMounts);
    m.ready = true;
}

void setUpMachine(const QString &appFolder, const QString &settingsFile)
{
    QFile mounts(QStringLiteral("/proc/mounts"));
    QByteArray mountsText;
    if (mounts.open(QIODevice::ReadOnly))
        mountsText = mounts.readAll();
    setUpMachine(appFolder,
        settingsFile.isEmpty() ? IniFile() : IniFile::load(QDir(appFolder).filePath(settingsFile)),
        opticalMountPoints(mountsText));
}

void resetMachineForTests()
{
    rawMachine() = Machine();
}

static Machine &ready()
{
    Machine &m = rawMachine();
    if (!m.ready)
        setUpMachine(
            QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    return m;
}

QString applicationFolder()
{
    return ready().appFolder;
}
const DriveMap &drives()
{
    return ready().drives;
}

std::optional<QString> registryValue(const QString &name)
{
    return ready().settings.value(QStringLiteral("Registry"), name);
}

QString nativePath(const QString &windowsPath)
{
    const Machine &m = ready();
    return m.drives.resolve(windowsPath, m.appFolder).value_or(QString());
}

bool fileExists(const QString &windowsPath)
{
    const QString path = nativePath(windowsPath);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

DriveType driveType(const QString &root)
{
    return ready().drives.driveType(root);
}

}
