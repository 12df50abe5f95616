// The scanner's program entry.
#include "Application.h"
#include "Dialogs.h"
#include "Paths.h"
#include "ScannerProgram.h"
#include "Shell.h"
#include "TempFolder.h"

int main(int argc, char** argv) {
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Scan For Channels"));
    app.setErrorHandler([](const QString&) {}); // errors outside the scan end quietly

    Dialogs& dialogs = DefaultDialogs();
    QString tempFolder;
    try {
        tempFolder = PrivateTempFolder();
    } catch (const std::exception& error) {
        dialogs.message(QStringLiteral("Scan For Channels"), QString::fromUtf8(error.what()),
                        Dialogs::Icon::None);
        return 1;
    }
    DesktopShell shell;
    return RunScanner(app, {dialogs, shell, ProgramFolder(), tempFolder});
}
