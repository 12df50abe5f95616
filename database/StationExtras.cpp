/*
 * Keeps the extras of stations in a side table that a database may lack, or may have with fewer
 * columns. Reading looks for the table first and gives empty extras without it; whole rows go
 * through ExtrasReader, which copes with absent columns. Storing a single station's extras makes
 * or extends the table, then hands the row to StationExtrasWriter, whose two prepared statements
 * also serve long runs. The order of kColumns has to match the order in which the writer binds its
 * values.
 */
#include "StationExtras.h"

#include "Sql.h"

#include <QSqlRecord>
#include <iterator>

namespace {

// The columns in the order the writer takes them.
constexpr const char* kColumns = "x_referrer, x_user_agent, x_origin, x_logo, x_guide_id, "
                                 "x_guide_name, x_guide_urls, x_directory_id, x_guide_channel, "
                                 "x_headers";
// Made after the others: a table from before them has not got them until
// the first write of extras adds them. x_headers holds the further headers,
// a "Name: value" line each.
constexpr const char* kLateColumns[] = {"x_directory_id", "x_guide_channel", "x_headers"};

// Reads rows of `select * from station_extras` by column name, so a table
// made before the last column reads as well; the names are looked up once.
class ExtrasReader {
public:
    explicit ExtrasReader(const QSqlQuery& rows) {
        const QSqlRecord record = rows.record();
        // indexOf gives -1 for a column the table does not have, and read() turns that into empty
        // text.
        for (size_t i = 0; i < std::size(kNames); ++i)
            m_fields[i] = record.indexOf(QLatin1String(kNames[i]));
    }

    StationExtras read(const QSqlQuery& row) const {
        const auto text = [&](size_t i) {
            return m_fields[i] < 0 ? QString() : row.value(m_fields[i]).toString();
        };
        // The numbers are positions in kNames, not in the table. text(9) is x_headers, which
        // belongs to the stream headers although it stands last. The other values follow the
        // member order of StationExtras; as all are text, a changed order in either place would
        // mix them up without a compile error.
        return {{text(0), text(1), text(2), ReadFurtherHeaders(text(9))},
                text(3),
                text(4),
                text(5),
                text(6),
                text(7),
                text(8)};
    }

private:
    static constexpr const char* kNames[] = {
        "x_referrer",   "x_user_agent", "x_origin",      "x_logo",        "x_guide_id",
        "x_guide_name", "x_guide_urls", kLateColumns[0], kLateColumns[1], kLateColumns[2]};
    int m_fields[std::size(kNames)];
};

} // namespace

void CreateStationExtras(const QSqlDatabase& db) {
    RunSql(db, QStringLiteral("create table if not exists station_extras ("
                              " s_id INTEGER PRIMARY KEY,"
                              " x_referrer TEXT, x_user_agent TEXT, x_origin TEXT,"
                              " x_logo TEXT, x_guide_id TEXT, x_guide_name TEXT,"
                              " x_guide_urls TEXT, x_directory_id TEXT, x_guide_channel TEXT,"
                              " x_headers TEXT)"));
    // The statement above leaves an existing table alone, so the late columns it lacks are added
    // here one by one. A table just made has them all and passes through the loop unchanged.
    const QSqlRecord columns = db.record(QStringLiteral("station_extras"));
    for (const char* column : kLateColumns)
        if (!columns.contains(QLatin1String(column)))
            RunSql(db, QStringLiteral("alter table station_extras add column %1 TEXT")
                           .arg(QLatin1String(column)));
    // Making the trigger needs the `stations` table, so the main schema has to exist before extras
    // are stored.
    RunSql(db, QStringLiteral("create trigger if not exists station_extras_follow after delete "
                              "on stations begin delete from station_extras where s_id = "
                              "old.s_id; end"));
}

bool HasStationExtras(const QSqlDatabase& db) {
    // The catalogue is asked because a select on a missing table would fail to prepare and throw.
    QSqlQuery found =
        RunSql(db, QStringLiteral("select 1 from sqlite_master where type = 'table' and name = ?"),
               {QStringLiteral("station_extras")});
    return found.next();
}

StationExtras ReadStationExtras(const QSqlDatabase& db, int stationId) {
    if (!HasStationExtras(db))
        return {};
    QSqlQuery row =
        RunSql(db, QStringLiteral("select * from station_extras where s_id = ?"), {stationId});
    // s_id is the primary key, so there is one row at most.
    return row.next() ? ExtrasReader(row).read(row) : StationExtras{};
}

QHash<int, StationExtras> ReadAllStationExtras(const QSqlDatabase& db) {
    QHash<int, StationExtras> all;
    if (!HasStationExtras(db))
        return all;
    QSqlQuery rows = RunSql(db, QStringLiteral("select * from station_extras"));
    const ExtrasReader reader(rows);
    // Column 0 is s_id: the table is created with it first, and added columns go to the end.
    while (rows.next())
        all.insert(rows.value(0).toInt(), reader.read(rows));
    return all;
}

HeadersByAddress ReadHeadersByAddress(const QSqlDatabase& db) {
    HeadersByAddress byAddress;
    if (!HasStationExtras(db))
        return byAddress;
    // A table from before the further headers has none.
    const bool further =
        db.record(QStringLiteral("station_extras")).contains(QStringLiteral("x_headers"));
    // The statement is fitted to the table, since naming x.x_headers where it is absent would
    // fail. An empty text then takes its place, so position 4 exists in both forms. The
    // comparisons also pass over NULL, because NULL <> '' is not true in SQL.
    QSqlQuery rows = RunSql(
        db, QStringLiteral("select s.s_url, x.x_referrer, x.x_user_agent, x.x_origin, %1 from "
                           "station_extras x join stations s on s.s_id = x.s_id where "
                           "x.x_referrer <> '' or x.x_user_agent <> '' or x.x_origin <> '' %2"
                           "order by s.s_id")
                .arg(further ? QStringLiteral("x.x_headers") : QStringLiteral("''"),
                     further ? QStringLiteral("or x.x_headers <> '' ") : QString()));
    // try_emplace leaves an entry that is already there, so with rows in id order the lowest id
    // wins: if stations 3 and 8 share an address and both have headers, those of 3 are used.
    while (rows.next())
        byAddress.try_emplace(rows.value(0).toString(),
                              StreamHeaders{rows.value(1).toString(), rows.value(2).toString(),
                                            rows.value(3).toString(),
                                            ReadFurtherHeaders(rows.value(4).toString())});
    return byAddress;
}

StreamHeaders HeadersOf(const HeadersByAddress& headers, const QString& address) {
    const auto found = headers.find(address);
    return found == headers.end() ? StreamHeaders{} : found->second;
}

void StoreStationExtras(const QSqlDatabase& db, int stationId, const StationExtras& extras) {
    if (extras.isEmpty() && !HasStationExtras(db))
        return; // nothing to store, and nothing to remove
    // Runs on every store that gets this far, not just the first, so that an older table has its
    // late columns before the writer's insert names them.
    CreateStationExtras(db);
    StationExtrasWriter(db).write(stationId, extras);
}

// Preparing throws DatabaseError when the table or one of the columns is missing. The eleven
// places are the station id and the ten columns of kColumns, so a new column needs another place
// here and another value in write().
StationExtrasWriter::StationExtrasWriter(const QSqlDatabase& db)
    : m_store(PrepareSql(db, QStringLiteral("insert or replace into station_extras (s_id, %1) "
                                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(QLatin1String(kColumns)))),
      m_remove(PrepareSql(db, QStringLiteral("delete from station_extras where s_id = ?"))) {}

void StationExtrasWriter::write(int stationId, const StationExtras& extras) {
    if (extras.isEmpty()) {
        ExecSql(m_remove, {stationId});
        // Resets the statement between writes, so it holds no open cursor on the table, and keeps
        // it prepared for the next call.
        m_remove.finish();
        return;
    }
    // Never NULL: the columns read back as the empty text they were.
    const auto text = [](const QString& value) { return value.isNull() ? QString("") : value; };
    // The insert replaces the station's whole row, so a field that is empty in `extras` clears
    // what was stored before. A caller that changes one field has to pass the others along.
    ExecSql(m_store, {stationId, text(extras.headers.referrer), text(extras.headers.userAgent),
                      text(extras.headers.origin), text(extras.logo), text(extras.guideId),
                      text(extras.guideName), text(extras.guideAddresses), text(extras.directoryId),
                      text(extras.guideChannel), FurtherHeadersText(extras.headers.further)});
    m_store.finish();
}

QString StationExtrasColumns() {
    return QLatin1String(kColumns);
}
