#pragma once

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
// and decoded off the interface thread. It knows nothing of the lists: it is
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

    // The pictures of `addresses`, as they become ready (logosReady): a
    // cached one is read from the disk, one not cached is fetched and then
    // cached. A logo that could not be had is not asked for again, in this
    // run or a later one; an address that is no logo address is passed over.
    void request(const QStringList& addresses);
    // The picture of a logo that is ready; a null one otherwise.
    QImage logo(const QString& address) const { return m_ready.value(address); }
    // The logos fetched from the network in this run.
    int fetched() const { return m_fetched; }

signals:
    // Pictures ready, by logo address; several at once.
    void logosReady(const QHash<QString, QImage>& logos);

private:
    void fetchNext();
    void fetchDone(QNetworkReply* reply, const QString& address, const QByteArray& bytes,
                   bool whole);
    void decoded(const QHash<QString, QImage>& logos);

    QString m_folder;
    QNetworkAccessManager* m_network = nullptr;
    QThreadPool m_decoding; // waited for before anything of this goes
    QHash<QString, QImage> m_ready;
    QSet<QString> m_asked; // in this run
    QQueue<QString> m_toFetch;
    int m_fetching = 0;
    int m_fetched = 0;
};
