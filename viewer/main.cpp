// The viewer's program entry.
#include "Application.h"
#include "DeveloperCommands.h"
#include "Dialogs.h"
#include "MessageBoxes.h"
#include "Paths.h"
#include "PlayerFactory.h"
#include "PlaylistCommands.h"
#include "PlaylistMenu.h"
#include "Shell.h"
#include "TempFolder.h"
#include "Translations.h"
#include "UserDatabase.h"
#include "shell/ViewerProgram.h"
#include "shell/uMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <unistd.h>

// Settles what must precede the application object, parses the options, prepares the temporary
// folder and the user database, then runs either a playlist command or the viewer. A command line
// it cannot act on returns 2 and a failed preparation 1; otherwise the exit code is that of the
// command or of RunViewer.
int main(int argc, char** argv) {
    // The web view's sandbox refuses to run as root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The playlist commands and the help show no window.
    for (int i = 1; i < argc; ++i) {
        // The arguments are scanned by hand because the screen has to be decided before
        // Application is built, while the option parser needs the finished application.
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break; // what follows is no option
        for (const char* command : {"--import", "--export"}) {
            // Both spellings count, "--import list.m3u" and "--import=list.m3u"; a longer word
            // such as "--imported" does not.
            if (argument == command || argument.startsWith(QByteArray(command) + '='))
                Application::UseNoScreen();
        }
        if (argument == "--help" || argument == "-h" || argument == "-?" ||
            argument == "--help-all")
            Application::UseNoScreen();
    }
    // Qt requires this attribute to be set before the application object is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Orvanta"));
    // Lets the desktop match the window with the installed desktop entry.
    Application::setDesktopFileName(QStringLiteral("org.orvanta.Orvanta"));
    // Has to follow the construction of Application, since on Unix Qt takes the locale from the
    // environment there and would undo an earlier call.
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other
    // The user's language, before the first text is made.
    InstallTranslations(ProgramFolder() + QStringLiteral("translations"));

    // A maintainer runs a developer command with --run; users start it plain.
    QCommandLineParser options;
    const QCommandLineOption run(
        QStringLiteral("run"),
        QCoreApplication::translate("CommandLine",
                                    "Runs a developer command once the window is shown: ") +
            DeveloperCommandNames().join(QStringLiteral(", ")),
        QCoreApplication::translate("CommandLine", "command"));
    options.addOption(run);
    // Scripts import and export playlists without the window.
    const QCommandLineOption importOption(
        QStringLiteral("import"),
        QCoreApplication::translate("CommandLine",
                                    "Imports a playlist (M3U, M3U8 or PLS) without showing the "
                                    "window, prints what it added and exits."),
        QCoreApplication::translate("CommandLine", "file or address"));
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Writes all channels into an M3U8 playlist and exits."),
        QCoreApplication::translate("CommandLine", "file"));
    options.addOption(importOption);
    options.addOption(exportOption);
    options.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "playlist"),
        QCoreApplication::translate("CommandLine",
                                    "A playlist to import once the window is shown."),
        QCoreApplication::translate("CommandLine", "[playlist]"));
    options.addHelpOption();
    // Help and parse errors end the program inside this call, so the code below sees only options
    // that were understood.
    options.process(app);
    // Stays empty on a plain start; a developer command or a playlist fills it with what to do to
    // the main window.
    std::function<void(TfrmMain&)> atStart;
    QString handedOver; // to a viewer that runs already
    // A developer command takes precedence: with --run given, positional arguments are not looked
    // at.
    if (options.isSet(run)) {
        const WindowCommand command = DeveloperCommand(options.value(run));
        if (!command) {
            std::fputs(qPrintable(QCoreApplication::translate(
                                      "CommandLine",
                                      "orvanta: no developer command \"%1\"; the commands are %2\n")
                                      .arg(options.value(run),
                                           DeveloperCommandNames().join(QStringLiteral(", ")))),
                       stderr);
            return 2;
        }
        // The command is a pointer to a member function, captured by value and called on the
        // object that the window's imports() returns.
        atStart = [command](TfrmMain& window) { (window.imports().*command)(); };
    } else if (options.positionalArguments().size() == 1) {
        // The desktop hands a file over as a path or as a file:// address.
        const QUrl given(options.positionalArguments().first());
        const QString playlist =
            given.isLocalFile() ? given.toLocalFile() : options.positionalArguments().first();
        atStart = [playlist](TfrmMain& window) { window.playlists().importFrom(playlist); };
        handedOver = playlist;
    } else if (options.positionalArguments().size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate(
                       "CommandLine", "orvanta: one playlist at a time, please\n")),
                   stderr);
        return 2;
    }

    Dialogs& dialogs = DefaultDialogs();
    app.setErrorHandler([&dialogs](const QString& text) { ShowMessage(dialogs, text); });

    QString tempFolder;
    try {
        // Done ahead of the playlist commands as well as the viewer, since all of them are given
        // this folder. An exception from either step is shown as a message and ends the program.
        tempFolder = PrivateTempFolder();
        SeedUserDatabase(ProgramFolder());
    } catch (const std::exception& error) {
        ShowMessage(dialogs, QString::fromUtf8(error.what()));
        return 1;
    }
    // Import is tested first, so with both options given only the import runs.
    if (options.isSet(importOption))
        return RunPlaylistImport(ProgramFolder(), tempFolder, dialogs, options.value(importOption));
    if (options.isSet(exportOption))
        return RunPlaylistExport(ProgramFolder(), tempFolder, dialogs, options.value(exportOption));
    // The shell and the players are made only once the viewer is sure to run, and as locals of
    // main they live until RunViewer has returned.
    DesktopShell shell;
    PlayerFactory players(PlayerFactory::DefaultOptions());
    return RunViewer(app, {dialogs, shell, players, ProgramFolder(), tempFolder}, atStart,
                     handedOver);
}
