#include "GuideLoad.h"

#include "DatabaseError.h"
#include "GuideSchema.h"
#include "Sql.h"
#include "XmltvReader.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sqlite3.h>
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

// Stores programmes through SQLite's own statement: binding through
// QSqlQuery costs more than the insert itself, and a guide has hundreds of
// thousands of rows.
class ProgrammeInsert {
public:
    ProgrammeInsert(const QSqlDatabase& db, qint64 source) : m_source(source) {
        m_connection = SqliteHandle(db);
        if (!m_connection ||
            sqlite3_prepare_v2(m_connection,
                               "insert or ignore into programmes (channel, start, source, stop, "
                               "title, description, category) values (?, ?, ?, ?, ?, ?, ?)",
                               -1, &m_statement, nullptr) != SQLITE_OK)
            throw DatabaseError(
                QCoreApplication::translate("GuideLoad", "the guide store cannot take programmes"));
    }
    ~ProgrammeInsert() { sqlite3_finalize(m_statement); }
    ProgrammeInsert(const ProgrammeInsert&) = delete;
    ProgrammeInsert& operator=(const ProgrammeInsert&) = delete;

    // 1 when stored; 0 when the same programme was stored already.
    int insert(const GuideProgramme& programme) {
        const auto text = [this](int column, const QString& value) {
            sqlite3_bind_text16(m_statement, column, value.utf16(), int(value.size() * 2),
                                SQLITE_STATIC);
        };
        text(1, programme.channel);
        sqlite3_bind_int64(m_statement, 2, programme.start.toSecsSinceEpoch());
        sqlite3_bind_int64(m_statement, 3, m_source);
        if (programme.stop.isValid())
            sqlite3_bind_int64(m_statement, 4, programme.stop.toSecsSinceEpoch());
        else
            sqlite3_bind_null(m_statement, 4);
        text(5, programme.title);
        text(6, programme.description);
        text(7, programme.category);
        const int step = sqlite3_step(m_statement);
        sqlite3_reset(m_statement);
        if (step != SQLITE_DONE)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_connection)));
        return sqlite3_changes(m_connection);
    }

private:
    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    qint64 m_source;
};

// The storing side: one transaction on a connection of its own, committed
// only when the reading says the whole guide was read.
class GuideWriter {
public:
    GuideWriter(const QString& storePath, const QString& source, const QDateTime& now)
        : m_connection(NewGuideConnectionName("load")), m_source(source),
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
            problem = QCoreApplication::translate("GuideLoad", "the guide could not be stored: %1")
                          .arg(GuideStoreProblem(error));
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
        // The store is a cache: after a crash it is made again from its
        // sources, so this connection does not wait for the disk.
        RunSql(db, QStringLiteral("pragma synchronous = off"));
        // The guide is whole once committed: copying the log into the file
        // is left to CheckpointGuide, after the load.
        RunSql(db, QStringLiteral("pragma wal_autocheckpoint = 0"));
        LeaveLogOnClose(db);
        if (!db.transaction())
            throw DatabaseError(
                QCoreApplication::translate("GuideLoad", "the guide store is busy"));
        RunSql(db, QStringLiteral("insert or ignore into sources (address) values (?)"),
               {m_source});
        QSqlQuery id =
            RunSql(db, QStringLiteral("select id from sources where address = ?"), {m_source});
        id.next();
        const qint64 source = id.value(0).toLongLong();
        RunSql(db, QStringLiteral("delete from programmes where source = ?"), {source});
        RunSql(db, QStringLiteral("delete from channels where source = ?"), {source});

        bool stopless = false;
        {
            // The first of the same programme given twice is kept.
            ProgrammeInsert insert(db, source);
            while (std::optional<Batch> batch = queue.take()) {
                for (const GuideProgramme& programme : *batch) {
                    if (programme.stop.isValid() && programme.stop.toSecsSinceEpoch() < m_cutoff) {
                        ++old;
                        continue;
                    }
                    stopless = stopless || !programme.stop.isValid();
                    stored += insert.insert(programme);
                }
            }
        }
        QList<GuideChannel> channels;
        if (!whole(channels))
            return QCoreApplication::translate("GuideLoad", "not read to its end");

        // Without a stop, a programme runs until its channel's next one. The
        // search for them reads the whole table: only when there are some.
        if (stopless) {
            RunSql(db,
                   QStringLiteral("update programmes set stop = (select min(p.start) from "
                                  "programmes p where p.channel = programmes.channel and p.start > "
                                  "programmes.start) where source = ? and stop is null"),
                   {source});
            const qint64 ended =
                RunSql(db, QStringLiteral("delete from programmes where source = ? and stop < ?"),
                       {source, m_cutoff})
                    .numRowsAffected();
            stored -= ended;
            old += ended;
        }
        // Other sources' programmes that ended go too; a whole-table search,
        // so only when there are other sources.
        QSqlQuery others =
            RunSql(db, QStringLiteral("select 1 from sources where id <> ? and loaded is not null"),
                   {source});
        if (others.next())
            RunSql(db, QStringLiteral("delete from programmes where source <> ? and stop < ?"),
                   {source, m_cutoff});
        others.finish();
        QSqlQuery channel = PrepareSql(
            db,
            QStringLiteral("insert or ignore into channels (source, id, names) values (?, ?, ?)"));
        for (const GuideChannel& each : channels)
            ExecSql(channel, {source, each.id, each.names.join(u'\n')});
        channel.finish();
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
    // A guide whose every time names an unknown zone would leave its
    // channels empty for no reason the user could see.
    if (read.problem.isEmpty() && read.programmes == 0 && !read.unknownZone.isEmpty())
        read.problem = QCoreApplication::translate(
                           "GuideLoad", "its times are in a zone that is not known (\"%1\")")
                           .arg(read.unknownZone);
    if (!batch.empty() && taken)
        queue.put(std::move(batch));
    queue.end();
    writer.join();

    outcome.skipped = read.skipped + old;
    outcome.beyondBound = read.beyondBound;
    outcome.textsCut = read.textsCut;
    outcome.problem = read.problem.isEmpty() ? storeProblem : read.problem;
    if (outcome.problem.isEmpty())
        outcome.programmes = stored;
    return outcome;
}
