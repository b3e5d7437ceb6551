#pragma once
// An advisory lock on a folder for the length of a build, so that two builds never write into one
// gallery folder at the same time. It is an flock on the folder itself: nothing is written into the
// folder, and the system releases the lock when the process ends, even when it is killed.
// Used on one thread at a time.

#include <QString>

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    ~FolderLock() { unlock(); }

    // Takes the lock without waiting; false with the reason when another holder has it or the
    // folder cannot be opened. A lock held before is released first.
    bool tryLock(const QString &folder, QString &error);
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
