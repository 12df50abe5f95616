#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString ConfigFolder() {
    // GenericConfigLocation, not AppConfigLocation: the latter differs per program.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Orvanta/";
    QDir().mkpath(folder);
    return folder;
}
