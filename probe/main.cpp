// The probe's program entry: one address on the command line, the verdict
// in the per-user store, exit code 0 on every path.
#include "Main.h"
#include "Application.h"
#include "PerUserStore.h"

#include <clocale>

int main(int argc, char** argv) {
    // Nothing is ever shown: no screen is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The address is taken before Qt reads the command line: one beginning
    // with "-" would otherwise be taken as Qt's own option.
    const QString address = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int qtArgc = 1;
    Application app(qtArgc, argv);
    Application::setApplicationName(QStringLiteral("Prober"));
    std::setlocale(LC_NUMERIC, "C"); // libmpv refuses any other

    PerUserStore store;
    TForm1 Form1(store, address, MpvPlayer::Options{"null", "null"});
    app.setErrorHandler([&Form1](const QString&) { Form1.AppEvents1Exception(); });
    QObject::connect(&Form1, &TForm1::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    app.exec();
    return 0;
}
