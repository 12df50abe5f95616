// The viewer's program entry.
#include "Dialogs.h"
#include "Paths.h"
#include "PlayerFactory.h"
#include "Shell.h"
#include "TempFolder.h"
#include "Application.h"
#include "shell/uGlobals.h"
#include "shell/ViewerProgram.h"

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
    DesktopShell shell;
    PlayerFactory players(PlayerFactory::DefaultOptions());
    return RunViewer(app, {dialogs, shell, players, ProgramFolder(), tempFolder});
}
