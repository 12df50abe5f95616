#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

// The outside recorder program while it records. It is started with an
// argument list (no shell sees the address or the path) and told to stop
// with SIGTERM, so it can finish its file; it is killed only when it does
// not end in time.
class RecorderProcess : public QObject {
    Q_OBJECT
public:
    explicit RecorderProcess(QString program, QObject* parent = nullptr);
    // Stops a recording still running, cleanly.
    ~RecorderProcess() override;

    const QString& program() const { return m_program; }
    // False, with error() telling why, when the program cannot be started.
    bool start(const QStringList& arguments);
    bool running() const;
    // Asks it to finish and waits up to `limitMs` before killing it.
    void stop(int limitMs = 10000);
    // Why the last start failed, or what the recorder said when it ended.
    QString error() const { return m_error; }

signals:
    // It ended without being told to: its exit code and its last word.
    void endedByItself(int exitCode, const QString& reason);

private:
    void readErrors();
    void finished(int exitCode, QProcess::ExitStatus status);

    QString m_program;
    QProcess m_process;
    QString m_error;
    bool m_stopping = false;
};
