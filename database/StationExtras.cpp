#include "StationExtras.h"

#include "Sql.h"

namespace {

constexpr const char* kColumns =
    "x_referrer, x_user_agent, x_origin, x_logo, x_guide_id, x_guide_name, x_guide_urls";

StationExtras extrasOf(const QSqlQuery& row, int first) {
    StationExtras extras;
    extras.headers.referrer = row.value(first).toString();
    extras.headers.userAgent = row.value(first + 1).toString();
    extras.headers.origin = row.value(first + 2).toString();
    extras.logo = row.value(first + 3).toString();
    extras.guideId = row.value(first + 4).toString();
    extras.guideName = row.value(first + 5).toString();
    extras.guideAddresses = row.value(first + 6).toString();
    return extras;
}

} // namespace

void CreateStationExtras(const QSqlDatabase& db) {
    RunSql(db, QStringLiteral("create table if not exists station_extras ("
                              " s_id INTEGER PRIMARY KEY,"
                              " x_referrer TEXT, x_user_agent TEXT, x_origin TEXT,"
                              " x_logo TEXT, x_guide_id TEXT, x_guide_name TEXT,"
                              " x_guide_urls TEXT)"));
    RunSql(db, QStringLiteral("create trigger if not exists station_extras_follow after delete "
                              "on stations begin delete from station_extras where s_id = "
                              "old.s_id; end"));
}

bool HasStationExtras(const QSqlDatabase& db) {
    QSqlQuery found =
        RunSql(db, QStringLiteral("select 1 from sqlite_master where type = 'table' and name = ?"),
               {QStringLiteral("station_extras")});
    return found.next();
}

StationExtras ReadStationExtras(const QSqlDatabase& db, int stationId) {
    if (!HasStationExtras(db))
        return {};
    QSqlQuery row = RunSql(
        db,
        QStringLiteral("select %1 from station_extras where s_id = ?").arg(QLatin1String(kColumns)),
        {stationId});
    return row.next() ? extrasOf(row, 0) : StationExtras{};
}

QHash<int, StationExtras> ReadAllStationExtras(const QSqlDatabase& db) {
    QHash<int, StationExtras> all;
    if (!HasStationExtras(db))
        return all;
    QSqlQuery rows = RunSql(
        db, QStringLiteral("select s_id, %1 from station_extras").arg(QLatin1String(kColumns)));
    while (rows.next())
        all.insert(rows.value(0).toInt(), extrasOf(rows, 1));
    return all;
}

HeadersByAddress ReadHeadersByAddress(const QSqlDatabase& db) {
    HeadersByAddress byAddress;
    if (!HasStationExtras(db))
        return byAddress;
    QSqlQuery rows =
        RunSql(db, QStringLiteral("select s.s_url, x.x_referrer, x.x_user_agent, x.x_origin from "
                                  "station_extras x join stations s on s.s_id = x.s_id where "
                                  "x.x_referrer <> '' or x.x_user_agent <> '' or x.x_origin <> '' "
                                  "order by s.s_id"));
    while (rows.next())
        byAddress.try_emplace(rows.value(0).toString(),
                              StreamHeaders{rows.value(1).toString(), rows.value(2).toString(),
                                            rows.value(3).toString()});
    return byAddress;
}

StreamHeaders HeadersOf(const HeadersByAddress& headers, const QString& address) {
    const auto found = headers.find(address);
    return found == headers.end() ? StreamHeaders{} : found->second;
}

void StoreStationExtras(const QSqlDatabase& db, int stationId, const StationExtras& extras) {
    if (extras.isEmpty() && !HasStationExtras(db))
        return; // nothing to store, and nothing to remove
    CreateStationExtras(db);
    StationExtrasWriter(db).write(stationId, extras);
}

StationExtrasWriter::StationExtrasWriter(const QSqlDatabase& db)
    : m_store(PrepareSql(db, QStringLiteral("insert or replace into station_extras (s_id, %1) "
                                            "values (?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(QLatin1String(kColumns)))),
      m_remove(PrepareSql(db, QStringLiteral("delete from station_extras where s_id = ?"))) {}

void StationExtrasWriter::write(int stationId, const StationExtras& extras) {
    if (extras.isEmpty()) {
        ExecSql(m_remove, {stationId});
        m_remove.finish();
        return;
    }
    // Never NULL: the columns read back as the empty text they were.
    const auto text = [](const QString& value) { return value.isNull() ? QString("") : value; };
    ExecSql(m_store, {stationId, text(extras.headers.referrer), text(extras.headers.userAgent),
                      text(extras.headers.origin), text(extras.logo), text(extras.guideId),
                      text(extras.guideName), text(extras.guideAddresses)});
    m_store.finish();
}
