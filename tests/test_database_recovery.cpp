// What the programs make of a channel database that a killed program left
// half written, or that cannot be read: through the real sweeper and the
// viewer's own start and exit.
#include "ChannelFixture.h"
#include "Connection.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "OnceShown.h"
#include "PlayerFactory.h"
#include "RecordingShell.h"
#include "ScriptedDialogs.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "ViewerProgram.h"
#include "WorkingCopy.h"
#include "uMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTimer>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kOffer = QStringLiteral(
    "The last session ended before its changes to the channels were saved. Keep those changes, "
    "or discard them and open the channel database as it was last saved?");

// A program folder with the real sweeper and probe, and the temporary
// folder the programs are given.
class ProgramFolder {
public:
    ProgramFolder() {
        QFile::copy(ORVANTA_PROGRAM_DIR "/sweeper", programFolder() + "sweeper");
        QFile::link(ORVANTA_PROGRAM_DIR "/prober", programFolder() + "prober");
    }
    QString programFolder() const { return m_program.path() + '/'; }
    QString datPath() const { return programFolder() + "Orvanta.dat"; }
    // The private folder the programs make for themselves under TMPDIR.
    QString runFolder() const {
        return m_temp.path() + QStringLiteral("/orvanta-%1/").arg(getuid());
    }
    WorkingCopy workingCopy() const { return {datPath(), runFolder()}; }

    // Starts "sweeper --scan" as cron would, its files limited to
    // `fileSizeLimit` bytes when one is given.
    void startSweep(QProcess& sweeper, rlim_t fileSizeLimit = RLIM_INFINITY) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", m_temp.path());
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        sweeper.setProcessEnvironment(env);
        sweeper.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        sweeper.start(programFolder() + "sweeper", {"--scan"});
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
};

// The marks SQLite counts as committed in a working copy a killed program
// left: opened elsewhere with its journal, so a hot one is played back
// there and nothing here is touched.
QMap<QString, QString> CommittedMarks(const QString& copy) {
    QTemporaryDir scratch;
    const QString path = scratch.filePath("Data.mdb");
    QFile::copy(copy, path);
    QFile::copy(copy + "-journal", path + "-journal");
    QMap<QString, QString> marks;
    Connection connection("committed");
    connection.open(path);
    QSqlQuery query(connection.database());
    query.exec("select s_name, s_language from stations");
    while (query.next())
        marks.insert(query.value(0).toString(), query.value(1).toString());
    return marks;
}

QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (file.open(QIODevice::ReadOnly))
        hash.addData(&file);
    return hash.result();
}

// The peak memory of the largest program this test waited for, in bytes.
qint64 LargestChildMemory() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

class TestDatabaseRecovery : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};

    // Stations enough for a scan of several commits, most failing fast.
    QStringList stations() const {
        QStringList rows{"insert into real_categories (rc_id, rc_name) values (1, 'All')"};
        for (int i = 0; i < 200; ++i)
            rows << StationInsert(QString("Station %1").arg(i),
                                  (i % 10 == 0 ? m_server.goodMp3Url() : m_server.missingUrl()) +
                                      QString("?%1").arg(i),
                                  "x");
        return rows;
    }

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    // A scan killed at any moment leaves the working copy with the marks
    // committed before it (the scanner holds an all-local scan's marks until
    // its end, then writes them in one go) and perhaps a journal beside it;
    // the next viewer offers what was committed, and every committed mark
    // reaches the database.
    void aKilledScanKeepsItsCommittedMarks_data() {
        QTest::addColumn<int>("reported");
        QTest::addColumn<bool>("whileWriting");
        QTest::addColumn<bool>("coldJournal");
        QTest::newRow("at its first address") << 1 << false << false;
        QTest::newRow("half way") << 100 << false << false;
        QTest::newRow("while its marks are written") << 200 << true << false;
        // What a kill between a journal's creation and its first sync
        // leaves: a journal whose header is all zeros, which SQLite does
        // not take as hot. Made here, as the moment is too short to hit.
        QTest::newRow("a cold journal left beside the copy") << 100 << false << true;
    }
    void aKilledScanKeepsItsCommittedMarks() {
        QFETCH(int, reported);
        QFETCH(bool, whileWriting);
        QFETCH(bool, coldJournal);
        ProgramFolder folder;
        MakeEncipheredDatabaseFromSql(folder.datPath(), stations());
        const QMap<QString, QString> before = ReadStationMarks(folder.datPath());

        QProcess sweeper;
        folder.startSweep(sweeper);
        QVERIFY(sweeper.waitForStarted());
        // Killed after `reported` addresses; when writing, as soon as a
        // batch of marks is open (its journal there), looked for often
        // enough not to miss it.
        const QString journal = folder.workingCopy().path() + "-journal";
        QStringList said;
        while (said.size() < reported || (whileWriting && !QFile::exists(journal))) {
            QVERIFY2(sweeper.state() == QProcess::Running,
                     qPrintable(QString("the scan ended first, after %1 lines: ").arg(said.size()) +
                                sweeper.readAllStandardError()));
            sweeper.waitForReadyRead(whileWriting ? 1 : 50);
            while (sweeper.canReadLine())
                said << QString::fromLocal8Bit(sweeper.readLine()).trimmed();
        }
        ::kill(sweeper.processId(), SIGKILL);
        QVERIFY(sweeper.waitForFinished());
        if (coldJournal) {
            // A batch of marks committed before the kill, as a scan of
            // addresses off this computer writes them as it goes.
            {
                Connection connection(QStringLiteral("earlier batch"));
                connection.open(folder.workingCopy().path());
                QSqlQuery mark(connection.database());
                QVERIFY(mark.exec("update stations set s_language = '1' where s_id <= 20"));
            }
            WriteWholeFile(journal, QByteArray(512, '\0'));
        }
        const QMap<QString, QString> committed = CommittedMarks(folder.workingCopy().path());

        ScriptedDialogs dialogs;
        dialogs.answers = {true}; // keep the changes
        RecordingShell shell;
        PlayerFactory players({"null", "null"});
        QTimer poll;
        OnceShown<TfrmMain>(poll, [](TfrmMain& window) { window.close(); });
        QCOMPARE(RunViewer(*Application::instance(),
                           {dialogs, shell, players, folder.programFolder(), folder.runFolder()}),
                 0);

        QCOMPARE(dialogs.texts(), committed == before ? QStringList() : QStringList{kOffer});
        QCOMPARE(ReadStationMarks(folder.datPath()), committed);
        QCOMPARE(QueryEncipheredDatabase(folder.datPath(), "pragma integrity_check"),
                 QStringList{"ok"});
        QCOMPARE(QDir(folder.workingCopy().folder()).entryList({"Data*"}, QDir::Files),
                 QStringList());
    }

    // A database that cannot be read is refused from its first page, said to
    // be so, and nothing of it is kept: scan after scan leaves no working
    // copy, set aside or not, and the file as it was. An all-zero file is not
    // deciphered whole: the scanner may not write a file of a tenth of its
    // size, nor take half its size in memory.
    void anUnreadableDatabaseIsRefusedAndNothingIsKept_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut in half") << "cut";
        QTest::newRow("a page of it zeroed") << "zeroed";
        QTest::newRow("a gigabyte of zeros") << "zeros";
    }
    void anUnreadableDatabaseIsRefusedAndNothingIsKept() {
        QFETCH(QString, damage);
        constexpr qint64 kZeros = qint64(1) << 30;
        ProgramFolder folder;
        if (damage == "zeros") {
            QFile file(folder.datPath()); // sparse: no disk space taken
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(kZeros));
        } else {
            QTemporaryDir scratch;
            const QString plain = scratch.filePath("plain.mdb");
            MakeDatabaseFromSql(plain, stations());
            QByteArray bytes = ReadWholeFile(plain);
            QVERIFY(bytes.size() >= 6 * 4096);
            if (damage == "cut")
                bytes.truncate(bytes.size() / 2);
            else
                bytes.replace(4 * 4096, 4096, QByteArray(4096, '\0'));
            WriteWholeFile(plain, bytes);
            EncryptToFile(plain, folder.datPath(), ConfiguredCryptKey());
        }
        const QByteArray before = Digest(folder.datPath());

        for (int run = 0; run < 2; ++run) {
            QProcess sweeper;
            folder.startSweep(sweeper, kZeros / 10);
            QVERIFY(sweeper.waitForFinished(120000));
            const QString err = QString::fromLocal8Bit(sweeper.readAllStandardError());
            QVERIFY2(sweeper.exitStatus() == QProcess::NormalExit && sweeper.exitCode() == 2,
                     qPrintable(err));
            QVERIFY2(
                err.contains("The channel database \"" + folder.datPath() + "\" cannot be read"),
                qPrintable(err));
            QCOMPARE(QDir(folder.workingCopy().folder()).entryList({"Data*"}, QDir::Files),
                     QStringList());
        }
        QCOMPARE(Digest(folder.datPath()), before);
        QVERIFY2(LargestChildMemory() < kZeros / 2,
                 qPrintable(QString::number(LargestChildMemory())));
    }
};

ORVANTA_TEST_MAIN(TestDatabaseRecovery)
#include "test_database_recovery.moc"
