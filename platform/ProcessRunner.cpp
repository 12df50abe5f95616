/*
 * Runs one program without blocking and reports its end once. The process is a child of the
 * context and the timer a child of the process, so they go together. A normal end, a crash and a
 * kill at the limit all arrive through `finished`, a failed start through `errorOccurred`; both
 * lead to one closure that cleans up and posts the result.
 */
#include "ProcessRunner.h"

#include <QProcess>
#include <QTimer>
#include <memory>

void RunProcess(const QString& program, const QStringList& arguments,
                std::chrono::milliseconds limit, QObject* context,
                std::function<void(const ProcessResult&)> done) {
    // Owned by `context`: a context that ends first takes the process along.
    auto* process = new QProcess(context);
    process->setProgram(program);
    process->setArguments(arguments);
    // The program's output goes straight to this program's own channels, so nothing has to be read
    // here.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto* limiter = new QTimer(process);
    limiter->setSingleShot(true);
    // Shared by two closures: a kill at the limit looks like a crash to `finished`, and this flag
    // tells them apart.
    const auto timedOut = std::make_shared<bool>(false);

    // Told once, from the event loop, whichever way the run ends.
    const auto finish = [process, done = std::move(done)](const ProcessResult& result) {
        // Cuts off further signals, so no second result can follow.
        process->disconnect();
        // Deleted later because this runs inside a signal of the process itself.
        process->deleteLater();
        // Tied to the context, so the call is dropped if that ends before the event loop gets to
        // it.
        QTimer::singleShot(0, process->parent(), [done, result] { done(result); });
    };
    QObject::connect(process, &QProcess::finished, process,
                     [finish, timedOut](int exitCode, QProcess::ExitStatus status) {
                         ProcessResult result;
                         if (*timedOut) {
                             result.outcome = ProcessResult::Outcome::TimedOut;
                         } else {
                             result.exitCode = exitCode;
                             result.outcome = status == QProcess::NormalExit
                                                  ? ProcessResult::Outcome::Finished
                                                  : ProcessResult::Outcome::Crashed;
                         }
                         finish(result);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [finish](QProcess::ProcessError error) {
                         // Other errors are left out: after a crash `finished` comes too, but
                         // after a failed start it does not. The default result already says
                         // FailedToStart with exit code -1.
                         if (error == QProcess::FailedToStart)
                             finish({});
                     });
    QObject::connect(limiter, &QTimer::timeout, process, [process, timedOut] {
        *timedOut = true;
        process->kill(); // `finished` follows
    });
    // The process dies with the context, unheard.
    QObject::connect(context, &QObject::destroyed, process, [process] { process->disconnect(); });
    limiter->start(limit);
    process->start();
}
