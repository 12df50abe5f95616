/*
 * Runs the windowed scanner under the database lock, which is taken before the window exists and
 * let go after FormDestroy().
 */
#include "ScannerProgram.h"

#include "Application.h"
#include "DatabaseFiles.h"
#include "DatabaseLock.h"
#include "Dialogs.h"
#include "MainThread.h"
#include "QuitSignals.h"
#include "Shell.h"
#include "WorkingCopy.h"

#include <QCoreApplication>

int RunScanner(Application& app, const ScannerServices& services) {
    DatabaseLock lock(WorkingCopy(DatabaseFilePath(services.programFolder), services.tempFolder));
    if (!lock.acquire()) {
        services.dialogs.message(QCoreApplication::translate("Scanner", "Scan For Channels"),
                                 DatabaseLock::busyMessage(), Dialogs::Icon::None);
        return 1;
    }
    QuitSignals quitSignals;
    TMainThreadForm MainThreadForm(services);
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &MainThreadForm,
                     &TMainThreadForm::quit);
    // Queued, so a close that comes before exec() is still acted on once the loop runs; a direct
    // quit() would have no effect there.
    QObject::connect(&MainThreadForm, &TMainThreadForm::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    MainThreadForm.show();
    const int result = app.exec();
    // Comes before the release, so another program cannot take the database while the window is
    // still finishing with it.
    MainThreadForm.FormDestroy();
    lock.release();
    if (MainThreadForm.ViewerRequested)
        services.shell.startProgram(QStringLiteral("orvanta"), {});
    return result;
}
