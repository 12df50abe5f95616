/*
 * Runs one viewer from the database lock to the exit code. A playlist may instead be handed to a
 * viewer already running, which ends this one with 0 before a window is made; a lock that can't be
 * had ends it with 1. After the event loop the order is fixed: FormDestroy, release of the lock,
 * then the scanner if one was asked for.
 */
#include "ViewerProgram.h"

#include "Application.h"
#include "DatabaseFiles.h"
#include "DatabaseLock.h"
#include "MessageBoxes.h"
#include "MprisService.h"
#include "QuitSignals.h"
#include "Shell.h"
#include "WorkingCopy.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QTimer>

int RunViewer(Application& app, const ViewerServices& services,
              std::function<void(TfrmMain&)> atStart, const QString& playlist) {
    DatabaseLock lock(WorkingCopy(DatabaseFilePath(services.programFolder), services.tempFolder));
    // What the desktop runs to open a playlist file while the viewer runs.
    if (!playlist.isEmpty() && !lock.acquire(std::chrono::milliseconds(0)) &&
        OpenInRunningViewer(QDBusConnection::sessionBus(), playlist))
        return 0;
    if (!lock.acquire()) {
        ShowMessage(services.dialogs, DatabaseLock::busyMessage());
        return 1;
    }
    QuitSignals quitSignals;
    TfrmMain frmMain(services);
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &frmMain, &TfrmMain::close);
    // The window emits closed from inside its close event; queued, the quit runs from the event
    // loop after that handler has returned.
    QObject::connect(&frmMain, &TfrmMain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frmMain.show();
    if (atStart)
        QTimer::singleShot(0, &frmMain, [&frmMain, atStart] { atStart(frmMain); });
    const int result = app.exec();
    bool saved = true;
    try {
        // A failure is caught here so that the lock is still released and the scan below can be
        // refused.
        frmMain.FormDestroy();
    } catch (...) {
        saved = false;
        app.handleCurrentException();
    }
    lock.release();
    if (frmMain.ScannerRequested) {
        // The scanner would decipher the old file over this run's changes.
        if (saved)
            services.shell.startProgram(QStringLiteral("sweeper"), {});
        else
            ShowMessage(services.dialogs,
                        QCoreApplication::translate(
                            "ViewerProgram",
                            "The channel scan was not started: the channel database "
                            "could not be saved, and the scan would have undone this "
                            "session's changes."));
    }
    return result;
}
