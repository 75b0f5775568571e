#include "platform/system/instance.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::system {

InstanceLock::InstanceLock(const QString &lockFile, Create create)
{
    const QByteArray path = QFile::encodeName(lockFile);
    // Read access is enough for flock, so a read-only file is locked too (and then
    // refused with its own reason).
    const int fd = create == Create::Yes ? ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)
                                         : ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    m_fd = fd;
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the descriptor releases the lock
}

InstanceLock::InstanceLock(InstanceLock &&other) noexcept
    : m_fd(other.m_fd)
    , m_heldElsewhere(other.m_heldElsewhere)
{
    other.m_fd = -1;
}

InstanceLock &InstanceLock::operator=(InstanceLock &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_heldElsewhere = other.m_heldElsewhere;
        other.m_fd = -1;
    }
    return *this;
}

}
