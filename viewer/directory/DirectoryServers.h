#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QDnsLookup;

// The directory's servers, found as the directory asks its clients to find
// them: the DNS SRV record `_api._tcp.radio-browser.info`, else the A
// records of `all.api.radio-browser.info` named by their reverse look-up;
// shuffled, so the clients share the load. A list given in the settings,
// read at each search, replaces the look-up and keeps its order. The last
// server that answered well is tried first for the rest of the run.
class DirectoryServers : public QObject {
    Q_OBJECT
public:
    using Found = std::function<void(const QStringList& servers, const QString& problem)>;

    // `configured` reads the servers of the settings; none for the look-up.
    explicit DirectoryServers(std::function<QStringList()> configured, QObject* parent = nullptr);

    // Calls `found` once the servers are known, in the order to try them:
    // the last good one first. An empty list comes with the reason.
    void find(QObject* context, const Found& found);
    void remember(const QString& server) { m_lastGood = server; }

private:
    void lookUpService();
    void lookUpAddresses();
    void nameAddresses(const QStringList& addresses);
    void finish(QStringList servers, const QString& problem);
    QStringList ordered(QStringList servers) const;

    std::function<QStringList()> m_configured;
    QStringList m_lookedUp;
    QString m_lastGood;
    bool m_looking = false;
    QList<std::pair<QPointer<QObject>, Found>> m_waiting;
};

// The servers of the setting as base addresses; an entry without a scheme
// is taken as "https://" + entry.
QStringList ServerBases(const QStringList& configured);
// The servers in random order, as the directory's documentation asks.
QStringList Shuffled(QStringList servers);
