#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>

namespace testsupport {

// A local HTTP server for tests: serves the generated test media (tone.mp3, clip.wmv) and a few
// failure cases on 127.0.0.1. Its sockets live in a thread of their own, so a test that blocks
// the main thread in a wait still gets served. Needs a QCoreApplication.
class StreamServer {
public:
    explicit StreamServer(const QString& mediaDir);
    ~StreamServer();
    StreamServer(const StreamServer&) = delete;
    StreamServer& operator=(const StreamServer&) = delete;

    // False when the media files cannot be read or a socket cannot listen.
    bool start();

    quint16 port() const { return m_port; }
    QString url(const QString& path) const;

    QString goodMp3Url() const { return url(QStringLiteral("/good.mp3")); }
    // The same sound under a RealMedia name, for the second player.
    QString realNamedUrl() const { return url(QStringLiteral("/tone.ra")); }
    QString wmvUrl() const { return url(QStringLiteral("/clip.wmv")); }
    QString missingUrl() const { return url(QStringLiteral("/missing.mp3")); }
    QString garbageUrl() const { return url(QStringLiteral("/garbage.mp3")); }
    // tone.mp3 repeated endlessly at its own bitrate, like an internet radio station.
    QString liveUrl() const { return url(QStringLiteral("/live.mp3")); }
    // live.mp3 as a radio station that names its songs: to a client that asks for ICY metadata
    // (icy-metaint) it sends icyTitle(n) in the n-th span of icyTitlePeriodMs, for ever.
    QString icyUrl() const { return url(QStringLiteral("/icy.mp3")); }
    static QString icyTitle(int n);
    static constexpr int icyTitlePeriodMs = 3000;
    // Accepts connections and never answers.
    QString silentUrl() const;
    // A port that was free a moment ago, so connections are refused.
    QString refusedUrl() const;

    // Serves html with type text/html at path; may be called before or after start().
    void setHtml(const QString& path, const QByteArray& html);
    // Answers path with "302 Found" to location.
    void setRedirect(const QString& path, const QString& location);
    // Serves body with the given type at path; may be called before or after start(). It
    // carries an ETag made from the body, and a client that sends it in If-None-Match gets
    // "304 Not Modified".
    void setFile(const QString& path, const QByteArray& type, const QByteArray& body);
    // Every path under "/guarded/" is the path after it, served only to a client that sends
    // exactly this Referer and User-Agent (and this Origin, when one is given); anyone else gets
    // "403 Forbidden", as TV servers answer players that do not present themselves.
    void guard(const QByteArray& referer, const QByteArray& userAgent,
               const QByteArray& origin = {});
    QString guardedUrl(const QString& path) const { return url(QStringLiteral("/guarded") + path); }
    // Every path under "/token/VALUE/" (also after "/guarded") is the path after it, served
    // only to a client that sends "X-Token: VALUE", a header of the kind a player has no
    // option of its own for.
    // Answers path with `body`'s full Content-Length (or none, with `withLength` false) but
    // sends only its first `sent` bytes, then holds the connection open (`cut` false) or closes
    // it (`cut` true).
    void setUnfinished(const QString& path, const QByteArray& body, qsizetype sent, bool cut,
                       bool withLength = true);
    // Number of requests received for path (query string excluded); thread-safe.
    int requestCount(const QString& path) const;

private:
    struct Shared;
    class Worker;

    QString m_mediaDir;
    std::unique_ptr<Shared> m_shared;
    QThread m_thread;
    Worker* m_worker = nullptr; // lives in m_thread, deleted there when it finishes
    quint16 m_port = 0;
    quint16 m_silentPort = 0;
    quint16 m_refusedPort = 0;
};

} // namespace testsupport
