#include "PerUserStore.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QProcess>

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

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }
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
};

ORVANTA_TEST_MAIN(TestProbe)
#include "test_probe.moc"
