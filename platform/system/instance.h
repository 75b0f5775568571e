// One running copy of the program: an advisory lock (flock) on a file, held
// for as long as the object lives. The kernel drops it when the process ends,
// however it ends. On the book itself it keeps every session and every user
// to one program per book; flock does not touch the database engine's own
// (fcntl) locks on the same file.
#pragma once

#include <QString>

namespace platform::system {

class InstanceLock {
public:
    enum class Create { Yes, No };
    // Tries to take the lock; isHeld() tells whether it was free. With Create::No a
    // missing file is not made (and nothing is held).
    explicit InstanceLock(const QString &lockFile, Create create = Create::Yes);
    ~InstanceLock();
    InstanceLock(InstanceLock &&other) noexcept;
    InstanceLock &operator=(InstanceLock &&other) noexcept;
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // False when another instance holds the lock (or the file cannot be made).
    bool isHeld() const { return m_fd >= 0; }
    // True only when the file is there and another holder has the lock.
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
};

}
