// Serves the test media on 127.0.0.1, for playing a local channel by hand.
// Prints one "name url" line per stream and runs until SIGINT/SIGTERM or --seconds.

#include "StreamServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <sys/signalfd.h>

int main(int argc, char** argv) {
    // Take SIGINT/SIGTERM as readable events instead of asynchronous handlers; blocked before
    // any thread starts so that every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the Orvanta test media on 127.0.0.1."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("media-folder"),
                                 QStringLiteral("Folder holding tone.mp3 and clip.wmv."),
                                 QStringLiteral("[media-folder]"));
    const QCommandLineOption secondsOption(
        QStringLiteral("seconds"), QStringLiteral("Stop after <n> seconds."), QStringLiteral("n"));
    parser.addOption(secondsOption);
    parser.process(app);

    const QStringList folders = parser.positionalArguments();
    testsupport::StreamServer server(folders.isEmpty() ? QStringLiteral(ORVANTA_TEST_MEDIA_DIR)
                                                       : folders.first());
    if (!server.start()) {
        QTextStream(stderr) << "streamserver: cannot start\n";
        return 1;
    }

    QTextStream out(stdout);
    const std::pair<const char*, QString> urls[] = {
        {"good", server.goodMp3Url()},    {"wmv", server.wmvUrl()},
        {"missing", server.missingUrl()}, {"garbage", server.garbageUrl()},
        {"live", server.liveUrl()},       {"silent", server.silentUrl()},
        {"refused", server.refusedUrl()}, {"icy", server.icyUrl()},
    };
    for (const auto& [name, url] : urls)
        out << name << ' ' << url << Qt::endl; // flushed, for readers on a pipe

    QSocketNotifier stopNotifier(signalfd(-1, &stopSignals, SFD_CLOEXEC), QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    if (parser.isSet(secondsOption))
        QTimer::singleShot(std::chrono::seconds(parser.value(secondsOption).toInt()), &app,
                           &QCoreApplication::quit);
    return app.exec();
}
