#include "UserDatabase.h"

#include "DatabaseFiles.h"
#include "SafeFile.h"

#include <QFileInfo>

void SeedUserDatabase(const QString& programFolder) {
    if (!IsInstalledProgramFolder(programFolder))
        return;
    const QString own = DatabaseFilePath(programFolder);
    // A dangling link counts as there too: it is the user's to mend.
    const QFileInfo existing(own);
    if (existing.exists() || existing.isSymLink())
        return;
    CreateFileAtomically(own,
                         ReadRegularFile(ShippedDatabasePath(programFolder), kDatabaseFileLimit));
}
