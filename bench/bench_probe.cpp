// Verdict latency of the probe program, from its start to its exit, on the
// local good MP3 and on a refused port, beside ffprobe on the same addresses
// in the same run: the probe should take at most 1.5x ffprobe's time. Then
// where the probe's time goes: the moment its verdict lands in the per-user
// store, the start of a program that only loads the probe's libraries, and
// the probe without an address. Last, the same probes forked by the probe
// server, as a scan with several probes at once starts them.
#include "ChannelFixture.h"
#include "Measure.h"
#include "PerUserStore.h"
#include "ProbeServer.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 7;
constexpr int kLimitMs = 20000;
constexpr double kWaitMs = 200; // the probe's timer before the player starts
constexpr double kGoal = 1.5;
constexpr double kCpuGoal = 1.2;
const QString kProber = QStringLiteral(ORVANTA_PROGRAM_DIR "/prober");
const QString kValid = QStringLiteral("Valid");

class Descriptor {
public:
    explicit Descriptor(int number) : fd(number) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    const int fd;
};

struct Run {
    SteadyClock::time_point start;
    double exitMs = 0;     // from the start to the process's end
    double verdictMs = -1; // from the start to the verdict's file landing; -1 without one
    double cpuMs = 0;      // processor time, user and system
    int exitCode = -1;
};

// True when the events waiting on `watch` include `fileName` being created
// or renamed into place, as the store's atomic write does.
bool fileLanded(int watch, const QByteArray& fileName) {
    bool landed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t size = ::read(watch, buffer, sizeof buffer);
        if (size <= 0)
            return landed;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && fileName == event->name)
                landed = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

// Starts the program with its output thrown away and waits for its end on a
// process descriptor, so neither a polling interval nor an event loop blurs
// the figure; meanwhile notes when `storeFile` is written.
Run runTimed(const QString& program, const QStringList& arguments, const QString& storeFile) {
    const QFileInfo store(storeFile);
    const Descriptor watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (watch.fd < 0 || inotify_add_watch(watch.fd, QFile::encodeName(store.absolutePath()),
                                          IN_CREATE | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + store.absolutePath().toStdString());

    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const auto start = SteadyClock::now();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + program.toStdString());
    const Descriptor exited(int(syscall(SYS_pidfd_open, pid, 0)));
    rusage usage{};
    const auto reap = [pid, &usage] {
        int status = 0;
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    if (exited.fd < 0) {
        kill(pid, SIGKILL);
        reap();
        throw std::runtime_error("cannot wait for " + program.toStdString());
    }

    Run run;
    run.start = start;
    const QByteArray fileName = QFile::encodeName(store.fileName());
    pollfd waits[2] = {{exited.fd, POLLIN, 0}, {watch.fd, POLLIN, 0}};
    for (;;) {
        const int left = kLimitMs - int(millisecondsSince(start));
        if (left <= 0) {
            kill(pid, SIGKILL);
            reap();
            throw std::runtime_error(program.toStdString() + " did not end within the limit");
        }
        if (poll(waits, 2, left) < 0 && errno != EINTR)
            throw std::runtime_error("cannot wait for " + program.toStdString());
        const double now = millisecondsSince(start);
        if ((waits[1].revents & POLLIN) && fileLanded(watch.fd, fileName) && run.verdictMs < 0)
            run.verdictMs = now;
        if (waits[0].revents & POLLIN) {
            run.exitMs = now;
            break;
        }
    }
    run.exitCode = reap();
    run.cpuMs = processorMilliseconds(usage);
    return run;
}

// The shared libraries the dynamic loader maps for the program, as ldd counts them.
int sharedLibraries(const QString& program) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(kLimitMs))
        return -1;
    return int(process.readAllStandardOutput().count("=>"));
}

struct Address {
    const char* label;
    QString url;
    QString expected;  // the verdict the probe must leave in the store
    bool ffprobeOpens; // whether ffprobe must end with exit code 0
    std::vector<double> proberMs, verdictMs, ffprobeMs, proberCpuMs, ffprobeCpuMs;
};

class Bench {
public:
    explicit Bench(const QString& ffprobe) : m_ffprobe(ffprobe) {}

    // The probe's verdict and exit code are checked on every run: a figure
    // of a probe that got the wrong answer would mislead.
    Run probe(const QStringList& arguments, const QString& expected) {
        m_store.WriteString(kOrvantaKey, kValid, QStringLiteral("Before"));
        const Run run = runTimed(kProber, arguments, m_store.filePath());
        const QString verdict = m_store.ReadString(kOrvantaKey, kValid);
        if (verdict != expected || run.exitCode != 0)
            throw std::runtime_error(QStringLiteral("the probe on \"%1\" left \"%2\" (expected "
                                                    "\"%3\") and exit code %4")
                                         .arg(arguments.value(0), verdict, expected)
                                         .arg(run.exitCode)
                                         .toStdString());
        if ((run.verdictMs >= 0) != (expected != QLatin1String("Before")))
            throw std::runtime_error("the verdict's write was not seen where it was expected");
        return run;
    }

    Run ffprobe(const QStringList& arguments, bool opens) {
        const Run run = runTimed(m_ffprobe, arguments, m_store.filePath());
        if ((run.exitCode == 0) != opens)
            throw std::runtime_error(QStringLiteral("ffprobe on \"%1\" ended with exit code %2")
                                         .arg(arguments.value(0))
                                         .arg(run.exitCode)
                                         .toStdString());
        return run;
    }

private:
    QString m_ffprobe;
    PerUserStore m_store;
};

struct Forked {
    double cpuMs = 0; // of the server and every probe it forked
    std::vector<double> wallMs;
};

// Probes forked one after the other by one probe server, as the scanner
// starts them when several run at once: from the request to the server's
// word that the probe has ended. No request: the server's own start and exit.
Forked forkedProbes(const QString& url, const QString& expected, int rounds) {
    PerUserStore store;
    Forked forked;
    const double before = processorMilliseconds(RUSAGE_CHILDREN);
    QProcess server;
    server.start(kProber, {QStringLiteral("--serve")});
    if (!server.waitForStarted())
        throw std::runtime_error("the probe server did not start");
    for (int round = 0; round < rounds; ++round) {
        store.WriteString(kOrvantaKey, QStringLiteral("Forked"), QStringLiteral("Before"));
        const auto start = SteadyClock::now();
        server.write("probe 1 Forked " + url.toUtf8().toPercentEncoding() + '\n');
        QByteArray said;
        while (!said.contains("ended 1\n")) {
            if (!server.waitForReadyRead(kLimitMs))
                throw std::runtime_error("the forked probe did not end within the limit");
            said += server.readAllStandardOutput();
        }
        forked.wallMs.push_back(millisecondsSince(start));
        const QString verdict = store.ReadString(kOrvantaKey, QStringLiteral("Forked"));
        if (verdict != expected)
            throw std::runtime_error(QStringLiteral("the forked probe on \"%1\" left \"%2\"")
                                         .arg(url, verdict)
                                         .toStdString());
    }
    server.closeWriteChannel();
    if (!server.waitForFinished(kLimitMs))
        throw std::runtime_error("the probe server did not end");
    forked.cpuMs = processorMilliseconds(RUSAGE_CHILDREN) - before;
    return forked;
}

// One figure per address, with its share of that address's start to exit.
void printRow(const char* what, const std::vector<double>& values,
              const std::vector<double>& totals) {
    std::printf("  %-58s", what);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::printf(" %10.1f (%3.0f%%)", values[i], 100 * values[i] / totals[i]);
    std::printf("\n");
}

int run() {
    const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    if (ffprobe.isEmpty())
        throw std::runtime_error("ffprobe is not installed (scripts/setup installs it)");
    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/probe_floor");
    if (!QFileInfo(kProber).isExecutable() || !QFileInfo(floor).isExecutable())
        throw std::runtime_error("build the targets prober and probe_floor first");

    testsupport::StreamServer server(QStringLiteral(ORVANTA_TEST_MEDIA_DIR));
    if (!server.start())
        throw std::runtime_error("the stream server did not start");
    // Every program measured here runs in the environment the scanner gives
    // the probe.
    const QProcessEnvironment probes = ProbeEnvironment();
    for (const QString& name : probes.keys())
        qputenv(qPrintable(name), probes.value(name).toLocal8Bit());

    std::vector<Address> addresses;
    addresses.push_back(
        {"good MP3", server.goodMp3Url(), QStringLiteral("Yes"), true, {}, {}, {}, {}, {}});
    addresses.push_back(
        {"refused port", server.refusedUrl(), QStringLiteral("No"), false, {}, {}, {}, {}, {}});

    std::printf("prober   %s (loads %d shared libraries)\n", qPrintable(kProber),
                sharedLibraries(kProber));
    std::printf("ffprobe  %s (loads %d)\n", qPrintable(ffprobe), sharedLibraries(ffprobe));
    std::printf("probe_floor, the probe's libraries and nothing else (loads %d)\n",
                sharedLibraries(floor));

    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString entered = work.filePath(QStringLiteral("entered"));
    Bench bench(ffprobe);
    std::vector<double> blank, floorEntered, floorExited, ffprobeStart;
    // Round 0 warms the caches and is not counted; within a round the
    // commands alternate, so a drift in the machine's load hits all alike.
    for (int round = 0; round <= kRounds; ++round) {
        const bool counted = round > 0;
        for (Address& address : addresses) {
            const Run probe = bench.probe({address.url}, address.expected);
            const Run other = bench.ffprobe(
                {QStringLiteral("-v"), QStringLiteral("error"), address.url}, address.ffprobeOpens);
            if (counted) {
                address.proberCpuMs.push_back(probe.cpuMs);
                address.ffprobeCpuMs.push_back(other.cpuMs);
                address.proberMs.push_back(probe.exitMs);
                address.verdictMs.push_back(probe.verdictMs);
                address.ffprobeMs.push_back(other.exitMs);
            }
        }
        const Run withoutAddress = bench.probe({}, QStringLiteral("Before"));
        QFile::remove(entered);
        const Run nothing = runTimed(floor, {entered}, PerUserStore().filePath());
        bool read = false;
        const qint64 enteredNs = ReadWholeFile(entered).trimmed().toLongLong(&read);
        if (nothing.exitCode != 0 || !read)
            throw std::runtime_error("probe_floor failed");
        const Run version = bench.ffprobe({QStringLiteral("-version")}, true);
        if (counted) {
            blank.push_back(withoutAddress.exitMs);
            // steady_clock is CLOCK_MONOTONIC, the clock probe_floor wrote.
            floorEntered.push_back(
                double(enteredNs -
                       std::chrono::nanoseconds(nothing.start.time_since_epoch()).count()) /
                1e6);
            floorExited.push_back(nothing.exitMs);
            ffprobeStart.push_back(version.exitMs);
        }
    }

    std::printf("\nmedians of %d runs each after one warm-up, process start to exit:\n\n", kRounds);
    std::printf("%-34s %10s %10s   %s\n", "", "prober", "ffprobe", "prober/ffprobe");
    for (const Address& address : addresses) {
        const double probe = median(address.proberMs), other = median(address.ffprobeMs);
        std::printf("%-34s %7.1f ms %7.1f ms   %.2fx (goal: at most %.1fx)\n",
                    qPrintable(QStringLiteral("%1 (%2)").arg(address.label, address.expected)),
                    probe, other, probe / other, kGoal);
    }

    std::printf("\nprocessor time (user + system) and wall time beyond the probe's first tick "
                "(%.0f ms from its start):\n\n",
                kWaitMs);
    for (const Address& address : addresses) {
        const double probeCpu = median(address.proberCpuMs),
                     otherCpu = median(address.ffprobeCpuMs);
        const double beyond = median(address.proberMs) - kWaitMs, other = median(address.ffprobeMs);
        std::printf("%-34s cpu %6.1f ms vs %6.1f ms  %.2fx (goal: at most %.1fx)\n",
                    qPrintable(QStringLiteral("%1 (%2)").arg(address.label, address.expected)),
                    probeCpu, otherCpu, probeCpu / otherCpu, kCpuGoal);
        std::printf("%-34s wall beyond the tick %6.1f ms vs ffprobe's %6.1f ms  %.2fx (goal: at "
                    "most 1x)\n",
                    "", beyond, other, beyond / other);
    }

    std::printf("\nforked by the probe server, as the scanner starts probes when several run at "
                "once (%d in a row on one server, its own start and exit taken off):\n\n",
                kRounds);
    const double serverAlone = forkedProbes({}, {}, 0).cpuMs;
    for (const Address& address : addresses) {
        const Forked forked = forkedProbes(address.url, address.expected, kRounds);
        const double cpu = (forked.cpuMs - serverAlone) / kRounds;
        const double otherCpu = median(address.ffprobeCpuMs);
        const double beyond = median(forked.wallMs) - kWaitMs, other = median(address.ffprobeMs);
        std::printf("%-34s cpu %6.1f ms vs %6.1f ms  %.2fx (goal: at most %.1fx)\n",
                    qPrintable(QStringLiteral("%1 (%2)").arg(address.label, address.expected)), cpu,
                    otherCpu, cpu / otherCpu, kCpuGoal);
        std::printf("%-34s wall beyond the tick %6.1f ms vs ffprobe's %6.1f ms  %.2fx (goal: at "
                    "most 1x)\n",
                    "", beyond, other, beyond / other);
    }
    std::printf("the server's own start and exit: cpu %.1f ms, once per scan\n", serverAlone);

    const double loading = median(floorEntered);
    std::printf("\n%-60s", "where the probe's time goes (medians, ms)");
    for (const Address& address : addresses)
        std::printf("%18s", address.label);
    std::printf("\n");
    std::vector<double> totals, verdicts, rests, tails;
    for (const Address& address : addresses) {
        totals.push_back(median(address.proberMs));
        verdicts.push_back(median(address.verdictMs));
        // The first tick counts from the start, so loading overlaps it.
        rests.push_back(verdicts.back() - std::max(loading, kWaitMs));
        std::vector<double> afterVerdict;
        for (std::size_t i = 0; i < address.proberMs.size(); ++i)
            afterVerdict.push_back(address.proberMs[i] - address.verdictMs[i]);
        tails.push_back(median(afterVerdict));
    }
    const std::vector<double> loadings(addresses.size(), loading);
    const std::vector<double> waits(addresses.size(), kWaitMs);
    printRow("start to exit", totals, totals);
    printRow("start to the verdict in the per-user store", verdicts, totals);
    printRow("  loading its libraries (probe_floor's start to main)", loadings, totals);
    printRow("  the designed wait, from the start (loading overlaps it)", waits, totals);
    printRow("  the rest, after both: set-up, opening, the verdict", rests, totals);
    printRow("verdict to exit: closing and shut-down", tails, totals);

    const double blankMs = median(blank);
    std::printf(
        "\nprobe_floor, start to exit (main to exit: the libraries' exit) %8.1f ms (%.1f ms)\n",
        median(floorExited), median(floorExited) - loading);
    std::printf("the probe without an address (start, set-up, the wait, shut-down) %6.1f ms\n",
                blankMs);
    std::printf("  of it besides loading and the wait: set-up and shut-down    %8.1f ms\n",
                blankMs - std::max(loading, kWaitMs));
    std::printf("ffprobe -version (ffprobe's own start and exit)                %8.1f ms\n",
                median(ffprobeStart));
    for (const Address& address : addresses) {
        const double allowance = kGoal * median(address.ffprobeMs);
        std::printf("%s: the goal allows %.1f ms; the wait alone takes %.0f%% of that, "
                    "the wait and loading the libraries %.0f%%\n",
                    address.label, allowance, 100 * kWaitMs / allowance,
                    100 * (kWaitMs + loading) / allowance);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    QTemporaryDir runtime;
    SetTestEnvironment(config);
    SetRuntimeFolder(runtime);
    QCoreApplication app(argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_probe: %s\n", error.what());
        return 1;
    }
}
