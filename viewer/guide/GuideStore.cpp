/*
 * Keeps guide sources, channels and programmes in SQLite tables and answers what a channel shows
 * at a given time. Its queries go through one named connection, which the constructor opens and
 * the destructor removes. Times lie in the tables as whole seconds since the epoch in UTC, with
 * null for a time that is not known. Of the writes, saveSource touches only a source's own row,
 * while forget deletes that row together with the channels and programmes pointing at it.
 */
#include "GuideStore.h"

#include "DatabaseError.h"
#include "GuideSchema.h"
#include "Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>

namespace {

// Null becomes an invalid time and stays apart from a stored 0, which is a real moment in 1970.
QDateTime TimeOf(const QVariant& seconds) {
    return seconds.isNull() ? QDateTime()
                            : QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), QTimeZone::utc());
}

// The reverse of TimeOf: an invalid time is bound as null, so source() reads "never checked" back
// as invalid.
QVariant SecondsOf(const QDateTime& time) {
    return time.isValid() ? QVariant(time.toSecsSinceEpoch())
                          : QVariant(QMetaType(QMetaType::LongLong));
}

// A row of `select start, stop, title, description, category`.
GuideProgramme ProgrammeOf(const QString& channel, const QSqlQuery& row) {
    // Values are taken by position, so the selects in nowNext() and programmes() must keep this
    // column order.
    return {channel,
            TimeOf(row.value(0)),
            TimeOf(row.value(1)),
            row.value(2).toString(),
            row.value(3).toString(),
            row.value(4).toString()};
}

} // namespace

GuideStore::GuideStore(const QString& path)
    : m_path(path), m_connection(NewGuideConnectionName("store")) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        OpenGuideDatabase(m_connection, path);
    } catch (const DatabaseError& error) {
        const QString why = QString::fromStdString(error.what());
        // Only an error text that names damage leads to a rebuild. Other failures are passed on
        // with the file left as it is, since deleting it would not cure them.
        if (!why.contains(QLatin1String("malformed")) &&
            !why.contains(QLatin1String("not a database")))
            throw;
        // A cache left damaged by a crash: read again from the sources.
        QSqlDatabase::removeDatabase(m_connection);
        // The write-ahead log and its index go with the main file; left behind, they would belong
        // to a database that no longer exists.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        // A second failure is not caught here and reaches whoever constructs the store.
        OpenGuideDatabase(m_connection, path);
    }
}

GuideStore::~GuideStore() {
    // The prepared queries hold on to the connection, so they must be gone before it is removed
    // below.
    m_now.reset();
    m_next.reset();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

QString GuideStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/Orvanta/guide.sqlite");
}

QSqlDatabase GuideStore::connection() const {
    // Looked up by name on each call rather than kept in a member, since a lasting copy would
    // still be in use when the destructor removes the connection. The false keeps the lookup from
    // opening a closed connection.
    return QSqlDatabase::database(m_connection, false);
}

QList<GuideChannel> GuideStore::channels(const std::atomic_bool* stop) const {
    QList<GuideChannel> channels;
    QSet<QString> seen;
    QList<qint64> sources;
    for (QSqlQuery rows =
             RunSql(connection(), QStringLiteral("select id from sources order by id"));
         rows.next();)
        sources << rows.value(0).toLongLong();
    // At most a guide's bound from each: a store written before the bound
    // held, or damaged, must not fill the memory.
    QSqlQuery rows = PrepareSql(
        connection(),
        QStringLiteral("select id, names from channels where source = ? order by rowid limit ?"));
    // Sources come in ascending id, which decides whose names win: if sources 1 and 2 both have
    // the channel id "ard", the names from source 1 are kept and those from source 2 are passed
    // over.
    for (const qint64 source : std::as_const(sources)) {
        ExecSql(rows, {source, qint64(kMostGuideChannels)});
        // The flag is looked at after each row, so a reader told to stop returns with a partial
        // list rather than an error.
        while (rows.next() && !(stop && *stop)) {
            const QString id = rows.value(0).toString();
            if (!seen.contains(id)) {
                seen.insert(id);
                channels.append({id, rows.value(1).toString().split(u'\n', Qt::SkipEmptyParts)});
            }
        }
        // Ends this source's read before the same statement is bound again for the next one.
        rows.finish();
    }
    return channels;
}

NowNext GuideStore::nowNext(const QString& channel, const QDateTime& at) const {
    if (!m_now) {
        // A start equal to `at` counts as running and a stop equal to `at` does not. At 20:15 a
        // programme 20:15–21:45 is now, and one that stops at 20:15 is over.
        m_now = PrepareSql(
            connection(),
            QStringLiteral("select start, stop, title, description, category from programmes "
                           "where channel = ? and start <= ? and (stop > ? or stop "
                           "is null) order by start desc limit 1"));
        m_next = PrepareSql(
            connection(), QStringLiteral("select start, stop, title, description, category "
                                         "from programmes where channel = ? and start > ? order by "
                                         "start limit 1"));
    }
    NowNext found;
    const qint64 when = at.toSecsSinceEpoch();
    ExecSql(*m_now, {channel, when, when});
    if (m_now->next())
        found.now = ProgrammeOf(channel, *m_now);
    // Without this the cached statement would stay active after the call and keep its read of the
    // database open.
    m_now->finish();
    ExecSql(*m_next, {channel, when});
    if (m_next->next())
        found.next = ProgrammeOf(channel, *m_next);
    m_next->finish();
    return found;
}

QList<GuideProgramme> GuideStore::programmes(const QString& channel, const QDateTime& from,
                                             const QDateTime& to) const {
    QList<GuideProgramme> programmes;
    // Two spans overlap when each begins before the other ends, hence `to` is bound before `from`.
    // For 18:00 to 20:00, a programme 17:30–18:15 is included, while one ending at 18:00 or
    // starting at 20:00 is not.
    QSqlQuery rows =
        RunSql(connection(),
               QStringLiteral("select start, stop, title, description, category from programmes "
                              "where channel = ? and start < ? and (stop > ? or stop "
                              "is null) order by start"),
               {channel, to.toSecsSinceEpoch(), from.toSecsSinceEpoch()});
    while (rows.next())
        programmes.append(ProgrammeOf(channel, rows));
    return programmes;
}

QDateTime GuideStore::nextChange(const QStringList& channels, const QDateTime& at) const {
    const qint64 when = at.toSecsSinceEpoch();
    // Stops are looked at only for programmes already begun; for a later one its start comes first
    // anyway. With one programme running until 21:45 and another channel's next start at 21:00,
    // the answer is 21:00.
    QSqlQuery change = PrepareSql(
        connection(), QStringLiteral("select min(t) from (select min(start) t from programmes "
                                     "where channel = ? and start > ? union all select min(stop) "
                                     "from programmes where channel = ? and start <= ? and stop > "
                                     "?)"));
    std::optional<qint64> first;
    for (const QString& channel : channels) {
        ExecSql(change, {channel, when, channel, when, when});
        // min() over no rows still yields one row, holding null, so the value has to be tested as
        // well as the row.
        if (change.next() && !change.value(0).isNull())
            first = std::min(first.value_or(change.value(0).toLongLong()),
                             change.value(0).toLongLong());
        change.finish();
    }
    return first ? QDateTime::fromSecsSinceEpoch(*first, QTimeZone::utc()) : QDateTime();
}

GuideSourceState GuideStore::source(const QString& address) const {
    QSqlQuery row = RunSql(connection(),
                           QStringLiteral("select last_modified, etag, checked, loaded, problem "
                                          "from sources where address = ?"),
                           {address});
    // An address without a row gives a state with only the address set, which reads like a source
    // never checked.
    if (!row.next())
        return {address, {}, {}, {}, {}, {}};
    return {address,
            row.value(0).toString(),
            row.value(1).toString(),
            TimeOf(row.value(2)),
            TimeOf(row.value(3)),
            row.value(4).toString()};
}

void GuideStore::saveSource(const GuideSourceState& state) {
    // Updating in place keeps the row's id, which the channels and programmes refer to and which
    // orders the sources in channels(). The clause needs `address` to be unique in the table.
    RunSql(connection(),
           QStringLiteral("insert into sources (address, last_modified, etag, checked, loaded, "
                          "problem) values (?, ?, ?, ?, ?, ?) on conflict (address) do update set "
                          "last_modified = excluded.last_modified, etag = excluded.etag, checked = "
                          "excluded.checked, loaded = excluded.loaded, problem = excluded.problem"),
           {state.address, state.lastModified, state.etag, SecondsOf(state.checked),
            SecondsOf(state.loaded), state.problem});
}

void GuideStore::forget(const QString& address) {
    QSqlDatabase db = connection();
    if (!db.transaction())
        throw DatabaseError(db.lastError());
    // These go before the source's row, because the subselect finds their id through it. The table
    // name is put into the text, as a name cannot be bound like a value.
    for (const char* table : {"programmes", "channels"})
        RunSql(db,
               QStringLiteral("delete from %1 where source in (select id from sources where "
                              "address = ?)")
                   .arg(QLatin1String(table)),
               {address});
    RunSql(db, QStringLiteral("delete from sources where address = ?"), {address});
    if (!db.commit())
        throw DatabaseError(db.lastError());
}
