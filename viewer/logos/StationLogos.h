#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

class QNetworkAccessManager;
class QNetworkReply;

// The channels' logos: a disk cache of small pictures, filled by fetching
// each logo once (a few at a time, each bounded in size and time), and read
// and decoded off the interface thread. In memory it keeps only row-sized
// pictures of the logos asked for last, within a bound: the rest are read
// from the disk again when asked for. It knows nothing of the lists: it is
// asked for addresses and says when their pictures are ready.
class StationLogos : public QObject {
    Q_OBJECT
public:
    // `folder` holds the cached pictures; it is made when the first is
    // written.
    explicit StationLogos(QString folder, QObject* parent = nullptr);
    ~StationLogos() override;

    // "$XDG_CACHE_HOME/Orvanta/logos/".
    static QString defaultFolder();

    // The row pictures of `addresses`, as they become ready (logosReady): a
    // cached one is read from the disk, one not cached is fetched and then
    // cached. A logo that could not be had is not asked for again, in this
    // run or a later one; an address that is no logo address is passed over.
    void request(const QStringList& addresses);
    // The panel's picture of a logo (kLogoSide at most), read from the disk
    // cache; a null one when it is not cached.
    QImage picture(const QString& address) const;
    // The logos fetched from the network in this run.
    int fetched() const { return m_fetched; }

signals:
    // Row pictures ready (kLogoRowSide at most), by logo address; several
    // at once.
    void logosReady(const QHash<QString, QImage>& logos);

private:
    void fetchNext();
    void fetchDone(QNetworkReply* reply, const QString& address, const QByteArray& bytes,
                   bool whole);
    void decoded(const QHash<QString, QImage>& logos);

    QString m_folder;
    QNetworkAccessManager* m_network = nullptr;
    QThreadPool m_decoding;         // waited for before anything of this goes
    QCache<QString, QImage> m_rows; // the last ready, their bytes bounded
    QSet<QString> m_pending;        // being read or fetched
    QSet<QString> m_failed;         // could not be had, in this run
    QQueue<QString> m_toFetch;
    int m_fetching = 0;
    int m_fetched = 0;
};
