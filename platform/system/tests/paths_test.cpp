/*
 * Tests how Windows-style paths map to files below a temporary tree. A DriveMap built from an
 * IniFile's [Drives] and [CDROM] groups turns drive letters into folders. It matches each path
 * segment to what exists in any letter case, and it refuses any path that would leave the drive's
 * folder or the application folder. The fixture builds the tree before each test, including a link
 * from drive D to a folder outside it. Further tests cover drive types, optical mount points read
 * from a mount table, and the machine-wide setup that ties registry values and file checks to a
 * settings file.
 */
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "platform/system/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::system;

namespace {

// Parent folders are made first. A failed open records a fatal failure, but ASSERT inside a helper
// returns only from touch, not from the calling test.
void touch(const QString &path, const QByteArray &content = {})
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
}

// app/           the application folder, app/disc is drive D (a CD-ROM)
// outside/       next to it, reachable only through a link
class Paths : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        app = tmp.filePath(QStringLiteral("app"));
        touch(app + QStringLiteral("/Vesk.drc"));
        touch(app + QStringLiteral("/disc/Hudba.wav"));
        touch(app + QStringLiteral("/disc/foto/Velke/r12.bmp"));
        touch(app + QStringLiteral("/disc/video/UVOD.AVI"));
        touch(app + QStringLiteral("/disc/zvuky/Vina.WAV"));
        touch(app + QStringLiteral("/disc/Mixed/exact.txt"));
        // Two names that differ only in case: resolution must take the exact spelling when it
        // exists.
        touch(app + QStringLiteral("/disc/Mixed/EXACT.txt"));
        touch(tmp.filePath(QStringLiteral("outside/secret.txt")));
        // This link lets the tests check that a path reaching outside through a link from the
        // drive's folder is refused.
        ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("outside")), app + QStringLiteral("/disc/away")));
        touch(tmp.filePath(QStringLiteral("c/palit/Hudba.wav")));

        // D names a relative folder, which is taken below the application folder, while C names an
        // absolute one. [CDROM] marks D as a CD-ROM drive.
        const IniFile ini = IniFile::parse(QStringLiteral("[Drives]\nD=disc\nC=%1\n[CDROM]\nDrives=D\n")
                                               .arg(tmp.filePath(QStringLiteral("c"))));
        drives = DriveMap::fromSettings(ini, app);
    }

    std::optional<QString> resolve(const char *path) const
    {
        return drives.resolve(QString::fromUtf8(path), app);
    }

    QTemporaryDir tmp;
    QString app;
    DriveMap drives;
};

}

TEST_F(Paths, WindowsPathsFindTheirFiles)
{
    struct Row {
        const char *path;
        const char *expected;
    }; // expected below tmp; nullptr = no file
    // Each existing segment is matched regardless of case. From the first missing segment on, the
    // path is kept as written (chybi, R12.BMP). Empty and dot segments collapse, and a trailing
    // separator stays (c:\palit\). A drive must be a single letter, and a colon elsewhere is
    // refused. Climbing above the drive's or application folder with .. is refused, and so is a
    // path through the outside link, even when the file does not exist yet.
    const Row rows[] = {
        { "D:\\foto\\Velke\\r12.bmp", "app/disc/foto/Velke/r12.bmp" },
        { "d:\\FOTO\\velke\\R12.BMP", "app/disc/foto/Velke/r12.bmp" },
        { "D:\\video\\uvod.avi", "app/disc/video/UVOD.AVI" },
        { "D:\\zvuky\\vina.wav", "app/disc/zvuky/Vina.WAV" },
        { "D:/HUDBA.WAV", "app/disc/Hudba.wav" },
        { "D:\\Mixed\\EXACT.txt", "app/disc/Mixed/EXACT.txt" },
        { "D:\\Mixed\\exact.txt", "app/disc/Mixed/exact.txt" },
        { "D:\\foto\\\\Velke\\.\\r12.bmp", "app/disc/foto/Velke/r12.bmp" },
        { "c:\\palit\\", "c/palit/" },
        { "c:\\palit\\hudba.wav", "c/palit/Hudba.wav" },
        { "D:\\nove\\Soubor.txt", "app/disc/nove/Soubor.txt" }, // not there: kept as written
        { "D:\\FOTO\\chybi\\R12.BMP", "app/disc/foto/chybi/R12.BMP" },
        { "disc\\hudba.wav", "app/disc/Hudba.wav" }, // relative: below the application folder
        { "Hudba.wav", "app/Hudba.wav" }, // and only there, even when not found
        { ":\\Hudba.wav", nullptr }, // the root of an empty drive answer
        { "7:\\Hudba.wav", nullptr },
        { ".:\\Hudba.wav", nullptr },
        { "D:\\foto:x\\r12.bmp", nullptr },
        { "E:\\Hudba.wav", nullptr }, // no such drive
        { "D:\\..\\Vesk.drc", nullptr },
        { "D:\\foto\\..\\..\\Vesk.drc", nullptr },
        { "..\\Vesk.drc", nullptr },
        { "D:\\away\\secret.txt", nullptr }, // a link out of the disc
        { "D:\\away\\nove\\soubor.txt", nullptr }, // not there yet, but would be made outside
        { "", nullptr },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.path);
        const std::optional<QString> got = resolve(r.path);
        // A null expected path means the path must be refused; the printed value shows what was
        // answered instead.
        if (!r.expected)
            EXPECT_FALSE(got.has_value()) << got.value_or(QString()).toStdString();
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<none>")), tmp.filePath(QString::fromUtf8(r.expected)));
    }
}

TEST_F(Paths, NativePathsPassOnlyInsideTheirRoot)
{
    // A native absolute path below the application folder comes back with its case corrected to
    // the file on disk. A path outside that folder, whether direct or reached through .., is
    // refused.
    EXPECT_EQ(resolve(qPrintable(app + QStringLiteral("/Vesk.drc"))), app + QStringLiteral("/Vesk.drc"));
    EXPECT_EQ(resolve(qPrintable(app + QStringLiteral("/vesk.DRC"))), app + QStringLiteral("/Vesk.drc"));
    EXPECT_EQ(resolve(qPrintable(app + QStringLiteral("/disc/HUDBA.wav"))),
        app + QStringLiteral("/disc/Hudba.wav"));
    EXPECT_FALSE(resolve(qPrintable(tmp.filePath(QStringLiteral("outside/secret.txt")))).has_value());
    EXPECT_FALSE(resolve(qPrintable(app + QStringLiteral("/../outside/secret.txt"))).has_value());
    EXPECT_FALSE(resolve("/etc/passwd").has_value());
}

// Where the program was started from must not decide what it reads.
TEST_F(Paths, RelativePathsIgnoreTheWorkingDirectory)
{
    // The working directory is saved here and set back after the loop, so later tests start where
    // they expect.
    const QString before = QDir::currentPath();
    for (const QString &cwd :
        { tmp.filePath(QStringLiteral("outside")), app + QStringLiteral("/disc"), QDir::rootPath() }) {
        SCOPED_TRACE(cwd.toStdString());
        ASSERT_TRUE(QDir::setCurrent(cwd));
        // secret.txt does exist in outside/, the first working directory. Resolution still looks
        // only below app and answers that path, although no file is there.
        EXPECT_EQ(resolve("secret.txt"), app + QStringLiteral("/secret.txt"));
        EXPECT_EQ(resolve("Vesk.drc"), app + QStringLiteral("/Vesk.drc"));
    }
    QDir::setCurrent(before);
}

TEST_F(Paths, DriveTypesAnswerCdRomForDiscs)
{
    struct Row {
        const char *root;
        DriveType expected;
    };
    // Only a letter followed by a colon, with or without a backslash, names a drive. A [CDROM]
    // letter answers CdRom and another mapped letter answers Fixed. Anything else answers
    // NoRootDir, including an unknown letter, a digit and a deeper folder.
    const Row rows[] = {
        { "D:\\", DriveType::CdRom },
        { "d:\\", DriveType::CdRom },
        { "D:", DriveType::CdRom },
        { "C:\\", DriveType::Fixed },
        { "Z:\\", DriveType::NoRootDir },
        { ":\\", DriveType::NoRootDir },
        { "", DriveType::NoRootDir },
        { "D:\\foto\\", DriveType::NoRootDir },
        { "1:\\", DriveType::NoRootDir },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.root);
        EXPECT_EQ(drives.driveType(QString::fromUtf8(r.root)), r.expected);
    }
}

TEST(DriveMap, OpticalMountsTakeFreeLettersFromD)
{
    // F is mapped, and D and G are declared CD-ROM drives. The mount points take the free letters
    // from D onward: D is mapped, so cd1 gets E; F is mapped and G is declared, so cd2 gets H.
    const IniFile ini = IniFile::parse(QStringLiteral("[Drives]\nD=disc\nF=/data\n[CDROM]\nDrives=D,G\n"));
    const DriveMap drives = DriveMap::fromSettings(
        ini, QStringLiteral("/opt/vesk"), { QStringLiteral("/media/cd1"), QStringLiteral("/media/cd2") });
    // A relative folder is joined to the application folder, and letters are looked up in either
    // case.
    EXPECT_EQ(drives.folder(u'D'), QStringLiteral("/opt/vesk/disc"));
    EXPECT_EQ(drives.folder(u'f'), QStringLiteral("/data"));
    EXPECT_EQ(drives.folder(u'E'), QStringLiteral("/media/cd1"));
    EXPECT_EQ(drives.folder(u'H'), QStringLiteral("/media/cd2")); // F mapped, G declared
    EXPECT_EQ(drives.driveType(QStringLiteral("E:\\")), DriveType::CdRom);
    EXPECT_EQ(drives.driveType(QStringLiteral("F:\\")), DriveType::Fixed);
    // A CD-ROM drive with no folder: a drive with no disc in it.
    EXPECT_EQ(drives.driveType(QStringLiteral("G:\\")), DriveType::CdRom);
    // G is a CD-ROM drive with no folder, so nothing on it resolves.
    EXPECT_FALSE(drives.resolve(QStringLiteral("G:\\Hudba.wav"), QStringLiteral("/opt/vesk")));
}

TEST(DriveMap, OpticalMountsAreReadFromTheMountTable)
{
    // Expected: the sysfs and ext4 lines are left out, while the iso9660, udf and auto-on-/dev/sr1
    // lines are kept in table order. The \040 escape in a mount path becomes a space.
    const QByteArray mounts = "sysfs /sys sysfs rw 0 0\n"
                              "/dev/sda1 / ext4 rw 0 0\n"
                              "/dev/sr0 /media/user/MORIVALE\\040VESKY iso9660 ro,nosuid 0 0\n"
                              "/dev/loop3 /mnt/image udf ro 0 0\n"
                              "/dev/sr1 /media/cd2 auto ro 0 0\n";
    EXPECT_EQ(opticalMountPoints(mounts),
        (QStringList { "/media/user/MORIVALE VESKY", "/mnt/image", "/media/cd2" }));
    EXPECT_TRUE(opticalMountPoints({}).isEmpty());
}

TEST(Machine, RegistryAndFilesComeFromTheSettingsFile)
{
    QTemporaryDir tmp;
    touch(tmp.filePath(QStringLiteral("disc/Hudba.wav")));
    setUpMachine(
        tmp.path(), IniFile::parse(QStringLiteral("[Drives]\nD=disc\n[Registry]\nCDPath=D:\\\n")), {});

    // The application folder is answered with a trailing slash.
    EXPECT_EQ(applicationFolder(), tmp.path() + u'/');
    EXPECT_EQ(registryValue(QStringLiteral("CDPath")), QStringLiteral("D:\\"));
    EXPECT_EQ(registryValue(QStringLiteral("Resolution")), std::nullopt);
    EXPECT_TRUE(fileExists(QStringLiteral("D:\\HUDBA.WAV")));
    EXPECT_FALSE(fileExists(QStringLiteral("D:\\"))); // a folder is not a file
    EXPECT_FALSE(fileExists(QStringLiteral("E:\\Hudba.wav")));
    // D is Fixed here because this settings text has no [CDROM] group.
    EXPECT_EQ(driveType(QStringLiteral("D:\\")), DriveType::Fixed);

    // No settings file at all: every key missing, no drives.
    setUpMachine(tmp.path());
    // With no settings file, every registry key is missing, and nativePath answers an empty string
    // for a path it cannot map.
    EXPECT_EQ(registryValue(QStringLiteral("CDPath")), std::nullopt);
    EXPECT_EQ(nativePath(QStringLiteral("D:\\Hudba.wav")), QString());

    // The settings file is the one the program names, and only that one.
    touch(tmp.filePath(QStringLiteral("jiny.ini")), "[Drives]\nD=disc\n[Registry]\nCDPath=D:\\\n");
    // The second argument names the settings file, which is looked up in the application folder.
    setUpMachine(tmp.path(), QStringLiteral("jiny.ini"));
    EXPECT_EQ(registryValue(QStringLiteral("CDPath")), QStringLiteral("D:\\"));
    EXPECT_TRUE(fileExists(QStringLiteral("D:\\Hudba.wav")));
    // A named file that is missing does not keep the settings of the previous call: every key is
    // gone.
    setUpMachine(tmp.path(), QStringLiteral("chybi.ini"));
    EXPECT_EQ(registryValue(QStringLiteral("CDPath")), std::nullopt);
}
