#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QThread>
#include <array>
#include <memory>

namespace testsupport {

// A stand-in for the station directory on 127.0.0.1, for tests: it answers
// `/json/stations/search` (name, country, language and tag filters, the
// orders, hidebroken, offset, limit), `/json/countries`, `/json/languages`,
// `/json/tags`, `/json/url/{uuid}` and `/json/stations/byuuid` with bodies
// of the directory's own shape, its stations' streams on the given stream
// server and their logos ("/logos/N.png") on itself. It can also fail in the ways a server fails,
// and logs every request with its User-Agent. Its sockets live in a thread of their own.
class DirectoryServer {
public:
    enum class Mode {
        Answer,      // as the directory answers
        Refuse,      // the port refuses connections
        Hang,        // accepts and never answers
        Unavailable, // 503 Service Unavailable
        Html,        // 200 with a web page
        Truncated,   // the JSON cut off in the middle
        Oversized,   // a 200 of 50 MB
    };
    struct Logged {
        QString path;
        QString query;
        QByteArray userAgent;
    };

    // `liveUrl` plays, `otherUrl` is a second address of the station (the
    // directory's unresolved one).
    DirectoryServer(const QString& liveUrl, const QString& otherUrl);
    ~DirectoryServer();
    DirectoryServer(const DirectoryServer&) = delete;
    DirectoryServer& operator=(const DirectoryServer&) = delete;

    bool start();
    QString baseUrl() const;

    // How the server answers from now on; `pathPrefix` limits it to the
    // paths beginning so (e.g. "/json/url/"), the others answer.
    void setMode(Mode mode, const QString& pathPrefix = {});
    // The search answers `count` stations at once, whatever limit is asked.
    void setFlood(int count);

    // The station numbered `n` changes the given fields, or is gone.
    void changeStation(const QString& uuid, const QJsonObject& fields);
    void removeStation(const QString& uuid);
    // The stations as they were at the start, none voted for.
    void resetStations();
    static QString uuid(int n);
    // The PNG logo of station `n` (48 by 48, of one colour) and its colour.
    static QByteArray logo(int n);
    static std::array<quint8, 3> logoColour(int n);

    QList<Logged> requests() const;
    // The requests whose path begins with `prefix`.
    QList<Logged> requests(const QString& prefix) const;
    void clearLog();

    // The stations it holds, as it sends them.
    static QList<QJsonObject> stations(const QString& liveUrl, const QString& otherUrl);
    // A station record of the directory's shape, numbered `n`.
    static QJsonObject station(int n, const QString& liveUrl, const QString& otherUrl);
    static constexpr int kOrdinaryStations = 250;

private:
    struct Shared;
    class Worker;

    std::unique_ptr<Shared> m_shared;
    QThread m_thread;
    Worker* m_worker = nullptr;
    quint16 m_port = 0;
};

} // namespace testsupport
