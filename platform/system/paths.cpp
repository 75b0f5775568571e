/*
 * Builds the drive map from the settings and the mounted optical discs, and turns Windows-style
 * paths into native ones through it. resolve normalises the slashes and rejects stray colons. It
 * then picks a root: the drive's folder, the innermost of appFolder and the mapped folders for a
 * native absolute path, or appFolder for a relative one. It hands the rest to resolveBelow, which
 * matches each component on disc and then checks that the canonical result stays under that root.
 * opticalMountPoints supplies the mount points that fromSettings maps.
 */
#include "platform/system/paths.h"

#include "platform/system/inifile.h"

#include <QDir>
#include <QFileInfo>

namespace platform::system {

// A null QChar means "not a drive letter" to every caller: anything outside A to Z after
// upper-casing.
static QChar driveLetter(QChar c)
{
    const QChar up = c.toUpper();
    return (up >= u'A' && up <= u'Z') ? up : QChar();
}

static QString absoluteFolder(const QString &folder, const QString &appFolder)
{
    // A relative folder is taken from appFolder and an absolute one is kept; both come out
    // cleaned.
    return QDir::cleanPath(QDir(appFolder).absoluteFilePath(folder));
}

DriveMap DriveMap::fromSettings(
    const IniFile &settings, const QString &appFolder, const QStringList &opticalMounts)
{
    DriveMap drives;
    for (const QString &key : settings.keys(QStringLiteral("Drives"))) {
        // Keys that are not a single letter, such as "CD" or "1", are ignored.
        if (key.size() != 1 || driveLetter(key[0]).isNull())
            continue;
        // The value is there, because keys() of the same group listed this key.
        const QString folder = *settings.value(QStringLiteral("Drives"), key);
        // An empty folder leaves the letter unmapped.
        if (!folder.isEmpty())
            drives.map(key[0], absoluteFolder(folder, appFolder));
    }
    // Every letter in the value marks a CD-ROM and other characters are skipped, so "D,E" marks D
    // and E.
    for (QChar c : settings.value(QStringLiteral("CDROM"), QStringLiteral("Drives")).value_or(QString()))
        if (!driveLetter(c).isNull())
            drives.setCdRom(c);

    // Discs take letters from D up, skipping letters already mapped or marked: with C and D mapped
    // and E a CD-ROM, two mounts get F and G. Mounts left over after Z are dropped.
    QChar next = u'D';
    for (const QString &mount : opticalMounts) {
        while (next <= u'Z' && (drives.m_folders.contains(next) || drives.m_cdRom.contains(next)))
            next = QChar(next.unicode() + 1);
        if (next > u'Z')
            break;
        drives.map(next, mount);
        drives.setCdRom(next);
    }
    return drives;
}

void DriveMap::map(QChar letter, const QString &folder)
{
    const QChar up = driveLetter(letter);
    // Mapping a letter again replaces its folder; a non-letter is ignored.
    if (!up.isNull())
        m_folders.insert(up, QDir::cleanPath(folder));
}

void DriveMap::setCdRom(QChar letter, bool cdRom)
{
    const QChar up = driveLetter(letter);
    if (up.isNull())
        return;
    if (cdRom)
        m_cdRom.insert(up);
    else
        m_cdRom.remove(up);
}

QString DriveMap::folder(QChar letter) const
{
    return m_folders.value(driveLetter(letter));
}

QList<QChar> DriveMap::letters() const
{
    // A letter can be both mapped and a CD-ROM; the set keeps it once, and the list comes out in
    // letter order.
    QSet<QChar> all = m_cdRom;
    for (QChar c : m_folders.keys())
        all.insert(c);
    QList<QChar> sorted(all.begin(), all.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

DriveType DriveMap::driveType(const QString &root) const
{
    // Two characters, or three ending in a slash of either kind, with a colon second.
    const bool rootForm = (root.size() == 2 || (root.size() == 3 && (root[2] == u'\\' || root[2] == u'/')))
        && root[1] == u':';
    if (!rootForm)
        return DriveType::NoRootDir;
    // A non-letter first character gives a null QChar, which is in neither set, so the answer is
    // NoRootDir.
    const QChar letter = driveLetter(root[0]);
    // CD-ROM is tested first, so a mounted disc, which also has a folder, answers CdRom rather
    // than Fixed.
    if (m_cdRom.contains(letter))
        return DriveType::CdRom;
    if (m_folders.contains(letter))
        return DriveType::Fixed;
    return DriveType::NoRootDir;
}

static bool isInside(const QString &path, const QString &root)
{
    // The separator is required, so /data/app does not count as inside /data/ap.
    return path == root || path.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

std::optional<QString> resolveBelow(const QString &root, const QStringList &components)
{
    QString path = root;
    bool matching = true;
    for (const QString &part : components) {
        // Empty and '.' components are skipped, so doubled slashes and a leading empty part change
        // nothing.
        if (part.isEmpty() || part == u'.')
            continue;
        // Any ".." fails the whole path rather than climbing.
        if (part == QStringLiteral(".."))
            return std::nullopt;
        QString name = part;
        // A name that exists exactly is taken without listing the folder. Once a component matches
        // nothing, matching stays false, and every later component is appended as written.
        if (matching && !QFileInfo::exists(path + u'/' + part)) {
            const QStringList entries = QDir(path).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            matching = false;
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    matching = true;
                    break;
                }
            }
        }
        // A slash is added only when path lacks one, so a root of "/" gives "/x", not "//x".
        path += (path.endsWith(u'/') ? QString() : QStringLiteral("/")) + name;
    }
    // A link on the disc must not lead out of it either, also for a file not
    // there yet: its nearest existing folder decides where it would be made.
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    QString existing = path;
    QString real = QFileInfo(existing).canonicalFilePath();
    // Climbs to the nearest existing ancestor, but not past the root's length: for root/a/new.txt
    // with only a present, a's canonical path is checked.
    while (real.isEmpty() && existing.size() > root.size()) {
        existing = QFileInfo(existing).path();
        real = QFileInfo(existing).canonicalFilePath();
    }
    if (!real.isEmpty() && !realRoot.isEmpty() && !isInside(real, realRoot))
        return std::nullopt;
    return path;
}

std::optional<QString> DriveMap::resolve(const QString &windowsPath, const QString &appFolder) const
{
    if (windowsPath.isEmpty() || appFolder.isEmpty())
        return std::nullopt;
    QString path = windowsPath;
    // Backslashes become slashes first, so "c:\palit\" and "c:/palit/" read the same; the trailing
    // slash is noted so it can be put back at the end.
    path.replace(u'\\', u'/');
    const bool trailing = path.endsWith(u'/');
    const bool driveForm = path.size() >= 2 && path[1] == u':' && !driveLetter(path[0]).isNull();
    // A root made of something other than a letter (":\" from an empty answer) is no drive,
    // and must not become a folder named ":" somewhere.
    if (path.indexOf(u':', driveForm ? 2 : 0) >= 0)
        return std::nullopt;

    std::optional<QString> resolved;
    if (driveForm) {
        const QString root = folder(path[0]);
        if (root.isEmpty())
            return std::nullopt;
        // Everything after "X:" goes below the drive folder, so "D:foo" without a slash resolves
        // there too.
        resolved = resolveBelow(root, path.mid(2).split(u'/'));
    } else if (path.startsWith(u'/')) {
        // ".." is checked on the raw path, because cleanPath below would fold it away and hide the
        // climb.
        if (path.split(u'/').contains(QStringLiteral("..")))
            return std::nullopt;
        QStringList roots = m_folders.values();
        roots.prepend(QDir::cleanPath(appFolder));
        // The innermost root wins, so a drive folder inside the application folder keeps its own bounds.
        std::sort(roots.begin(), roots.end(),
            [](const QString &a, const QString &b) { return a.size() > b.size(); });
        const QString clean = QDir::cleanPath(path);
        // A path inside none of the roots leaves resolved empty, so the answer is nullopt.
        for (const QString &root : roots) {
            if (!root.isEmpty() && isInside(clean, root)) {
                // The rest after the root starts with '/', giving an empty first component that
                // resolveBelow skips.
                resolved = resolveBelow(root, clean.mid(root.size()).split(u'/'));
                break;
            }
        }
    } else {
        // A relative path always goes below appFolder, with the same ".." and link checks as a
        // drive path.
        resolved = resolveBelow(QDir::cleanPath(appFolder), path.split(u'/'));
    }
    // A folder path keeps its slash: "c:\palit\" with C mapped to /srv/c gives "/srv/c/palit/".
    if (resolved && trailing && !resolved->endsWith(u'/'))
        *resolved += u'/';
    return resolved;
}

static QString unescapeMount(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // /proc/mounts writes blanks in a mount point as a backslash and three octal digits, such
        // as \040 for a space; i + 3 < size requires all three digits.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    // Bytes are gathered first and decoded as UTF-8 once, so escaped bytes can form one multi-byte
    // character.
    return QString::fromUtf8(out);
}

QStringList opticalMountPoints(const QByteArray &procMounts)
{
    QStringList points;
    for (const QByteArray &line : procMounts.split('\n')) {
        // simplified collapses runs of blanks, so the fields come out as device, mount point and
        // type; shorter lines are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3)
            continue;
        const QByteArray &device = fields[0], &type = fields[2];
        // /dev/sr and /dev/scd devices count whatever their file system type.
        if (type == "iso9660" || type == "udf" || device.startsWith("/dev/sr")
            || device.startsWith("/dev/scd"))
            points.append(unescapeMount(fields[1]));
    }
    return points;
}

}
