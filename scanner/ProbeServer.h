#pragma once

#include "StreamHeaders.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>

// The environment the probe program runs in, however it is started.
QProcessEnvironment ProbeEnvironment();

// The probe program started once as a server of probes ("prober --serve"):
// it forks each probe from itself, with its libraries already loaded, so a
// probe costs a fraction of a program start. Each probe is still a process
// of its own that writes its verdict as the program does.
class ProbeServer : public QObject {
    Q_OBJECT
public:
    explicit ProbeServer(const QString& prober, QObject* parent = nullptr);
    // Ends every probe still running, and the server, and waits for them.
    ~ProbeServer() override;

    // Starts a probe of `address` that writes its verdict into
    // `verdictName`, sending `headers` with its requests; `token` names it
    // in the signals. On a server that is gone, lost() follows.
    void probe(int token, const QString& address, const QString& verdictName,
               const StreamHeaders& headers = {});
    // Ends the probe; ended() follows.
    void kill(int token);

signals:
    void started(int token, qint64 pid);
    // The probe has ended and can write nothing more; also for a probe the
    // server refused.
    void ended(int token);
    // The server has ended, or never started: every probe it had not said
    // ended went with it, unfinished, and it starts no more. Said once.
    void lost();

private:
    void read();
    void sayLost();

    QProcess m_server;
    QByteArray m_input;
    QSet<int> m_running;
    bool m_lost = false;
};
