/*
 * Holds the decisions of a scan that need no running probe: which addresses to visit, which of
 * them tell something about the network, and how addresses and results are worded. BuildScanList
 * reads a query that has already been executed and gives the list a scan walks through. RemoteHost
 * sorts failures that may point to a missing network from those that cannot. The text functions
 * keep fixed wording for scripts apart from translated wording for people.
 */
#include "ScanRules.h"

#include "DatabaseError.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QSqlRecord>
#include <QUrl>

ScanList BuildScanList(QSqlQuery& stations, const std::function<void()>& onAdded) {
    const int url = stations.record().indexOf(QStringLiteral("s_url"));
    const int name = stations.record().indexOf(QStringLiteral("s_name"));
    // indexOf gives -1 for a missing column; when both are missing, the address column is the one
    // named.
    if (url < 0 || name < 0)
        throw DatabaseError(QCoreApplication::translate("ScanRules", "Field '%1' not found")
                                .arg(url < 0 ? QStringLiteral("s_url") : QStringLiteral("s_name")));
    ScanList list;
    while (stations.next()) {
        const QString address = stations.value(url).toString();
        // Trimming serves this test alone. The address is stored with its spaces, so it stays the
        // text the database holds.
        if (address.trimmed().isEmpty())
            continue;
        // emplace leaves an existing entry alone: two rows "A" and "B" with one address give one
        // entry named "A" and one call of onAdded.
        if (list.emplace(address, stations.value(name).toString()).second && onAdded)
            onAdded();
    }
    // next() returns false at the end and on an error alike; without this check a broken read
    // would pass for a short list.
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
    // A host name does not parse as an address literal, so it gives a null QHostAddress and counts
    // as remote without a lookup.
    if (const QHostAddress literal(host); !literal.isNull() && literal.isLoopback())
        return {};
    return host;
}

QString PrintableAddress(const QString& address) {
    QString printable;
    printable.reserve(address.size());
    for (qsizetype i = 0; i < address.size(); ++i) {
        char32_t u = address[i].unicode();
        // Characters beyond U+FFFF take two UTF-16 units and must be classified as one: D83D DE00
        // becomes U+1F600, and the index skips the second unit.
        const bool pair =
            QChar::isHighSurrogate(u) && i + 1 < address.size() && address[i + 1].isLowSurrogate();
        if (pair) {
            u = QChar::surrogateToUcs4(address[i], address[i + 1]);
            ++i;
        }
        // These come before the category test, which would otherwise write line breaks and tabs as
        // \x escapes. Each "continue" moves on to the next character of the address. With the
        // backslash doubled, a typed "\n" shows as "\\n" and differs from a real line break.
        switch (u) {
        case U'\\':
            printable += QLatin1String("\\\\");
            continue;
        case U'\n':
            printable += QLatin1String("\\n");
            continue;
        case U'\r':
            printable += QLatin1String("\\r");
            continue;
        case U'\t':
            printable += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate: // half of a pair that is no pair
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            printable += u <= 0xFF ? QStringLiteral("\\x%1").arg(uint(u), 2, 16, QLatin1Char('0'))
                         : u <= 0xFFFF
                             ? QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'))
                             : QStringLiteral("\\U%1").arg(uint(u), 8, 16, QLatin1Char('0'));
            break;
        default:
            printable += QString::fromUcs4(&u, 1);
        }
    }
    return printable;
}

QString CountsText(const ScanCounts& counts) {
    return QStringLiteral("%1 addresses: %2 live, %3 dead, %4 skipped")
        .arg(counts.total())
        .arg(counts.live)
        .arg(counts.dead)
        .arg(counts.skipped);
}

// The message itself is the key of the lookup, so it must be the source text unchanged; without a
// translation it comes back as it is.
QString ShownMessage(const QString& message) {
    return QCoreApplication::translate("ScanRules", message.toUtf8().constData());
}

QString FinishedQuestion(const ScanCounts& counts, bool noNetwork, bool lostProbes) {
    // The counts as CountsText words them, but for a person to read.
    const QString shownCounts =
        QCoreApplication::translate("ScanRules", "%1 addresses: %2 live, %3 dead, %4 skipped")
            .arg(counts.total())
            .arg(counts.live)
            .arg(counts.dead)
            .arg(counts.skipped);
    // Lost probes take precedence over a missing network when both are set.
    return (lostProbes ? ShownMessage(LostProbesMessage)
            : noNetwork
                ? ShownMessage(NoNetworkMessage)
                : QCoreApplication::translate("ScanRules", "All channels have been scanned!")) +
           QStringLiteral("\n\n") + shownCounts +
           QCoreApplication::translate(
               "ScanRules", ".\n\nApplication will now finish. Would you like to run Orvanta again "
                            "now?");
}
