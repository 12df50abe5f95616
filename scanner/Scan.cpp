#include "Scan.h"

#include "DatabaseError.h"
#include "MarkBatch.h"
#include "ProbePool.h"

#include <QEventLoop>
#include <QSqlQuery>
#include <optional>

Scan::Scan(const QSqlDatabase& db, Settings settings, QObject* parent)
    : QObject(parent), m_db(db), m_settings(std::move(settings)) {}

Scan::~Scan() = default;

void Scan::load(const std::function<void()>& onAdded) {
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from stations")))
        throw DatabaseError(query.lastError());
    m_list = BuildScanList(query, onAdded);
}

void Scan::run() {
    MarkBatch marks(m_db);
    ProbePool pool(m_settings.prober, m_settings.limit, m_settings.parallel);
    m_pool = &pool;
    QEventLoop loop;
    std::optional<DatabaseError> failure;
    const auto markOrHalt = [&](const QString& address, bool opening, Verdict verdict,
                                std::chrono::milliseconds took) {
        if (failure)
            return;
        try {
            marks.mark(address, opening);
        } catch (const DatabaseError& error) {
            failure = error;
            pool.stop();
            return;
        }
        ++m_done;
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
            pool.add(address);
        else
            markOrHalt(address, true, Verdict::Skipped, std::chrono::milliseconds(0));
    }
    pool.start();
    if (!pool.idle())
        loop.exec();
    m_pool = nullptr;
    marks.flush();
    if (failure)
        throw *failure;
}

void Scan::stop() {
    if (m_pool)
        m_pool->stop();
}
