#pragma once

#include <QString>

// Opens the guide's SQLite file under the connection name `connection`,
// making its tables when missing. The file is written ahead (WAL), so the
// viewer reads the last whole guide while a loader writes the next one.
// Throws DatabaseError.
void OpenGuideDatabase(const QString& connection, const QString& path);
