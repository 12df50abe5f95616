#pragma once

#include <QString>

// The enciphered database beside the programs.
inline QString DatabaseFilePath(const QString& programFolder) {
    return programFolder + QStringLiteral("Orvanta.dat");
}
