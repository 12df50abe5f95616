// The viewer program itself, started as a user would, in a program folder
// of its own.
#include "ChannelFixture.h"
#include "TestMain.h"
#include "WorkingCopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <unistd.h>

namespace {

const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France"};

class ViewerProgram {
public:
    // `shared`, when given, is the temporary folder of another program folder.
    explicit ViewerProgram(const ViewerProgram* shared = nullptr)
        : m_tempRoot(shared ? shared->m_tempRoot : m_temp.path()) {
        const QString built = ORVANTA_PROGRAM_DIR;
        QFile::copy(built + "/orvanta", program() + "orvanta");
        QFile::copy(built + "/welcome.htm", program() + "welcome.htm");
    }

    QString program() const { return m_program.path() + '/'; }
    QString datPath() const { return program() + "Orvanta.dat"; }
    QString workingCopy() const {
        return WorkingCopy(datPath(), m_tempRoot + QString("/orvanta-%1/").arg(getuid())).path();
    }

    QString configFolder() const { return m_config.path() + "/Orvanta/"; }

    // Has "Parse 1.txt" read `line` from an import folder of its own.
    void setImportList(const QByteArray& line) {
        WriteWholeFile(m_lists.filePath("1.txt"), line);
        QDir().mkpath(configFolder());
        WriteWholeFile(configFolder() + "Orvanta.conf",
                       "[Import]\nImportFolder=" + QFile::encodeName(m_lists.path()) + "\n");
    }

    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANTA_UNATTENDED", "1");
        env.insert("XDG_CONFIG_HOME", m_config.path());
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", m_tempRoot);
        process->setProcessEnvironment(env);
        process->start(program() + "orvanta", arguments);
        process->waitForStarted();
        return process;
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    QString m_tempRoot;
    QTemporaryDir m_config;
    QTemporaryDir m_lists;
};

// Waits until the program has written `text` to its standard error.
bool saidWithin(QProcess& process, const QString& text, int ms) {
    QString errors;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        if (errors.contains(text))
            return true;
        process.waitForReadyRead(200);
    }
    return false;
}

const QString kStationNames = "select s_name from stations order by s_id";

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

    // Two program folders used at once each keep their own database.
    void twoProgramFoldersKeepTheirOwnDatabases() {
        ViewerProgram first;
        ViewerProgram second(&first);
        MakeEncipheredDatabase(first.datPath(), kChannels);
        MakeEncipheredDatabase(second.datPath(),
                               {"Other;;Jazz;;http://127.0.0.1:9/other.mp3;;Spain"});
        const QByteArray secondBefore = ReadWholeFile(second.datPath());
        first.setImportList("Added;;Jazz;;http://127.0.0.1:9/added.mp3;;Spain\n");

        auto one = first.start({"--run", "Parse1txt1Click"});
        QVERIFY(saidWithin(*one, "2 stations added! -> OK", 20000));
        auto two = second.start();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(second.workingCopy()), 20000);
        QVERIFY(first.workingCopy() != second.workingCopy());
        QTest::qWait(500);

        QVERIFY(endGracefully(*one));
        QCOMPARE(one->exitCode(), 0);
        QVERIFY(endGracefully(*two));
        QCOMPARE(two->exitCode(), 0);
        QCOMPARE(QueryEncipheredDatabase(first.datPath(), kStationNames),
                 (QStringList{"Radio One", "Radio One", "Added", "Added"}));
        QCOMPARE(ReadWholeFile(second.datPath()), secondBefore);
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

    void aDeveloperCommandRunsFromTheCommandLine() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        QTemporaryDir lists;
        WriteWholeFile(lists.filePath("1.txt"), "Two;;Jazz;;http://127.0.0.1:9/two.mp3;;Spain\n");
        QDir().mkpath(viewer.configFolder());
        WriteWholeFile(viewer.configFolder() + "Orvanta.conf",
                       "[Import]\nImportFolder=" + QFile::encodeName(lists.path()) + "\n");

        auto process = viewer.start({"--run", "Parse1txt1Click"});
        QString errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += QString::fromLocal8Bit(process->readAllStandardError()))
                                     .contains("2 stations added! -> OK"),
                                 20000);
        QVERIFY(endGracefully(*process));
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(),
                                         "select s.s_name, c.c_name, r.rc_name from stations s "
                                         "left join categories c on c.c_id = s.c_id left join "
                                         "real_categories r on r.rc_id = s.rc_id where s.s_name "
                                         "= 'Two' order by s.s_id"),
                 (QStringList{"Two||Jazz", "Two|Spain|"}));
    }

    void anUnknownCommandIsRefusedWithTheList() {
        ViewerProgram viewer;
        auto process = viewer.start({"--run", "Deleteeverything"});
        QVERIFY(process->waitForFinished(20000));
        QCOMPARE(process->exitCode(), 2);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(errors.contains("no developer command \"Deleteeverything\"") &&
                     errors.contains("Parse1txt1Click, Parse1txt2Click, Parse2htmlClick"),
                 qPrintable(errors));
    }
};

ORVANTA_TEST_MAIN(TestViewerProgram)
#include "test_viewer_program.moc"
