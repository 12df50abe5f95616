#pragma once

#include "GuideDownload.h"
#include "GuideLoad.h"

#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>

class Clock;
class GuideStore;

// How many sources are fetched at once.
inline constexpr int kGuideFetchesAtOnce = 3;

// Keeps the guide store current: a source read over a day ago (or never, or
// when asked) is fetched, a download or a local file's time, and read into
// the store in a worker thread when it changed. Several are fetched at once,
// so a slow server holds back only its own guide; the store takes one at a
// time. A source that fails keeps the guide stored before it, says so once a
// run, and is not asked again until the next run or until asked.
class GuideRefresh : public QObject {
    Q_OBJECT
public:
    GuideRefresh(GuideStore& store, const Clock& clock, QObject* parent = nullptr);
    ~GuideRefresh() override;

    // Fetches the sources that are due; with `force`, every one of them.
    void refresh(const QStringList& sources, bool force);
    // Whether a source waits, is being fetched or read.
    bool busy() const;
    // Whether a guide is being read into the store, which holds it.
    bool reading() const { return !m_reading.isEmpty(); }
    // Leaves `address` out: not fetched if it waits, stopped if it is being
    // fetched or read, storing nothing; at once, never waiting on the store.
    void drop(const QString& address);

signals:
    // A source's programmes changed in the store.
    void loaded();
    // A source's stored state changed (fetched, read, or failed).
    void sourceChanged(const QString& address);
    // A source was read, but held more than is kept: said once a load.
    void noted(const QString& address, const QString& text);
    // A source failed: the guide before it stays.
    void problem(const QString& address, const QString& text);
    // A guide's reading into the store ended: until the next one starts,
    // the store may be written.
    void storeFree();

private:
    // A guide fetched (or a local one), waiting for the store.
    struct Waiting {
        QString address;
        QString file;
        QString lastModified; // its validators
        QString etag;
        bool temporary = false; // a download, removed once read
    };

    // Whether `address` waits, is being fetched, or read.
    bool holds(const QString& address) const;
    // Starts what may start; says when all is done.
    void pump();
    void fetch(const QString& address);
    void downloaded(const QString& address, const QString& file, const GuideDownloadResult& result);
    // The stored guide of `address` is its source's: checked now.
    void current(const QString& address);
    void read(const Waiting& waiting);
    void finish(const Waiting& waiting, const GuideLoadOutcome& outcome);
    void fail(const QString& address, const QString& problem);

    GuideStore& m_store;
    const Clock& m_clock;
    QNetworkAccessManager m_network;
    QString m_downloadFolder;
    int m_downloadsMade = 0;                    // names each download's file
    QStringList m_queue;                        // to be fetched
    QHash<QString, GuideDownload*> m_downloads; // being fetched, by source
    QList<Waiting> m_toRead;
    QString m_reading;      // the source being read into the store
    QSet<QString> m_failed; // in this run: not asked again unless forced
    // Set when the viewer goes, or the source being read is dropped: that
    // read stops. One for each read.
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    bool m_dropped = false; // the source being read was dropped
};
