// The scanner's program entry: the scan window, or with "--scan" a scan
// that asks nothing, for a timer or cron.
#include "Application.h"
#include "Dialogs.h"
#include "Paths.h"
#include "ScannerProgram.h"
#include "Settings.h"
#include "Shell.h"
#include "TempFolder.h"
#include "Translations.h"
#include "UnattendedScan.h"
#include "UserDatabase.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

// Prepares what both modes share, in an order that matters: translations before the first
// translated text, then the temporary folder and the user's database before either scanner uses
// them.
int main(int argc, char** argv) {
    const bool unattended = argc > 1 && std::strcmp(argv[1], "--scan") == 0;
    // Called before the application object exists, because Qt settles its platform while that
    // object is constructed.
    if (unattended)
        Application::UseNoScreen();
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Scan For Channels"));
    InstallTranslations(ProgramFolder() + QStringLiteral("translations"));
    app.setErrorHandler([](const QString&) {}); // errors outside the scan end quietly

    static UnattendedDialogs noOne;
    Dialogs& dialogs = unattended ? noOne : DefaultDialogs();
    QString tempFolder;
    try {
        tempFolder = PrivateTempFolder();
        SeedUserDatabase(ProgramFolder());
    } catch (const std::exception& error) {
        dialogs.message(QCoreApplication::translate("Scanner", "Scan For Channels"),
                        QString::fromUtf8(error.what()), Dialogs::Icon::None);
        // An unattended run uses the code it also gives for a database that cannot be opened.
        return unattended ? 2 : 1;
    }
    QString problem;
    const int parallel = Settings::parallelProbes(&problem);
    // A problem with the setting is reported but does not end the program; the value returned with
    // it is used.
    if (!problem.isEmpty())
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    DesktopShell shell;
    // The services hold references, so the dialogs and the shell must outlive them. probeLimit is
    // not given and keeps its default of 20000 ms.
    ScannerServices services{dialogs, shell, ProgramFolder(), tempFolder};
    services.parallelProbes = parallel;
    return unattended ? RunUnattendedScan(services) : RunScanner(app, services);
}
