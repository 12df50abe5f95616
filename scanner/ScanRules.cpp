#include "ScanRules.h"

#include "DatabaseError.h"

#include <QHostAddress>
#include <QSqlRecord>
#include <QUrl>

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

std::optional<QString> RemoteHost(const QString& address) {
    if (!IsOpenableAddress(address) || !address.contains(QLatin1String("://")))
        return {}; // refused by the probe, or a file's path
    const QUrl url(address.trimmed());
    const QString host = url.host();
    if (url.isLocalFile() || host.isEmpty() || host == QLatin1String("localhost") ||
        host == QLatin1String("localhost."))
        return {};
    if (const QHostAddress literal(host); !literal.isNull() && literal.isLoopback())
        return {};
    return host;
}

QString CountsText(const ScanCounts& counts) {
    return QStringLiteral("%1 addresses: %2 live, %3 dead, %4 skipped")
        .arg(counts.total())
        .arg(counts.live)
        .arg(counts.dead)
        .arg(counts.skipped);
}

QString FinishedQuestion(const ScanCounts& counts, bool noNetwork) {
    return (noNetwork ? NoNetworkMessage : QStringLiteral("All channels have been scanned!")) +
           QStringLiteral("\n\n") + CountsText(counts) +
           QStringLiteral(".\n\nApplication will now finish. Would you like to run Orvanta again "
                          "now?");
}
