#include "DuplicateStations.h"

#include "DatabaseError.h"
#include "Sql.h"
#include "StationExtras.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace {

std::vector<DuplicateEntry> readEntries(const QSqlDatabase& db,
                                        const std::function<void(int)>& progress) {
    QSqlQuery query = RunSql(db, QStringLiteral("select * from stations order by s_id"));
    const QSqlRecord columns = query.record();
    const int id = columns.indexOf(QStringLiteral("s_id"));
    const int url = columns.indexOf(QStringLiteral("s_url"));
    const int country = columns.indexOf(QStringLiteral("c_id"));
    const int category = columns.indexOf(QStringLiteral("rc_id"));
    if (id < 0 || url < 0 || country < 0 || category < 0)
        throw DatabaseError(
            QCoreApplication::translate("DuplicateStations", "Table stations lacks a column"));
    std::vector<DuplicateEntry> entries;
    while (query.next()) {
        progress(int(entries.size()));
        entries.push_back({query.value(id).toLongLong(), query.value(url), query.value(country),
                           query.value(category)});
    }
    return entries;
}

// A key at least as coarse as the database's comparison (which folds at most
// letter case), so rows it keeps apart can never be duplicates. A row alone
// under it needs no statement: nothing can remove it and it removes nothing.
QString coarseKey(const DuplicateEntry& entry) {
    return entry.url.toString().toLower() + QChar(0) + entry.countryId.toString() + QChar(0) +
           entry.categoryId.toString();
}

} // namespace

void DeleteDuplicateStations(const QSqlDatabase& db, const DuplicateRemoval& removal) {
    const std::vector<DuplicateEntry> entries = readEntries(db, removal.progress);

    QHash<QString, int> groupSizes;
    groupSizes.reserve(qsizetype(entries.size()));
    for (const DuplicateEntry& entry : entries)
        ++groupSizes[coarseKey(entry)];

    QSqlDatabase connection = db;
    // One transaction for the run: a commit per statement would cost a
    // journal write each. What was deleted is kept even if the run ends early.
    const bool inTransaction = connection.transaction();
    QSqlQuery exists(db);
    QSqlQuery remove(db);
    // The row kept takes over the extras of a removed one when it has none,
    // so a channel's headers and logo survive the removal.
    const bool hasExtras = HasStationExtras(db);
    QSqlQuery adopt(db);
    if (hasExtras) {
        CreateStationExtras(db); // a table from before its last column gets it
        adopt.prepare(
            QStringLiteral("insert or ignore into station_extras (s_id, %1) select ?, %1 from "
                           "station_extras x join stations s on s.s_id = x.s_id where s.s_id "
                           "<> ? and s.s_url = ? and s.c_id = ? and s.rc_id = ? order by s.s_id "
                           "limit 1")
                .arg(StationExtrasColumns()));
    }
    exists.prepare(QStringLiteral("select 1 from stations where s_id = ?"));
    remove.prepare(QStringLiteral(
        "delete from stations where s_id <> ? and s_url = ? and c_id = ? and rc_id = ?"));
    try {
        for (int position = 0; position < int(entries.size()); ++position) {
            removal.progress(position);
            const DuplicateEntry& entry = entries[size_t(position)];
            if (groupSizes.value(coarseKey(entry)) < 2)
                continue;
            exists.addBindValue(entry.id);
            if (exists.exec() && !exists.next())
                continue; // an earlier entry removed this row
            exists.finish();
            if (hasExtras) {
                for (const QVariant& value : {QVariant(entry.id), QVariant(entry.id), entry.url,
                                              entry.countryId, entry.categoryId})
                    adopt.addBindValue(value);
                if (!adopt.exec())
                    removal.failed(position, entry);
            }
            for (const QVariant& value :
                 {QVariant(entry.id), entry.url, entry.countryId, entry.categoryId})
                remove.addBindValue(value);
            if (!remove.exec())
                removal.failed(position, entry);
        }
    } catch (...) {
        if (inTransaction)
            connection.commit();
        throw;
    }
    if (inTransaction && !connection.commit())
        throw DatabaseError(connection.lastError());
}

QString DuplicateFailureText(int position, const DuplicateEntry& entry) {
    const QString gap = QStringLiteral("\r\n\r\n");
    return QString::number(position) + gap + QString::number(entry.id) + gap +
           entry.url.toString() + gap + entry.countryId.toString() + gap +
           entry.categoryId.toString();
}
