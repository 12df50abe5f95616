#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>

class WorkingCopy;

// Keeps two programs (two viewers, or the viewer and the scanner) from using
// one database and its working copy at once. The lock file lies beside
// "Orvanta.dat"; where that folder cannot be written it lies in the working
// copy's own folder, which still guards this user's working copy.
class DatabaseLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    explicit DatabaseLock(const WorkingCopy& workingCopy);
    ~DatabaseLock();

    // Waits at most `wait` for another holder to let go.
    bool acquire(std::chrono::milliseconds wait = kDefaultWait);
    void release();

    static QString busyMessage();

private:
    QString m_databaseFolder;
    QString m_workingFolder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
