#include "ProcessRunner.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

ProcessResult RunAndWait(const QString& program, const QStringList& arguments,
                         std::chrono::milliseconds limit) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });

    process.start();
    if (!process.waitForStarted())
        return {};
    timer.start(limit);
    if (process.state() != QProcess::NotRunning)
        loop.exec();

    ProcessResult result;
    if (timedOut && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        result.outcome = ProcessResult::Outcome::TimedOut;
        return result;
    }
    result.exitCode = process.exitCode();
    result.outcome = process.exitStatus() == QProcess::NormalExit ? ProcessResult::Outcome::Finished
                                                                  : ProcessResult::Outcome::Crashed;
    return result;
}
