#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// What a download of a playlist may take.
struct DownloadLimits {
    qint64 bytes = qint64(50) << 20; // 50 MB
    std::chrono::milliseconds time{60000};
};

// Fetches a playlist from an "http://" or "https://" address, redirects
// followed, within a size and a time limit. It runs from the event loop and
// ends with exactly one of `finished` and `failed`.
class PlaylistDownload : public QObject {
    Q_OBJECT
public:
    // Starts at once.
    PlaylistDownload(const QString& address, const DownloadLimits& limits,
                     QObject* parent = nullptr);
    ~PlaylistDownload() override;

    const QString& address() const { return m_address; }
    bool ended() const { return m_ended; }

    // Stops it: `failed` says it was cancelled.
    void cancel();
    // Stops it because the program ends first: `failed` says it did not
    // finish.
    void abandon();

signals:
    // The bytes received and the whole size (-1 while unknown).
    void progress(qint64 received, qint64 total);
    // The body of the answer.
    void finished(const QByteArray& body);
    // Why not, naming the address: an error status, no answer within the
    // time limit, more than the size limit, a network failure, a cancel.
    void failed(const QString& message);

private:
    void stop(const QString& why);
    void conclude();

    QString m_address;
    DownloadLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QNetworkReply* m_reply = nullptr; // owned by the manager
    QTimer* m_deadline = nullptr;
    QString m_why; // the first reason it was stopped
    bool m_ended = false;
};
