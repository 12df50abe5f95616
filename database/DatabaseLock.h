#pragma once

#include <QLockFile>
#include <QString>
#include <chrono>
#include <memory>

// Keeps two programs (two viewers, or the viewer and the scanner) from using
// the working copy and "Orvanta.dat" at once. The lock file lies beside
// "Orvanta.dat"; where that folder cannot be written it lies in the private
// temporary folder, which still guards this user's working copy.
class DatabaseLock {
public:
    static constexpr std::chrono::milliseconds kDefaultWait{5000};

    DatabaseLock(const QString& programFolder, const QString& tempFolder);
    ~DatabaseLock();

    // Waits at most `wait` for another holder to let go.
    bool acquire(std::chrono::milliseconds wait = kDefaultWait);
    void release();

    static QString busyMessage();

private:
    QString m_programFolder;
    QString m_tempFolder;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};
