/*
 * Fetches one answer from a list of interchangeable servers, trying them one after another. A
 * shared Request travels through the whole chain: fetch fills it and gets the server list, attempt
 * asks the next server, and a good reply goes to parse on a worker thread. Any failure notes its
 * reason in the Request and returns to attempt, so the chain ends with a parsed answer, an
 * exhausted list or a vanished context. The Request lives as long as some pending callback holds
 * it.
 */
#include "DirectoryClient.h"

#include "DirectoryServers.h"
#include "UserAgent.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

#ifndef ORVANTA_VERSION
#define ORVANTA_VERSION "0"
#endif

struct DirectoryClient::Request {
    QString path;
    QUrlQuery query;
    Parse parse;
    // Turns null when the asking object is destroyed; a null context passed to fetch counts as
    // gone too, so its `done` is not called.
    QPointer<QObject> context;
    Done done;
    QStringList servers;
    qsizetype next = 0;
    QString server; // the one asked now
    QStringList problems;
};

DirectoryClient::DirectoryClient(DirectoryServers& servers, QObject* parent)
    : QObject(parent), m_servers(servers), m_network(new QNetworkAccessManager(this)) {}

QByteArray DirectoryClient::userAgent() {
    return OrvantaUserAgent();
}

void DirectoryClient::fetch(const QString& path, const QUrlQuery& query, Parse parse,
                            QObject* context, Done done) {
    auto request = std::make_shared<Request>();
    request->path = path;
    request->query = query;
    request->parse = std::move(parse);
    request->context = context;
    request->done = std::move(done);
    m_servers.find(this, [this, request](const QStringList& servers, const QString& problem) {
        if (servers.isEmpty()) {
            if (request->context)
                request->done({}, problem);
            return;
        }
        request->servers = servers;
        attempt(request);
    });
}

void DirectoryClient::attempt(std::shared_ptr<Request> request) {
    // With nobody left to receive the answer, the remaining servers are not asked.
    if (!request->context)
        return;
    // With two servers, `next` is 2 after both failed; the third call lands here and reports both
    // reasons, joined by "; ".
    if (request->next >= request->servers.size()) {
        request->done({}, request->problems.join(QLatin1String("; ")));
        return;
    }
    request->server = request->servers[request->next++];
    QUrl url(request->server);
    // The path is appended to the server's own, so a base address with a path keeps it.
    url.setPath(url.path() + request->path);
    url.setQuery(request->query);
    QNetworkRequest ask(url);
    ask.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    ask.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_network->get(ask);

    // Each reply ends once, by the first of: its end, the time limit, the size limit.
    auto* limit = new QTimer(reply);
    limit->setSingleShot(true);
    // Shared by the limits and the finished handler. It must be set before abort(), because
    // abort() emits finished, whose handler reads it to tell a limit from a network error.
    auto reason = std::make_shared<QString>();
    connect(limit, &QTimer::timeout, reply, [reply, reason] {
        *reason = tr("no answer within %1 s").arg(kTimeLimitMs / 1000);
        reply->abort();
    });
    // Started once and not restarted by arriving data, so the limit covers the whole transfer.
    limit->start(kTimeLimitMs);
    const auto tooLarge = [reply, reason] {
        *reason = tr("the answer is larger than %1 MB").arg(kSizeLimit >> 20);
        reply->abort();
    };
    // Stops an answer that announces its size before the body is loaded. Without a Content-Length
    // the value reads 0 and passes; the count of received bytes below then applies.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, tooLarge] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kSizeLimit)
            tooLarge();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [tooLarge](qint64 received, qint64) {
        if (received > kSizeLimit)
            tooLarge();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, request, reason] {
        // The reply is still emitting this signal, so it may only be deleted later; the timer, its
        // child, goes with it.
        reply->deleteLater();
        // Stays 0 when no HTTP answer came, as with a refused connection; errorString then gives
        // the reason. A 404 also sets a reply error, but is reported by its status and phrase
        // instead.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!reason->isEmpty())
            failed(request, *reason);
        else if (reply->error() != QNetworkReply::NoError && status < 400)
            failed(request, reply->errorString());
        else if (status < 200 || status >= 300)
            failed(request, tr("the server answered %1 %2")
                                .arg(status)
                                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                         .toString()
                                         .trimmed()));
        else
            parse(request, reply->readAll());
    });
}

void DirectoryClient::failed(std::shared_ptr<Request> request, const QString& problem) {
    request->problems << QStringLiteral("%1: %2").arg(request->server, problem);
    attempt(request);
}

void DirectoryClient::parse(std::shared_ptr<Request> request, const QByteArray& answer) {
    auto* watcher = new QFutureWatcher<std::pair<std::any, QString>>(this);
    // Connected before setFuture, so that a quick parse cannot finish unnoticed.
    connect(watcher, &QFutureWatcher<std::pair<std::any, QString>>::finished, this,
            [this, watcher, request] {
                watcher->deleteLater();
                auto [result, problem] = watcher->result();
                if (!result.has_value()) {
                    failed(request, problem);
                    return;
                }
                // Reached only after the content was parsed: a server that sends status 200 with
                // unreadable bytes goes to failed() and the next one is tried.
                m_servers.remember(request->server);
                if (request->context)
                    request->done(std::move(result), {});
            });
    // The worker gets its own copies of the parser and the bytes and touches neither the Request
    // nor this object.
    watcher->setFuture(QtConcurrent::run([parse = request->parse, answer] {
        QString problem;
        std::any result = parse(answer, &problem);
        return std::pair{std::move(result), problem};
    }));
}
