#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for the files the programs keep: only regular
// files are read, never more than a limit, and a write replaces the file
// whole or not at all, also across a power loss.

// Limits fitting each kind of file.
inline constexpr qint64 kDatabaseFileLimit = qint64(1) << 30; // 1 GiB
inline constexpr qint64 kSettingsFileLimit = qint64(4) << 20; // 4 MiB
inline constexpr qint64 kImportListLimit = qint64(256) << 20; // 256 MiB

// The contents of a regular file of at most `limit` bytes. A pipe, device or
// folder is refused without waiting on it. Throws FileError (CannotOpen).
QByteArray ReadRegularFile(const QString& path, qint64 limit);
// The first `count` bytes (all, when the file is shorter) of what
// ReadRegularFile would read, with the same refusals.
QByteArray ReadRegularFileStart(const QString& path, qint64 limit, qint64 count);

// Why `path` cannot be read by ReadRegularFile, or an empty text when it can
// or does not exist.
QString RegularFileProblem(const QString& path, qint64 limit);

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk,
// renames it over `path` and flushes the folder. An existing file keeps its
// permissions. On failure the previous file is untouched and the temporary
// file is gone. Throws FileError (CannotCreate) with the system's reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Like WriteFileAtomically, but never replaces anything at `path`: the
// complete, flushed file is linked into place, and an existing file (or
// link, or folder) keeps it out. Returns false when something was there.
bool CreateFileAtomically(const QString& path, const QByteArray& bytes);

// Removes temporary files that a program killed during WriteFileAtomically
// (or a save file) left beside `path`: "<name>.XXXXXX". Only call it while
// holding the lock that keeps other writers of `path` away.
void RemoveLeftoverTemporaries(const QString& path);
