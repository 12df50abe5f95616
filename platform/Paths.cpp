/*
 * Builds folder names from the executable's place or from the user's standard locations; for data
 * and recordings the marker file decides between them. Callers append a file name directly, which
 * is why the closing slash matters.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString ConfigFolder() {
    // GenericConfigLocation, not AppConfigLocation: the latter differs per program.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Orvanta/";
    // Makes missing parents as well and leaves an existing folder alone, so repeated calls do no
    // harm.
    QDir().mkpath(folder);
    return folder;
}

bool IsInstalledProgramFolder(const QString& programFolder) {
    // Plainly joined, so `programFolder` must end with a slash; a directory named like the marker
    // does not count.
    return QFileInfo(programFolder + QLatin1String(kInstalledMarker)).isFile();
}

QString DataFolder(const QString& programFolder) {
    if (!IsInstalledProgramFolder(programFolder))
        return programFolder;
    // GenericDataLocation, so the viewer and the scanner meet in one folder.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvanta/";
    QDir().mkpath(folder);
    return folder;
}

QString DefaultRecordingFolder(const QString& programFolder) {
    if (!IsInstalledProgramFolder(programFolder))
        return programFolder;
    return QStandardPaths::writableLocation(QStandardPaths::MusicLocation) + "/Orvanta/";
}
