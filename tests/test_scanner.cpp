/*
 * Runs the channel scanner against a local stream server and checks the marks it leaves in the
 * database. Most tests build a throwaway folder with an enciphered Orvanta.dat, scan it through
 * the window, RunScanner or the sweeper program, and then read the marks back: "1" for a dead
 * address, "0" for a live or skipped one, and the "x" put in by a test where nothing was written.
 * Marks gather in a working copy first, so a test that owns the window calls FormDestroy before it
 * reads them. One test starts this same program again in a network namespace, and an environment
 * variable makes main run the second test class there.
 */
#include "ChannelFixture.h"
#include "Connection.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "DatabaseLock.h"
#include "MainThread.h"
#include "OnceShown.h"
#include "ProbePool.h"
#include "RecordingShell.h"
#include "ScanRules.h"
#include "ScanToEnd.h"
#include "ScannerProgram.h"
#include "ScriptedDialogs.h"
#include "Settings.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "ViewerProgram.h"
#include "WorkingCopy.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QNetworkInterface>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

// Starts the window's scan and lets the event loop run it to its end.

// Set in the copy of this program that runs inside a network namespace of
// its own, where only the loopback interface exists.
const char* const kOwnNetwork = "ORVANTA_TEST_OWN_NETWORK";

// Builds the whole text of the closing question. The counts are passed without their full stop,
// which is added here, and they are never put in the singular: one address is still "1 addresses".
QString finished(const QString& counts) {
    return "All channels have been scanned!\n\n" + counts +
           ".\n\nApplication will now finish. Would you like to run Orvanta again now?";
}

struct SweepResult {
    // The tests below expect 0 for a finished scan, 1 for a halted one, 2 for a database in use
    // and 3 for no network. The -1 stays when the sweeper did not end in time, so a timeout
    // matches none of them.
    int code = -1;
    QString out;
    QString err;
};

// A program folder with the database, and the real probe beside it unless
// told otherwise.
class ScanFolder {
public:
    // The rows are SQL statements run in order after category 1 has been inserted. They need not
    // be inserts: failingScanHalts passes a drop and an alter to spoil the table.
    explicit ScanFolder(const QStringList& rows, bool withProbe = true) {
        MakeEncipheredDatabaseFromSql(datPath(), QStringList{"insert into real_categories "
                                                             "(rc_id, rc_name) values (1, 'All')"} +
                                                     rows);
        // A link is enough for the probe, and a test can remove it from its folder without
        // touching the built program. A test that writes a probe of its own must pass false here,
        // or it would write through the link into the real one.
        if (withProbe)
            QFile::link(QStringLiteral(ORVANTA_PROGRAM_DIR "/prober"), programFolder() + "prober");
    }
    QString programFolder() const { return m_program.path() + '/'; }
    QString tempFolder() const { return m_temp.path() + '/'; }
    QString datPath() const { return programFolder() + "Orvanta.dat"; }
    // Returns whole rows in a fixed order, so comparing two of these lists shows a change in any
    // column and not just in the mark.
    QStringList stations() const {
        return QueryEncipheredDatabase(datPath(), "select * from stations order by s_id");
    }
    // "sweeper --scan" on this folder as cron starts it: no screen, the
    // per-user settings of `configHome`.
    SweepResult sweep(const QString& configHome) { return finishSweep(*startSweep(configHome)); }
    // Starts the sweeper and returns without waiting, so that a test can read its output or kill
    // its probe server while it scans. The caller owns the process, and a QProcess destroyed while
    // its program still runs kills it. A failed start shows up only in finishSweep.
    std::unique_ptr<QProcess> startSweep(const QString& configHome) {
        // Copied where the probe is linked: the command line names no folder, and for a program
        // run through a link Linux reports the path of the file behind it. The check lets a second
        // sweep of the same folder use the copy already there.
        if (!QFile::exists(programFolder() + "sweeper"))
            QFile::copy(ORVANTA_PROGRAM_DIR "/sweeper", programFolder() + "sweeper");
        auto sweeper = std::make_unique<QProcess>();
        // The rest of the environment is inherited. The settings come from configHome, temporary
        // files go under this folder's own temp directory, and the display variables are taken out
        // so that nothing can lean on the screen of whoever runs the tests.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", configHome);
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", tempFolder());
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        sweeper->setProcessEnvironment(env);
        sweeper->start(programFolder() + "sweeper", {"--scan"});
        return sweeper;
    }
    // Waits up to a minute and gathers what is left to read. Output already taken from the process
    // is not in the result, so a caller that read some earlier has to put it back in front, as
    // aProbeServerKilledMidScan does.
    static SweepResult finishSweep(QProcess& sweeper) {
        if (!sweeper.waitForFinished(60000))
            return {};
        return {sweeper.exitCode(), QString::fromLocal8Bit(sweeper.readAllStandardOutput()),
                QString::fromLocal8Bit(sweeper.readAllStandardError())};
    }
    // The probe servers started from this folder that run now.
    QList<pid_t> probeServers() const {
        // Linux ends each argument in /proc/<pid>/cmdline with a zero byte, the last one too.
        // Comparing the whole content finds only a process started by this folder's path with
        // --serve as its single argument, so servers of other folders and probes of single
        // addresses are left out.
        const QByteArray commandLine =
            QFile::encodeName(programFolder() + "prober") + '\0' + "--serve" + '\0';
        QList<pid_t> found;
        // Entries of /proc that are not process numbers give 0 from toInt and are passed over. A
        // process that ends between the listing and the open cannot be opened, and one killed but
        // not yet collected by its parent has an empty command line; neither is counted.
        for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
            QFile file("/proc/" + entry + "/cmdline");
            if (entry.toInt() > 0 && file.open(QIODevice::ReadOnly) &&
                file.readAll() == commandLine)
                found << entry.toInt();
        }
        return found;
    }
    // The number of parallel probes stays at its default. A test that wants another number sets
    // parallelProbes on the returned value before it makes the window.
    ScannerServices
    services(std::chrono::milliseconds probeLimit = std::chrono::milliseconds(3000)) {
        return {dialogs, shell, programFolder(), tempFolder(), probeLimit};
    }

    ScriptedDialogs dialogs;
    RecordingShell shell;

private:
    // Both folders are deleted with this object, so everything a test wants to look at must be
    // read while its ScanFolder still lives.
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
};

// Walks the two levels of the viewer's tree, genres and the stations under them, and gives the
// station names in the order shown. Nothing is sorted here, so comparing the result also checks
// the order.
QStringList listedStations(const TfrmMain& window) {
    QStringList names;
    for (int i = 0; i < window.tvStations->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* genre = window.tvStations->topLevelItem(i);
        for (int j = 0; j < genre->childCount(); ++j)
            names << genre->child(j)->text(0);
    }
    return names;
}

} // namespace

// The tests share one stream server, which gives out addresses of known behaviour: a live MP3, a
// live WMV, a missing file, a refused connection, garbage and one that never answers. Each test
// has its own folder and database, so none depends on the marks of another.
class TestScanner : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};

private slots:
    // When this fails, Qt Test runs none of the test functions, so a server that did not start is
    // not reported as a scan that went wrong.
    void initTestCase() { QVERIFY(m_server.start()); }

    void scanMarksEveryAddress_data() {
        // The same stations and the same expected marks serve each row: probing side by side must
        // change nothing but the time taken.
        QTest::addColumn<int>("parallel");
        QTest::newRow("one at a time") << 1;
        QTest::newRow("two at once") << 2;
        QTest::newRow("eight at once") << 8;
    }
    void scanMarksEveryAddress() {
        QFETCH(int, parallel);
        const QString good = m_server.goodMp3Url();
        ScanFolder folder({
            StationInsert("Good", good),
            StationInsert("Good in capitals", "HTTP://" + good.mid(7)),
            StationInsert("O'Brien FM", good, "1"),
            StationInsert("Clip", m_server.wmvUrl(), "1"),
            StationInsert("Missing", m_server.missingUrl()),
            StationInsert("Refused", m_server.refusedUrl()),
            StationInsert("Garbage", m_server.garbageUrl()),
            StationInsert("Silent", m_server.silentUrl()),
            StationInsert("Page", "<html><body>a page</body></html>", "1"),
            StationInsert("Real", "http://127.0.0.1:9/clip.rm", "1"),
            StationInsert("Blank", "   ", "x"),
            StationInsert("Empty", "", "x"),
            // Letters beyond ASCII are compared as the address column does:
            // two addresses, each probed and each marked.
            StationInsert("Upper E", m_server.missingUrl() + "/\u00c9mission.mp3"),
            StationInsert("Lower e", m_server.missingUrl() + "/\u00e9mission.mp3"),
        });
        // The answer to the one question at the end is No, which is why ViewerRequested is still
        // false after the scan.
        folder.dialogs.answers = {false};
        {
            // Probes started together share the processor: each is given
            // longer before it counts as never answering.
            ScannerServices services =
                folder.services(std::chrono::milliseconds(parallel == 1 ? 1500 : 10000));
            services.parallelProbes = parallel;
            TMainThreadForm window(services);
            window.show();
            QVERIFY(folder.dialogs.boxes.isEmpty());
            QCOMPARE(window.l1->text(), "No channel checked yet.");
            QVERIFY(ScanToEnd(window));
            QVERIFY(!window.Halted);
            QVERIFY(!window.btnStart->isEnabled());
            QVERIFY(!window.isVisible());
            QVERIFY(!window.ViewerRequested);
            QCOMPARE(window.PBar->maximum(), 10); // distinct non-blank addresses
            QCOMPARE(window.PBar->value(), 10);
            // Called before the marks are read below, because they are in the working copy until
            // it has been written back to Orvanta.dat. The working copy must be gone afterwards
            // too.
            window.FormDestroy();
        }
        QCOMPARE(folder.dialogs.boxes.size(), 1);
        QCOMPARE(folder.dialogs.boxes[0].title, "Finished");
        QCOMPARE(folder.dialogs.boxes[0].text, finished("10 addresses: 2 live, 6 dead, 2 skipped"));
        // Stations that share an address all get its mark. A skipped address gets "0" even where
        // it was "1" before, as for Page and Real. Blank and Empty were never counted as
        // addresses, so they keep their "x".
        const QMap<QString, QString> expected{{"Good", "0"},       {"Good in capitals", "0"},
                                              {"O'Brien FM", "0"}, {"Clip", "0"},
                                              {"Missing", "1"},    {"Refused", "1"},
                                              {"Garbage", "1"},    {"Silent", "1"},
                                              {"Page", "0"},       {"Real", "0"},
                                              {"Blank", "x"},      {"Empty", "x"},
                                              {"Upper E", "1"},    {"Lower e", "1"}};
        QCOMPARE(ReadStationMarks(folder.datPath()), expected);
        QVERIFY(!QFile::exists(WorkingCopy(folder.datPath(), folder.tempFolder()).path()));

        // The viewer then lists the channels whose address opened.
        ViewerFixture viewer;
        // The viewer gets the database just scanned, so this part checks that the marks mean the
        // same to both programs.
        QFile::copy(folder.datPath(), viewer.datPath());
        TfrmMain& window = viewer.start();
        QStringList listed;
        // The All category is expected as the first top-level item. With an empty tree the pointer
        // is null, the loop does not run, and the comparison below fails on an empty list instead
        // of crashing.
        const QTreeWidgetItem* all = window.tvStations->topLevelItem(0);
        for (int i = 0; all && i < all->childCount(); ++i)
            listed << all->child(i)->text(0);
        // Eight of the 14 stations remain. Only those marked "1" are left out: Blank and Empty,
        // still at "x", are listed as well.
        QCOMPARE(listed, (QStringList{"Blank", "Clip", "Empty", "Good", "Good in capitals",
                                      "O'Brien FM", "Page", "Real"}));
        viewer.stop();
    }

    // A probe killed from outside during a parallel scan gives its own
    // address "failing" and no other.
    void aProbeKilledFromOutsideFailsOnlyItsAddress() {
        ScanFolder folder({StationInsert("Silent", m_server.silentUrl()),
                           StationInsert("Good", m_server.goodMp3Url()),
                           StationInsert("Clip", m_server.wmvUrl())});
        ScannerServices services = folder.services(std::chrono::milliseconds(15000));
        services.parallelProbes = 8;
        TMainThreadForm window(services);
        QTimer::singleShot(2000, [&] {
            QProcess::execute("pkill", {"-KILL", "-f", "prober " + m_server.silentUrl()});
        });
        QVERIFY(ScanToEnd(window));
        window.FormDestroy();
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Silent", "1"}, {"Good", "0"}, {"Clip", "0"}}));
    }

    // Stop with eight probes running ends them all at once: no probe is
    // left, what was probed is marked, the rest is untouched.
    void stopEndsEveryRunningProbe() {
        // The number after "?" makes each address distinct. Without it, stations with equal
        // addresses would share one probe and there would be two probes instead of eight.
        QStringList rows;
        for (int i = 0; i < 3; ++i)
            rows << StationInsert(QString("Quick %1").arg(i),
                                  m_server.missingUrl() + "?" + QString::number(i), "x");
        for (int i = 0; i < 5; ++i) // eight in all: every one starts at once
            rows << StationInsert(QString("Silent %1").arg(i),
                                  m_server.silentUrl() + "?" + QString::number(i), "x");
        ScanFolder folder(rows);
        // The 20 second limit is far beyond the Stop at 4 seconds, so the silent probes are still
        // waiting when Stop comes and cannot have ended by themselves.
        ScannerServices services = folder.services(std::chrono::milliseconds(20000));
        services.parallelProbes = 8;
        TMainThreadForm window(services);
        QTimer::singleShot(4000, &window, [&window] { window.btnCancelClick(); });
        QVERIFY(ScanToEnd(window));
        // pgrep exits with 1 when no process matches and with 0 when one does, so 1 proves that no
        // probe of this folder is left. It is asked before FormDestroy, so that the cleaning up
        // there cannot be what ended them.
        QCOMPARE(QProcess::execute("pgrep", {"-f", folder.programFolder() + "prober"}), 1);
        window.FormDestroy();
        const QMap<QString, QString> marks = ReadStationMarks(folder.datPath());
        int quickMarked = 0;
        // The five silent stations must still hold "x", since their probes were cut off without a
        // result. This differs from Stop with a single probe, where the address in hand is
        // finished and marked; see stopFinishesTheAddressInHand.
        for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
            if (mark.key().startsWith("Silent"))
                QCOMPARE(mark.value(), "x");
            else if (mark.value() == "1")
                ++quickMarked;
        }
        QCOMPARE(quickMarked, 3);
    }

    // Addresses that never answer do not hold up the rest: once the probes
    // on them have waited a while, the next address starts beside them.
    void silentAddressesDoNotHoldUpTheRest() {
        // The pool is used here without a window. It may run two probes at once, and the two
        // silent addresses added first take both places for up to 12 seconds. If the third address
        // had to wait for a free place, it could not be the first result.
        ProbePool pool(ORVANTA_PROGRAM_DIR "/prober", std::chrono::milliseconds(12000), 2);
        QStringList order;
        QObject::connect(&pool, &ProbePool::probed, [&order](const QString& address, bool opening) {
            order << address + (opening ? " yes" : " no");
        });
        pool.add(m_server.silentUrl() + "?1");
        pool.add(m_server.silentUrl() + "?2");
        pool.add(m_server.goodMp3Url());
        QEventLoop loop;
        // Queued, so that quit is handled by the running loop. If drained were emitted inside
        // start, a direct call would reach the loop before exec and be lost, and exec would then
        // never return.
        QObject::connect(&pool, &ProbePool::drained, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        pool.start();
        loop.exec();
        // value(0) gives an empty string when no result came, so the comparison fails cleanly
        // where an index would go out of range.
        QCOMPARE(order.value(0), m_server.goodMp3Url() + " yes");
        // The two silent ones reach their limits together and end in either order.
        QStringList silent = order.mid(1);
        silent.sort();
        QCOMPARE(silent,
                 (QStringList{m_server.silentUrl() + "?1 no", m_server.silentUrl() + "?2 no"}));
    }

    void parallelProbesSetting_data() {
        // A value that cannot be used gives 8, the same as no setting at all, but also fills in
        // the problem text. The column "said" tells those two cases apart.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("said");
        QTest::newRow("unset") << QString() << 8 << false;
        QTest::newRow("one") << "1" << 1 << false;
        QTest::newRow("sixteen") << "16" << 16 << false;
        QTest::newRow("zero") << "0" << 8 << true;
        QTest::newRow("negative") << "-3" << 8 << true;
        QTest::newRow("not a number") << "many" << 8 << true;
        QTest::newRow("too many") << "65" << 8 << true;
    }
    void parallelProbesSetting() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(bool, said);
        // The null string of the "unset" row writes an empty file, so that row checks a settings
        // file without the entry, not a missing file.
        WriteWholeFile(Settings::filePath(),
                       text.isNull() ? "" : ("[Scan]\nParallelProbes=" + text + "\n").toUtf8());
        QString problem;
        QCOMPARE(Settings::parallelProbes(&problem), count);
        QCOMPARE(!problem.isEmpty(), said);
        // Removed so that later tests do not inherit the last row's setting.
        QFile::remove(Settings::filePath());
    }

    // "sweeper --scan" as cron would run it: no window, one line an
    // address, a summary, the marks written back; a bad setting is said
    // once.
    void anUnattendedScanMarksAndReports() {
        // One station for each outcome. Good and Missing start without a mark given here, while
        // Page starts at "1" and must be at "0" in the end, as a skipped address is not counted as
        // dead.
        ScanFolder folder({StationInsert("Good", m_server.goodMp3Url()),
                           StationInsert("Missing", m_server.missingUrl()),
                           StationInsert("Page", "<html></html>", "1")});
        QTemporaryDir config;
        QDir().mkpath(config.filePath("Orvanta"));
        WriteWholeFile(config.filePath("Orvanta/Orvanta.conf"), "[Scan]\nParallelProbes=0\n");
        const auto [code, out, err] = folder.sweep(config.path());
        QCOMPARE(code, 0);
        // The time differs from run to run and is matched as a number only. With the multiline
        // option ^ and $ stand for line ends, so the whole line has to fit, and the address is
        // escaped because its dots would otherwise match any character.
        QVERIFY2(QRegularExpression("^live +\\d+ ms  " +
                                        QRegularExpression::escape(m_server.goodMp3Url()) + "$",
                                    QRegularExpression::MultilineOption)
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
        QVERIFY2(QRegularExpression("^dead +\\d+ ms  " +
                                        QRegularExpression::escape(m_server.missingUrl()) + "$",
                                    QRegularExpression::MultilineOption)
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
        QVERIFY2(QRegularExpression("^3 addresses: 1 live, 1 dead, 1 skipped in \\d+\\.\\d s$",
                                    QRegularExpression::MultilineOption)
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
        QVERIFY(!out.contains(NoNetworkMessage));
        // Exactly one complaint on the error output: the bad value is reported once for the scan,
        // not again for each address. The scan still runs, with the default number of probes.
        QCOMPARE(err.count("ParallelProbes=0"), 1);
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Good", "0"}, {"Missing", "1"}, {"Page", "0"}}));
        // The scanner's own process keeps its copy where TMPDIR leads it.
        const QString scannerTemp =
            folder.tempFolder() + QStringLiteral("orvanta-%1/").arg(getuid());
        QVERIFY(QDir(scannerTemp).exists());
        QVERIFY(!QFile::exists(WorkingCopy(folder.datPath(), scannerTemp).path()));

        // In use by a viewer: said, and nothing touched.
        DatabaseLock viewer(WorkingCopy(folder.datPath(), folder.tempFolder()));
        QVERIFY(viewer.acquire());
        const QByteArray before = ReadWholeFile(folder.datPath());
        const SweepResult busy = folder.sweep(config.path());
        QCOMPARE(busy.code, 2);
        QVERIFY(busy.err.contains("The channel database is in use"));
        // The comparison covers the bytes of the file and not just the marks, so writing the same
        // content back enciphered anew would be noticed too if a single byte differed.
        QCOMPARE(ReadWholeFile(folder.datPath()), before);
    }

    // Which addresses are off this computer, and so say whether a network
    // is there when they fail.
    void addressesOffThisComputer_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::newRow("a name") << "http://Radio.Example.invalid:8000/live"
                                << "radio.example.invalid";
        QTest::newRow("an address") << "mms://192.0.2.10/stream"
                                    << "192.0.2.10";
        QTest::newRow("an IPv6 address") << "http://[2001:db8::1]/a.mp3"
                                         << "2001:db8::1";
        QTest::newRow("localhost") << "http://LOCALHOST:8000/a.mp3" << QString();
        QTest::newRow("loopback") << "http://127.3.2.1/a.mp3" << QString();
        QTest::newRow("IPv6 loopback") << "http://[::1]:8000/a.mp3" << QString();
        QTest::newRow("a file address") << "file:///srv/a.mp3" << QString();
        QTest::newRow("a file's path") << "/srv/a.mp3" << QString();
        QTest::newRow("refused by the probe") << "fd://radio.example.invalid/3" << QString();
        QTest::newRow("no host") << "udp://@:1234" << QString();
    }
    void addressesOffThisComputer() {
        QFETCH(QString, address);
        QFETCH(QString, host);
        // A missing host is turned into an empty string, which compares equal to the null string
        // in the table.
        QCOMPARE(RemoteHost(address).value_or(QString()), host);
    }

    // The scans without a network run in a copy of this program inside a
    // network namespace of its own: there nothing can leave the computer,
    // and the addresses off it fail at once for want of a network. Its
    // loopback also carries 198.51.100.1, an address off this computer by
    // the rule that answers (refused) as a host on a network does.
    void scansInANetworkOfTheirOwn() {
        // A trial run of a command that does nothing. It gives something other than 0 both when
        // the namespace is not permitted and when unshare is not installed, and the test is
        // skipped in either case.
        if (QProcess::execute("unshare", {"--net", "true"}) != 0)
            QSKIP("needs root and util-linux's unshare to make a network namespace");
        QProcess inner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Tells main in the copy to run TestScannerWithoutNetwork. Without it the copy would run
        // this class again, this test included, and start a further copy of itself.
        env.insert(kOwnNetwork, "1");
        inner.setProcessEnvironment(env);
        // Both outputs go into one stream, so that when the inner run fails its complete report
        // can be shown as the message of this test.
        inner.setProcessChannelMode(QProcess::MergedChannels);
        // The loopback interface of a new namespace is down at first, and the local stream server
        // needs it up. The first argument after the script becomes $0 in sh -c, here the path of
        // this program, quoted in case it holds spaces. exec puts the program in the shell's
        // place, so the exit code read below is its own.
        inner.start("unshare", {"--net", "sh", "-c",
                                "ip link set lo up && ip addr add 198.51.100.1/32 dev lo && "
                                "exec \"$0\"",
                                QCoreApplication::applicationFilePath()});
        QVERIFY(inner.waitForFinished(240000));
        const QString out = QString::fromLocal8Bit(inner.readAll());
        QVERIFY2(inner.exitStatus() == QProcess::NormalExit && inner.exitCode() == 0,
                 qPrintable(out));
        // Exit code 0 means only that no test failed. The totals line must also show at least one
        // pass and no skip, so that an inner run which tested nothing does not count as success.
        QVERIFY2(QRegularExpression("Totals: [1-9]\\d* passed, 0 failed, 0 skipped")
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
    }

    void addressArrivesWholeAsOneArgument() {
        // Spaces and both kinds of quotes would break the address apart, or change it, if the
        // command line were built as one string or passed through a shell.
        const QString address = QStringLiteral("http://127.0.0.1:9/a b \"quoted\" 'c'.mp3");
        ScanFolder folder({StationInsert("Odd", address)}, false);
        const QString seen = folder.programFolder() + "seen.txt";
        // A shell script takes the probe's place and writes down the number of its arguments and
        // the first two. That is why the folder was made without the link to the real probe.
        WriteWholeFile(folder.programFolder() + "prober",
                       "#!/bin/sh\nprintf '%s|%s|%s' \"$#\" \"$1\" \"$2\" > "
                       "\"$(dirname \"$0\")/seen.txt\"\n");
        // The file was written as plain data, and without the execute permission it could not be
        // started.
        QFile::setPermissions(folder.programFolder() + "prober",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TMainThreadForm window(folder.services());
        QVERIFY(ScanToEnd(window));
        // After "--", which no option follows.
        QCOMPARE(QString::fromUtf8(ReadWholeFile(seen)), "2|--|" + address);
        window.FormDestroy();
        // The script ends normally but never says that a stream opened, and the address counts as
        // dead: a probe that merely ran is not enough.
        QCOMPARE(ReadStationMarks(folder.datPath()).value("Odd"), "1");
    }

    // A station's address is never one of the probe's options: one that
    // reads as the server's starts no server, and is no stream.
    void anAddressIsNeverAnOptionOfTheProbe() {
        // The second station has a live address, so the test also shows that the probe worked
        // while the first was judged dead.
        ScanFolder folder({StationInsert("Option", "--serve", "x"),
                           StationInsert("Good", m_server.goodMp3Url(), "x")});
        bool serverSeen = false;
        QTimer look;
        // Looks for a server every 20 ms from the event loop that ScanToEnd runs, and remembers
        // any sighting. A single look after the scan could miss a server that had already ended.
        connect(&look, &QTimer::timeout,
                [&] { serverSeen = serverSeen || !folder.probeServers().isEmpty(); });
        look.start(20);
        TMainThreadForm window(folder.services(std::chrono::milliseconds(5000)));
        QVERIFY(ScanToEnd(window));
        window.FormDestroy();
        QVERIFY(!serverSeen);
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Option", "1"}, {"Good", "0"}}));
    }

    // The probe server killed during an unattended scan of live addresses:
    // it is started again and no address is marked for want of a probe; or,
    // when it cannot be started again, the scan halts, keeps the marks made
    // and says so.
    void aProbeServerKilledMidScan_data() {
        QTest::addColumn<bool>("restartable");
        QTest::newRow("started again") << true;
        QTest::newRow("cannot be started again") << false;
    }
    void aProbeServerKilledMidScan() {
        QFETCH(bool, restartable);
        QStringList rows;
        // 24 distinct addresses with two probes at a time leave plenty still to do when the server
        // is killed.
        for (int i = 0; i < 24; ++i)
            rows << StationInsert(QString("Live %1").arg(i),
                                  m_server.goodMp3Url() + "?" + QString::number(i), "x");
        ScanFolder folder(rows);
        QTemporaryDir config;
        QDir().mkpath(config.filePath("Orvanta"));
        WriteWholeFile(config.filePath("Orvanta/Orvanta.conf"), "[Scan]\nParallelProbes=2\n");
        const std::unique_ptr<QProcess> sweeper = folder.startSweep(config.path());
        QString before;
        // Output is collected while the event loop runs, because the kill has to come in the
        // middle of the scan. The leading line break in the searched text means that a line at the
        // very start of the output is not counted, so at least two live addresses have been
        // printed by then.
        QVERIFY(QTest::qWaitFor(
            [&] {
                before += QString::fromLocal8Bit(sweeper->readAllStandardOutput());
                return before.count("\nlive ") >= 2 && !folder.probeServers().isEmpty();
            },
            60000));
        // Done before the kill, otherwise a new server could be started from the file before it is
        // gone. Only the link in this folder is removed.
        if (!restartable)
            QVERIFY(QFile::remove(folder.programFolder() + "prober"));
        // A result of 0 from kill shows that the server was still there to receive the signal.
        for (const pid_t server : folder.probeServers())
            QCOMPARE(::kill(server, SIGKILL), 0);
        auto [code, out, err] = ScanFolder::finishSweep(*sweeper);
        // finishSweep returns only what came after the wait above. The earlier part goes in front,
        // as the checks below need the complete output.
        out.prepend(before);

        const QMap<QString, QString> marks = ReadStationMarks(folder.datPath());
        // Holds for both rows: each address here is live, so a "1" could only come from the loss
        // of the probe.
        QVERIFY2(!marks.values().contains("1"), qPrintable(out));
        if (restartable) {
            QCOMPARE(code, 0);
            QVERIFY2(out.contains("24 addresses: 24 live, 0 dead, 0 skipped"), qPrintable(out));
            QCOMPARE(marks.values(), QStringList(24, "0"));
            return;
        }
        QCOMPARE(code, 1);
        QVERIFY2(err.contains(LostProbesMessage), qPrintable(err));
        QVERIFY2(out.contains(" (halted)"), qPrintable(out));
        // Each address said live is marked so; the rest keep their marks.
        int kept = 0;
        for (int i = 0; i < 24; ++i) {
            // The two spaces in front and the line break behind pin down the whole address.
            // Without the line break, "?1" would also be found in "?10" to "?19".
            const bool said =
                out.contains("  " + m_server.goodMp3Url() + "?" + QString::number(i) + "\n");
            QCOMPARE(marks.value(QString("Live %1").arg(i)), said ? "0" : "x");
            kept += said;
        }
        // At least the two lines waited for must have been kept. With all 24 printed, the kill
        // would have come too late to test anything.
        QVERIFY2(kept >= 2 && kept < 24, qPrintable(out));
    }

    // One address is one line of the unattended scan's output, whatever it
    // holds: a station cannot forge a line in a log.
    void printableAddresses_data() {
        // Characters that could break or disguise a line are written as escapes: short names for
        // line break, return and tab, two hex digits for other codes up to 0x85, four for the
        // higher ones in the table. Ordinary letters beyond ASCII and complete surrogate pairs
        // stay as they are.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("printed");
        QTest::newRow("plain") << "http://h/a b.mp3"
                               << "http://h/a b.mp3";
        QTest::newRow("line break") << "http://h/a\nlive 1 ms  http://x"
                                    << "http://h/a\\nlive 1 ms  http://x";
        QTest::newRow("return and tab") << "a\r\tb"
                                        << "a\\r\\tb";
        QTest::newRow("escape sequence") << "a\x1b[2Jb"
                                         << "a\\x1b[2Jb";
        // Built from a QChar, because a zero byte in a string literal would end the text there.
        QTest::newRow("nul") << QString(QChar(0)) + "a"
                             << "\\x00a";
        QTest::newRow("delete and C1") << "a\u007f\u0085b"
                                       << "a\\x7f\\x85b";
        // The backslash itself is doubled. Otherwise an address holding a backslash and an n would
        // print the same as one holding a line break.
        QTest::newRow("backslash stays apart") << "a\\nb"
                                               << "a\\\\nb";
        QTest::newRow("line separator") << "a\u2028b"
                                        << "a\\u2028b";
        QTest::newRow("right-to-left override") << "a\u202eb"
                                                << "a\\u202eb";
        QTest::newRow("letters and a pair") << "\u00c9mission \U0001F4FB"
                                            << "\u00c9mission \U0001F4FB";
        // Half of a surrogate pair is no character of its own and cannot be written in a string
        // literal, so it too is built from a QChar. It must come out as an escape, unlike the full
        // pair in the row above.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a"
                                        << "\\ud800a";
    }
    void printableAddresses() {
        QFETCH(QString, address);
        QFETCH(QString, printed);
        QCOMPARE(PrintableAddress(address), printed);
    }

    void theUnattendedScanPrintsOneLinePerAddress() {
        // Printed raw, the part after the line break would look like the report of a live address.
        // The second address holds the terminal sequence that sets a window title.
        const QString forged = m_server.missingUrl() + "?\nlive      1 ms  http://forged.invalid/";
        const QString titled = m_server.missingUrl() + "?\x1b]0;title\x07";
        ScanFolder folder({StationInsert("Forged", forged), StationInsert("Titled", titled)});
        QTemporaryDir config;
        const auto [code, out, err] = folder.sweep(config.path());
        QCOMPARE(code, 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3); // two addresses and the summary
        // The address is first turned into its printed form and then escaped for the pattern,
        // since the printed form holds backslashes that a regular expression would read as its
        // own.
        QVERIFY2(lines.filter(QRegularExpression(
                                  "^dead +\\d+ ms  " +
                                  QRegularExpression::escape(PrintableAddress(forged)) + "$"))
                         .size() == 1,
                 qPrintable(out));
        QVERIFY2(lines.filter(QRegularExpression(
                                  "^dead +\\d+ ms  " +
                                  QRegularExpression::escape(PrintableAddress(titled)) + "$"))
                         .size() == 1,
                 qPrintable(out));
        QVERIFY2(!out.contains(QChar(0x1b)), qPrintable(out));
    }

    // In the window a probe that cannot be started makes each tested address dead, even a live
    // one. Page is skipped without a probe and gets "0" as usual. An unattended scan that loses
    // its probe server halts instead; see aProbeServerKilledMidScan.
    void missingProbeFailsEveryTestedAddress() {
        ScanFolder folder(
            {StationInsert("Good", m_server.goodMp3Url()), StationInsert("Page", "<html></html>")},
            false);
        TMainThreadForm window(folder.services());
        QVERIFY(ScanToEnd(window));
        window.FormDestroy();
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Good", "1"}, {"Page", "0"}}));
    }

    // Stop (and a close request) while a probe runs: that address is
    // finished and marked, the rest is left, and the question follows.
    void stopFinishesTheAddressInHand() {
        // The window probes one address at a time here, so Later has not begun when Stop comes.
        // Probed, its unknown scheme would have given "1", and so the "x" shows that it was never
        // tried.
        ScanFolder folder({StationInsert("Silent", m_server.silentUrl()),
                           StationInsert("Later", "zzz://127.0.0.1:9/later.mp3", "x")});
        TMainThreadForm window(folder.services(std::chrono::milliseconds(1500)));
        window.show();
        // At 300 ms the probe of the silent address is well within its limit of 1500 ms. The close
        // request comes first and must not take the window away under the running scan.
        QTimer::singleShot(300, &window, [&window] {
            window.close();
            window.btnCancelClick();
        });
        QVERIFY(ScanToEnd(window));
        QVERIFY(window.CancelRequested);
        QVERIFY(!window.btnCancel->isEnabled());
        // Only the finished address is counted: after a Stop the text gives what was probed, not
        // what the database holds.
        QCOMPARE(folder.dialogs.texts(),
                 QStringList{finished("1 addresses: 0 live, 1 dead, 0 skipped")});
        QCOMPARE(window.l1->text(), "Silent");
        window.FormDestroy();
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Silent", "1"}, {"Later", "x"}}));
    }

    // The scan runs from the event loop: the click returns while the probe
    // runs, a timer due meanwhile fires, and Stop reaches the scan.
    void theScanLeavesTheWindowAlive() {
        ScanFolder folder({StationInsert("Silent", m_server.silentUrl())});
        TMainThreadForm window(folder.services(std::chrono::milliseconds(1500)));
        window.show();
        QSignalSpy ended(&window, &TMainThreadForm::scanEnded);
        bool firedWhileScanning = false;
        // Due at once, but it can fire only when the event loop turns. It records whether the scan
        // was still running at that moment, which would be false if the click had blocked until
        // the end.
        QTimer::singleShot(0, &window, [&] { firedWhileScanning = ended.isEmpty(); });
        window.btnStartClick();
        // No event has been handled since the click, so this shows that the click itself returned
        // before the scan had ended.
        QVERIFY(ended.isEmpty());
        QTRY_VERIFY(firedWhileScanning);
        QTRY_COMPARE(window.l1->text(), "Silent");
        QVERIFY(window.btnCancel->isEnabled());
        window.btnCancel->click();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
        QCOMPARE(folder.dialogs.boxes.size(), 1);
        QCOMPARE(folder.dialogs.boxes[0].title, "Finished");
        window.FormDestroy();
    }

    void scanWithoutAnAddressAsksAtOnce() {
        ScanFolder folder({StationInsert("Blank", " ")});
        TMainThreadForm window(folder.services());
        // No event loop runs in this test. With nothing to probe, the question has to be asked
        // within the click itself. The address made of one space is not counted.
        window.btnStartClick();
        QCOMPARE(folder.dialogs.texts(),
                 QStringList{finished("0 addresses: 0 live, 0 dead, 0 skipped")});
        window.FormDestroy();
    }

    void failingScanHalts() {
        // The last two statements take the address column away, so the window opens its database
        // normally and the scan fails when it needs the addresses.
        ScanFolder folder({StationInsert("Good", m_server.goodMp3Url()),
                           "drop index stations_by_url", "alter table stations drop column s_url"});
        TMainThreadForm window(folder.services());
        window.show();
        QVERIFY(ScanToEnd(window));
        // A halted scan asks no question and leaves the window on screen. Stop is still enabled
        // and has to be pressed once, after which the window can be closed.
        QVERIFY(window.Halted);
        QVERIFY(folder.dialogs.boxes.isEmpty());
        QVERIFY(window.isVisible());
        QVERIFY(!window.btnStart->isEnabled());
        QVERIFY(window.btnCancel->isEnabled());
        window.btnCancelClick();
        QVERIFY(!window.btnCancel->isEnabled());
        window.close();
        QVERIFY(!window.isVisible());
        window.FormDestroy();
    }

    void unreadableDatabaseIsNotWrittenBack() {
        // No Orvanta.dat is created in the program folder, so there is nothing the window could
        // open.
        QTemporaryDir program, temp;
        ScriptedDialogs dialogs;
        RecordingShell shell;
        // A stale working copy from another run must not end up as the database.
        const WorkingCopy stale(program.filePath("Orvanta.dat"), temp.path() + '/');
        QDir().mkpath(stale.folder());
        WriteWholeFile(stale.path(), "stale");
        // Both boxes checked below appear while the window is being made, before any scan is
        // started: first the one about the stale copy, then the one about the file that cannot be
        // opened.
        TMainThreadForm window({dialogs, shell, program.path() + '/', temp.path() + '/'});
        // Set aside, not overwritten, and said so.
        QCOMPARE(dialogs.boxes.size(), 2);
        QVERIFY(dialogs.boxes[0].text.contains("was left damaged"));
        QCOMPARE(QDir(stale.folder()).entryList({"Data-*.mdb"}).size(), 1);
        QVERIFY(dialogs.boxes[1].text.startsWith("Cannot open file"));
        QVERIFY(ScanToEnd(window));
        QVERIFY(window.Halted);
        window.FormDestroy();
        // The database did not exist before and must not exist now. A file here would have been
        // made from the stale or an empty working copy.
        QVERIFY(!QFile::exists(program.filePath("Orvanta.dat")));
    }

    // Asked to end by the session during a scan: the scan stops as by Stop,
    // what was probed stays marked and is written back, nothing is asked.
    void aQuitSignalStopsTheScanAndKeepsItsMarks() {
        ScanFolder folder({StationInsert("Silent", m_server.silentUrl()),
                           StationInsert("Later", "zzz://127.0.0.1:9/later.mp3", "x")});
        QTimer poll;
        // RunScanner makes its own window and returns only when that is done, so the test cannot
        // reach the window directly. OnceShown watches for it from the timer and passes it to the
        // function once it is on screen.
        OnceShown<TMainThreadForm>(poll, [](TMainThreadForm& window) {
            // The signal goes to this test program itself, whose default action would be to end at
            // once. It has to be taken up by the application and turned into an orderly Stop.
            QTimer::singleShot(300, [] { ::kill(::getpid(), SIGTERM); });
            window.btnStartClick();
        });
        QCOMPARE(
            RunScanner(*Application::instance(), folder.services(std::chrono::milliseconds(1500))),
            0);
        QCOMPARE(folder.dialogs.texts(), QStringList());
        QVERIFY(folder.shell.startedPrograms.isEmpty());
        QCOMPARE(ReadStationMarks(folder.datPath()),
                 (QMap<QString, QString>{{"Silent", "1"}, {"Later", "x"}}));
    }

    // A write-back that fails at the scanner's end is reported; the marks
    // stay in the working copy, and the viewer is not started over them.
    void aFailedWriteBackIsReported() {
        // An ordinary read-only file would not do: root may write to it, and anyone who may write
        // to the folder can put another file in its place. The immutable flag prevents both, and
        // setting it needs root.
        if (getuid() != 0)
            QSKIP("only root can make a single file unreplaceable");
        ScanFolder folder({StationInsert("Page", "<html></html>", "1")});
        folder.dialogs.answers = {true};
        QTimer poll;
        OnceShown<TMainThreadForm>(poll, [&folder](TMainThreadForm& window) {
            // Set once the window is shown, when the database has already been read, so that only
            // the write-back at the end meets the obstacle.
            QVERIFY(QProcess::execute("chattr", {"+i", folder.datPath()}) == 0);
            window.btnStartClick();
        });
        RunScanner(*Application::instance(), folder.services());
        // The flag is cleared as soon as the scanner has returned and before any check can leave
        // the function, otherwise the temporary folder could not be deleted.
        QProcess::execute("chattr", {"-i", folder.datPath()});
        // The first box is the usual question, answered with Yes, and the second reports the
        // failure. Despite the Yes no viewer is started, and the database still has its old mark
        // "1" while the new one is kept in the working copy.
        QCOMPARE(folder.dialogs.boxes.size(), 2);
        QVERIFY2(folder.dialogs.boxes[1].text.contains("was not saved"),
                 qPrintable(folder.dialogs.boxes[1].text));
        QVERIFY(folder.shell.startedPrograms.isEmpty());
        QCOMPARE(ReadStationMarks(folder.datPath()).value("Page"), "1");
        QVERIFY(QFile::exists(WorkingCopy(folder.datPath(), folder.tempFolder()).path()));
    }

    // On Yes the viewer starts once the scan's results are written back and
    // the lock is free.
    void viewerStartsAfterTheWriteBack() {
        ScanFolder folder({StationInsert("Page", "<html></html>", "1")});
        folder.dialogs.answers = {true};
        // Looks at the state of things at the very moment the viewer would start. Checks made
        // after RunScanner returns could not tell whether the write-back came before the start or
        // after it.
        struct CheckingShell : RecordingShell {
            QString datPath, tempFolder, programFolder;
            QString markSeen;
            bool copyGone = false, lockFree = false;
            bool startProgram(const QString& name, const QStringList& args) override {
                const WorkingCopy copy(datPath, tempFolder);
                DatabaseLock lock(copy);
                // With a wait of 0 the lock must be free already, not just become free soon. It is
                // local to this function and given back when the call returns.
                lockFree = lock.acquire(std::chrono::milliseconds(0));
                copyGone = !QFile::exists(copy.path());
                markSeen = ReadStationMarks(datPath).value("Page");
                return RecordingShell::startProgram(name, args);
            }
        } shell;
        shell.datPath = folder.datPath();
        shell.tempFolder = folder.tempFolder();
        shell.programFolder = folder.programFolder();
        QTimer poll;
        OnceShown<TMainThreadForm>(poll, [](TMainThreadForm& window) { window.btnStartClick(); });
        QCOMPARE(RunScanner(*Application::instance(),
                            {folder.dialogs, shell, folder.programFolder(), folder.tempFolder()}),
                 0);
        QCOMPARE(shell.startedPrograms, (QList<QStringList>{{"orvanta"}}));
        QVERIFY(shell.copyGone && shell.lockFree);
        QCOMPARE(shell.markSeen, "0");
    }

    // The viewer hands over to the scanner, which hands back: a station the
    // viewer added is scanned, and the viewer then lists the live channels.
    void roundTripFromViewerToScannerAndBack() {
        ScanFolder folder({StationInsert("Good", m_server.goodMp3Url()),
                           StationInsert("Missing", m_server.missingUrl())});
        // The answers are used up in order across both programs: the first by the viewer before it
        // hands over, the second by the scanner at its end.
        folder.dialogs.answers = {true, true}; // scan, then start the viewer again
        PlayerFactory players({"null", "null"});
        Application& app = *Application::instance();
        const ViewerServices viewerServices{folder.dialogs, folder.shell, players,
                                            folder.programFolder(), folder.tempFolder()};

        QTimer poll;
        // Adds a station through the viewer's own table and asks for the scan straight away, so
        // the new row must reach Orvanta.dat before the scanner reads it.
        OnceShown<TfrmMain>(poll, [live = m_server.wmvUrl()](TfrmMain& window) {
            window.database().stations().Append();
            window.database().stations().SetField("s_name", "Added live");
            window.database().stations().SetField("s_url", live);
            window.database().stations().SetField("rc_id", 1);
            window.database().stations().Post();
            window.database().markChanged();
            window.ScanforAvailableChannels1Click();
        });
        QCOMPARE(RunViewer(app, viewerServices), 0);
        // The shell only records the name and starts nothing. The test plays the part of the
        // system and runs the scanner, and later the viewer, itself on the same folder.
        QCOMPARE(folder.shell.startedPrograms.last(), QStringList{"sweeper"});

        OnceShown<TMainThreadForm>(poll, [](TMainThreadForm& window) { window.btnStartClick(); });
        QCOMPARE(RunScanner(app, folder.services()), 0);
        QCOMPARE(folder.shell.startedPrograms.last(), QStringList{"orvanta"});

        QStringList listed;
        OnceShown<TfrmMain>(poll, [&listed](TfrmMain& window) {
            // The list must be taken before the window is closed, since RunViewer returns after
            // that and its window is no longer at hand.
            listed = listedStations(window);
            window.close();
        });
        QCOMPARE(RunViewer(app, viewerServices), 0);
        // The added station shows that the viewer's change was saved and scanned, and the absent
        // Missing shows that the scanner's mark came back to the viewer.
        QCOMPARE(listed, (QStringList{"Added live", "Good"}));
    }
};

// Run by TestScanner::scansInANetworkOfTheirOwn inside a network namespace
// that has only the loopback interface.
class TestScannerWithoutNetwork : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};

private slots:
    // A failure here keeps the scans below from running at all, so they cannot send anything to a
    // real network if the program is started with the variable set by hand.
    void initTestCase() {
        // The addresses off this computer below are used only where they
        // cannot be reached.
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
            QVERIFY2(interface.flags().testFlag(QNetworkInterface::IsLoopBack),
                     qPrintable("not in a network of its own: " + interface.name()));
        QVERIFY(m_server.start());
    }

    // The counts are given, and the marks are written only when a host off
    // this computer showed that a network is there.
    void scansWithoutANetwork_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("noNetwork");
        // Common to all rows: two addresses off this computer that fail, and a page that is
        // skipped. Their own counts are 2 dead and 1 skipped, and each later row adds two stations
        // to them.
        const QStringList offline{
            StationInsert("Invalid name", "http://radio.example.invalid/stream", "x"),
            StationInsert("Documentation address", "http://192.0.2.10/", "x"),
            StationInsert("Page", "<html></html>", "x")};
        QTest::newRow("every address off this computer fails")
            << offline << "3 addresses: 0 live, 2 dead, 1 skipped" << true;
        // Live and missing addresses on loopback say nothing about the network, so the one live
        // stream does not lead to marks being written: 2 + 1 dead, 1 live and 1 skipped make 5.
        QTest::newRow("a loopback stream opens beside them")
            << offline + QStringList{StationInsert("Good", m_server.goodMp3Url(), "x"),
                                     StationInsert("Missing", m_server.missingUrl(), "x")}
            << "5 addresses: 1 live, 3 dead, 1 skipped" << true;
        // A refusal is an answer, and it comes from an address that counts as off this computer.
        // That is enough to take the network as present, and then all the failures are marked, the
        // unknown name included.
        QTest::newRow("a host off this computer refuses")
            << offline +
                   QStringList{StationInsert("Refusing host", "http://198.51.100.1:9/a.mp3", "x"),
                               StationInsert("Missing", m_server.missingUrl(), "x")}
            << "5 addresses: 0 live, 4 dead, 1 skipped" << false;
    }
    void scansWithoutANetwork() {
        QFETCH(QStringList, rows);
        QFETCH(QString, counts);
        QFETCH(bool, noNetwork);

        // sweeper --scan, eight probes at once.
        ScanFolder unattended(rows);
        const QStringList before = unattended.stations();
        QTemporaryDir config;
        const auto [code, out, err] = unattended.sweep(config.path());
        // Exit code 3 tells a caller such as cron that the scan ran but wrote no marks for want of
        // a network.
        QCOMPARE(code, noNetwork ? 3 : 0);
        // The counts go into the pattern without escaping, as they hold only letters, digits,
        // spaces, commas and a colon.
        QVERIFY2(QRegularExpression("^" + counts + " in \\d+\\.\\d s$",
                                    QRegularExpression::MultilineOption)
                     .match(out)
                     .hasMatch(),
                 qPrintable(out));
        QCOMPARE(out.contains(
                     QRegularExpression("^" + QRegularExpression::escape(NoNetworkMessage) + "$",
                                        QRegularExpression::MultilineOption)),
                 noNetwork);
        // Used for both folders. The rows in "before" come from the first one, but both are built
        // from the same statements, so they hold for the second as well. A failed comparison
        // leaves only this function: the test goes on, and the failure is still recorded.
        const auto expectMarks = [&](ScanFolder& folder) {
            if (noNetwork) {
                QCOMPARE(folder.stations(), before);
                return;
            }
            // With a network shown to be there, every "x" has been replaced: "0" for the skipped
            // page and "1" for the rest, as the row that comes here has no live address.
            const QMap<QString, QString> marks = ReadStationMarks(folder.datPath());
            for (auto mark = marks.begin(); mark != marks.end(); ++mark)
                QCOMPARE(mark.value(), mark.key() == "Page" ? "0" : "1");
        };
        expectMarks(unattended);

        // The window, one probe at a time.
        ScanFolder window(rows);
        {
            // In an inner block, so that the window is finished and destroyed before the folder's
            // database and dialogs are looked at.
            TMainThreadForm form(window.services());
            QVERIFY(ScanToEnd(form));
            form.FormDestroy();
        }
        // The window asks its question in either case. Without a network the message about it
        // takes the place of the usual first sentence, and the counts are given all the same.
        QCOMPARE(window.dialogs.boxes.size(), 1);
        QCOMPARE(window.dialogs.boxes[0].title, "Finished");
        const QString question = window.dialogs.boxes[0].text;
        QVERIFY2(question.startsWith(noNetwork ? NoNetworkMessage
                                               : QStringLiteral("All channels have been scanned!")),
                 qPrintable(question));
        QVERIFY2(question.contains(counts + "."), qPrintable(question));
        expectMarks(window);
    }
};

// The application object is made first because the tests reach it through Application::instance().
// Only one of the two classes runs in a process, and its number of failures becomes the exit code
// that scansInANetworkOfTheirOwn checks in the copy.
int main(int argc, char** argv) {
    TestApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kOwnNetwork)) {
        TestScannerWithoutNetwork test;
        return QTest::qExec(&test, argc, argv);
    }
    TestScanner test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_scanner.moc"
