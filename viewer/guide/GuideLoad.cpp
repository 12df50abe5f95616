#include "GuideLoad.h"

#include "DatabaseError.h"
#include "GuideSchema.h"
#include "Sql.h"
#include "XmltvReader.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype kBatch = 1024;
// Batches read ahead of the store at most: bounds the memory a slow disk
// would let the reading fill.
constexpr size_t kBatchesAhead = 8;

using Batch = std::vector<GuideProgramme>;

// Hands batches of programmes from the reading thread to the storing one.
class BatchQueue {
public:
    // False when the taker gave up: reading can stop.
    bool put(Batch&& batch) {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_items.size() < kBatchesAhead || m_closed; });
        if (m_closed)
            return false;
        m_items.push_back(std::move(batch));
        m_ready.notify_one();
        return true;
    }
    // The next batch; none once the reading ended and all were taken.
    std::optional<Batch> take() {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return !m_items.empty() || m_ended; });
        if (m_items.empty())
            return std::nullopt;
        Batch batch = std::move(m_items.front());
        m_items.pop_front();
        m_room.notify_one();
        return batch;
    }
    void end() {
        std::lock_guard lock(m_mutex);
        m_ended = true;
        m_ready.notify_one();
    }
    // The taker stops: a put no longer waits.
    void close() {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_room.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_room;
    std::deque<Batch> m_items;
    bool m_ended = false;
    bool m_closed = false;
};

QString NewConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("guide-load-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The storing side: one transaction on a connection of its own, committed
// only when the reading says the whole guide was read.
class GuideWriter {
public:
    GuideWriter(const QString& storePath, const QString& source, const QDateTime& now)
        : m_connection(NewConnectionName()), m_source(source),
          m_cutoff(now.addDays(-1).toSecsSinceEpoch()), m_storePath(storePath) {}

    ~GuideWriter() { QSqlDatabase::removeDatabase(m_connection); }

    // Takes batches until the queue ends, then stores the channels, and
    // commits when `whole` says so. An empty text, or why it failed.
    QString run(BatchQueue& queue, const std::function<bool(QList<GuideChannel>&)>& whole,
                qint64& stored, qint64& old) {
        QString problem;
        try {
            problem = store(queue, whole, stored, old);
        } catch (const DatabaseError& error) {
            problem = QStringLiteral("the guide could not be stored: %1")
                          .arg(QString::fromStdString(error.what()));
        }
        queue.close();
        // Whatever was read is drained, so the reading never waits on us.
        while (queue.take()) {
        }
        if (QSqlDatabase db = QSqlDatabase::database(m_connection, false); db.isOpen()) {
            if (!problem.isEmpty())
                db.rollback();
            db.close();
        }
        return problem;
    }

private:
    QString store(BatchQueue& queue, const std::function<bool(QList<GuideChannel>&)>& whole,
                  qint64& stored, qint64& old) {
        OpenGuideDatabase(m_connection, m_storePath);
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        RunSql(db, QStringLiteral("pragma cache_size = -32768"));
        if (!db.transaction())
            throw DatabaseError(QStringLiteral("the guide store is busy"));
        RunSql(db, QStringLiteral("insert or ignore into sources (address) values (?)"),
               {m_source});
        QSqlQuery id =
            RunSql(db, QStringLiteral("select id from sources where address = ?"), {m_source});
        id.next();
        const qint64 source = id.value(0).toLongLong();
        RunSql(db, QStringLiteral("delete from programmes where source = ?"), {source});
        RunSql(db, QStringLiteral("delete from channels where source = ?"), {source});

        QSqlQuery insert = PrepareSql(
            db, QStringLiteral("insert or replace into programmes (channel, start, source, stop, "
                               "title, description) values (?, ?, ?, ?, ?, ?)"));
        const QVariant noStop(QMetaType(QMetaType::LongLong));
        bool stopless = false;
        while (std::optional<Batch> batch = queue.take()) {
            for (const GuideProgramme& programme : *batch) {
                const qint64 stop =
                    programme.stop.isValid() ? programme.stop.toSecsSinceEpoch() : 0;
                if (programme.stop.isValid() && stop < m_cutoff) {
                    ++old;
                    continue;
                }
                stopless = stopless || !programme.stop.isValid();
                ExecSql(insert, {programme.channel, programme.start.toSecsSinceEpoch(), source,
                                 programme.stop.isValid() ? QVariant(stop) : noStop,
                                 programme.title, programme.description});
            }
        }
        insert.finish();
        QList<GuideChannel> channels;
        if (!whole(channels))
            return QStringLiteral("not read to its end");

        // Without a stop, a programme runs until its channel's next one. The
        // search for them reads the whole table: only when there are some.
        if (stopless)
            RunSql(db,
                   QStringLiteral("update programmes set stop = (select min(p.start) from "
                                  "programmes p where p.channel = programmes.channel and p.start > "
                                  "programmes.start) where source = ? and stop is null"),
                   {source});
        QSqlQuery gone =
            RunSql(db, QStringLiteral("delete from programmes where stop < ?"), {m_cutoff});
        old += gone.numRowsAffected();
        QSqlQuery channel = PrepareSql(
            db,
            QStringLiteral("insert or ignore into channels (source, id, names) values (?, ?, ?)"));
        for (const GuideChannel& each : channels)
            ExecSql(channel, {source, each.id, each.names.join(u'\n')});
        channel.finish();
        QSqlQuery count = RunSql(
            db, QStringLiteral("select count(*) from programmes where source = ?"), {source});
        count.next();
        stored = count.value(0).toLongLong();
        count.finish();
        if (!db.commit())
            throw DatabaseError(db.lastError());
        return {};
    }

    QString m_connection;
    QString m_source;
    qint64 m_cutoff;
    QString m_storePath;
};

} // namespace

GuideLoadOutcome LoadGuide(const QString& storePath, const QString& source, QIODevice& guide,
                           const QDateTime& now, qint64 unpackLimit, const std::atomic_bool* stop) {
    GuideLoadOutcome outcome;
    BatchQueue queue;
    // Set by the reading before the queue ends; read by the writer after.
    XmltvOutcome read;
    qint64 stored = 0;
    qint64 old = 0;
    QString storeProblem;
    std::thread writer([&] {
        GuideWriter store(storePath, source, now);
        storeProblem = store.run(
            queue,
            [&](QList<GuideChannel>& channels) {
                channels = read.channels;
                return read.problem.isEmpty();
            },
            stored, old);
    });

    Batch batch;
    batch.reserve(kBatch);
    bool taken = true;
    read = ReadXmltv(
        guide,
        [&](GuideProgramme&& programme) {
            if (!taken)
                return;
            batch.push_back(std::move(programme));
            if (qsizetype(batch.size()) == kBatch) {
                taken = queue.put(std::move(batch));
                batch = Batch();
                batch.reserve(kBatch);
            }
        },
        unpackLimit, stop);
    if (!batch.empty() && taken)
        queue.put(std::move(batch));
    queue.end();
    writer.join();

    outcome.skipped = read.skipped + old;
    outcome.problem = read.problem.isEmpty() ? storeProblem : read.problem;
    if (outcome.problem.isEmpty())
        outcome.programmes = stored;
    return outcome;
}
