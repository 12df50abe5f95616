#pragma once

#include <QString>

class DatabaseError;

// What failed in the guide's store, named as the guide's store (a database
// error says it of the channel database).
QString GuideStoreProblem(const DatabaseError& error);

// A connection name of its own for each connection to the guide's store,
// whatever thread makes it: "guide-<purpose>-<n>".
QString NewGuideConnectionName(const char* purpose);

// Opens the guide's SQLite file under the connection name `connection`,
// making its tables when missing. The file is written ahead (WAL), so the
// viewer reads the last whole guide while a loader writes the next one.
// Throws DatabaseError.
void OpenGuideDatabase(const QString& connection, const QString& path);

class QSqlDatabase;
struct sqlite3;
// The SQLite connection under `db`, for what Qt's driver does not offer;
// none for another driver.
sqlite3* SqliteHandle(const QSqlDatabase& db);
// Closing `db` leaves the write-ahead log for CheckpointGuide, also when it
// is the last connection.
void LeaveLogOnClose(const QSqlDatabase& db);
// Copies the store's write-ahead log into its file and empties it; for a
// worker thread after a load, so no reader or writer of the viewer's thread
// does it. Throws DatabaseError.
void CheckpointGuide(const QString& path);
