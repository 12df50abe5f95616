/*
 * Decides at start what becomes of a working copy left by an earlier session, and leaves one ready
 * for use. Leftover temporaries go first, then the old copy is inspected. When it holds nothing to
 * save, is damaged or is discarded by the user, the path ends in a fresh copy. When the user keeps
 * its changes, it is adopted and written back, and no fresh copy is made.
 */
#include "SessionRecovery.h"

#include "Dialogs.h"
#include "SafeFile.h"
#include "WorkingCopy.h"

#include <QCoreApplication>
#include <QDir>

void OpenWorkingCopy(WorkingCopy& copy, TCryptKey key, Dialogs& dialogs, const QString& title) {
    RemoveLeftoverTemporaries(copy.databaseFile());
    RemoveLeftoverTemporaries(copy.path());
    switch (copy.inspectLeftBehind(key)) {
    case WorkingCopy::LeftBehind::Nothing:
    case WorkingCopy::LeftBehind::Unchanged:
        break;
    case WorkingCopy::LeftBehind::Damaged: {
        // Moved away before the fresh copy is made at the end, so the damaged one survives and the
        // message can name where it lies.
        const QString kept = copy.setAside();
        dialogs.message(
            title,
            QCoreApplication::translate("SessionRecovery",
                                        "The channel database's working copy from the last session "
                                        "was left damaged and cannot be recovered. It was kept as "
                                        "\"%1\"; the channel database \"%2\" is opened as it was "
                                        "last saved.")
                .arg(QDir::toNativeSeparators(kept), QDir::toNativeSeparators(copy.databaseFile())),
            Dialogs::Icon::Error);
        break;
    }
    case WorkingCopy::LeftBehind::Changes:
        if (dialogs.choose(
                title,
                QCoreApplication::translate("SessionRecovery",
                                            "The last session ended before its changes to the "
                                            "channels were saved. Keep those changes, or discard "
                                            "them and open the channel database as it was last "
                                            "saved?"),
                QCoreApplication::translate("SessionRecovery", "Keep Changes"),
                QCoreApplication::translate("SessionRecovery", "Discard Changes"), true)) {
            copy.adopt(key);
            // A failed write-back does not stop the program from starting: the user sees the
            // reason and goes on with the adopted copy.
            try {
                copy.writeBack();
            } catch (const std::exception& error) {
                // Still kept in the working copy; the exit tries again.
                dialogs.message(title, QString::fromUtf8(error.what()), Dialogs::Icon::Error);
            }
            // This must not fall through to make(), where a fresh copy would take the place of the
            // changes just kept.
            return;
        }
        break;
    }
    copy.make(key);
}
