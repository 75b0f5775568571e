/*
 * MalyDisk mounts a tmpfs of a given size on a folder, and zaplneni() fills it with one file that
 * uvolni() deletes. jenProCteni() remounts the tmpfs read-only or writable. SouborJenProCteni
 * bind-mounts a file onto itself read-only, falling back to removing its write bits.
 */
#include "tests/maly_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>

namespace {
const char *const kVypln = "vypln.bin";
}

MalyDisk::MalyDisk(const QString &slozka, qint64 bajtu)
    : m_slozka(slozka)
    , m_bajtu(bajtu)
{
    QDir().mkpath(slozka);
    const QByteArray volby = "size=" + QByteArray::number(bajtu);
    m_pripojeno = ::mount("tmpfs", QFile::encodeName(slozka).constData(), "tmpfs", 0, volby.constData()) == 0;
}

MalyDisk::~MalyDisk()
{
    // MNT_DETACH detaches the mount even while files in it are still open.
    if (m_pripojeno)
        ::umount2(QFile::encodeName(m_slozka).constData(), MNT_DETACH);
}

bool MalyDisk::zaplneni()
{
    QFile f(QDir(m_slozka).filePath(QString::fromLatin1(kVypln)));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray blok(4096, 'x');
    // Writing stops at the first short write or failed flush, that is, a full disk. The result
    // only says whether the file opened.
    while (f.write(blok) == blok.size() && f.flush()) { }
    return true;
}

void MalyDisk::uvolni()
{
    QFile::remove(QDir(m_slozka).filePath(QString::fromLatin1(kVypln)));
}

bool MalyDisk::jenProCteni(bool ano)
{
    if (!m_pripojeno)
        return false;
    // The size option is passed again on remount.
    const QByteArray volby = "size=" + QByteArray::number(m_bajtu);
    const unsigned long priznaky = MS_REMOUNT | (ano ? MS_RDONLY : 0);
    return ::mount("tmpfs", QFile::encodeName(m_slozka).constData(), "tmpfs", priznaky, volby.constData())
        == 0;
}

SouborJenProCteni::SouborJenProCteni(const QString &soubor)
    : m_soubor(soubor)
{
    const QByteArray cesta = QFile::encodeName(soubor);
    if (::mount(cesta.constData(), cesta.constData(), nullptr, MS_BIND, nullptr) == 0) {
        m_pripojeno = true;
        // A bind mount ignores MS_RDONLY when created, so the read-only flag needs this second
        // remount.
        m_ok = ::mount(nullptr, cesta.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (m_ok)
            return;
    }
    QFile::setPermissions(soubor, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // ok holds only when the file then reports itself not writable.
    m_ok = !QFileInfo(soubor).isWritable();
}

SouborJenProCteni::~SouborJenProCteni()
{
    if (m_pripojeno)
        ::umount2(QFile::encodeName(m_soubor).constData(), MNT_DETACH);
    // The file is left owner-readable and owner-writable, whatever its permissions were before.
    QFile::setPermissions(m_soubor, QFile::ReadOwner | QFile::WriteOwner);
}
