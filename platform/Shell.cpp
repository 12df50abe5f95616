/*
 * Passes addresses to xdg-open and starts programs from the program folder detached from this one.
 * openUrl() does not wait: the outcome arrives through the process object's signals, which need a
 * running event loop, and each ending schedules that object's deletion.
 */
#include "Shell.h"

#include "Paths.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

void DesktopShell::openUrl(const QString& address, OpenFailed failed) {
    // Not a child of anything: a browser the opener waits for outlives the
    // viewer, and the process object goes once the opener has ended.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [opener, failed](QProcess::ProcessError error) {
            // Other errors, such as a crash, are followed by finished(), which reports them and
            // deletes the object. After a failed start finished() never comes, so both are done
            // here.
            if (error != QProcess::FailedToStart)
                return;
            if (failed)
                failed(QCoreApplication::translate("Shell",
                                                   "the desktop's opener (xdg-open) cannot be "
                                                   "started: %1")
                           .arg(opener->errorString()));
            opener->deleteLater();
        });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && failed)
                             failed(QCoreApplication::translate("Shell",
                                                                "no web browser could be started "
                                                                "(xdg-open ended with code %1)")
                                        .arg(exitCode));
                         opener->deleteLater();
                     });
    // Started only after both signals are connected, so that no outcome is missed.
    opener->start(QStringLiteral("xdg-open"),
                  {QUrl::fromUserInput(address.trimmed()).toString(QUrl::FullyEncoded)});
}

bool DesktopShell::startProgram(const QString& fileName, const QStringList& arguments) {
    // The folder serves as path prefix and as working directory. True means that the program was
    // started, not that it went on to succeed.
    return QProcess::startDetached(ProgramFolder() + fileName, arguments, ProgramFolder());
}
