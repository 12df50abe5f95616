#include "PerUserStore.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

const QString kProber = QStringLiteral(ORVANTA_PROGRAM_DIR "/prober");

QString verdict() {
    return PerUserStore().ReadString(kOrvantaKey, QStringLiteral("Valid"));
}

} // namespace

// The real probe program against the local stream server.
class TestProbe : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};
    // A good media file in one of the system's folders, and a link to it
    // from a user's folder.
    QTemporaryDir m_system{QStringLiteral("/var/tmp/orvanta-probe-XXXXXX")};
    QTemporaryDir m_user;

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY(m_system.isValid() && m_user.isValid());
        QVERIFY(QFile::copy(ORVANTA_TEST_MEDIA_DIR "/tone.mp3", m_system.filePath("tone.mp3")));
        QVERIFY(QFile::link(m_system.filePath("tone.mp3"), m_user.filePath("tone.mp3")));
    }
    void init() { PerUserStore().WriteString(kOrvantaKey, "Valid", "Before"); }

    void verdicts_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("good mp3") << QStringList{m_server.goodMp3Url()} << "Yes";
        QTest::newRow("wmv clip") << QStringList{m_server.wmvUrl()} << "Yes";
        QTest::newRow("not found") << QStringList{m_server.missingUrl()} << "No";
        QTest::newRow("refused") << QStringList{m_server.refusedUrl()} << "No";
        QTest::newRow("garbage") << QStringList{m_server.garbageUrl()} << "No";
        QTest::newRow("not an address") << QStringList{"no such thing"} << "No";
        // A file the user chose is played; the media library's own schemes,
        // which make up sound or reach into the program, are not.
        QTest::newRow("local file") << QStringList{ORVANTA_TEST_MEDIA_DIR "/tone.mp3"} << "Yes";
        QTest::newRow("file address")
            << QStringList{"file://" ORVANTA_TEST_MEDIA_DIR "/tone.mp3"} << "Yes";
        QTest::newRow("made-up sound") << QStringList{"av://lavfi:sine=frequency=440"} << "No";
        QTest::newRow("standard input") << QStringList{"-"} << "No";
        QTest::newRow("edit list")
            << QStringList{"edl://" ORVANTA_TEST_MEDIA_DIR "/tone.mp3,0,2"} << "No";
        // After "--" the address is an address, whatever it begins with.
        QTest::newRow("after --") << QStringList{"--", m_server.goodMp3Url()} << "Yes";
        QTest::newRow("an option after --") << QStringList{"--", "--serve"} << "No";
        // A local file is a regular file outside the system's folders, the
        // links followed.
        QTest::newRow("a device") << QStringList{"/dev/zero"} << "No";
        QTest::newRow("own input") << QStringList{"/proc/self/fd/0"} << "No";
        QTest::newRow("a system folder's media")
            << QStringList{m_system.filePath("tone.mp3")} << "No";
        QTest::newRow("a link to it") << QStringList{m_user.filePath("tone.mp3")} << "No";
        QTest::newRow("its address with a host")
            << QStringList{"file://localhost" + m_system.filePath("tone.mp3")} << "No";
        // A verdict name that would write another value writes nothing.
        QTest::newRow("verdict name with =")
            << QStringList{m_server.goodMp3Url(), "--verdict", "Valid=Forged"} << "Before";
        QTest::newRow("verdict name with a line break")
            << QStringList{m_server.goodMp3Url(), "--verdict", "x\nValid"} << "Before";
        // Only the first argument counts.
        QTest::newRow("extra arguments")
            << QStringList{m_server.goodMp3Url(), m_server.missingUrl()} << "Yes";
        // Nothing to test: the value stays as the caller left it.
        QTest::newRow("blank") << QStringList{"   "} << "Before";
        QTest::newRow("none") << QStringList{} << "Before";
    }
    void verdicts() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QProcess probe;
        probe.start(kProber, arguments);
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(verdict(), expected);
    }

    // Probes running at once, each told its own value name, each find their
    // verdict there; "Valid" is left alone.
    void probesAtOnceKeepTheirOwnVerdicts() {
        std::vector<std::unique_ptr<QProcess>> probes;
        for (int i = 1; i <= 8; ++i) {
            probes.push_back(std::make_unique<QProcess>());
            const QString address = i % 2 ? m_server.goodMp3Url() : m_server.missingUrl();
            probes.back()->start(kProber, {address, "--verdict", QString("Valid%1").arg(i)});
        }
        for (auto& probe : probes)
            QVERIFY(probe->waitForFinished(30000));
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(PerUserStore().ReadString(kOrvantaKey, QString("Valid%1").arg(i)),
                     i % 2 ? "Yes" : "No");
        QCOMPARE(verdict(), "Before");
    }

    // An address that looks like one of Qt's options is still the address:
    // Qt never reads the style sheet it names (a pipe, which would hold the
    // probe until it is killed).
    void addressLikeAnOptionIsTheAddress() {
        QTemporaryDir dir;
        const QString pipe = dir.filePath("sheet");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        QProcess probe;
        probe.start(kProber, {"-stylesheet=" + pipe});
        QVERIFY(probe.waitForFinished(15000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(verdict(), "No");
    }

    // A server that never answers: the probe keeps trying and writes
    // nothing until its caller ends it.
    void silentServerKeepsTheProbeWaiting() {
        QProcess probe;
        probe.start(kProber, {m_server.silentUrl()});
        QVERIFY(probe.waitForStarted());
        QVERIFY(!probe.waitForFinished(3000));
        probe.kill();
        QVERIFY(probe.waitForFinished());
        QCOMPARE(verdict(), "Before");
    }

    // The probe server forks probes that act as the program does with an
    // address and a value name, show that command line, end when told, and
    // end with the server's input.
    void theServerForksProbesThatActAsTheProgram() {
        for (int i = 1; i <= 5; ++i)
            PerUserStore().WriteString(kOrvantaKey, QString("Valid%1").arg(i), "Before");
        QProcess server;
        server.start(kProber, {"--serve"});
        QVERIFY(server.waitForStarted());
        QByteArray said;
        const auto hear = [&server, &said](const QByteArray& line) {
            return QTest::qWaitFor(
                [&] { return (said += server.readAllStandardOutput()).contains(line + '\n'); },
                20000);
        };
        const auto ask = [&server](int token, const QString& address) {
            server.write(QString("probe %1 Valid%1 ").arg(token).toUtf8() +
                         address.toUtf8().toPercentEncoding() + '\n');
        };
        // Waits for "started TOKEN PID"; 0 when it does not come.
        const auto pidOf = [&server, &said](int token) {
            const QRegularExpression started(QString("^started %1 (\\d+)$").arg(token),
                                             QRegularExpression::MultilineOption);
            QRegularExpressionMatch found;
            const bool heard = QTest::qWaitFor(
                [&] {
                    said += server.readAllStandardOutput();
                    return (found = started.match(QString::fromUtf8(said))).hasMatch();
                },
                20000);
            return heard ? found.captured(1).toInt() : 0;
        };

        // Blanks, a quote and a line break arrive whole.
        ask(1, m_server.goodMp3Url() + "?a b'c\nd");
        ask(2, m_server.missingUrl());
        ask(3, m_server.silentUrl());
        for (const char* ended : {"ended 1", "ended 2"})
            QVERIFY2(hear(ended), said.constData());
        QCOMPARE(PerUserStore().ReadString(kOrvantaKey, "Valid1"), "Yes");
        QCOMPARE(PerUserStore().ReadString(kOrvantaKey, "Valid2"), "No");

        const int silent = pidOf(3);
        QVERIFY2(silent > 0, said.constData());
        QFile commandLine(QString("/proc/%1/cmdline").arg(silent));
        QVERIFY(commandLine.open(QIODevice::ReadOnly));
        QVERIFY(commandLine.readAll().startsWith("prober " + m_server.silentUrl().toUtf8() +
                                                 " --verdict Valid3"));
        server.write("kill 3\n");
        QVERIFY(hear("ended 3"));
        QCOMPARE(PerUserStore().ReadString(kOrvantaKey, "Valid3"), "Before");

        ask(4, m_server.silentUrl());
        const int running = pidOf(4);
        QVERIFY(running > 0 && ::kill(running, 0) == 0);
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 0);
        QCOMPARE(::kill(running, 0), -1); // ended and reaped with the server
    }

    // A line too long for any address, and a verdict name that would write
    // another value, are refused; the server reads on and serves the next.
    void theServerRefusesWhatItCannotServe() {
        for (int i = 7; i <= 10; ++i)
            PerUserStore().WriteString(kOrvantaKey, QString("Valid%1").arg(i), "Before");
        QProcess server;
        server.start(kProber, {"--serve"});
        QVERIFY(server.waitForStarted());
        const QByteArray good = m_server.goodMp3Url().toUtf8().toPercentEncoding();
        server.write("probe 7 Valid7 " + good + "?" + QByteArray(2 * 1024 * 1024, 'a') + '\n');
        server.write("probe 8 Valid8=Yes " + good + '\n');
        server.write("probe 9 Valid9\r " + good + '\n');
        server.write("probe 10 Valid10 " + good + '\n');
        QByteArray said;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         said += server.readAllStandardOutput();
                         return said.contains("ended 10\n");
                     },
                     30000),
                 said.constData());
        for (const char* refused : {"refused 7\n", "refused 8\n", "refused 9\n"})
            QVERIFY2(said.contains(refused), said.constData());
        QVERIFY2(!said.contains("started 7 ") && !said.contains("started 8 ") &&
                     !said.contains("started 9 "),
                 said.constData());
        QCOMPARE(PerUserStore().ReadString(kOrvantaKey, "Valid10"), "Yes");
        for (int i = 7; i <= 9; ++i)
            QCOMPARE(PerUserStore().ReadString(kOrvantaKey, QString("Valid%1").arg(i)), "Before");
        server.closeWriteChannel();
        QVERIFY(server.waitForFinished(10000));
        QCOMPARE(server.exitCode(), 0);
    }
};

ORVANTA_TEST_MAIN(TestProbe)
#include "test_probe.moc"
