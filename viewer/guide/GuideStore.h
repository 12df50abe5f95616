#pragma once

#include "GuideMatching.h"
#include "XmltvReader.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <atomic>
#include <optional>

// What the guide remembers of one source between runs.
struct GuideSourceState {
    QString address;
    // The server's Last-Modified and ETag, or a local file's modification
    // time, as of the guide stored; empty before the first load.
    QString lastModified;
    QString etag;
    QDateTime checked; // when it was last asked (UTC); invalid: never
    QDateTime loaded;  // when its programmes were last read (UTC)
    QString problem;   // why the last attempt failed; empty when it did not
};

// What a channel shows now and next; either may be missing.
struct NowNext {
    std::optional<GuideProgramme> now;
    std::optional<GuideProgramme> next;
};

// The programmes of every guide source, in an SQLite file of its own beside
// the logos, never in the channel database: it is a cache, rebuilt from the
// sources. Each object has its own connection, so a loader in another
// thread has one of its own; readers see the last whole load.
class GuideStore {
public:
    // Opens the store at `path`, making it and its folder when missing; a
    // damaged one is made again, empty. Throws DatabaseError.
    explicit GuideStore(const QString& path);
    ~GuideStore();
    GuideStore(const GuideStore&) = delete;
    GuideStore& operator=(const GuideStore&) = delete;

    // $XDG_CACHE_HOME/Orvanta/guide.sqlite
    static QString defaultPath();
    const QString& path() const { return m_path; }
    QSqlDatabase connection() const;

    // The channels of all sources, each id once (the first source's names),
    // at most kMostGuideChannels of each source; those read so far once
    // `stop` is set.
    QList<GuideChannel> channels(const std::atomic_bool* stop = nullptr) const;
    // The programme running at `at` (the latest to start, as programmes may
    // overlap) and the first to start after it.
    NowNext nowNext(const QString& channel, const QDateTime& at) const;
    // The programmes of `channel` that run at some time in [from, to), by
    // start; a programme without a stop counts as running on.
    QList<GuideProgramme> programmes(const QString& channel, const QDateTime& from,
                                     const QDateTime& to) const;
    // The first programme change after `at` on any of `channels`: a start
    // or a stop; invalid when none comes.
    QDateTime nextChange(const QStringList& channels, const QDateTime& at) const;

    GuideSourceState source(const QString& address) const;
    void saveSource(const GuideSourceState& state);
    // Drops a source with its channels and programmes.
    void forget(const QString& address);

private:
    QString m_path;
    QString m_connection;
    // Now and next are asked for every station in view: prepared once.
    mutable std::optional<QSqlQuery> m_now;
    mutable std::optional<QSqlQuery> m_next;
};
