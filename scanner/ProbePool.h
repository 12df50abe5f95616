#pragma once

#include "StreamHeaders.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

class ProbeServer;
class QProcess;

// Runs the probe program on a queue of addresses, up to `parallel` at once,
// each with its own verdict value in the per-user store and its own time
// limit. A probe that uses no processor time for a while waits on a server
// that does not answer: it no longer counts, so a few such addresses cannot
// hold up the rest (up to four times `parallel` run then). Several at once are forked by one probe
// server, each still a probe process of its own. With one at a time the probe program is started
// exactly as described for it: the address, the verdict in "Valid", one after the other; the
// address follows "--", so that none is ever read as one of the probe's options.
//
// A probe server that dies (or does not start) takes its probes with it, unfinished: their
// addresses are probed again by a server started anew. When the server is lost more than a few
// times in one pool's life, the pool stops as by stop() and says so by lostProbes(): an address is
// never given a verdict because the server could not run its probe.
class ProbePool : public QObject {
    Q_OBJECT
public:
    ProbePool(QString prober, std::chrono::milliseconds limit, int parallel,
              QObject* parent = nullptr);
    ~ProbePool() override;

    // `headers` go with the address's requests (see the probe program).
    void add(const QString& address, const StreamHeaders& headers = {});
    // Starts probes while slots are free.
    void start();
    // Drops the addresses not yet started. With several at once the running
    // probes are ended too and give no verdict; one alone is finished.
    void stop();
    bool idle() const;
    // The probe server could not be kept running: the pool stopped.
    bool lostProbes() const { return m_lostProbes; }
    // How many probes run now.
    int running() const;

signals:
    void started(const QString& address);
    void probed(const QString& address, bool opening, std::chrono::milliseconds took);
    // Nothing runs and nothing waits.
    void drained();

private:
    struct Slot {
        int token = 0;
        QString verdictName;
        QString address;
        bool busy = false;
        QProcess* process = nullptr; // a program of its own, one at a time
        qint64 pid = 0;              // of a forked probe, once known
        QTimer* limit = nullptr;
        QElapsedTimer clock;
        qint64 lastTicks = -1; // processor time at the last look
        bool waiting = false;  // only waits on its server
        bool expired = false;  // reached its limit and was ended
    };
    void launch(Slot& slot, const QString& address);
    // A forked probe is settled once the server says it has ended.
    void expire(Slot& slot);
    void settle(Slot& slot);
    void end(Slot& slot);
    ProbeServer& server();
    // The server has gone with the probes it ran.
    void serverLost();
    int busy() const; // running and not only waiting
    void look();

    int m_parallel;
    QString m_prober;
    std::chrono::milliseconds m_limit;
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::unique_ptr<ProbeServer> m_server; // while several run at once
    QQueue<QString> m_waiting;
    QHash<QString, StreamHeaders> m_headers; // of the addresses that have any
    QTimer m_look;
    bool m_stopping = false;
    int m_restarts = 0;
    bool m_lostProbes = false;
};
