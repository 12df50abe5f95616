// The viewer program itself, started as a user would, in a program folder
// of its own.
#include "ChannelFixture.h"
#include "TestMain.h"

#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <unistd.h>

namespace {

const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France"};

class ViewerProgram {
public:
    ViewerProgram() {
        const QString built = ORVANTA_PROGRAM_DIR;
        QFile::copy(built + "/orvanta", program() + "orvanta");
        QFile::copy(built + "/welcome.htm", program() + "welcome.htm");
    }

    QString program() const { return m_program.path() + '/'; }
    QString datPath() const { return program() + "Orvanta.dat"; }
    QString workingCopy() const {
        return m_temp.path() + QString("/orvanta-%1/Data.mdb").arg(getuid());
    }

    std::unique_ptr<QProcess> start() {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANTA_UNATTENDED", "1");
        env.insert("XDG_CONFIG_HOME", m_config.path());
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", m_temp.path());
        process->setProcessEnvironment(env);
        process->start(program() + "orvanta", {});
        process->waitForStarted();
        return process;
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    QTemporaryDir m_config;
};

// Asks the program to end as a desktop session does, and waits for it.
bool endGracefully(QProcess& process) {
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    return process.waitForFinished(30000);
}

} // namespace

class TestViewerProgram : public QObject {
    Q_OBJECT

private slots:
    void startsAndEndsWithoutTouchingTheDatabase() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        auto process = viewer.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(viewer.workingCopy()), 20000);
        QTest::qWait(1000);
        QVERIFY(endGracefully(*process));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
        QVERIFY(QFile::exists(viewer.program() + "Orvanta.ini"));
        QVERIFY2(process->readAllStandardError().indexOf("->") < 0, "a message box was shown");
    }

    void aSecondViewerWaitsThenSaysSo() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        auto first = viewer.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(viewer.workingCopy()), 20000);
        const QDateTime copyTime = QFileInfo(viewer.workingCopy()).lastModified();

        auto second = viewer.start();
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 1);
        QVERIFY(second->readAllStandardError().contains("The channel database is in use"));
        // The first viewer's working copy was left alone.
        QCOMPARE(QFileInfo(viewer.workingCopy()).lastModified(), copyTime);

        QVERIFY(endGracefully(*first));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
    }

    void aMissingDatabaseIsNamedAndNothingIsWritten() {
        ViewerProgram viewer;
        auto process = viewer.start();
        const QString expected = "Cannot open file \"" + viewer.datPath() + "\"";
        QString errors;
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += QString::fromLocal8Bit(process->readAllStandardError())).contains(expected),
            20000);
        QVERIFY(endGracefully(*process));
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(!QFile::exists(viewer.datPath()));
    }
};

ORVANTA_TEST_MAIN(TestViewerProgram)
#include "test_viewer_program.moc"
