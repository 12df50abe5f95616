/*
 * Serves media, pages and deliberately broken answers over HTTP/1.0 on loopback ports, from a
 * thread of its own. start() loads the media, moves a Worker to that thread and waits until it has
 * tried to listen, so the URLs are usable only after it succeeds. The setters fill Shared under
 * its mutex; for a parsed request the worker copies the matching entries under the same mutex and
 * answers after releasing it. A second listener accepts connections and never replies, and a third
 * port is bound and released so that connecting to it is refused. The destructor stops the thread
 * before Shared goes.
 */
#include "StreamServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace testsupport {

namespace {

// A head that reaches this size without its closing blank line is answered with 400 instead of
// being gathered further.
constexpr qsizetype maxRequestHeadSize = 16 * 1024;
// Each tick of a live stream sends what has become due: at 16000 bytes per second about 800 bytes.
constexpr int liveTickMs = 50;
// Ten minutes, after which the server itself closes a live stream.
constexpr qint64 liveLimitMs = 10 * 60 * 1000;
// Audio bytes between two ICY metadata blocks.
constexpr qint64 icyMetaInterval = 8192;

// One ICY metadata block: a length byte in units of 16, then the text padded with zeros.
QByteArray icyBlock(const QString& title) {
    QByteArray text = "StreamTitle='" + title.toUtf8() + "';";
    // The outer % 16 avoids a needless unit when the text already fills its last one. "The Testers
    // - Song 1" gives 13 + 20 + 2 = 35 bytes, padded with 13 zeros to 48, so the length byte is 3.
    // That byte counts up to 255 units, so the padded text must stay within 4080 bytes.
    text.append((16 - text.size() % 16) % 16, '\0');
    return char(text.size() / 16) + text;
}

// Byte rate of an MP3 stream, from its first MPEG-1 Layer III frame header.
int mp3BytesPerSecond(const QByteArray& mp3) {
    // Indexed by the header's four bitrate bits. Indexes 0 (free format) and 15 (invalid) name no
    // rate and are 0 here.
    static constexpr int kbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                     112, 128, 160, 192, 224, 256, 320, 0};
    // The mask in the test below drops the lowest bit, which only tells whether a checksum
    // follows, so both 0xFA and 0xFB match.
    for (qsizetype i = 0; i + 2 < mp3.size(); ++i) {
        // 11 sync bits, then version MPEG-1 and layer III.
        if (uchar(mp3[i]) == 0xFF && (uchar(mp3[i + 1]) & 0xFE) == 0xFA) {
            // The index is the upper half of the third byte: 0x90 gives 9, which is 128 kbps or
            // 16000 bytes per second. A rate of 0 is passed over and the search goes on.
            if (const int rate = kbps[uchar(mp3[i + 2]) >> 4])
                return rate * 1000 / 8;
        }
    }
    // Without a usable header 128 kbps is assumed; a rate of 0 would leave the live streams with
    // nothing ever due.
    return 128 * 1000 / 8;
}

// Pseudo-random bytes that are the same on every run and never 0xFF, so no MPEG frame sync
// (and hence no decodable audio) can appear in them.
QByteArray garbageBytes() {
    QRandomGenerator random(20240611);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    // bounded() excludes its upper limit, so 0xFE is the highest value drawn.
    for (char& byte : bytes)
        byte = char(random.bounded(0xFF));
    return bytes;
}

// Status line and headers; a negative length leaves Content-Length out (endless stream).
QByteArray responseHead(const QByteArray& status, const QByteArray& type, qint64 length,
                        const QByteArray& extraHeaders = {}) {
    QByteArray head =
        "HTTP/1.0 " + status + "\r\nConnection: close\r\nContent-Type: " + type + "\r\n";
    // A length of 0 is still announced, so a client knows at once that no body follows.
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    // Extra headers must be whole lines, each ending in CR LF, because only the closing blank line
    // is added here.
    return head + extraHeaders + "\r\n";
}

// What serve() needs to know of one request. A header the client did not send leaves its field
// empty, the same as one sent with an empty value.
struct Request {
    QByteArray method;
    QString path; // without the query string
    QByteArray range;
    bool wantsIcy = false;
    QByteArray referer;
    QByteArray userAgent;
    QByteArray origin;
    QByteArray token; // X-Token
    QByteArray ifNoneMatch;
};

// Parses "GET /path HTTP/1.x" and the header lines after it; nullopt when malformed.
std::optional<Request> parseRequest(const QByteArray& head) {
    // Splitting at the line feed leaves a carriage return on each line, which the trimmed() calls
    // below remove.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/"))
        return std::nullopt;
    Request request;
    request.method = requestLine[0];
    // "/good.mp3?x=1" becomes "/good.mp3", so a query changes neither the lookup nor the request
    // count. Percent escapes are kept as sent.
    request.path = QString::fromUtf8(requestLine[1].split('?').first());
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        // A line without a colon, or with nothing before it, is skipped rather than making the
        // whole request malformed.
        if (colon <= 0)
            continue;
        // Header names are case-insensitive in HTTP, hence the lower case. When a header is
        // repeated, the last value stays.
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed();
        if (name == "range")
            request.range = value;
        else if (name == "icy-metadata")
            request.wantsIcy = value == "1";
        else if (name == "referer")
            request.referer = value;
        else if (name == "user-agent")
            request.userAgent = value;
        else if (name == "origin")
            request.origin = value;
        else if (name == "x-token")
            request.token = value;
        else if (name == "if-none-match")
            request.ifNoneMatch = value;
    }
    return request;
}

// The [first, last] byte range of a "bytes=N-" or "bytes=N-M" Range value, last clamped to the
// body; nullopt for no Range or a form this server does not handle, which means the whole body.
std::optional<std::pair<qint64, qint64>> requestedRange(const QByteArray& range, qint64 size) {
    if (!range.startsWith("bytes="))
        return std::nullopt;
    // "bytes=100-199" splits into two ends. A list of ranges has more dashes and so more parts,
    // and "bytes=-500" has an empty first end that does not parse; both therefore get the whole
    // body.
    const QList<QByteArray> ends = range.sliced(6).split('-');
    bool firstOk = false;
    // Starts as true because the open end of "bytes=100-" is never parsed and must not count as an
    // error.
    bool lastOk = true;
    const qint64 first = ends.size() == 2 ? ends[0].toLongLong(&firstOk) : 0;
    const qint64 last =
        ends.size() == 2 && !ends[1].isEmpty() ? ends[1].toLongLong(&lastOk) : size - 1;
    if (!firstOk || !lastOk)
        return std::nullopt;
    // In a body of 1000 bytes, 900-2000 becomes 900 to 999. A start of 1000 gives 1000 to 999, a
    // reversed pair that sendFile() answers with 416.
    return std::pair{first, qMin(last, size - 1)};
}

// Writes the answer and closes once it is sent; HEAD gets the head only.
void reply(QTcpSocket* socket, const Request& request, const QByteArray& head,
           const QByteArray& body) {
    socket->write(head);
    if (request.method != "HEAD")
        socket->write(body);
    socket->disconnectFromHost();
}

} // namespace

struct StreamServer::Shared {
    // Set before the server thread starts, read-only afterwards.
    QByteArray tone;
    QByteArray wmv;
    QByteArray garbage = garbageBytes();
    int toneBytesPerSecond = 0;

    QMutex mutex; // guards html and requestCounts, used from both threads
    QHash<QString, QByteArray> html;
    // The fields from here down are also touched only with the mutex held, by the setters and
    // requestCount() on one side and by serve() on the other.
    QHash<QString, QByteArray> redirects;
    QHash<QString, std::pair<QByteArray, QByteArray>> files; // type and body
    QHash<QString, int> requestCounts;
    // What a request below /guarded/ must send. Referer and user agent have to match exactly, even
    // while they are empty here; an empty origin turns the origin check off.
    QByteArray guardReferer;
    QByteArray guardUserAgent;
    QByteArray guardOrigin;
    // An answer that stops after `sent` bytes of its body. With `cut` the connection is then
    // closed, otherwise it stays open and the client is left waiting.
    struct Unfinished {
        QByteArray body;
        qsizetype sent = 0;
        bool cut = false;
        bool withLength = true;
    };
    QHash<QString, Unfinished> unfinished;
};

// Does all the socket work and lives in the server thread. It holds only a reference to Shared, so
// it must be gone before StreamServer frees that.
class StreamServer::Worker : public QObject {
public:
    explicit Worker(Shared& shared) : m_shared(shared) {
        connect(m_http, &QTcpServer::newConnection, this, &Worker::acceptHttp);
        connect(m_silent, &QTcpServer::newConnection, this, &Worker::acceptSilent);
    }

    // Called in the server thread.
    bool listen() {
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
        return m_http->listen(QHostAddress::LocalHost, 0) &&
               m_silent->listen(QHostAddress::LocalHost, 0);
    }
    quint16 httpPort() const { return m_http->serverPort(); }
    quint16 silentPort() const { return m_silent->serverPort(); }

private:
    void acceptHttp() {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* socket = m_http->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Gather the request head, answer it, and ignore whatever the client sends after.
            connect(socket, &QTcpSocket::readyRead, socket,
                    [this, socket, head = QByteArray()]() mutable {
                        // The head may arrive in pieces; each connection's lambda keeps its own
                        // copy and adds to it until the blank line is there.
                        head += socket->readAll();
                        const qsizetype end = head.indexOf("\r\n\r\n");
                        if (end < 0 && head.size() < maxRequestHeadSize)
                            return;
                        // Must come before serve(), or later data from the client would run this
                        // again and answer twice.
                        disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
                        serve(socket, end < 0 ? std::nullopt : parseRequest(head.first(end)));
                    });
        }
    }

    // Silent connections stay open, unanswered, until the client leaves or the server goes.
    void acceptSilent() {
        while (QTcpSocket* socket = m_silent->nextPendingConnection())
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Picks the answer by path in a fixed order: stored file, built-in media, unfinished answer,
    // redirect, page, and last 404. A stored file thus replaces built-in media of the same path,
    // while a page or redirect set there is not reached.
    void serve(QTcpSocket* socket, std::optional<Request> request) {
        if (!request) {
            reply(socket, {}, responseHead("400 Bad Request", "text/plain", 0), {});
            return;
        }
        std::optional<QByteArray> html;
        std::optional<QByteArray> location;
        std::optional<std::pair<QByteArray, QByteArray>> file;
        // `asked` loses its prefixes step by step while `request` keeps the full path for the
        // lookups. With the right headers "/guarded/token/abc/good.mp3" becomes
        // "/token/abc/good.mp3" and then "/good.mp3". Files and built-in media go by the shortened
        // path; pages, redirects, unfinished answers and the counts go by the full one.
        Request asked = *request;
        std::optional<Shared::Unfinished> unfinished;
        {
            // The entries found are copied out, so a setter may replace them while the answer is
            // being written.
            QMutexLocker lock(&m_shared.mutex);
            // Counted before the guard and token checks, so refused requests count too.
            ++m_shared.requestCounts[request->path];
            if (asked.path.startsWith(u"/guarded/")) {
                if (asked.referer != m_shared.guardReferer ||
                    asked.userAgent != m_shared.guardUserAgent ||
                    (!m_shared.guardOrigin.isEmpty() && asked.origin != m_shared.guardOrigin)) {
                    const QByteArray refused = "Forbidden\n";
                    lock.unlock();
                    reply(socket, asked,
                          responseHead("403 Forbidden", "text/plain", refused.size()), refused);
                    return;
                }
                // Only "/guarded" is cut, which keeps the slash that the remaining path must begin
                // with.
                asked.path = asked.path.mid(int(qstrlen("/guarded")));
            }
            if (asked.path.startsWith(u"/token/")) {
                // The search starts behind "/token/", so it finds the slash that ends the token.
                // Without one there is no path left to serve and the request is refused.
                const qsizetype slash = asked.path.indexOf(u'/', qsizetype(qstrlen("/token/")));
                const QString token = asked.path.mid(qsizetype(qstrlen("/token/")),
                                                     slash - qsizetype(qstrlen("/token/")));
                if (slash < 0 || asked.token != token.toUtf8()) {
                    const QByteArray refused = "Forbidden\n";
                    lock.unlock();
                    reply(socket, asked,
                          responseHead("403 Forbidden", "text/plain", refused.size()), refused);
                    return;
                }
                asked.path = asked.path.mid(slash);
            }
            if (const auto served = m_shared.files.constFind(asked.path);
                served != m_shared.files.cend())
                file = *served;
            if (const auto page = m_shared.html.constFind(request->path);
                page != m_shared.html.cend())
                html = *page;
            if (const auto to = m_shared.redirects.constFind(request->path);
                to != m_shared.redirects.cend())
                location = *to;
            if (const auto part = m_shared.unfinished.constFind(request->path);
                part != m_shared.unfinished.cend())
                unfinished = *part;
        }
        const QString& path = asked.path;
        request = asked;
        if (file) {
            // A file is known by its body, so a client that has it is told so.
            const QByteArray tag =
                '"' + QCryptographicHash::hash(file->second, QCryptographicHash::Sha1).toHex() +
                '"';
            const QByteArray validators =
                "ETag: " + tag + "\r\nLast-Modified: Fri, 15 Mar 2024 10:00:00 GMT\r\n";
            // Only a single tag equal to this one matches. Once setFile() stores another body its
            // hash differs, and the client gets the new body in full.
            if (request->ifNoneMatch == tag)
                reply(socket, *request,
                      responseHead("304 Not Modified", file->first, 0, validators), {});
            else
                reply(socket, *request,
                      responseHead("200 OK", file->first, file->second.size(), validators),
                      file->second);
        } else if (path == u"/good.mp3" || path == u"/tone.ra") {
            sendFile(socket, *request, m_shared.tone, "audio/mpeg");
        } else if (path == u"/clip.wmv") {
            sendFile(socket, *request, m_shared.wmv, "video/x-ms-wmv");
        } else if (path == u"/garbage.mp3") {
            reply(socket, *request, responseHead("200 OK", "audio/mpeg", m_shared.garbage.size()),
                  m_shared.garbage);
        } else if (path == u"/live.mp3") {
            sendLive(socket, *request, false);
        } else if (path == u"/icy.mp3") {
            // Only a client that sent "Icy-MetaData: 1" gets the blocks; any other would take them
            // for audio.
            sendLive(socket, *request, request->wantsIcy);
        } else if (unfinished) {
            // The length announced is that of the whole body: with 100 bytes and `sent` 40, the
            // client is promised 100 and gets 40. Without a length, closing the connection looks
            // like a normal end.
            socket->write(responseHead("200 OK", "audio/x-mpegurl",
                                       unfinished->withLength ? unfinished->body.size() : -1));
            socket->write(unfinished->body.first(unfinished->sent));
            if (unfinished->cut)
                socket->disconnectFromHost();
        } else if (location) {
            reply(socket, *request,
                  responseHead("302 Found", "text/plain", 0, "Location: " + *location + "\r\n"),
                  {});
        } else if (html) {
            reply(socket, *request,
                  responseHead("200 OK", "text/html; charset=utf-8", html->size()), *html);
        } else {
            const QByteArray notFound = "Not found\n";
            reply(socket, *request, responseHead("404 Not Found", "text/plain", notFound.size()),
                  notFound);
        }
    }

    // Whole file, or the asked byte range with 206 so ffmpeg's http client can seek.
    static void sendFile(QTcpSocket* socket, const Request& request, const QByteArray& body,
                         const QByteArray& type) {
        const QByteArray size = QByteArray::number(body.size());
        const auto range = requestedRange(request.range, body.size());
        if (!range) {
            reply(socket, request,
                  responseHead("200 OK", type, body.size(), "Accept-Ranges: bytes\r\n"), body);
        } else if (const auto [first, last] = *range; first > last) {
            reply(socket, request,
                  responseHead("416 Range Not Satisfiable", "text/plain", 0,
                               "Content-Range: bytes */" + size + "\r\n"),
                  {});
        } else {
            // Both ends are inclusive: bytes 100 to 199 of 1000 are announced as "100-199/1000"
            // with a length of 199 - 100 + 1 = 100.
            const QByteArray contentRange = "Accept-Ranges: bytes\r\nContent-Range: bytes " +
                                            QByteArray::number(first) + '-' +
                                            QByteArray::number(last) + '/' + size + "\r\n";
            reply(socket, request,
                  responseHead("206 Partial Content", type, last - first + 1, contentRange),
                  body.sliced(first, last - first + 1));
        }
    }

    // tone.mp3 looped like a radio station: no length, paced to the file's bitrate; with `icy`,
    // a metadata block naming the song after every icyMetaInterval bytes of audio.
    void sendLive(QTcpSocket* socket, const Request& request, bool icy) {
        const QByteArray icyHeaders = icy ? "icy-metaint: " + QByteArray::number(icyMetaInterval) +
                                                "\r\nicy-name: Orvanta Test Radio\r\n"
                                          : QByteArray();
        if (request.method == "HEAD") {
            reply(socket, request, responseHead("200 OK", "audio/mpeg", -1, icyHeaders), {});
            return;
        }
        socket->write(responseHead("200 OK", "audio/mpeg", -1, icyHeaders));
        auto* timer = new QTimer(socket); // dies with the socket when the client leaves
        QElapsedTimer clock;
        clock.start();
        // The lambda's captures are the state of this one stream, so every client starts at the
        // beginning of the tone and has its own pace and metadata position.
        connect(
            timer, &QTimer::timeout, socket,
            [socket, timer, clock, icy, tone = m_shared.tone, rate = m_shared.toneBytesPerSecond,
             sent = qint64(0), offset = qint64(0), untilMeta = icyMetaInterval]() mutable {
                const qint64 elapsed = clock.elapsed();
                if (elapsed >= liveLimitMs) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                // Send what the clock says is due, so timer jitter does not change the rate.
                qint64 due = elapsed * rate / 1000 - sent;
                // At 16000 bytes per second a tick at 50 ms owes 800 bytes and one at 120 ms owes
                // 1920 - 800 = 1120. Skipped audio is counted as sent too, so a slow client gets
                // no burst later. The skip leaves `offset` and `untilMeta` alone, which keeps the
                // metadata blocks where the client expects them.
                sent += due;
                // A client that does not keep up misses that audio, as with a real station.
                if (socket->bytesToWrite() > rate)
                    return;
                while (due > 0) {
                    // A chunk ends at whichever comes first: the audio due, the end of the tone or
                    // the next metadata block. With 800 due and 300 left before a block, 300 bytes
                    // go out, then the block, then 500.
                    qint64 chunk = std::min<qint64>(due, tone.size() - offset);
                    if (icy)
                        chunk = std::min(chunk, untilMeta);
                    socket->write(tone.constData() + offset, chunk);
                    offset = (offset + chunk) % tone.size();
                    due -= chunk;
                    // The countdown runs only for ICY streams, since && skips the subtraction
                    // otherwise.
                    if (icy && (untilMeta -= chunk) == 0) {
                        socket->write(
                            icyBlock(StreamServer::icyTitle(int(elapsed / icyTitlePeriodMs) + 1)));
                        untilMeta = icyMetaInterval;
                    }
                }
            });
        timer->start(liveTickMs);
    }

    Shared& m_shared;
    // Both listeners are children of the worker, so moveToThread() takes them along and deleting
    // the worker closes them.
    QTcpServer* m_http = new QTcpServer(this);
    QTcpServer* m_silent = new QTcpServer(this);
};

StreamServer::StreamServer(const QString& mediaDir)
    : m_mediaDir(mediaDir), m_shared(std::make_unique<Shared>()) {
    m_thread.setObjectName(QStringLiteral("StreamServer"));
}

StreamServer::~StreamServer() {
    // The worker is deleted in its own thread as it finishes, closing every socket there.
    m_thread.quit();
    // Waiting here keeps Shared alive until the worker is gone. A thread that was never started
    // returns at once.
    m_thread.wait();
}

// Returns false when a media file cannot be read or a port cannot be bound. It must be called from
// outside the server thread, since it blocks on a call made there.
bool StreamServer::start() {
    const auto read = [this](const QString& name, QByteArray& into) {
        QFile file(QDir(m_mediaDir).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("StreamServer: cannot read %s", qPrintable(file.fileName()));
            return false;
        }
        into = file.readAll();
        return true;
    };
    if (!read(QStringLiteral("tone.mp3"), m_shared->tone) ||
        !read(QStringLiteral("clip.wmv"), m_shared->wmv))
        return false;
    // Has to be set before the thread starts, because the worker reads it without the mutex.
    m_shared->toneBytesPerSecond = mp3BytesPerSecond(m_shared->tone);

    // Created without a parent, because Qt does not move an object that has one to another thread.
    m_worker = new Worker(*m_shared);
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();

    bool listening = false;
    // The listeners must be opened in the thread that owns them. Blocking until that is done keeps
    // the references captured here valid and has both ports filled in on return.
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            listening = m_worker->listen();
            m_port = m_worker->httpPort();
            m_silentPort = m_worker->silentPort();
        },
        Qt::BlockingQueuedConnection);
    if (!listening)
        return false;

    // Bound while the other ports are held, so it is none of them; closed again at once.
    QTcpServer refused;
    // This listener closes when the function returns; a connection to its port is then refused as
    // long as no other program takes it.
    if (!refused.listen(QHostAddress::LocalHost, 0))
        return false;
    m_refusedPort = refused.serverPort();
    return true;
}

QString StreamServer::url(const QString& path) const {
    // Both values go into one arg() call, so a percent escape such as %20 in the path is not taken
    // for a placeholder. The path needs its leading slash.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(QString::number(m_port), path);
}

QString StreamServer::icyTitle(int n) {
    return QStringLiteral("The Testers - Song %1").arg(n);
}

QString StreamServer::silentUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/silent.mp3").arg(m_silentPort);
}

QString StreamServer::refusedUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/x.mp3").arg(m_refusedPort);
}

void StreamServer::setHtml(const QString& path, const QByteArray& html) {
    // The lock allows calls while the server is running; a second call for the same path replaces
    // the page.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->html.insert(path, html);
}

void StreamServer::setRedirect(const QString& path, const QString& location) {
    QMutexLocker lock(&m_shared->mutex);
    // The location goes into the header exactly as given.
    m_shared->redirects.insert(path, location.toUtf8());
}

void StreamServer::setFile(const QString& path, const QByteArray& type, const QByteArray& body) {
    QMutexLocker lock(&m_shared->mutex);
    // Files are looked up by the shortened path, so one entry also answers below /guarded/ and
    // /token/.
    m_shared->files.insert(path, {type, body});
}

void StreamServer::guard(const QByteArray& referer, const QByteArray& userAgent,
                         const QByteArray& origin) {
    // One lock over all three keeps a request from being checked against a mix of old and new
    // values.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->guardReferer = referer;
    m_shared->guardUserAgent = userAgent;
    m_shared->guardOrigin = origin;
}

void StreamServer::setUnfinished(const QString& path, const QByteArray& body, qsizetype sent,
                                 bool cut, bool withLength) {
    QMutexLocker lock(&m_shared->mutex);
    // The clamp keeps body.first() in serve() within the body; a `sent` beyond its end sends all
    // of it.
    m_shared->unfinished.insert(path, {body, std::min(sent, body.size()), cut, withLength});
}

int StreamServer::requestCount(const QString& path) const {
    QMutexLocker lock(&m_shared->mutex);
    // A path that was never asked for gives 0, and looking it up adds no entry.
    return m_shared->requestCounts.value(path);
}

} // namespace testsupport
