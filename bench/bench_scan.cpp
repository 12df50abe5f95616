// A scan of 300 local addresses through the scanner's window with the real
// probe: a third open (the good MP3 under distinct query strings), a third
// are not found and a third refused. Prints addresses per second and the
// scanner's own time per address: the scan's time less the time inside the
// probe runs, which a wrapper in place of the probe stamps. The goal is
// under 10 ms. Figures are printed only for a scan that marked every station
// as it should. `bench_scan N` scans N addresses instead.
#include "ChannelFixture.h"
#include "Connection.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "MainThread.h"
#include "Measure.h"
#include "PerUserStore.h"
#include "ProcessRunner.h"
#include "RecordingShell.h"
#include "ScanToEnd.h"
#include "ScriptedDialogs.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr int kDefaultAddresses = 300;
constexpr int kCalibrationRuns = 20;
constexpr double kGoalMs = 10;
constexpr std::chrono::milliseconds kLimit(20000);
const QString kProber = QStringLiteral(ORVANTA_PROGRAM_DIR "/prober");

struct Answer {
    QByteArray status; // the status line
    QByteArray body;
};

// One GET over a plain socket; the server runs in a thread of its own, so
// the blocking waits get their answer.
Answer get(quint16 port, const QByteArray& path) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        throw std::runtime_error("cannot reach the stream server");
    socket.write("GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(5000))
        reply += socket.readAll();
    reply += socket.readAll();
    const qsizetype end = reply.indexOf("\r\n\r\n");
    if (end < 0)
        throw std::runtime_error("the stream server's answer has no end of head");
    return {reply.left(reply.indexOf("\r\n")), reply.mid(end + 4)};
}

// The distinct good addresses differ only in their query string: the server
// must answer each with the whole file, or the scan would test something else.
void checkServer(const testsupport::StreamServer& server) {
    const QByteArray tone = ReadWholeFile(QStringLiteral(ORVANTA_TEST_MEDIA_DIR "/tone.mp3"));
    const Answer good = get(server.port(), "/good.mp3?n=0");
    if (!good.status.contains(" 200 ") || good.body != tone)
        throw std::runtime_error("the server does not answer /good.mp3?n=0 with tone.mp3");
    const Answer missing = get(server.port(), "/missing0.mp3");
    if (!missing.status.contains(" 404 "))
        throw std::runtime_error("the server does not answer /missing0.mp3 with 404");
}

// A stand-in for the probe: runs `target` with the one address as a child,
// then appends "start end address" to `stamps`; its exit code is 0, as the
// probe's always is. bash's own clock takes the stamps, so between them runs
// the target alone, no process of the stamping's.
void writeStampingWrapper(const QString& path, const QString& target, const QString& stamps) {
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty())
        throw std::runtime_error("no bash");
    if (target.contains('\'') || stamps.contains('\''))
        throw std::runtime_error("a quote in a temporary path");
    const QByteArray script = "#!" + QFile::encodeName(bash) +
                              "\n"
                              "start=$EPOCHREALTIME\n"
                              "'" +
                              QFile::encodeName(target) +
                              "' \"$1\"\n"
                              "end=$EPOCHREALTIME\n"
                              "echo \"$start $end $1\" >> '" +
                              QFile::encodeName(stamps) +
                              "'\n"
                              "exit 0\n";
    WriteWholeFile(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An $EPOCHREALTIME stamp, seconds and microseconds, in nanoseconds; its
// point is the locale's.
qint64 stampNs(QByteArray word) {
    word.replace(',', '.');
    const qsizetype point = word.indexOf('.');
    bool seconds = false, micros = false;
    const qint64 ns = word.left(point).toLongLong(&seconds) * 1000000000 +
                      word.mid(point + 1).toLongLong(&micros) * 1000;
    if (point < 0 || word.size() - point - 1 != 6 || !seconds || !micros)
        throw std::runtime_error("a stamp that is no time: " + word.toStdString());
    return ns;
}

struct Stamp {
    double ms; // the run's length
    qint64 startNs;
    qint64 endNs;
    QString address;
};

std::vector<Stamp> readStamps(const QString& path) {
    std::vector<Stamp> stamps;
    if (!QFile::exists(path))
        return stamps;
    for (const QByteArray& line : ReadWholeFile(path).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() < 3)
            continue;
        const qint64 start = stampNs(words[0]), end = stampNs(words[1]);
        stamps.push_back({double(end - start) / 1e6, start, end, QString::fromLocal8Bit(words[2])});
    }
    return stamps;
}

struct Calibration {
    double bareMs = 0;     // a program that does nothing, run the scanner's way
    double stampingMs = 0; // what the stamping adds outside its own stamps
};

// Runs `program` the scanner's way, through the event loop, to its end.
void runToEnd(const QString& program) {
    QObject context;
    bool ended = false;
    RunProcess(program, {QStringLiteral("x")}, kLimit, &context,
               [&ended](const ProcessResult&) { ended = true; });
    if (!QTest::qWaitFor([&ended] { return ended; }, int(kLimit.count()) + 5000))
        throw std::runtime_error("a program run did not end");
}

// The stamping's own cost (the shell's start and exit, the append): a
// wrapped program that does nothing, run the scanner's way, less its stamps,
// less that program run unwrapped.
Calibration calibrate(const QString& folder) {
    const QString nothing = QStandardPaths::findExecutable(QStringLiteral("true"));
    if (nothing.isEmpty())
        throw std::runtime_error("no program `true`");
    const QString wrapper = folder + QStringLiteral("/stamped-true");
    const QString stamps = folder + QStringLiteral("/calibration.txt");
    writeStampingWrapper(wrapper, nothing, stamps);
    std::vector<double> bare, wrapped;
    for (int run = 0; run < kCalibrationRuns; ++run) {
        auto start = SteadyClock::now();
        runToEnd(nothing);
        bare.push_back(millisecondsSince(start));
        start = SteadyClock::now();
        runToEnd(wrapper);
        wrapped.push_back(millisecondsSince(start));
    }
    const std::vector<Stamp> spans = readStamps(stamps);
    if (spans.size() != wrapped.size())
        throw std::runtime_error("the stamping wrapper did not stamp every run");
    for (std::size_t i = 0; i < wrapped.size(); ++i)
        wrapped[i] -= spans[i].ms;
    return {median(bare), median(wrapped) - median(bare)};
}

struct Steps {
    double progressMs = 0; // the bar and the station's name updated, events let through
    double storeMs = 0;    // "No" written before a probe run, the verdict read after
    double markMs = 0;     // one address's stations marked, committed
};

// The scanner's steps around each probe run, each timed alone with the
// calls the scanner makes: in a second window on the scanned database, and
// on a plain copy of that database in the same file system as the working
// copy.
Steps timeSteps(const QString& programFolder, const QString& folder, const QStringList& addresses) {
    Steps steps;
    std::vector<double> progress, store, mark;
    {
        QTemporaryDir temp;
        ScriptedDialogs dialogs;
        RecordingShell shell;
        TMainThreadForm window({dialogs, shell, programFolder, temp.path() + '/', kLimit});
        window.show();
        window.PBar->setRange(0, kCalibrationRuns);
        QCoreApplication::processEvents();
        for (int run = 0; run < kCalibrationRuns; ++run) {
            const auto start = SteadyClock::now();
            QCoreApplication::processEvents();
            window.PBar->setValue(run);
            window.l1->setText(QStringLiteral("Station %1").arg(run));
            progress.push_back(millisecondsSince(start));
        }
        window.close();
        // No FormDestroy: nothing of this window is written back.
    }
    PerUserStore values;
    for (int run = 0; run < kCalibrationRuns; ++run) {
        const auto start = SteadyClock::now();
        values.WriteString(kOrvantaKey, QStringLiteral("Valid"), QStringLiteral("No"));
        values.ReadString(kOrvantaKey, QStringLiteral("Valid"));
        store.push_back(millisecondsSince(start));
    }
    const QString plain = folder + QStringLiteral("/steps.mdb");
    DecryptToFile(programFolder + QStringLiteral("Orvanta.dat"), plain, ConfiguredCryptKey());
    {
        Connection connection(QStringLiteral("steps"));
        connection.open(plain);
        {
            QSqlQuery update(connection.database());
            update.prepare(QStringLiteral("update stations set s_language = ? where s_url = ?"));
            for (int run = 0; run < kCalibrationRuns; ++run) {
                update.addBindValue(QStringLiteral("1"));
                update.addBindValue(addresses.value(run % addresses.size()));
                const auto start = SteadyClock::now();
                if (!update.exec())
                    throw std::runtime_error("the marking update failed");
                mark.push_back(millisecondsSince(start));
            }
        }
        connection.close();
    }
    QFile::remove(plain);
    steps.progressMs = median(progress);
    steps.storeMs = median(store);
    steps.markMs = median(mark);
    return steps;
}

enum class Kind { Opening, Missing, Refused };

Kind kindOf(const QString& address, quint16 serverPort) {
    if (QUrl(address).port() != serverPort)
        return Kind::Refused;
    return address.contains(QLatin1String("/good.mp3?")) ? Kind::Opening : Kind::Missing;
}

int run(int perKind) {
    testsupport::StreamServer server(QStringLiteral(ORVANTA_TEST_MEDIA_DIR));
    if (!server.start())
        throw std::runtime_error("the stream server did not start");
    checkServer(server);

    QTemporaryDir program, temp, work;
    if (!program.isValid() || !temp.isValid() || !work.isValid())
        throw std::runtime_error("cannot make the temporary folders");
    const QString programFolder = program.path() + '/';
    const QString datPath = programFolder + QStringLiteral("Orvanta.dat");

    // Every station starts with the opposite of its due mark, so a mark the
    // scan did not write shows.
    QStringList rows{QStringLiteral("begin"),
                     QStringLiteral("insert into real_categories (rc_id, rc_name) values "
                                    "(1, 'All')")};
    QMap<QString, QString> expected;
    QStringList urls;
    QUrl refused(server.refusedUrl());
    for (int i = 0; i < perKind; ++i) {
        const QString good = QStringLiteral("Good %1").arg(i);
        const QString missing = QStringLiteral("Missing %1").arg(i);
        const QString unreachable = QStringLiteral("Refused %1").arg(i);
        refused.setPath(QStringLiteral("/refused%1.mp3").arg(i));
        urls << server.goodMp3Url() + QStringLiteral("?n=%1").arg(i)
             << server.url(QStringLiteral("/missing%1.mp3").arg(i)) << refused.toString();
        rows << StationInsert(good, urls[urls.size() - 3], "1")
             << StationInsert(missing, urls[urls.size() - 2], "0")
             << StationInsert(unreachable, urls.last(), "0");
        expected.insert(good, QStringLiteral("0"));
        expected.insert(missing, QStringLiteral("1"));
        expected.insert(unreachable, QStringLiteral("1"));
    }
    rows << QStringLiteral("commit");
    MakeEncipheredDatabaseFromSql(datPath, rows);
    const int addresses = 3 * perKind;

    const QString stampsPath = work.filePath(QStringLiteral("stamps.txt"));
    writeStampingWrapper(programFolder + QStringLiteral("prober"), kProber, stampsPath);
    const Calibration calibration = calibrate(work.path());

    ScriptedDialogs dialogs;
    dialogs.answers = {false};
    RecordingShell shell;
    double scanMs = 0, writeBackMs = 0;
    bool halted = false, asked = false;
    int listed = 0;
    {
        TMainThreadForm window({dialogs, shell, programFolder, temp.path() + '/', kLimit});
        if (!dialogs.boxes.isEmpty())
            throw std::runtime_error("the scanner says: " + dialogs.boxes[0].text.toStdString());
        window.show();
        QCoreApplication::processEvents();
        const auto start = SteadyClock::now();
        // The scan runs from the event loop: timed to its end.
        if (!ScanToEnd(window))
            throw std::runtime_error("the scan did not end");
        scanMs = millisecondsSince(start);
        halted = window.Halted;
        listed = window.PBar->maximum();
        asked = dialogs.boxes.size() == 1 && dialogs.boxes[0].title == QLatin1String("Finished") &&
                !window.isVisible();
        const auto writing = SteadyClock::now();
        window.FormDestroy();
        writeBackMs = millisecondsSince(writing);
    }

    // A wrong scan gets no figures.
    if (halted || !asked)
        throw std::runtime_error("the scan halted or did not end with its question");
    if (listed != addresses)
        throw std::runtime_error(QStringLiteral("the scan listed %1 addresses, not %2")
                                     .arg(listed)
                                     .arg(addresses)
                                     .toStdString());
    const std::vector<Stamp> stamps = readStamps(stampsPath);
    QSet<QString> probed;
    for (const Stamp& stamp : stamps)
        probed.insert(stamp.address);
    if (int(stamps.size()) != addresses || int(probed.size()) != addresses)
        throw std::runtime_error(QStringLiteral("%1 probe runs stamped, %2 distinct addresses, "
                                                "for %3 addresses: a probe did not run or was "
                                                "ended at the limit")
                                     .arg(stamps.size())
                                     .arg(probed.size())
                                     .arg(addresses)
                                     .toStdString());
    const QMap<QString, QString> found = ReadStationMarks(datPath);
    int wrong = 0;
    for (auto due = expected.cbegin(); due != expected.cend(); ++due) {
        const QString mark = found.value(due.key(), QStringLiteral("(none)"));
        if (mark != due.value() && ++wrong <= 5)
            std::fprintf(stderr, "%s: mark \"%s\", due \"%s\"\n", qPrintable(due.key()),
                         qPrintable(mark), qPrintable(due.value()));
    }
    if (wrong > 0 || found.size() != expected.size())
        throw std::runtime_error(QStringLiteral("%1 of %2 stations marked wrong")
                                     .arg(wrong)
                                     .arg(found.size())
                                     .toStdString());
    if (server.requestCount(QStringLiteral("/good.mp3")) < perKind + 1)
        throw std::runtime_error("the good addresses did not all reach the server");

    const Steps steps = timeSteps(programFolder, work.path(), urls);

    double probeMs = 0;
    std::vector<double> byKind[3], gaps;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        probeMs += stamps[i].ms;
        byKind[int(kindOf(stamps[i].address, server.port()))].push_back(stamps[i].ms);
        if (i > 0)
            gaps.push_back(double(stamps[i].startNs - stamps[i - 1].endNs) / 1e6);
    }
    const double overheadMs = (scanMs - probeMs) / addresses;
    const double gapMs = median(gaps);

    std::printf("channel database: %d stations, %d distinct addresses: %d opening (the good MP3 "
                "with ?n=<i>), %d not found, %d refused; every mark right after the scan\n",
                int(found.size()), addresses, perKind, perKind, perKind);
    std::printf("scan (btnStartClick)                                 %9.1f s\n", scanMs / 1000);
    std::printf("  inside the probe runs (stamped)                    %9.1f s (%.1f%%)\n",
                probeMs / 1000, 100 * probeMs / scanMs);
    std::printf("  probe run, median: opening %.1f ms, not found %.1f ms, refused %.1f ms\n",
                median(byKind[int(Kind::Opening)]), median(byKind[int(Kind::Missing)]),
                median(byKind[int(Kind::Refused)]));
    std::printf("addresses per second                                 %9.2f\n",
                addresses / (scanMs / 1000));
    std::printf("scanner's own time per address: (scan - probe runs) / %d = %.2f ms "
                "(goal: under %.0f ms)\n",
                addresses, overheadMs, kGoalMs);
    std::printf("  less the stamping wrapper's own %.2f ms: about %.2f ms without it\n",
                calibration.stampingMs, overheadMs - calibration.stampingMs);
    std::printf("\nbetween one probe run's end and the next one's start, median %6.2f ms, of it "
                "(each step timed alone):\n",
                gapMs);
    const double rest =
        gapMs - calibration.bareMs - calibration.stampingMs - steps.storeMs - steps.markMs;
    const std::pair<const char*, double> parts[] = {
        {"starting and reaping a process the scanner's way (`true`)", calibration.bareMs},
        {"the stamping wrapper's own (bash, the append)", calibration.stampingMs},
        {"the progress shown: bar, station name, events let through", steps.progressMs},
        {"the per-user store: \"No\" written, the verdict read", steps.storeMs},
        {"marking the address's stations (one committed update)", steps.markMs},
        {"the rest, not seen in the steps alone: scheduling, caches", rest}};
    for (const auto& [what, ms] : parts)
        std::printf("  %-58s %6.2f ms\n", what, ms);
    std::printf("\nwrite-back after the scan (FormDestroy, with its 1 s pause) %6.1f s\n",
                writeBackMs / 1000);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    QTemporaryDir runtime;
    SetRuntimeFolder(runtime);
    const int addresses = argc > 1 ? std::atoi(argv[1]) : kDefaultAddresses;
    if (addresses < 3 || addresses % 3 != 0) {
        std::fprintf(stderr, "usage: bench_scan [addresses, a multiple of 3; %d by default]\n",
                     kDefaultAddresses);
        return 2;
    }
    try {
        return run(addresses / 3);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_scan: %s\n", error.what());
        return 1;
    }
}
