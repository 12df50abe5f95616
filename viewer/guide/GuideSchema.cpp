#include "GuideSchema.h"

#include "DatabaseError.h"
#include "Sql.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

QString GuideStoreProblem(const DatabaseError& error) {
    return error.textFor(QCoreApplication::translate("GuideStore", "The TV guide's store"));
}

QString NewGuideConnectionName(const char* purpose) {
    static QAtomicInt counter;
    return QStringLiteral("guide-%1-%2")
        .arg(QLatin1String(purpose))
        .arg(counter.fetchAndAddRelaxed(1));
}

void OpenGuideDatabase(const QString& connection, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    // A loader holds the write lock for a whole guide; the others wait.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    if (!db.open())
        throw DatabaseError(db.lastError());
    // Programmes with their descriptions are long rows: larger pages hold
    // more of them (a new file only; one made takes its size with it).
    RunSql(db, QStringLiteral("pragma page_size = 16384"));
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
                              " title TEXT, description TEXT, category TEXT,"
                              " PRIMARY KEY (channel, start, source)) without rowid"));
    // A store made before programmes had a category gains the column.
    bool hasCategory = false;
    for (QSqlQuery columns = RunSql(db, QStringLiteral("pragma table_info(programmes)"));
         columns.next();)
        hasCategory = hasCategory || columns.value(1).toString() == QLatin1String("category");
    if (!hasCategory)
        RunSql(db, QStringLiteral("alter table programmes add column category TEXT"));
}

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void LeaveLogOnClose(const QSqlDatabase& db) {
    if (sqlite3* connection = SqliteHandle(db))
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void CheckpointGuide(const QString& path) {
    const QString name = NewGuideConnectionName("checkpoint");
    {
        OpenGuideDatabase(name, path);
        QSqlDatabase db = QSqlDatabase::database(name, false);
        RunSql(db, QStringLiteral("pragma wal_checkpoint(truncate)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
