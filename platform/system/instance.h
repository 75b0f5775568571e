// One running copy of the program: an advisory lock (flock) on a file in the
// user's runtime folder, held for as long as the object lives. The kernel
// drops it when the process ends, however it ends.
#pragma once

#include <QString>

namespace platform::system {

class InstanceLock {
public:
    // Tries to take the lock; isHeld() tells whether it was free.
    explicit InstanceLock(const QString &lockFile);
    ~InstanceLock();
    InstanceLock(InstanceLock &&other) noexcept;
    InstanceLock &operator=(InstanceLock &&other) noexcept;
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // False when another instance holds the lock (or the file cannot be made).
    bool isHeld() const { return m_fd >= 0; }

    // A lock file of this name in the user's runtime folder.
    static QString runtimeFile(const QString &fileName);

private:
    int m_fd = -1;
};

}
