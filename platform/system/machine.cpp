/*
 * Holds the one machine description of the process and builds it on demand: every query goes
 * through ready(), which sets up from the program's folder without a settings file if nothing has
 * done so yet. The file-based setUpMachine reads the mount table and the settings, then hands them
 * to the value-based one. Afterwards it records the file names so rereadMachine can repeat the
 * same reading. The value-based setUpMachine clears those names.
 */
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
    // Where they were read from; empty when they were given.
    QString settingsFile;
    QString mountTable;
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
    // Made absolute from the working directory and cleaned, then given one trailing slash:
    // "app/./x" run from /home becomes "/home/app/x/".
    m.appFolder = QDir::cleanPath(QDir(appFolder).absolutePath()) + u'/';
    m.settings = settings;
    m.drives = DriveMap::fromSettings(settings, m.appFolder, opticalMounts);
    m.settingsFile.clear();
    m.mountTable.clear();
    m.ready = true;
}

void setUpMachine(const QString &appFolder, const QString &settingsFile, const QString &mountTable)
{
    QFile mounts(mountTable);
    QByteArray mountsText;
    if (!mountTable.isEmpty() && mounts.open(QIODevice::ReadOnly))
        mountsText = mounts.readAll();
    // The settings name is taken relative to appFolder; an empty name gives no settings, and an
    // unreadable mount table gives no optical mounts.
    setUpMachine(appFolder,
        settingsFile.isEmpty() ? IniFile() : IniFile::load(QDir(appFolder).filePath(settingsFile)),
        opticalMountPoints(mountsText));
    Machine &m = rawMachine();
    // Set after the call, because the value-based setUpMachine clears both names.
    m.settingsFile = settingsFile;
    m.mountTable = mountTable;
}

void rereadMachine()
{
    const Machine &m = rawMachine();
    if (!m.ready || (m.settingsFile.isEmpty() && m.mountTable.isEmpty()))
        return;
    // Copied first: setUpMachine rewrites the very fields that m refers to.
    const QString appFolder = m.appFolder, settingsFile = m.settingsFile, mountTable = m.mountTable;
    setUpMachine(appFolder, settingsFile, mountTable);
}

void resetMachineForTests()
{
    rawMachine() = Machine();
}

static Machine &ready()
{
    Machine &m = rawMachine();
    // applicationDirPath needs an application object; before one exists, the working directory is
    // used instead.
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
