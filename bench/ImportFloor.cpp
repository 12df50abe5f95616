/*
 * Reads back the rows an import stored and inserts them again through bare prepared statements.
 * The two halves meet in FloorRows, whose lists are positional: station fields follow the select
 * in kStationRows, and extras follow their table's column order, so a change on one side must be
 * matched on the other. All inserts share one transaction, and a failed statement throws before
 * the commit is reached.
 */
#include "ImportFloor.h"

#include "ChannelFixture.h"
#include "Connection.h"
#include "DatabaseError.h"
#include "Sql.h"
#include "StationExtras.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

void exec(QSqlQuery& query) {
    if (!query.exec())
        throw DatabaseError(query.lastError());
}

} // namespace

FloorRows ReadStoredRows(const QSqlDatabase& db) {
    FloorRows rows;
    // Ordered by id, so the later inserts keep the rows' relative order.
    rows.genres =
        QueryRows(db, QStringLiteral("select rc_name from real_categories order by rc_id"));
    rows.countries = QueryRows(db, QStringLiteral("select c_name from categories order by c_id"));
    for (const QString& row : QueryRows(db, kStationRows))
        rows.stations << row.split('|');
    // The extras table may be absent, which leaves the list empty.
    if (HasStationExtras(db)) {
        QSqlQuery extras = RunSql(db, QStringLiteral("select * from station_extras"));
        while (extras.next()) {
            QVariantList row;
            for (int i = 0; i < extras.record().count(); ++i)
                row << extras.value(i);
            rows.extras << row;
        }
    }
    return rows;
}

int InsertFloor(const Connection& connection, const FloorRows& rows) {
    QSqlDatabase db = connection.database();
    if (!db.transaction())
        throw DatabaseError(db.lastError());
    // Bound directly, the least a prepared statement costs a row.
    QSqlQuery query =
        PrepareSql(db, QStringLiteral("insert into real_categories (rc_name) values (?)"));
    for (const QString& name : rows.genres) {
        query.bindValue(0, name);
        exec(query);
    }
    query = PrepareSql(db, QStringLiteral("insert into categories (c_name) values (?)"));
    for (const QString& name : rows.countries) {
        query.bindValue(0, name);
        exec(query);
    }
    query = PrepareSql(
        db,
        QStringLiteral("insert into stations (s_created, s_name, c_id, s_url, s_website, "
                       "s_comment, s_bitrate, "
                       "s_format, s_language, rc_id) values (?, ?, ?, ?, '', '', '', 0, '', ?)"));
    for (const QStringList& station : rows.stations) {
        // The created time comes last in the select but first in the insert, hence index 4 for
        // parameter 0.
        query.bindValue(0, station[4]);
        query.bindValue(1, station[0]);
        query.bindValue(2, station[1].toInt());
        query.bindValue(3, station[3]);
        query.bindValue(4, station[2].toInt());
        exec(query);
    }
    if (!rows.extras.isEmpty()) {
        CreateStationExtras(db);
        // One placeholder for each column, counted on the first row: three columns give "?,?,?".
        query = PrepareSql(
            db, QStringLiteral("insert into station_extras values (%1)")
                    .arg(QStringList(rows.extras[0].size(), QStringLiteral("?")).join(u',')));
        for (const QVariantList& row : rows.extras) {
            for (int i = 0; i < row.size(); ++i)
                query.bindValue(i, row[i]);
            exec(query);
        }
    }
    // Resets the last statement, so that none is still active when the transaction commits.
    query.finish();
    if (!db.commit())
        throw DatabaseError(db.lastError());
    return int(rows.stations.size());
}
