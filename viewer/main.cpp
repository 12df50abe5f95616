// The viewer's program entry.
#include "DatabaseLock.h"
#include "Dialogs.h"
#include "Paths.h"
#include "PlayerFactory.h"
#include "QuitSignals.h"
#include "Shell.h"
#include "TempFolder.h"
#include "shell/Application.h"
#include "shell/uGlobals.h"
#include "shell/uMain.h"

#include <clocale>
#include <unistd.h>

int main(int argc, char** argv) {
    // The web view's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Orvanta"));
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other
    Q_INIT_RESOURCE(viewer);

    Dialogs& dialogs = DefaultDialogs();
    SetDialogs(dialogs);
    app.setErrorHandler(ShowMessage);

    QString tempFolder;
    try {
        tempFolder = PrivateTempFolder();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
        return 1;
    }
    const QString programFolder = ProgramFolder();
    DatabaseLock lock(programFolder, tempFolder);
    if (!lock.acquire()) {
        ShowMessage(DatabaseLock::busyMessage());
        return 1;
    }

    DesktopShell shell;
    PlayerFactory players(PlayerFactory::DefaultOptions());
    const ViewerServices services{dialogs, shell, players, programFolder, tempFolder};
    int result = 0;
    {
        QuitSignals quitSignals;
        TfrmMain frmMain(services);
        QObject::connect(&quitSignals, &QuitSignals::quitRequested, &frmMain, &TfrmMain::close);
        QObject::connect(&frmMain, &TfrmMain::closed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        frmMain.show();
        result = app.exec();
        try {
            frmMain.FormDestroy();
        } catch (...) {
            app.handleCurrentException();
        }
    }
    return result;
}
