// Peak memory of the viewer program on a channel database of 100,000
// stations: the program runs on a copy of the program folder until its
// resident size stops growing, then ends on SIGTERM. The goal is a peak under
// 400 MB.
#include "LargeChannelDatabase.h"
#include "Measure.h"
#include "ProcessTree.h"
#include "TestMain.h"
#include "WorkingCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr int kPollMs = 200;
constexpr int kSteadyPolls = 10; // 2 s without growth
// Growth of resident size by 1 MiB or less between two polls still counts as standing still, so
// small allocations do not restart the count.
constexpr qint64 kResidentSlackKiB = 1024;
constexpr int kLimitMs = 60000;
constexpr int kEndLimitMs = 30000;

double secondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// A "Vm...:" line of /proc/<pid>/status in KiB; -1 once the process is gone.
qint64 statusKiB(qint64 pid, const char* field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n')) {
        // For "VmHWM:   1234 kB" the part after the name is trimmed to "1234 kB", and its first
        // word gives 1234.
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
    // Also reached when the file opens but holds no such line, as for a process that has exited
    // and has not been reaped.
    return -1;
}

// Divides by 1024, so 409600 KiB gives 400, the figure the goal is set against.
double megabytes(qint64 kib) {
    return double(kib) / 1024;
}

// The folder must end in '/', since the file name is appended to it directly.
void copyInto(const QString& source, const QString& folder) {
    const QString target = folder + QFileInfo(source).fileName();
    // QFile::copy refuses to overwrite, so an earlier file of that name has to go first.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy " + source.toStdString());
}

int run() {
    QTemporaryDir program;
    QTemporaryDir childTemp;
    if (!program.isValid() || !childTemp.isValid())
        throw std::runtime_error("cannot make the temporary folders");
    // The viewer finds its database and pages beside itself, so it runs from
    // the copy.
    const QString programFolder = program.path() + '/';
    const QString shipped = QStringLiteral(ORVANTA_PROGRAM_DIR) + '/';
    for (const char* file : {"orvanta", "welcome.htm", "Data.gif", "links.htm", "updates.htm"})
        copyInto(shipped + QLatin1String(file), programFolder);

    LargeChannelDatabase shape;
    WriteLargeChannelDatabase(programFolder + QStringLiteral("Orvanta.dat"), shape);
    std::printf("channel database: %d stations (%d listed), %d genres, %d countries, %.1f MiB\n",
                shape.stations, shape.listed, shape.genres, shape.countries,
                double(shape.plainBytes) / (1 << 20));

    // A temporary folder of its own, apart from any other viewer's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_UNATTENDED"), QStringLiteral("1"));
    environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Where the deciphered database is expected under the TMPDIR given to the viewer. The size of
    // this file is checked after the measurement.
    const QString workingCopy =
        WorkingCopy(programFolder + QStringLiteral("Orvanta.dat"),
                    childTemp.path() + QStringLiteral("/orvanta-%1/").arg(getuid()))
            .path();

    QProcess viewer;
    viewer.setProcessEnvironment(environment);
    viewer.setProcessChannelMode(QProcess::ForwardedChannels);
    viewer.setProgram(programFolder + QStringLiteral("orvanta"));
    // Taken before the launch, so the last growth and the time limit both include starting the
    // process.
    const auto start = SteadyClock::now();
    viewer.start();
    if (!viewer.waitForStarted())
        throw std::runtime_error("cannot start the viewer: " + viewer.errorString().toStdString());
    const qint64 pid = viewer.processId();

    // The peak alone can stand still for seconds while the lists fill back
    // up to it after the deciphering's buffers are freed: the resident size
    // must stand still too.
    qint64 peak = 0;
    qint64 lastResident = 0;
    int steady = 0;
    double lastGrowth = 0;
    // Ends after ten quiet polls in a row, or at the time limit even if the viewer is still
    // growing.
    while (steady < kSteadyPolls && secondsSince(start) * 1000 < kLimitMs) {
        // This wait is also the pause between polls: it gives false after 200 ms while the viewer
        // runs, and true only if it ended early.
        if (viewer.waitForFinished(kPollMs))
            throw std::runtime_error("the viewer ended on its own");
        const qint64 now = statusKiB(pid, "VmHWM:");
        const qint64 resident = statusKiB(pid, "VmRSS:");
        // Resident size is compared with the previous poll, not with its highest value, so
        // refilling after a drop counts as growth. After a fall from 300000 to 200000 KiB, a next
        // reading of 202000 restarts the count, while 200500 does not.
        if (now > peak || resident > lastResident + kResidentSlackKiB) {
            peak = std::max(peak, now);
            steady = 0;
            lastGrowth = secondsSince(start);
        } else {
            ++steady;
        }
        lastResident = resident;
    }
    const bool settled = steady >= kSteadyPolls;
    // Memory figures of the viewer and its helpers must be read before SIGTERM, because their
    // status entries lose these lines once the processes exit.
    const qint64 resident = statusKiB(pid, "VmRSS:");
    qint64 enginePeaks = 0;
    const QList<qint64> helpers = Descendants(pid);
    // A helper that ended since the list was taken reads as -1, which is raised to 0 so that it
    // does not lower the sum.
    for (const qint64 helper : helpers)
        enginePeaks += std::max<qint64>(0, statusKiB(helper, "VmHWM:"));
    // A missing file has size 0, so a working copy that was never written counts as not
    // deciphered.
    const bool opened = QFileInfo(workingCopy).size() == shape.plainBytes;

    const auto stopping = SteadyClock::now();
    viewer.terminate();
    const bool ended = viewer.waitForFinished(kEndLimitMs);
    // A viewer that ignores SIGTERM for 30 s is killed, then waited for so that it does not
    // outlive the benchmark.
    if (!ended) {
        viewer.kill();
        viewer.waitForFinished();
    }

    std::printf("viewer peak resident size (VmHWM)   %8.1f MB (goal: under 400 MB)\n",
                megabytes(peak));
    std::printf("  resident when measured (VmRSS)    %8.1f MB\n", megabytes(resident));
    std::printf("  last growth %.1f s after start%s\n", lastGrowth,
                settled ? "" : "; still growing at the time limit");
    std::printf("  its %lld web engine processes      %8.1f MB (sum of their peaks, shared pages "
                "counted in each)\n",
                static_cast<long long>(helpers.size()), megabytes(enginePeaks));
    std::printf("  working copy deciphered: %s\n", opened ? "yes" : "NO");
    if (ended)
        std::printf("ended %.1f s after SIGTERM, exit code %d\n", secondsSince(stopping),
                    viewer.exitStatus() == QProcess::NormalExit ? viewer.exitCode() : -1);
    else
        std::printf("did not end within %d s of SIGTERM: killed\n", kEndLimitMs / 1000);
    // The exit code tells whether the run was valid, not whether the goal was met: a peak above
    // 400 MB is only printed.
    return opened && ended ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    SetTestEnvironment(config);
    QCoreApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_viewer_memory: %s\n", error.what());
        return 1;
    }
}
