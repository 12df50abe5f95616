#include "ScanRules.h"

#include "DatabaseError.h"

#include <QSqlRecord>

ScanList BuildScanList(QSqlQuery& stations, const std::function<void()>& onAdded) {
    const int url = stations.record().indexOf(QStringLiteral("s_url"));
    const int name = stations.record().indexOf(QStringLiteral("s_name"));
    if (url < 0 || name < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found")
                                .arg(url < 0 ? QStringLiteral("s_url") : QStringLiteral("s_name")));
    ScanList list;
    while (stations.next()) {
        const QString address = stations.value(url).toString();
        if (address.trimmed().isEmpty())
            continue;
        if (list.emplace(address, stations.value(name).toString()).second && onAdded)
            onAdded();
    }
    if (stations.lastError().isValid())
        throw DatabaseError(stations.lastError());
    return list;
}
