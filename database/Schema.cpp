/*
 * Builds the channel database's tables and indexes by running a fixed list of statements in order.
 * Each statement acts only when its table or index is absent, so a complete database is left as it
 * is and one that lacks an index gains it.
 */
#include "Schema.h"

#include "DatabaseError.h"

#include <QSqlQuery>

namespace {

// Tables come before the indexes on them, since an index on a missing table fails. A column added
// to a table here does not reach a database that already has the table. The indexes take over the
// NOCASE collation of their text columns.
constexpr const char* kStatements[] = {
    "CREATE TABLE IF NOT EXISTS categories ("
    " c_id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " c_name TEXT COLLATE NOCASE)",

    "CREATE TABLE IF NOT EXISTS real_categories ("
    " rc_id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " rc_name TEXT COLLATE NOCASE)",

    "CREATE TABLE IF NOT EXISTS stations ("
    " s_id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " s_name TEXT COLLATE NOCASE,"
    " s_url TEXT COLLATE NOCASE,"
    " s_website TEXT COLLATE NOCASE,"
    " s_comment TEXT COLLATE NOCASE,"
    " s_bitrate TEXT COLLATE NOCASE,"
    " s_format INTEGER DEFAULT 0,"
    " s_language TEXT COLLATE NOCASE DEFAULT '',"
    " s_created DATETIME,"
    " s_played DATETIME,"
    " s_favorite BOOLEAN DEFAULT 0,"
    " c_id INTEGER DEFAULT 0,"
    " rc_id INTEGER DEFAULT 0)",

    "CREATE INDEX IF NOT EXISTS stations_by_country ON stations (c_id)",
    "CREATE INDEX IF NOT EXISTS stations_by_category ON stations (rc_id)",
    "CREATE INDEX IF NOT EXISTS stations_by_name ON stations (s_name)",
    "CREATE INDEX IF NOT EXISTS stations_by_url ON stations (s_url)",
    "CREATE INDEX IF NOT EXISTS categories_by_name ON categories (c_name)",
    "CREATE INDEX IF NOT EXISTS real_categories_by_name ON real_categories (rc_name)",
};

} // namespace

void CreateSchema(QSqlDatabase& db) {
    QSqlQuery query(db);
    // The first failure ends the loop; what the earlier statements made stays unless the caller
    // runs this inside a transaction.
    for (const char* statement : kStatements) {
        if (!query.exec(QString::fromLatin1(statement)))
            throw DatabaseError(query.lastError());
    }
}
