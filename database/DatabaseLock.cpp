/*
 * Guards a database with a lock file, tried first beside the database and then in the working
 * copy's folder. The second folder is tried only when the first refuses for lack of permission; a
 * lock that another program holds ends the search, since locking elsewhere would let both run. The
 * destructor gives up whatever is still held.
 */
#include "DatabaseLock.h"

#include "WorkingCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kLockName = QStringLiteral("Orvanta.lock");

} // namespace

DatabaseLock::DatabaseLock(const WorkingCopy& workingCopy)
    : m_databaseFolder(QFileInfo(workingCopy.databaseFile()).absolutePath() + QLatin1Char('/')),
      m_workingFolder(workingCopy.folder()) {}

DatabaseLock::~DatabaseLock() {
    release();
}

bool DatabaseLock::acquire(std::chrono::milliseconds wait) {
    // A second call must not go on: putting a new QLockFile into m_lock would destroy the old one,
    // and that unlocks the file.
    if (m_held)
        return true;
    for (const QString& folder : {m_databaseFolder, m_workingFolder}) {
        // The working folder may not exist yet, and QLockFile does not create folders.
        if (folder == m_workingFolder)
            QDir().mkpath(folder);
        m_lock = std::make_unique<QLockFile>(folder + kLockName);
        // A lock is stale only when its process is gone, never by age: a
        // viewer may run for days.
        m_lock->setStaleLockTime(0);
        if (m_lock->tryLock(static_cast<int>(wait.count()))) {
            m_held = true;
            return true;
        }
        if (m_lock->error() != QLockFile::PermissionError)
            break;
    }
    m_lock.reset();
    return false;
}

void DatabaseLock::release() {
    if (m_lock && m_held)
        m_lock->unlock();
    m_held = false;
    m_lock.reset();
}

QString DatabaseLock::busyMessage() {
    return QCoreApplication::translate(
        "DatabaseLock", "The channel database is in use by another Orvanta program "
                        "(the viewer or the channel scanner). Close it and try again.");
}
