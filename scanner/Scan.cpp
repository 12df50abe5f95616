/*
 * Turns a list of station addresses into marks in the database. load() fills the address list and
 * the headers; start() builds the Run, hands stream addresses to the pool and passes other
 * addresses straight to markOrHalt(). Verdicts from the pool take the same way, and their marks
 * are either written or held. When the pool drains, the held marks are settled, the batch is
 * flushed, the Run is destroyed and finished() goes out. load() has to come before start(), which
 * probes just what load() found.
 */
#include "Scan.h"

#include "DatabaseError.h"
#include "MarkBatch.h"
#include "NetworkCheck.h"
#include "ProbePool.h"
#include "StationExtras.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>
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
    // The query selects all columns because BuildScanList finds the two it needs by name.
    m_list = BuildScanList(query, onAdded);
    m_headers = ReadHeadersByAddress(m_db);
}

// What a running scan keeps.
struct Scan::Run {
    Run(const QSqlDatabase& db, const Settings& settings)
        : marks(db), pool(settings.prober, settings.limit, settings.parallel) {}

    // Declared before the pool, so it is destroyed after it.
    MarkBatch marks;
    ProbePool pool;
    // Marks waiting for an address off this computer to open.
    std::vector<std::pair<QString, bool>> held;
    // Set by the first probed remote address that opens and not cleared again; from then on marks
    // are written directly.
    bool networkSeen = false;
    QStringList failedHosts; // off this computer, each once, in the order they failed
    QSet<QString> knownHosts;
    bool ending = false; // drained: nothing is probed any more
};

// False means the scan is halted: the reason is in m_halted, which makes markOrHalt() ignore later
// verdicts, and the pool has been told to stop.
bool Scan::write(const QString& address, bool opening) {
    try {
        m_run->marks.mark(address, opening);
        return true;
    } catch (const DatabaseError& error) {
        m_halted = QString::fromUtf8(error.what());
        m_run->pool.stop();
        return false;
    }
}

bool Scan::release() {
    // The exchange empties the list before the first write, so no held mark can be written twice.
    // After a failed write the rest are dropped.
    for (const auto& [address, opening] : std::exchange(m_run->held, {})) {
        if (!write(address, opening))
            return false;
    }
    return true;
}

void Scan::markOrHalt(const QString& address, bool opening, Verdict verdict,
                      std::chrono::milliseconds took) {
    if (!m_halted.isEmpty())
        return;
    Run& run = *m_run;
    // A skipped address counts as opening but was never probed, so it must not pass for proof of a
    // network.
    if (const auto host = verdict == Verdict::Skipped ? std::nullopt : RemoteHost(address)) {
        // The held marks go out before this address's own, which keeps the marks in the order of
        // their verdicts.
        if (opening && !run.networkSeen) {
            run.networkSeen = true;
            if (!release())
                return;
        } else if (!opening && !run.knownHosts.contains(*host)) {
            run.knownHosts.insert(*host);
            run.failedHosts << *host;
        }
    }
    if (run.networkSeen) {
        if (!write(address, opening))
            return;
    } else {
        run.held.emplace_back(address, opening);
    }
    // The conditional picks one of three counters, and that one is incremented. Held marks are
    // counted too, so the counts can show dead addresses though nothing was written.
    ++(verdict == Verdict::Live   ? m_counts.live
       : verdict == Verdict::Dead ? m_counts.dead
                                  : m_counts.skipped);
    emit marked(address, verdict, took);
}

void Scan::start() {
    m_run = std::make_unique<Run>(m_db, m_settings);
    ProbePool& pool = m_run->pool;
    connect(&pool, &ProbePool::started, this,
            [this](const QString& address) { emit probing(m_list.at(address)); });
    connect(&pool, &ProbePool::probed, this,
            [this](const QString& address, bool opening, std::chrono::milliseconds took) {
                markOrHalt(address, opening, opening ? Verdict::Live : Verdict::Dead, took);
            });
    // Queued, so that end() does not destroy the pool while the pool is still emitting this
    // signal.
    connect(&pool, &ProbePool::drained, this, &Scan::drained, Qt::QueuedConnection);

    for (const auto& [address, name] : m_list) {
        if (ClassifyAddress(address) == AddressKind::Stream)
            pool.add(address, HeadersOf(m_headers, address));
        else
            markOrHalt(address, true, Verdict::Skipped, std::chrono::milliseconds(0));
    }
    pool.start();
    if (pool.idle())
        drained(); // nothing to wait for
}

void Scan::drained() {
    // A queued call may come late: after end() has dropped the Run, while the network check is
    // pending, or when the pool is busy again.
    if (!m_run || m_run->ending || !m_run->pool.idle())
        return;
    m_run->ending = true;
    // Copied now because the pool goes with the Run.
    m_lostProbes = m_run->pool.lostProbes();
    if (m_halted.isEmpty() && !m_run->networkSeen) {
        if (!m_run->failedHosts.isEmpty()) {
            CheckForWantOfNetwork(m_run->failedHosts, kNetworkCheckLimit, this,
                                  [this](bool failedForWant) {
                                      m_noNetwork = failedForWant;
                                      if (!m_noNetwork)
                                          release();
                                      end();
                                  });
            return;
        }
        // No remote host failed, so the held marks belong to local or skipped addresses and say
        // nothing about a network.
        release();
    }
    end();
}

void Scan::end() {
    try {
        m_run->marks.flush();
    } catch (const DatabaseError& error) {
        // An earlier reason for the halt is kept over a failed flush.
        if (m_halted.isEmpty())
            m_halted = QString::fromUtf8(error.what());
    }
    m_run.reset(); // runs from the event loop, never inside the pool's own calls
    emit finished();
}

void Scan::stop() {
    if (m_run)
        m_run->pool.stop();
}
