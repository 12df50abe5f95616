// The viewer program itself, started as a user would, in a program folder
// of its own.
#include "ChannelFixture.h"
#include "MprisService.h"
#include "PrivateSessionBus.h"
#include "TestMain.h"
#include "WorkingCopy.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One list line becomes two rows in stations, one filed under its genre and one under its country,
// so this single channel reads back as "Radio One" twice in the checks below. The address points
// at the local machine, so no test depends on a network.
const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France"};

// Owns the folders of one installation, not the processes started from it. The folders go when the
// object goes, so it has to be declared before the processes it starts: locals are destroyed in
// reverse order, and a QProcess kills its program on destruction, before the folders under it are
// removed.
class ViewerProgram {
public:
    // `shared`, when given, is the temporary folder of another program folder.
    explicit ViewerProgram(const ViewerProgram* shared = nullptr)
        : m_tempRoot(shared ? shared->m_tempRoot : m_temp.path()) {
        // The program looks for its database beside its own executable, so each test needs a copy
        // in a fresh folder. Run from the build folder, the tests would share one Orvanta.dat.
        const QString built = ORVANTA_PROGRAM_DIR;
        QFile::copy(built + "/orvanta", program() + "orvanta");
        QFile::copy(built + "/welcome.htm", program() + "welcome.htm");
    }

    QString program() const { return m_program.path() + '/'; }
    QString datPath() const { return program() + "Orvanta.dat"; }
    // Works out the path the program itself will use, from the database path and a folder per user
    // id below the temporary root. Two program folders sharing a root still get different paths,
    // because their database paths differ.
    QString workingCopy() const {
        return WorkingCopy(datPath(), m_tempRoot + QString("/orvanta-%1/").arg(getuid())).path();
    }

    QString configFolder() const { return m_config.path() + "/Orvanta/"; }
    // Where the private temporary folder is made.
    const QString& tempRoot() const { return m_tempRoot; }

    // Has "Parse 1.txt" read `line` from an import folder of its own.
    void setImportList(const QByteArray& line) {
        WriteWholeFile(m_lists.filePath("1.txt"), line);
        // Nothing has made the settings folder before the first start, so it has to exist before
        // the file is written. Call this before start(), so that the program finds the setting.
        QDir().mkpath(configFolder());
        WriteWholeFile(configFolder() + "Orvanta.conf",
                       "[Import]\nImportFolder=" + QFile::encodeName(m_lists.path()) + "\n");
    }

    // The session bus the program finds; an empty address leaves it none at
    // all, as outside a desktop session.
    void setSessionBus(const QString& address) { m_sessionBus = address; }

    // The environment is built anew for each start, so a later setSessionBus() affects only
    // programs started after it. The caller owns the process, and dropping the pointer kills the
    // program.
    std::unique_ptr<QProcess> start(const QStringList& arguments = {}) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With nobody there to click, message boxes are answered by themselves and reported on
        // standard error with the answer after an arrow, as in "2 stations added! -> OK". The
        // tests look for that text, or for the arrow alone to learn whether any box came up.
        env.insert("ORVANTA_UNATTENDED", "1");
        env.insert("XDG_CONFIG_HOME", m_config.path());
        // D-Bus clients may look for a socket named "bus" in the runtime folder when no address is
        // set. Left inherited, this variable could lead a viewer meant to have no bus to the real
        // desktop's.
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", m_tempRoot);
        // Three cases: never set leaves the inherited address alone, an empty string removes the
        // variable, and anything else replaces it.
        if (m_sessionBus && m_sessionBus->isEmpty())
            env.remove("DBUS_SESSION_BUS_ADDRESS");
        else if (m_sessionBus)
            env.insert("DBUS_SESSION_BUS_ADDRESS", *m_sessionBus);
        process->setProcessEnvironment(env);
        process->start(program() + "orvanta", arguments);
        // processId() is 0 until the program has started, and endGracefully() passes that id to
        // kill(), where 0 would mean the test's own process group.
        process->waitForStarted();
        return process;
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_temp;
    // Must stay declared after m_temp, since members are initialised in declaration order and this
    // one may read m_temp.path(). When the root is shared, the folder belongs to the other object,
    // which has to outlive this one.
    QString m_tempRoot;
    QTemporaryDir m_config;
    QTemporaryDir m_lists;
    // No value and an empty string mean different things here; see start().
    std::optional<QString> m_sessionBus;
};

// Waits until the program has written `text` to its standard error; what
// it wrote meanwhile goes to `said` when given.
bool saidWithin(QProcess& process, const QString& text, int ms, QString* said = nullptr) {
    // Collected over all reads, because the text may arrive split between two of them. Reading
    // drains the process's buffer, so a later readAllStandardError() does not see this output
    // again; a caller that needs it has to pass `said`.
    QString errors;
    QDeadlineTimer deadline(ms);
    const auto found = [&] {
        if (said)
            *said += errors;
        return true;
    };
    while (!deadline.hasExpired()) {
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        if (errors.contains(text))
            return found();
        // Waits in short slices because the default read channel is standard output: new text on
        // standard error need not end the wait early, but is picked up on the next round, at most
        // about 200 ms later.
        process.waitForReadyRead(200);
    }
    if (said)
        *said += errors;
    return false;
}

// Ordered by id so that the expected lists can be compared as a whole, duplicates included.
const QString kStationNames = "select s_name from stations order by s_id";

// Asks the program to end as a desktop session does, and waits for it.
bool endGracefully(QProcess& process) {
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    // True says only that the process ended in time, not how; callers check the exit code
    // themselves.
    return process.waitForFinished(30000);
}

} // namespace

// Each slot is a test of its own with fresh folders, so none relies on what another left behind. A
// failed check returns from the slot at once, and clean-up therefore rests on destructors and
// scope guards.
class TestViewerProgram : public QObject {
    Q_OBJECT

private slots:
    void startsAndEndsWithoutTouchingTheDatabase() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        QDir().mkpath(viewer.configFolder());
        WriteWholeFile(viewer.configFolder() + "Orvanta.conf",
                       "[Session]\nPage=Countries\nVolume=35\n");
        auto process = viewer.start();
        // The working copy appearing is the sign that the database has been opened. A signal sent
        // earlier could end the program before there was anything to leave untouched.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(viewer.workingCopy()), 20000);
        QTest::qWait(1000);
        QVERIFY(endGracefully(*process));
        // The last run's page and volume were put back, and kept again.
        const QByteArray session = ReadWholeFile(viewer.configFolder() + "Orvanta.conf");
        QVERIFY2(session.contains("Page=Countries\n") && session.contains("Volume=35\n"),
                 session.constData());
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
        // An ordinary exit removes the working copy; one left behind is what a killed session
        // looks like to the next start.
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
        // Noted before the second start, so that a rewrite of the copy by the second viewer would
        // show as a newer time.
        const QDateTime copyTime = QFileInfo(viewer.workingCopy()).lastModified();

        auto second = viewer.start();
        // No signal is sent: the second viewer has to give up by itself, with exit code 1.
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 1);
        QVERIFY(second->readAllStandardError().contains("The channel database is in use"));
        // The first viewer's working copy was left alone.
        QCOMPARE(QFileInfo(viewer.workingCopy()).lastModified(), copyTime);

        QVERIFY(endGracefully(*first));
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
    }

    // What the desktop runs to open a playlist file while the viewer runs:
    // the running viewer takes it over the session bus; without a bus the
    // second start says the database is in use, as before.
    void aPlaylistOpenedWhileTheViewerRunsGoesToIt() {
        testsupport::PrivateSessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        QDBusConnection desktop = bus.connect("desktop");
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        viewer.setSessionBus(bus.address());
        auto first = viewer.start();
        // Until the first viewer owns its name on the bus, a second start has nobody to hand the
        // playlist to.
        QTRY_VERIFY_WITH_TIMEOUT(
            desktop.interface()->isServiceRegistered(MprisService::BusName).value(), 20000);
        QTemporaryDir lists;
        const QString playlist = lists.filePath("opened.m3u");
        WriteWholeFile(playlist, "#EXTINF:-1 group-title=\"Jazz\",Handed Over\n"
                                 "http://127.0.0.1:9/handed.mp3\n");

        auto second = viewer.start({playlist});
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0);
        // The message has to come from the first process; the exit code 0 of the second shows only
        // that it considered its work done.
        QVERIFY(saidWithin(*first, "[Import Playlist] 1 channel added", 20000));

        // The braces make an empty QString, not an unset option, so the third start gets no bus
        // address at all. The first viewer keeps the environment it was started with.
        viewer.setSessionBus({});
        auto third = viewer.start({playlist});
        QVERIFY(third->waitForFinished(30000));
        QCOMPARE(third->exitCode(), 1);
        QVERIFY(third->readAllStandardError().contains("The channel database is in use"));

        QVERIFY(endGracefully(*first));
        QCOMPARE(first->exitCode(), 0);
        // Read only after the first viewer has ended, since its exit is what writes the working
        // copy back to the database file.
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(), "select s_name from stations where "
                                                           "s_url like '%/handed.mp3'"),
                 QStringList{"Handed Over"});
    }

    // Two program folders used at once each keep their own database.
    void twoProgramFoldersKeepTheirOwnDatabases() {
        ViewerProgram first;
        // Sharing the temporary root is the point of the test: both working copies land in the
        // same per-user folder, and only their names keep them apart.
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
        // Two rows from the original line, then two from the imported one.
        QCOMPARE(QueryEncipheredDatabase(first.datPath(), kStationNames),
                 (QStringList{"Radio One", "Radio One", "Added", "Added"}));
        QCOMPARE(ReadWholeFile(second.datPath()), secondBefore);
    }

    void aMissingDatabaseIsNamedAndNothingIsWritten() {
        ViewerProgram viewer;
        auto process = viewer.start();
        const QString expected = "Cannot open file \"" + viewer.datPath() + "\"";
        QString errors;
        // The macro evaluates its expression again and again, and each round appends what has
        // arrived since the last, so a message split over two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT(
            (errors += QString::fromLocal8Bit(process->readAllStandardError())).contains(expected),
            20000);
        // The missing file does not end the program; it goes on running and has to be asked to
        // stop.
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
        // The left joins matter: each row has only one of the two categories, and an inner join
        // would drop both. "Two||Jazz" has its genre in real_categories and no entry in
        // categories; "Two|Spain|" is the reverse.
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(),
                                         "select s.s_name, c.c_name, r.rc_name from stations s "
                                         "left join categories c on c.c_id = s.c_id left join "
                                         "real_categories r on r.rc_id = s.rc_id where s.s_name "
                                         "= 'Two' order by s.s_id"),
                 (QStringList{"Two||Jazz", "Two|Spain|"}));
    }

    // Killed after a change: the next start offers the change back (kept,
    // as nobody answers) and writes it into the database.
    void aKilledSessionsChangesAreOfferedBack() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        viewer.setImportList("Added;;Jazz;;http://127.0.0.1:9/added.mp3;;Spain\n");
        auto killed = viewer.start({"--run", "Parse1txt1Click"});
        QVERIFY(saidWithin(*killed, "2 stations added! -> OK", 20000));
        // SIGKILL cannot be caught, so no exit code runs and nothing is saved. The wait for the
        // import message before it makes sure there is a change to lose.
        killed->kill();
        QVERIFY(killed->waitForFinished(10000));
        // Imported rows live in the working copy alone until they are saved, so the database file
        // still has its old bytes.
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);

        auto next = viewer.start();
        QVERIFY(saidWithin(*next, "Keep those changes, or discard them", 20000));
        // Checked while the program is still running: the kept changes reach the database file
        // without waiting for the exit. The same query after the exit shows that ending neither
        // loses them nor adds them twice.
        QTRY_COMPARE_WITH_TIMEOUT(QueryEncipheredDatabase(viewer.datPath(), kStationNames),
                                  (QStringList{"Radio One", "Radio One", "Added", "Added"}), 20000);
        QVERIFY(endGracefully(*next));
        QCOMPARE(next->exitCode(), 0);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(), kStationNames),
                 (QStringList{"Radio One", "Radio One", "Added", "Added"}));
    }

    // The temporary folder fills up during an import: nothing of the list is
    // stored, the user is told so, and the exit promises no offer that the
    // next start would not make; the database file stays whole and as it was.
    void aFullTemporaryFolderStoresNothingOfTheList() {
        if (getuid() != 0)
            QSKIP("making a small file system needs root");
        ViewerProgram viewer;
        QVERIFY(QProcess::execute(
                    "mount", {"-t", "tmpfs", "-o", "size=300k", "tmpfs", viewer.tempRoot()}) == 0);
        // Declared after `viewer`, so it runs first and the folder is no longer a mount point when
        // QTemporaryDir removes it. It also runs when a check fails halfway. The lazy option
        // detaches the mount even if something still has files open there.
        const auto unmount = qScopeGuard([&viewer] {
            QProcess::execute("umount", {"-l", viewer.tempRoot()});
        });
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        QByteArray list;
        for (int i = 0; i < 6000; ++i)
            list += QString("Station number %1 with a long name;;Genre %2;;"
                            "http://127.0.0.1:9/a/rather/long/address/%1.mp3;;Country %3\n")
                        .arg(i)
                        .arg(i % 300)
                        .arg(i % 200)
                        .toUtf8();
        viewer.setImportList(list);
        auto process = viewer.start({"--run", "Parse1txt1Click"});
        QString errors;
        // The output is kept in `errors` because the checks below need text that this call may
        // already have drained; what follows up to the exit is appended afterwards.
        QVERIFY(saidWithin(*process, "is full", 60000, &errors));
        QVERIFY(endGracefully(*process));
        errors += QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(errors.contains("1.txt\" was stored.") && errors.contains("Nothing of"),
                 qPrintable(errors));
        QVERIFY2(!errors.contains("offered back") && !errors.contains("stations added"),
                 qPrintable(errors));
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(), "pragma integrity_check"),
                 QStringList{"ok"});
    }

    // The desktop's Quit closes the viewer the ordinary way; a second viewer
    // finds the player's name taken and one without a bus has none: both
    // run as before, and quietly.
    void theDesktopsQuitSavesAndOtherViewersRunBeside() {
        testsupport::PrivateSessionBus bus;
        QVERIFY(!bus.address().isEmpty());
        QDBusConnection desktop = bus.connect("desktop");
        QVERIFY(desktop.isConnected());

        ViewerProgram first;
        MakeEncipheredDatabase(first.datPath(), kChannels);
        first.setImportList("Added;;Jazz;;http://127.0.0.1:9/added.mp3;;Spain\n");
        first.setSessionBus(bus.address());
        auto player = first.start({"--run", "Parse1txt1Click"});
        QVERIFY(saidWithin(*player, "2 stations added! -> OK", 20000));
        // The player has to own the name before the others start, or one of them might claim it
        // first.
        QTRY_VERIFY_WITH_TIMEOUT(
            desktop.interface()->isServiceRegistered(MprisService::BusName).value(), 20000);

        ViewerProgram second(&first);
        MakeEncipheredDatabase(second.datPath(), kChannels);
        second.setSessionBus(bus.address());
        ViewerProgram third(&first);
        MakeEncipheredDatabase(third.datPath(), kChannels);
        third.setSessionBus({});
        std::unique_ptr<QProcess> others[] = {second.start(), third.start()};
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(second.workingCopy()), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(third.workingCopy()), 20000);
        // Gives the second viewer time to try for the name, so that the process id check is made
        // after the attempt and not before it.
        QTest::qWait(1000);
        QCOMPARE(desktop.interface()->servicePid(MprisService::BusName).value(),
                 uint(player->processId()));

        // Sent without blocking, as the player is about to exit. An error instead of a reply would
        // mean it left without answering the call.
        QDBusPendingCall quit = desktop.asyncCall(QDBusMessage::createMethodCall(
            MprisService::BusName, MprisService::ObjectPath, "org.mpris.MediaPlayer2", "Quit"));
        QVERIFY(player->waitForFinished(30000));
        QTRY_VERIFY(quit.isFinished());
        QVERIFY(!quit.isError());
        QCOMPARE(player->exitStatus(), QProcess::NormalExit);
        QCOMPARE(player->exitCode(), 0);
        QVERIFY(!QFile::exists(first.workingCopy()));
        QCOMPARE(QueryEncipheredDatabase(first.datPath(), kStationNames),
                 (QStringList{"Radio One", "Radio One", "Added", "Added"}));

        // Neither viewer may show a message box or mention the bus. The comparison is
        // case-sensitive, hence both spellings.
        for (auto& other : others) {
            QVERIFY(endGracefully(*other));
            QCOMPARE(other->exitCode(), 0);
            const QString errors = QString::fromLocal8Bit(other->readAllStandardError());
            for (const char* said : {"->", "Bus", "bus", "MediaPlayer2"})
                QVERIFY2(!errors.contains(said), qPrintable(errors));
        }
    }

    // A pipe in the settings file's place holds nothing up: the start says the
    // file is no regular file, no database is opened, and the exit says that
    // no channels were saved.
    void aSettingsFileThatIsAPipeIsNamedAndNothingIsSaved() {
        ViewerProgram viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        QDir().mkpath(viewer.configFolder());
        const QString conf = viewer.configFolder() + "Orvanta.conf";
        // Opening a pipe for reading normally blocks until someone opens the other end, which
        // nobody does here. A viewer that simply opened its settings would hang and never print
        // the message awaited below.
        QCOMPARE(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
        auto process = viewer.start();
        QVERIFY(saidWithin(*process, "It is not a regular file.", 20000));
        QVERIFY(endGracefully(*process));
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(errors.contains("No channel database was open, so no channels were saved") &&
                     !errors.contains("The channels were saved"),
                 qPrintable(errors));
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
        // The pipe is still there, so the exit did not put a regular settings file in its place.
        QVERIFY(QFileInfo(conf).isFile() == false);
    }

    void anUnknownCommandIsRefusedWithTheList() {
        ViewerProgram viewer;
        auto process = viewer.start({"--run", "Deleteeverything"});
        QVERIFY(process->waitForFinished(20000));
        // Code 2 sets a refused command apart from code 1, which a viewer gives when the database
        // is in use.
        QCOMPARE(process->exitCode(), 2);
        const QString errors = QString::fromLocal8Bit(process->readAllStandardError());
        QVERIFY2(errors.contains("no developer command \"Deleteeverything\"") &&
                     errors.contains("Parse1txt1Click, Parse1txt2Click, Parse2htmlClick"),
                 qPrintable(errors));
    }
};

// The test class is declared in a source file, so moc's output has to be included after it;
// without that the Q_OBJECT members would have no definitions.
ORVANTA_TEST_MAIN(TestViewerProgram)
#include "test_viewer_program.moc"
