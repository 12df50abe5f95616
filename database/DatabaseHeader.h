#pragma once

#include <QByteArray>

// The header SQLite writes at the start of a database file.
inline constexpr qsizetype kDatabaseHeaderSize = 100;

// Whether `head`, the first bytes of a file of `fileSize` bytes, is the
// header of an SQLite database the file holds whole: the format's name, a
// page size SQLite writes, and no fewer pages than the header counts. It
// decides from the first page alone whether a file is worth reading on.
bool IsWholeDatabaseHeader(const QByteArray& head, qint64 fileSize);
