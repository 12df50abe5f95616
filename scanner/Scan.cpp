#include "Scan.h"

#include "DatabaseError.h"
#include "MarkBatch.h"
#include "NetworkCheck.h"
#include "ProbePool.h"
#include "StationExtras.h"

#include <QEventLoop>
#include <QSet>
#include <QSqlQuery>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How long the hosts that failed may take to show whether a network is
// there, once the scan is over.
constexpr std::chrono::milliseconds kNetworkCheckLimit(10000);

} // namespace

Scan::Scan(const QSqlDatabase& db, Settings settings, QObject* parent)
    : QObject(parent), m_db(db), m_settings(std::move(settings)) {}

Scan::~Scan() = default;

void Scan::load(const std::function<void()>& onAdded) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from stations")))
        throw DatabaseError(query.lastError());
    m_list = BuildScanList(query, onAdded);
    m_headers = ReadHeadersByAddress(m_db);
}

void Scan::run() {
    MarkBatch marks(m_db);
    ProbePool pool(m_settings.prober, m_settings.limit, m_settings.parallel);
    m_pool = &pool;
    QEventLoop loop;
    std::optional<DatabaseError> failure;
    // Marks waiting for an address off this computer to open.
    std::vector<std::pair<QString, bool>> held;
    bool networkSeen = false;
    QStringList failedHosts; // off this computer, each once, in the order they failed
    QSet<QString> knownHosts;
    const auto write = [&](const QString& address, bool opening) {
        try {
            marks.mark(address, opening);
            return true;
        } catch (const DatabaseError& error) {
            failure = error;
            pool.stop();
            return false;
        }
    };
    const auto release = [&] {
        for (const auto& [address, opening] : std::exchange(held, {})) {
            if (!write(address, opening))
                return false;
        }
        return true;
    };
    const auto markOrHalt = [&](const QString& address, bool opening, Verdict verdict,
                                std::chrono::milliseconds took) {
        if (failure)
            return;
        if (const auto host = verdict == Verdict::Skipped ? std::nullopt : RemoteHost(address)) {
            if (opening && !networkSeen) {
                networkSeen = true;
                if (!release())
                    return;
            } else if (!opening && !knownHosts.contains(*host)) {
                knownHosts.insert(*host);
                failedHosts << *host;
            }
        }
        if (networkSeen) {
            if (!write(address, opening))
                return;
        } else {
            held.emplace_back(address, opening);
        }
        ++(verdict == Verdict::Live   ? m_counts.live
           : verdict == Verdict::Dead ? m_counts.dead
                                      : m_counts.skipped);
        emit marked(address, verdict, took);
    };
    connect(&pool, &ProbePool::started, this,
            [this](const QString& address) { emit probing(m_list.at(address)); });
    connect(&pool, &ProbePool::probed, this,
            [&](const QString& address, bool opening, std::chrono::milliseconds took) {
                markOrHalt(address, opening, opening ? Verdict::Live : Verdict::Dead, took);
            });
    connect(&pool, &ProbePool::drained, &loop, &QEventLoop::quit, Qt::QueuedConnection);

    for (const auto& [address, name] : m_list) {
        if (ClassifyAddress(address) == AddressKind::Stream)
            pool.add(address, HeadersOf(m_headers, address));
        else
            markOrHalt(address, true, Verdict::Skipped, std::chrono::milliseconds(0));
    }
    pool.start();
    if (!pool.idle())
        loop.exec();
    m_pool = nullptr;
    m_lostProbes = pool.lostProbes();
    if (!failure && !networkSeen) {
        m_noNetwork = FailedForWantOfNetwork(failedHosts, kNetworkCheckLimit);
        if (!m_noNetwork)
            release();
    }
    marks.flush();
    if (failure)
        throw *failure;
}

void Scan::stop() {
    if (m_pool)
        m_pool->stop();
}
