#pragma once

#include "GuideDownload.h"
#include "GuideLoad.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>

class Clock;
class GuideStore;

// Keeps the guide store current, one source at a time: a source read over a
// day ago (or never, or when asked) is fetched, a download or a local
// file's time, and read into the store in a worker thread when it changed.
// A source that fails keeps the guide stored before it, says so once a run,
// and is not asked again until the next run or until asked.
class GuideRefresh : public QObject {
    Q_OBJECT
public:
    GuideRefresh(GuideStore& store, const Clock& clock, QObject* parent = nullptr);
    ~GuideRefresh() override;

    // Fetches the sources that are due; with `force`, every one of them.
    void refresh(const QStringList& sources, bool force);
    // Whether a source is being fetched or read.
    bool busy() const { return !m_current.isEmpty(); }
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
    // Nothing is fetched or read any more: the store is free.
    void settled();

private:
    void next();
    void downloaded(const GuideDownloadResult& result);
    void read(const QString& file, const QString& lastModified, const QString& etag,
              bool temporary);
    void finish(const GuideLoadOutcome& outcome, const QString& lastModified, const QString& etag);
    void fail(const QString& problem);

    GuideStore& m_store;
    const Clock& m_clock;
    QNetworkAccessManager m_network;
    QStringList m_queue;
    QString m_current; // the source being fetched or read
    GuideDownload* m_download = nullptr;
    QSet<QString> m_failed; // in this run: not asked again unless forced
    QString m_downloadFile;
    // Set when the viewer goes, or the source being read is dropped: that
    // read stops. One for each read.
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    bool m_dropped = false; // the source being read was dropped
};
