#pragma once

#include <QString>

// The enciphered database beside the programs and its plain working copy.
inline QString DatabaseFilePath(const QString& programFolder) {
    return programFolder + QStringLiteral("Orvanta.dat");
}

inline QString WorkingCopyPath(const QString& tempFolder) {
    return tempFolder + QStringLiteral("Data.mdb");
}
