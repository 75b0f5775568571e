#include "platform/printer/jobfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::printer {

namespace {

const QString kPrefix = QStringLiteral("vesk-tisk-");
// The only files a job folder ever holds.
const char *const kLockName = "zamek";
const char *const kDocumentName = "tisk.pdf";
constexpr qsizetype kBufferSize = 64 * 1024;
// A folder without its lock is one being made, unless it is older than this.
constexpr std::chrono::seconds kBeingMade { 60 };

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Only the files a job puts there, by their exact names: anything else
// stays, and keeps the folder.
void removeJobFolder(const QString &path)
{
    const QDir folder(path);
    for (const char *own : { kDocumentName, kLockName })
        ::unlink(encoded(folder.filePath(QString::fromLatin1(own))).constData());
    ::rmdir(encoded(path).constData());
}

}

QString temporaryFolder()
{
    // Qt's own answer for a TMPDIR that is not there is the working folder.
    const QString named = qEnvironmentVariable("TMPDIR");
    if (!named.isEmpty() && QDir::isAbsolutePath(named) && QFileInfo(named).isDir())
        return QDir::cleanPath(named);
    return QStringLiteral(P_tmpdir);
}

JobFolder::JobFolder()
{
    QByteArray templ = encoded(QDir(temporaryFolder()).filePath(kPrefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(templ.data()))
        return;
    m_path = QFile::decodeName(templ);
    const QByteArray lock = encoded(filePath(QString::fromLatin1(kLockName)));
    m_lock = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
    if (m_lock < 0)
        removeJobFolder(m_path);
}

JobFolder::~JobFolder()
{
    if (m_lock < 0)
        return;
    removeJobFolder(m_path);
    ::close(m_lock);
}

QString JobFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString JobFolder::documentPath() const
{
    return filePath(QString::fromLatin1(kDocumentName));
}

void removeAbandonedJobFolders()
{
    const QDir temp(temporaryFolder());
    const auto now = std::time(nullptr);
    for (const QString &name :
        temp.entryList({ kPrefix + QStringLiteral("??????") }, QDir::Dirs | QDir::Hidden)) {
        const QString path = temp.filePath(name);
        struct stat st { };
        if (::lstat(encoded(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const QByteArray lock = encoded(QDir(path).filePath(QString::fromLatin1(kLockName)));
        const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            // A job's folder gets its lock before anything else: without one
            // it can only be empty, and a folder that is not stays.
            if (errno == ENOENT && now - st.st_mtime > kBeingMade.count())
                ::rmdir(encoded(path).constData());
            continue;
        }
        // A living print holds its lock; the lock of a killed one is free.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            removeJobFolder(path);
        ::close(fd);
    }
}

CheckedFile::CheckedFile(const QString &path)
    : m_path(path)
{
}

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CheckedFile::create()
{
    m_fd = ::open(encoded(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return false;
    m_buffer.reserve(kBufferSize);
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedFile::readData(char *, qint64)
{
    return -1;
}

qint64 CheckedFile::writeData(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= kBufferSize && !flushBuffer())
        return -1;
    return size;
}

bool CheckedFile::flushBuffer()
{
    const char *p = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            return false;
        }
        p += n;
        left -= n;
        m_written += n;
    }
    m_buffer.clear();
    return true;
}

bool CheckedFile::finish()
{
    if (m_fd < 0)
        return false;
    bool whole = !m_failed && flushBuffer() && ::fsync(m_fd) == 0;
    struct stat written {
    }, atPath {};
    whole = whole && ::fstat(m_fd, &written) == 0 && ::stat(encoded(m_path).constData(), &atPath) == 0
        && written.st_dev == atPath.st_dev && written.st_ino == atPath.st_ino && atPath.st_size == m_written;
    if (::close(m_fd) != 0)
        whole = false;
    m_fd = -1;
    QIODevice::close();
    m_failed = m_failed || !whole;
    return whole;
}

}
