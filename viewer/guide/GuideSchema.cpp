#include "GuideSchema.h"

#include "DatabaseError.h"
#include "Sql.h"

#include <QSqlDatabase>
#include <QSqlError>

void OpenGuideDatabase(const QString& connection, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // A loader holds the write lock for a whole guide; the others wait.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    if (!db.open())
        throw DatabaseError(db.lastError());
    RunSql(db, QStringLiteral("pragma journal_mode = wal"));
    // A cache: after a crash it is read again from its sources.
    RunSql(db, QStringLiteral("pragma synchronous = normal"));
    RunSql(db, QStringLiteral("pragma journal_size_limit = 67108864"));
    RunSql(db, QStringLiteral("create table if not exists sources (id INTEGER PRIMARY KEY,"
                              " address TEXT NOT NULL UNIQUE, last_modified TEXT, etag TEXT,"
                              " checked INTEGER, loaded INTEGER, problem TEXT)"));
    RunSql(db, QStringLiteral("create table if not exists channels (source INTEGER NOT NULL,"
                              " id TEXT NOT NULL, names TEXT, UNIQUE (source, id))"));
    // By channel and start: what now/next and the grid ask. The same
    // programme twice in one source is one row.
    RunSql(db, QStringLiteral("create table if not exists programmes (channel TEXT NOT NULL,"
                              " start INTEGER NOT NULL, source INTEGER NOT NULL, stop INTEGER,"
                              " title TEXT, description TEXT,"
                              " PRIMARY KEY (channel, start, source)) without rowid"));
}
