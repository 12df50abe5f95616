/*
 * Runs one job on the channel database, from taking the lock to writing the result back. The lock
 * comes before the working copy is touched and stays held through the write-back and the removal,
 * until the function returns or throws.
 */
#include "DatabaseSession.h"

#include "Connection.h"
#include "CryptKeySetting.h"
#include "DatabaseLock.h"
#include "SessionRecovery.h"
#include "WorkingCopy.h"

DatabaseBusy::DatabaseBusy() : std::runtime_error(DatabaseLock::busyMessage().toStdString()) {}

void WithChannelDatabase(const QString& databaseFile, const QString& tempFolder, Dialogs& dialogs,
                         const QString& title, std::chrono::milliseconds wait,
                         const std::function<bool(const Connection&)>& job) {
    WorkingCopy copy(databaseFile, tempFolder);
    DatabaseLock lock(copy);
    if (!lock.acquire(wait))
        throw DatabaseBusy();
    OpenWorkingCopy(copy, ConfiguredCryptKey(), dialogs, title);
    bool wrote = false;
    {
        Connection connection(QStringLiteral("WithChannelDatabase"));
        try {
            copy.checkIsDatabase();
            connection.open(copy.path());
        } catch (...) {
            copy.remove(); // nothing of this run to keep
            throw;
        }
        // An exception from the job leaves this function at once, past both the write-back and the
        // removal below.
        wrote = job(connection);
        connection.close();
    }
    // Changes adopted from an earlier session must reach the database file even when this job
    // wrote nothing.
    if (wrote || copy.unsaved())
        copy.writeBack();
    copy.remove();
}
