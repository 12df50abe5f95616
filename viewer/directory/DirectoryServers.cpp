/*
 * Supplies the base addresses that directory requests go to. find() answers at once from the
 * settings or an earlier look-up; otherwise it queues the caller and starts one look-up for
 * everybody waiting. That look-up passes from SRV records to A records to the names of those
 * addresses, as far as needed, and each way through it ends in finish(), which stores the list and
 * answers the queue. m_looking stays set until then, so a new path that skipped finish() would
 * leave callers waiting.
 */
#include "DirectoryServers.h"

#include <QDnsLookup>
#include <QHostInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <memory>

QStringList ServerBases(const QStringList& configured) {
    QStringList bases;
    for (QString server : configured) {
        server = server.trimmed();
        while (server.endsWith(u'/'))
            server.chop(1);
        if (server.isEmpty())
            continue;
        bases << (server.contains(QLatin1String("://")) ? server
                                                        : QStringLiteral("https://") + server);
    }
    return bases;
}

QStringList Shuffled(QStringList servers) {
    std::shuffle(servers.begin(), servers.end(), *QRandomGenerator::global());
    return servers;
}

DirectoryServers::DirectoryServers(std::function<QStringList()> configured, QObject* parent)
    : QObject(parent), m_configured(std::move(configured)) {}

QStringList DirectoryServers::ordered(QStringList servers) const {
    // indexOf() gives -1 for a server not in this list and 0 for one already in front; neither
    // needs a move.
    if (const qsizetype good = servers.indexOf(m_lastGood); good > 0)
        servers.move(good, 0);
    return servers;
}

void DirectoryServers::find(QObject* context, const Found& found) {
    if (const QStringList configured = ServerBases(m_configured()); !configured.isEmpty()) {
        found(ordered(configured), {});
        return;
    }
    if (!m_lookedUp.isEmpty()) {
        found(ordered(m_lookedUp), {});
        return;
    }
    // Queued before the test of m_looking, so that a caller arriving during a look-up is answered
    // by it too.
    m_waiting.append({context, found});
    if (m_looking)
        return;
    m_looking = true;
    lookUpService();
}

void DirectoryServers::lookUpService() {
    auto* lookup =
        new QDnsLookup(QDnsLookup::SRV, QStringLiteral("_api._tcp.radio-browser.info"), this);
    connect(lookup, &QDnsLookup::finished, this, [this, lookup] {
        lookup->deleteLater();
        QStringList servers;
        for (const QDnsServiceRecord& record : lookup->serviceRecords()) {
            QString target = record.target();
            // DNS may write a full name with the root's dot at its end: "host.example." becomes
            // "host.example".
            if (target.endsWith(u'.'))
                target.chop(1);
            if (target.isEmpty())
                continue;
            servers << (record.port() == 443 || record.port() == 0
                            ? QStringLiteral("https://%1").arg(target)
                            : QStringLiteral("https://%1:%2").arg(target).arg(record.port()));
        }
        // A failed look-up has no records either, so it also falls back to the addresses.
        if (servers.isEmpty())
            lookUpAddresses();
        else
            finish(Shuffled(servers), {});
    });
    lookup->lookup();
}

void DirectoryServers::lookUpAddresses() {
    auto* lookup =
        new QDnsLookup(QDnsLookup::A, QStringLiteral("all.api.radio-browser.info"), this);
    connect(lookup, &QDnsLookup::finished, this, [this, lookup] {
        lookup->deleteLater();
        QStringList addresses;
        for (const QDnsHostAddressRecord& record : lookup->hostAddressRecords())
            addresses << record.value().toString();
        if (addresses.isEmpty()) {
            finish({}, lookup->error() == QDnsLookup::NoError
                           ? tr("the directory's servers could not be found")
                           : tr("the directory's servers could not be found (%1)")
                                 .arg(lookup->errorString()));
            return;
        }
        nameAddresses(addresses);
    });
    lookup->lookup();
}

void DirectoryServers::nameAddresses(const QStringList& addresses) {
    // The servers' certificates carry their names, not their addresses.
    struct Naming {
        qsizetype left = 0;
        QStringList names;
    };
    auto naming = std::make_shared<Naming>();
    naming->left = addresses.size();
    for (const QString& address : addresses) {
        QHostInfo::lookupHost(address, this, [this, naming](const QHostInfo& info) {
            if (info.error() == QHostInfo::NoError && !info.hostName().isEmpty() &&
                QHostAddress(info.hostName()).isNull())
                naming->names << QStringLiteral("https://") + info.hostName();
            // Failed look-ups count down too; only the last answer, in whatever order they come,
            // calls finish().
            if (--naming->left > 0)
                return;
            naming->names.removeDuplicates();
            finish(Shuffled(naming->names), naming->names.isEmpty()
                                                ? tr("the directory's servers have no names")
                                                : QString());
        });
    }
}

void DirectoryServers::finish(QStringList servers, const QString& problem) {
    m_looking = false;
    m_lookedUp = std::move(servers);
    // The queue is emptied before anyone is called, so a callback may call find() again without
    // disturbing this loop. After a failure m_lookedUp is empty, and the next find() starts a new
    // look-up.
    const auto waiting = std::exchange(m_waiting, {});
    for (const auto& [context, found] : waiting) {
        // A caller destroyed while it waited is passed over.
        if (context)
            found(ordered(m_lookedUp), problem);
    }
}
