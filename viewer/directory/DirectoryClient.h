#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrlQuery>
#include <any>
#include <functional>

class DirectoryServers;
class QNetworkAccessManager;

// Asks the directory: one request tried on each server in turn until one
// answers well. A server fails when it refuses, says nothing for 10 s,
// answers with an error status, sends more than the size limit, or sends
// what `parse` cannot read; parsing runs off the interface thread.
class DirectoryClient : public QObject {
    Q_OBJECT
public:
    // Reads an answer; an empty std::any with `problem` set when it cannot.
    using Parse = std::function<std::any(const QByteArray& answer, QString* problem)>;
    // The parsed answer, or an empty one with the reason no server gave it.
    using Done = std::function<void(std::any result, const QString& problem)>;

    static constexpr int kTimeLimitMs = 10'000;
    // A page of 10,000 stations is some 12 MB.
    static constexpr qint64 kSizeLimit = 32 * 1024 * 1024;

    DirectoryClient(DirectoryServers& servers, QObject* parent = nullptr);

    // `done` is called once, unless `context` is gone first.
    void fetch(const QString& path, const QUrlQuery& query, Parse parse, QObject* context,
               Done done);

    // "Orvanta/<version>", as the directory asks its clients to say who they are.
    static QByteArray userAgent();

private:
    struct Request;
    void attempt(std::shared_ptr<Request> request);
    void failed(std::shared_ptr<Request> request, const QString& problem);
    void parse(std::shared_ptr<Request> request, const QByteArray& answer);

    DirectoryServers& m_servers;
    QNetworkAccessManager* m_network;
};
