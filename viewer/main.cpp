// The viewer's program entry.
#include "Dialogs.h"
#include "DeveloperCommands.h"
#include "Paths.h"
#include "PlayerFactory.h"
#include "Shell.h"
#include "TempFolder.h"
#include "Application.h"
#include "shell/uGlobals.h"
#include "shell/ViewerProgram.h"

#include <QCommandLineParser>
#include <clocale>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    // The web view's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Orvanta"));
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other

    // A maintainer runs a developer command with --run; users start it plain.
    QCommandLineParser options;
    const QCommandLineOption run(QStringLiteral("run"),
                                 QStringLiteral("Runs a developer command once the window is "
                                                "shown: ") +
                                     DeveloperCommandNames().join(QStringLiteral(", ")),
                                 QStringLiteral("command"));
    options.addOption(run);
    options.addHelpOption();
    options.process(app);
    WindowCommand command = nullptr;
    if (options.isSet(run)) {
        command = DeveloperCommand(options.value(run));
        if (!command) {
            std::fprintf(stderr, "orvanta: no developer command \"%s\"; the commands are %s\n",
                         qPrintable(options.value(run)),
                         qPrintable(DeveloperCommandNames().join(QStringLiteral(", "))));
            return 2;
        }
    }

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
    return RunViewer(app, {dialogs, shell, players, ProgramFolder(), tempFolder}, command);
}
