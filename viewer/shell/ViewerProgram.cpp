#include "ViewerProgram.h"

#include "Application.h"
#include "DatabaseLock.h"
#include "QuitSignals.h"
#include "Shell.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QTimer>

int RunViewer(Application& app, const ViewerServices& services, WindowCommand command) {
    DatabaseLock lock(services.programFolder, services.tempFolder);
    if (!lock.acquire()) {
        ShowMessage(DatabaseLock::busyMessage());
        return 1;
    }
    QuitSignals quitSignals;
    TfrmMain frmMain(services);
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &frmMain, &TfrmMain::close);
    QObject::connect(&frmMain, &TfrmMain::closed, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    frmMain.show();
    if (command)
        QTimer::singleShot(0, &frmMain, [&frmMain, command] { (frmMain.*command)(); });
    const int result = app.exec();
    try {
        frmMain.FormDestroy();
    } catch (...) {
        app.handleCurrentException();
    }
    lock.release();
    if (frmMain.ScannerRequested)
        services.shell.startProgram(QStringLiteral("sweeper"), {});
    return result;
}
