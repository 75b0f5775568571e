// Windows paths, as the program builds them ("D:\foto\Velke\r12.bmp",
// "c:\palit\"), turned into files on this machine. Drive letters go through a
// drive map; each component is matched exactly first and then without regard
// to case, as the disc's file systems do; a resolved path never leaves the
// folder its drive (or root) maps to.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::system {

class IniFile;

// The answers of a drive-type query, numbered as the program expects them.
enum class DriveType {
    Unknown = 0,
    NoRootDir = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

class DriveMap {
public:
    // [Drives] letter=folder (relative to appFolder or absolute) and
    // [CDROM] Drives=letters from the settings; then every optical mount
    // point takes the next free letter from D up and counts as a CD-ROM.
    static DriveMap fromSettings(
        const IniFile &settings, const QString &appFolder, const QStringList &opticalMounts = {});

    void map(QChar letter, const QString &folder);
    // A CD-ROM letter without a folder is a drive with no disc in it.
    void setCdRom(QChar letter, bool cdRom = true);

    // The native folder of a letter; empty when the letter is not mapped.
    QString folder(QChar letter) const;
    QList<QChar> letters() const;

    // "D:\" or "D:" (any case); anything else answers NoRootDir.
    DriveType driveType(const QString &root) const;

    // The native path of a Windows path: "X:\..." through the map, a native
    // absolute path only inside appFolder or a mapped folder, a relative one
    // below appFolder (never the working directory, which could be anywhere).
    // Components that exist are matched exactly, else without regard to case;
    // the first one that matches nothing is kept as written, with the rest.
    // nullopt for an unmapped drive, a ".." component, a colon anywhere but
    // after a drive letter (":\", "7:\"), or a path (or the target of a link
    // in it) outside its root.
    std::optional<QString> resolve(const QString &windowsPath, const QString &appFolder) const;

private:
    QMap<QChar, QString> m_folders; // upper-case letter -> absolute native folder
    QSet<QChar> m_cdRom;
};

// The mount points of optical discs (iso9660 or udf file systems, or /dev/sr*
// devices) in the text of /proc/mounts, in the order listed.
QStringList opticalMountPoints(const QByteArray &procMounts);

// A relative path below root, each component matched exactly or else without
// regard to case; nullopt when a component is "..". Exposed for tests.
std::optional<QString> resolveBelow(const QString &root, const QStringList &components);

}
