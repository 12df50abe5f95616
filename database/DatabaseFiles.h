#pragma once

#include "Paths.h"

#include <QString>

// The enciphered database the programs use: beside them in a source build,
// the user's own when installed (see DataFolder).
inline QString DatabaseFilePath(const QString& programFolder) {
    return DataFolder(programFolder) + QStringLiteral("Orvanta.dat");
}

// The database shipped in the program folder.
inline QString ShippedDatabasePath(const QString& programFolder) {
    return programFolder + QStringLiteral("Orvanta.dat");
}
