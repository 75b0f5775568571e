// The machine as the program sees it: its application folder, the drive map
// and the registry values of its settings file (in the application folder,
// named by the program), and the optical discs mounted at start. Set up once
// by the start procedure; first use without it sets up from the running
// program's folder, without a settings file.
#pragma once

#include "platform/system/paths.h"

#include <QString>
#include <optional>

namespace platform::system {

class IniFile;

// Reads <appFolder>/<settingsFile> and the mount table (/proc/mounts unless a
// test names another file); without a settings file name every registry value
// is missing and no drive is mapped.
void setUpMachine(const QString &appFolder, const QString &settingsFile = QString(),
    const QString &mountTable = QStringLiteral("/proc/mounts"));
// For tests: a given settings text and optical mounts instead of the real ones.
void setUpMachine(const QString &appFolder, const IniFile &settings, const QStringList &opticalMounts);
// Reads the settings file and the mount table again, for a user who has mended
// the one or mounted a disc while the program waits; a machine set up from
// given values keeps them.
void rereadMachine();

// For tests: back to not set up; the next use sets up from the running program's folder.
void resetMachineForTests();

// The application folder, native, ending in "/".
QString applicationFolder();
const DriveMap &drives();

// A stored value of [Registry] in the settings file; nullopt (a missing key)
// when the file or the value is missing.
std::optional<QString> registryValue(const QString &name);

// The native file of a Windows path (see DriveMap::resolve; relative paths go
// below the application folder); empty when it has none.
QString nativePath(const QString &windowsPath);
bool fileExists(const QString &windowsPath);
DriveType driveType(const QString &root);

}
