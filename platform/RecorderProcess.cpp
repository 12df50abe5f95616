/*
 * Runs one outside program at a time and tells an ordered end from an unexpected one. stop() sets
 * m_stopping before it sends the signal, start() clears it, and finished() stays silent while it
 * is set; any other end is emitted with the last line the program wrote to its error output.
 */
#include "RecorderProcess.h"

namespace {

constexpr int kStartLimitMs = 5000;

} // namespace

RecorderProcess::RecorderProcess(QString program, QObject* parent)
    : QObject(parent), m_program(std::move(program)) {
    connect(&m_process, &QProcess::readyReadStandardError, this, &RecorderProcess::readErrors);
    connect(&m_process, &QProcess::finished, this, &RecorderProcess::finished);
}

RecorderProcess::~RecorderProcess() {
    if (running())
        stop();
}

bool RecorderProcess::start(const QStringList& arguments) {
    // A recording still running is ended first, which can block for as long as stop() waits.
    if (running())
        stop();
    m_error.clear();
    m_stopping = false;
    m_process.setProgram(m_program);
    m_process.setArguments(arguments);
    // Discarded, so this output needs no reader and cannot fill a pipe.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start();
    if (m_process.waitForStarted(kStartLimitMs))
        return true;
    // Saved before the kill below, which would put its own error in its place.
    m_error = m_process.errorString();
    // After a timeout the process may still be starting; it must not live on after a reported
    // failure.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(kStartLimitMs);
    }
    return false;
}

bool RecorderProcess::running() const {
    return m_process.state() != QProcess::NotRunning;
}

void RecorderProcess::stop(int limitMs) {
    if (!running())
        return;
    // Must come first: finished() runs inside the wait below.
    m_stopping = true;
    m_process.terminate();
    // The limit applies to each wait, so the default of 10000 can block for up to 20 seconds.
    if (!m_process.waitForFinished(limitMs)) {
        m_process.kill();
        m_process.waitForFinished(limitMs);
    }
}

void RecorderProcess::readErrors() {
    // Only the last line matters; reading keeps the pipe from filling up.
    const QStringList lines = QString::fromLocal8Bit(m_process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A read without any line keeps the earlier message.
    if (!lines.isEmpty())
        m_error = lines.last().trimmed();
}

void RecorderProcess::finished(int exitCode, QProcess::ExitStatus status) {
    // Fetches what is left in the pipe, so the reason is the program's very last line.
    readErrors();
    if (m_stopping)
        return;
    if (status == QProcess::CrashExit && m_error.isEmpty())
        m_error = tr("the recorder stopped unexpectedly");
    // After a crash the exit code means nothing, so -1 is sent.
    emit endedByItself(status == QProcess::CrashExit ? -1 : exitCode, m_error);
}
