#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Connection;

// The least an import's rows can cost, to measure an import against: the
// same rows inserted again with one prepared statement a table in one
// transaction, the stations' extras included.

// The rows of stations as the floor inserts them: name, c_id, rc_id, url,
// created, joined with "|" by QueryRows.
inline const QString kStationRows =
    QStringLiteral("select s_name, c_id, rc_id, s_url, s_created from stations order by s_id");

struct FloorRows {
    QStringList genres;
    QStringList countries;
    QList<QStringList> stations; // name, c_id, rc_id, url, created
    QList<QVariantList> extras;  // the rows of station_extras, every column
};

// What an import stored in `db`.
FloorRows ReadStoredRows(const QSqlDatabase& db);

// Inserts `rows` into an empty database; the number of stations. Throws
// DatabaseError.
int InsertFloor(const Connection& connection, const FloorRows& rows);
