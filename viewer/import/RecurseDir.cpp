/*
 * Lists the matching files of one folder and calls the handler for each in turn; the names are
 * collected before the first call, so files a handler adds are not visited.
 */
#include "RecurseDir.h"

#include <QCoreApplication>
#include <QDir>
#include <stdexcept>

void TRecurseDir::Start() {
    const QDir folder(Directory);
    if (!folder.exists())
        throw std::runtime_error(
            QCoreApplication::translate("TRecurseDir", "Folder \"%1\" does not exist.")
                .arg(Directory)
                .toStdString());
    const QStringList names = folder.entryList({FileMask}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names)
        if (OnFileFound)
            OnFileFound(folder.filePath(name));
}
