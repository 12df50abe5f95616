// Scans of local addresses through the scanner's window and the real probe,
// in one run: a third open (the good MP3 under distinct query strings), a
// third not found, a third refused. Printed beside their goals:
//   (a) N = 8 probes at once;
//   (b) the same scan one at a time: (a) at least 5x its rate;
//   (c) `xargs -P 8 ffprobe -v error` over the same addresses: (a) at most
//       1.5x its time;
//   (d) (a) with 30 addresses that never answer, limit 20 s: at most the
//       limit plus 1.5x (a).
// and the processor time (user + system) of the probes per address.
// `bench_parallel_scan N` scans N addresses (a multiple of 3; 300 by default).
#include "ChannelFixture.h"
#include "MainThread.h"
#include "Measure.h"
#include "RecordingShell.h"
#include "ScanToEnd.h"
#include "ScriptedDialogs.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QEventLoop>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/resource.h>

namespace {

constexpr std::chrono::milliseconds kLimit(20000);
const QString kProber = QStringLiteral(ORVANTA_PROGRAM_DIR "/prober");

double cpuSeconds(int who) {
    return processorMilliseconds(who) / 1000;
}

struct Outcome {
    double seconds = 0;
    double cpuSeconds = 0;     // of the probes
    double scannerSeconds = 0; // of the scanner's own thread
};

// One scan through the window's Start; throws when a mark is wrong.
Outcome scan(const QStringList& rows, const QMap<QString, QString>& expected, int parallel) {
    QTemporaryDir program, temp;
    const QString folder = program.path() + '/';
    MakeEncipheredDatabaseFromSql(folder + "Orvanta.dat", rows);
    QFile::link(kProber, folder + "prober");
    ScriptedDialogs dialogs;
    dialogs.answers = {false};
    RecordingShell shell;
    Outcome outcome;
    {
        ScannerServices services{dialogs, shell, folder, temp.path() + '/', kLimit};
        services.parallelProbes = parallel;
        TMainThreadForm window(services);
        window.show();
        QCoreApplication::processEvents();
        const double cpu = cpuSeconds(RUSAGE_CHILDREN);
        const double own = cpuSeconds(RUSAGE_THREAD);
        const auto start = SteadyClock::now();
        // The scan runs from the event loop: timed to its end.
        if (!ScanToEnd(window))
            throw std::runtime_error("the scan did not end");
        outcome.seconds = millisecondsSince(start) / 1000;
        outcome.cpuSeconds = cpuSeconds(RUSAGE_CHILDREN) - cpu;
        outcome.scannerSeconds = cpuSeconds(RUSAGE_THREAD) - own;
        if (window.Halted)
            throw std::runtime_error("the scan halted");
        window.FormDestroy();
    }
    const QMap<QString, QString> found = ReadStationMarks(folder + "Orvanta.dat");
    for (auto due = expected.cbegin(); due != expected.cend(); ++due) {
        if (found.value(due.key()) != due.value())
            throw std::runtime_error(QStringLiteral("N = %1: %2 marked \"%3\", due \"%4\"")
                                         .arg(parallel)
                                         .arg(due.key(), found.value(due.key()), due.value())
                                         .toStdString());
    }
    return outcome;
}

double ffprobeSeconds(const QStringList& addresses) {
    QProcess xargs;
    xargs.start("xargs",
                {"-P", "8", "-n", "1", "ffprobe", "-v", "error", "-rw_timeout", "20000000"});
    xargs.waitForStarted();
    xargs.write(addresses.join('\n').toUtf8() + '\n');
    xargs.closeWriteChannel();
    const auto start = SteadyClock::now();
    xargs.waitForFinished(-1);
    return millisecondsSince(start) / 1000;
}

int run(int perKind) {
    testsupport::StreamServer server(QStringLiteral(ORVANTA_TEST_MEDIA_DIR));
    if (!server.start())
        throw std::runtime_error("the stream server did not start");
    QStringList rows{"insert into real_categories (rc_id, rc_name) values (1, 'All')"};
    QMap<QString, QString> expected;
    QStringList addresses;
    QUrl refused(server.refusedUrl());
    for (int i = 0; i < perKind; ++i) {
        refused.setPath(QStringLiteral("/refused%1.mp3").arg(i));
        const QString good = server.goodMp3Url() + QStringLiteral("?n=%1").arg(i);
        const QString missing = server.url(QStringLiteral("/missing%1.mp3").arg(i));
        addresses << good << missing << refused.toString();
        for (const auto& [name, address, due] :
             {std::tuple{QStringLiteral("Good %1"), good, "0"},
              std::tuple{QStringLiteral("Missing %1"), missing, "1"},
              std::tuple{QStringLiteral("Refused %1"), refused.toString(), "1"}}) {
            rows << StationInsert(name.arg(i), address, due[0] == '0' ? "1" : "0");
            expected.insert(name.arg(i), QString::fromLatin1(due));
        }
    }
    QStringList withSilent = rows;
    QMap<QString, QString> expectedWithSilent = expected;
    for (int i = 0; i < 30; ++i) {
        withSilent << StationInsert(QStringLiteral("Silent %1").arg(i),
                                    server.silentUrl() + QStringLiteral("?n=%1").arg(i), "0");
        expectedWithSilent.insert(QStringLiteral("Silent %1").arg(i), "1");
    }
    const int count = int(addresses.size());

    const Outcome parallel = scan(rows, expected, 8);
    const Outcome alone = scan(rows, expected, 1);
    const double ffprobe = ffprobeSeconds(addresses);
    const Outcome hanging = scan(withSilent, expectedWithSilent, 8);

    const double rateA = count / parallel.seconds, rateB = count / alone.seconds;
    const double limit = kLimit.count() / 1000.0;
    std::printf("%d addresses, every mark right in each scan\n", count);
    std::printf("(a) N = 8:                  %7.1f s  %6.2f addresses/s\n", parallel.seconds,
                rateA);
    std::printf("(b) N = 1:                  %7.1f s  %6.2f addresses/s   (a)/(b) rate = %.1fx "
                "(goal: at least 5x)\n",
                alone.seconds, rateB, rateA / rateB);
    std::printf("(c) xargs -P 8 ffprobe:     %7.1f s                      (a)/(c) time = %.2fx "
                "(goal: at most 1.5x)\n",
                ffprobe, parallel.seconds / ffprobe);
    std::printf("(d) (a) + 30 never answering: %5.1f s  goal: at most %.0f + 1.5 x %.1f = %.1f s\n",
                hanging.seconds, limit, parallel.seconds, limit + 1.5 * parallel.seconds);
    std::printf("probe processor time per address (user + system): N = 8 %.0f ms, N = 1 %.0f ms\n",
                1000 * parallel.cpuSeconds / count, 1000 * alone.cpuSeconds / count);
    std::printf("the scanner's own processor time per address:     N = 8 %.0f ms, N = 1 %.0f ms\n",
                1000 * parallel.scannerSeconds / count, 1000 * alone.scannerSeconds / count);
    const bool met = rateA / rateB >= 5 && parallel.seconds / ffprobe <= 1.5 &&
                     hanging.seconds <= limit + 1.5 * parallel.seconds;
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    QTemporaryDir runtime;
    SetRuntimeFolder(runtime);
    const int addresses = argc > 1 ? std::atoi(argv[1]) : 300;
    if (addresses < 3 || addresses % 3 != 0) {
        std::fprintf(stderr, "usage: bench_parallel_scan [addresses, a multiple of 3]\n");
        return 2;
    }
    try {
        return run(addresses / 3);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_parallel_scan: %s\n", error.what());
        return 1;
    }
}
