/*
 * Runs one scan without a window and turns its outcome into printed lines and an exit code. The
 * work is a callback that WithChannelDatabase is given; inside it a local event loop drives the
 * Scan until finished(). The callback leaves its results in variables of the enclosing function,
 * because the Scan is gone by the time the exit code is chosen.
 */
#include "UnattendedScan.h"

#include "Connection.h"
#include "DatabaseFiles.h"
#include "DatabaseSession.h"
#include "QuitSignals.h"
#include "Scan.h"
#include "ScannerServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <cstdio>
#include <optional>

namespace {

const char* Word(Scan::Verdict verdict) {
    switch (verdict) {
    case Scan::Verdict::Live:
        return "live";
    case Scan::Verdict::Dead:
        return "dead";
    case Scan::Verdict::Skipped:
        break;
    }
    return "skipped";
}

void Say(const QString& text, std::FILE* to = stdout) {
    // Text goes out in the local encoding. The flush lets a reader at the other end of a pipe see
    // each line at once, as stdout is otherwise buffered in blocks there.
    std::fprintf(to, "%s\n", text.toLocal8Bit().constData());
    std::fflush(to);
}

} // namespace

int RunUnattendedScan(const ScannerServices& services) {
    bool stopped = false;
    bool noNetwork = false;
    bool lostProbes = false;
    std::optional<QString> halted;
    QElapsedTimer clock;
    // Started before the database is opened, so the time in the summary includes the opening.
    clock.start();
    const auto scanAll = [&](const Connection& connection) {
        Scan scan(connection.database(), {services.programFolder + QStringLiteral("prober"),
                                          services.probeLimit, services.parallelProbes});
        QuitSignals quit;
        QObject::connect(&quit, &QuitSignals::quitRequested, &scan, [&] {
            stopped = true;
            scan.stop();
        });
        // Connected before start(), which already emits marked() for the addresses it skips.
        QObject::connect(
            &scan, &Scan::marked, &scan,
            [](const QString& address, Scan::Verdict verdict, std::chrono::milliseconds took) {
                // The verdict is padded to 7 characters on the right and the time to 6 on the
                // left, so 340 ms prints as "   340 ms". The address goes in last: an escape such
                // as "%2f" in it would look like the marker %2 to a later arg().
                Say(QStringLiteral("%1 %2 ms  %3")
                        .arg(QString::fromLatin1(Word(verdict)), -7)
                        .arg(took.count(), 6)
                        .arg(PrintableAddress(address)));
            });
        try {
            scan.load();
            // The program's one event loop, run here while the database is
            // open: it drives the probes until the scan is over.
            QEventLoop loop;
            QObject::connect(&scan, &Scan::finished, &loop, &QEventLoop::quit);
            // start() can finish the scan before it returns, when the pool has nothing to do.
            // quit() has no effect on a loop not yet running, so without this flag exec() would
            // wait for a signal already sent.
            bool over = false;
            QObject::connect(&scan, &Scan::finished, &loop, [&over] { over = true; });
            scan.start();
            if (!over)
                loop.exec();
            if (!scan.halted().isEmpty())
                halted = scan.halted();
        } catch (const std::exception& error) {
            // Caught here so that the summary is still printed; when load() threw, its counts are
            // zero.
            halted = QString::fromUtf8(error.what());
        }
        lostProbes = scan.lostProbes();
        Say(QStringLiteral("%1 in %2 s%3")
                .arg(CountsText(scan.counts()))
                .arg(double(clock.elapsed()) / 1000, 0, 'f', 1)
                .arg(stopped      ? QStringLiteral(" (stopped)")
                     : lostProbes ? QStringLiteral(" (halted)")
                                  : QString()));
        if (lostProbes)
            Say(ShownMessage(LostProbesMessage), stderr);
        noNetwork = scan.foundNoNetwork();
        if (noNetwork)
            Say(ShownMessage(NoNetworkMessage));
        return true; // what was marked is kept, also after a halt
    };
    try {
        WithChannelDatabase(DatabaseFilePath(services.programFolder), services.tempFolder,
                            services.dialogs,
                            QCoreApplication::translate("Scanner", "Scan For Channels"),
                            std::chrono::milliseconds(0), scanAll);
    } catch (const std::exception& error) {
        Say(QString::fromUtf8(error.what()), stderr);
        return 2;
    }
    // The order ranks the outcomes. A database error gives 2 even if the scan was also stopped,
    // and a stopped scan gives 1 even if it found no network, since 3 stands for a scan that ran
    // to its end.
    if (halted) {
        Say(*halted, stderr);
        return 2;
    }
    if (stopped || lostProbes)
        return 1;
    return noNetwork ? 3 : 0;
}
