/*
 * Runs the viewer from start to exit in temporary program folders and checks what it shows and
 * what it leaves on disk. At start the enciphered database is deciphered into a working copy,
 * edits go to that copy, and a changed one is enciphered back at exit before the copy is removed.
 * The tests therefore prepare files before start(), block or alter them while the viewer runs, and
 * look at the results after stop(). The last tests check the message box helpers and the handler
 * for uncaught errors without a viewer.
 */
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "FailingPlayers.h"
#include "IniFile.h"
#include "MessageBoxes.h"
#include "Settings.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "WebBrowser.h"

#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSqlQuery>
#include <QSystemTrayIcon>
#include <QTimer>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fields are name, genre, address and country, parted by double semicolons. Each entry becomes two
// station rows, which is why the expected name lists below hold every name twice. The addresses
// stay on the local machine.
const QStringList kChannels{"Radio One;;News;;http://127.0.0.1:9/one.mp3;;France",
                            "Jazz Two;;Jazz;;http://127.0.0.1:9/two.mp3;;Germany"};

// Makes a folder or file unwritable even for root, and undoes it.
class Unwritable {
public:
    // Permission bits do not stop root, so root sets the immutable attribute instead. Other users
    // lose the write bit but keep the execute bit, without which a folder could not be entered.
    // Setting the attribute can fail, for example on a file system without it, so ok() has to be
    // checked before relying on the block.
    explicit Unwritable(QString path) : m_path(std::move(path)) {
        m_ok = getuid() == 0 ? QProcess::execute("chattr", {"+i", m_path}) == 0
                             : QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }
    // Has to run before the temporary folder is deleted, or the deletion would fail. Declare the
    // object after the fixture whose files it blocks, so that it is destroyed first.
    ~Unwritable() {
        if (getuid() == 0)
            QProcess::execute("chattr", {"-i", m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};

// Adds a row through the viewer's own dataset, as an edit in the running program would.
// markChanged() is what flags the database for writing back at exit.
void addStation(TfrmMain& window, const QString& name) {
    window.database().stations().Append();
    window.database().stations().SetField("s_name", name);
    window.database().stations().SetField("s_url", "http://127.0.0.1:9/new.mp3");
    window.database().stations().Post();
    window.database().markChanged();
}

// Deciphers into a folder of its own, so neither the database file nor the viewer's working copy
// is touched. It uses the key configured at the time of the call, so a test that changes the
// setting must put it back first.
QStringList stationNames(const QString& datPath) {
    QTemporaryDir dir;
    const QString plain = dir.filePath("check.mdb");
    DecryptToFile(datPath, plain, ConfiguredCryptKey());
    QStringList names;
    {
        // The inner block closes the query and then the connection before the folder is deleted.
        // Qt wants queries gone before their connection is removed, and the order of declaration
        // sees to that.
        Connection connection("check");
        connection.open(plain);
        QSqlQuery query(connection.database());
        query.exec("select s_name from stations order by s_id");
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
// row, with a new fixture each time where the slot makes one.
class TestViewerStartup : public QObject {
    Q_OBJECT

private slots:
    void startAndExitWithoutChanges() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        // A foreign section, to see that the exit adds its own settings without dropping it.
        WriteWholeFile(viewer.programFolder() + "settings.ini", "[Other]\nKeep=me\n");
        const QByteArray before = ReadWholeFile(viewer.datPath());

        TfrmMain& window = viewer.start();
        QCOMPARE(viewer.dialogs.texts(), QStringList());
        QVERIFY(window.database().connection().isOpen());
        QVERIFY(window.database().stations().Active() && window.database().categories().Active());
        QVERIFY(window.playback().view(PlayerKind::Media) &&
                window.playback().view(PlayerKind::RealMedia));
        QVERIFY(window.playback().view(PlayerKind::RealMedia)->isHidden());
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 10.0);
        QCOMPARE(window.trbVolume1->value(), 10);
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        // Merely opening the database must not count as a change, or each exit would write the
        // file again.
        QVERIFY(!window.database().changed());
        QCOMPARE(window.fmSplash, nullptr);
        QCOMPARE(window.windowTitle(), "Orvanta");
        QCOMPARE(window.size(), QSize(950, 600));
        QVERIFY(QFile::exists(viewer.workingCopy()));
        // The page loads in the background, so its address is compared only after the ready state
        // is reached.
        QTRY_COMPARE_WITH_TIMEOUT(window.WebBrowser->ReadyState(), 4, 20000);
        QCOMPARE(window.WebBrowser->currentAddress(),
                 QUrl::fromLocalFile(viewer.programFolder() + "welcome.htm").toString());

        viewer.stop();
        // Compared byte for byte: without changes the enciphered file stays as it was, while the
        // working copy goes away all the same.
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        QCOMPARE(ReadWholeFile(viewer.programFolder() + "Orvanta.ini"),
                 QByteArray("[General]\nVersion=1\n"));
        QCOMPARE(ReadWholeFile(viewer.programFolder() + "settings.ini"),
                 QByteArray("[Other]\nKeep=me\n\n[Skins]\nSkin=\nActive=1\n"));
    }

    void aChangedDatabaseIsWrittenBack() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // Both kinds of quote are in the name, so SQL text put together without escaping would
        // break here.
        addStation(window, "Added's \"station\"");
        viewer.stop();
        // The names are ordered by s_id, so the row appended last comes last.
        QCOMPARE(stationNames(viewer.datPath()).last(), "Added's \"station\"");
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        // Written through a temporary file that is gone once renamed.
        QCOMPARE(QDir(viewer.programFolder()).entryList({"*.dat*"}, QDir::Files),
                 QStringList{"Orvanta.dat"});
    }

    // The rows fall into two groups. When the file cannot be opened as a regular file of bearable
    // size, start-up ends early, before the players are made. When it can be read but holds no
    // usable database, the box has the title "Error" and start-up goes on to make the players.
    void badDatabaseFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textStart");
        QTest::addColumn<bool>("playersMade");
        QTest::newRow("missing") << "missing"
                                 << "Orvanta"
                                 << "Cannot open file" << false;
        QTest::newRow("unreadable") << "folder"
                                    << "Orvanta"
                                    << "Cannot open file" << false;
        QTest::newRow("pipe") << "pipe"
                              << "Orvanta"
                              << "Cannot open file" << false;
        QTest::newRow("endless device") << "device"
                                        << "Orvanta"
                                        << "Cannot open file" << false;
        QTest::newRow("too large") << "huge"
                                   << "Orvanta"
                                   << "Cannot open file" << false;
        QTest::newRow("zero bytes") << "empty"
                                    << "Error"
                                    << "The channel database \"" << true;
        QTest::newRow("random bytes") << "random"
                                      << "Error"
                                      << "The channel database \"" << true;
        QTest::newRow("another key") << "otherkey"
                                     << "Error"
                                     << "The channel database \"" << true;
    }
    void badDatabaseFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, textStart);
        QFETCH(bool, playersMade);
        ViewerFixture viewer;
        if (kind == "folder") {
            QVERIFY(QDir().mkdir(viewer.datPath()));
        } else if (kind == "pipe") {
            // An ordinary open for reading would wait here for a writer that never comes, so a
            // viewer that did not look at the file type first would hang the test.
            QVERIFY(mkfifo(QFile::encodeName(viewer.datPath()).constData(), 0600) == 0);
        } else if (kind == "device") {
            // Reading to the end of this device never finishes, so it has to be refused by its
            // type; its size says nothing useful.
            QVERIFY(QFile::link("/dev/zero", viewer.datPath()));
        } else if (kind == "huge") {
            QFile file(viewer.datPath()); // sparse: no disk space taken
            // One byte more than 1 GiB, that is 1073741825 bytes, which has to be refused for its
            // size.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64(1) << 30) + 1));
        } else if (kind == "empty") {
            WriteWholeFile(viewer.datPath(), {});
        } else if (kind == "random") {
            QByteArray bytes(64 * 1024, '\0');
            // A fixed pattern, so a failure can be repeated. For i = 8 the product is 63352, the
            // shifted part is 1, and the low byte of their exclusive or is 121.
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>((i * 7919) ^ (i >> 3));
            WriteWholeFile(viewer.datPath(), bytes);
        } else if (kind == "otherkey") {
            // A sound database under a key other than the configured one, so deciphering gives
            // bytes that are no database.
            QTemporaryDir dir;
            MakePlainDatabase(dir.filePath("plain"), kChannels);
            EncryptToFile(dir.filePath("plain"), viewer.datPath(), {1, 2, 3});
        }
        const QFileInfo before(viewer.datPath());
        // Only regular files under 1 MiB are read for comparison. Reading the pipe or the device
        // would not end, and the huge file would fill a gigabyte of memory.
        const bool comparable = before.isFile() && before.size() < (1 << 20);
        const QByteArray bytesBefore = comparable ? ReadWholeFile(viewer.datPath()) : "";

        TfrmMain& window = viewer.start();
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, title);
        QVERIFY2(viewer.dialogs.boxes[0].text.startsWith(textStart),
                 qPrintable(viewer.dialogs.boxes[0].text));
        if (!textStart.isEmpty())
            QVERIFY(viewer.dialogs.boxes[0].text.contains(viewer.datPath()));
        // A null view means that start-up ended before the players were made.
        QCOMPARE(bool(window.playback().view(PlayerKind::Media)), playersMade);
        QCOMPARE(window.fmSplash != nullptr, !playersMade); // stays when start-up ended early
        QVERIFY(window.isVisible());

        viewer.stop();
        // A missing file must not be created by the failed run, nor an existing one removed.
        QCOMPARE(QFileInfo(viewer.datPath()).exists(), before.exists());
        if (comparable)
            QCOMPARE(ReadWholeFile(viewer.datPath()), bytesBefore);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
    }

    void versionThatIsNotANumberIsWrittenBackAsOne() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        // The section after [General] shows that correcting the version leaves the rest of the
        // file alone.
        WriteWholeFile(viewer.programFolder() + "Orvanta.ini",
                       "[General]\nVersion=abc\n[Other]\nx=1\n");
        TfrmMain& window = viewer.start();
        QCOMPARE(window.IniVersion, 1);
        viewer.stop();
        QCOMPARE(ReadWholeFile(viewer.programFolder() + "Orvanta.ini"),
                 QByteArray("[General]\nVersion=1\n[Other]\nx=1\n"));
    }

    void playersThatCannotBeMade() {
        // With false only the RealMedia player fails, with true both do. The fixture is given a
        // pointer to this object, so it is declared first and outlives the fixture.
        FailingPlayers onlyReal(false);
        ViewerFixture quiet(&onlyReal);
        MakeEncipheredDatabase(quiet.datPath(), kChannels);
        TfrmMain& first = quiet.start();
        QVERIFY(first.playback().view(PlayerKind::Media) &&
                !first.playback().view(PlayerKind::RealMedia));
        QCOMPARE(quiet.dialogs.texts(), QStringList()); // the RealPlayer's absence is silent
        quiet.stop();

        FailingPlayers both(true);
        ViewerFixture viewer(&both);
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        QVERIFY(!window.playback().view(PlayerKind::Media) &&
                !window.playback().view(PlayerKind::RealMedia));
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, "Error");
        QCOMPARE(viewer.dialogs.boxes[0].text,
                 "Unable to start the media player. Please make sure libmpv is installed.");
        // Without any player the channels are still opened, so the list stays usable.
        QVERIFY(window.database().connection().isOpen());
        viewer.stop();
    }

    void unwritableAtExitKeepsEverything_data() {
        // The %1 in the messages stands for the program folder, which is known only once the
        // fixture exists; the test fills it in.
        QTest::addColumn<bool>("wholeFolder");
        QTest::addColumn<QString>("message");
        QTest::newRow("program folder")
            << true << "The channel database \"%1Orvanta.dat\" was not saved: Cannot create file";
        QTest::newRow("database file")
            << false << "The channel database \"%1Orvanta.dat\" was not saved: Cannot create file";
    }
    void unwritableAtExitKeepsEverything() {
        QFETCH(bool, wholeFolder);
        QFETCH(QString, message);
        // Replacing a file by renaming another over it depends on the rights of the folder, so a
        // read-only file alone does not stop an ordinary user. The immutable attribute does, and
        // setting it takes root.
        if (!wholeFolder && getuid() != 0)
            QSKIP("only root can make a single file unreplaceable");
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QByteArray before = ReadWholeFile(viewer.datPath());
        TfrmMain& window = viewer.start();
        addStation(window, "new");
        // Blocked after start() and the edit, so that only the exit meets the obstacle. Being
        // declared after the fixture, it is lifted before the fixture cleans up.
        Unwritable blocked(wholeFolder ? viewer.programFolder() : viewer.datPath());
        QVERIFY(blocked.ok());
        // A failed write-back comes out of stop() as an exception. If stop() returns normally,
        // QFAIL ends the test.
        try {
            viewer.stop();
            QFAIL("the shutdown reported nothing");
        } catch (const std::exception& error) {
            const QString text = error.what();
            QVERIFY2(text.startsWith(message.arg(viewer.programFolder())), error.what());
            QVERIFY(text.contains("It keeps its previous contents"));
            // The settings files lie in the program folder too, so blocking the folder stops them
            // as well, while blocking the database file alone does not.
            QCOMPARE(text.contains("The settings were not saved either"), wholeFolder);
        }
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
        QVERIFY(QFile::exists(viewer.workingCopy())); // kept: the change is not lost
        // The failed attempt must not leave its temporary file beside the database.
        QCOMPARE(QDir(viewer.programFolder()).entryList({"*.dat*"}, QDir::Files),
                 QStringList{"Orvanta.dat"});
    }

    // The settings files are written after the channels, and a failing one
    // costs only itself.
    // The message says what became of the channels: saved, or nothing to save.
    void unwritableSettingsFileCostsOnlyItself_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("said"); // before the reason
        const QString saved = "The channels were saved, but some settings were not: ";
        // These are only the beginnings of the messages; the test appends the reason and the path
        // of the file that failed.
        const QString unchanged =
            "The channels had no changes to save. Some settings were not saved: ";
        QTest::newRow("Orvanta.ini") << "Orvanta.ini" << true << saved;
        QTest::newRow("settings.ini") << "settings.ini" << true << saved;
        // With no edit there is nothing to write back, so the message must not claim that channels
        // were saved.
        QTest::newRow("nothing changed") << "settings.ini" << false << unchanged;
    }
    void unwritableSettingsFileCostsOnlyItself() {
        QFETCH(QString, file);
        QFETCH(bool, change);
        QFETCH(QString, said);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QStringList before = stationNames(viewer.datPath());
        QVERIFY(QDir().mkdir(viewer.programFolder() + file)); // a folder in its place
        TfrmMain& window = viewer.start();
        if (change)
            addStation(window, "new");
        // Drops whatever start-up showed, so that texts() below holds the messages of the exit
        // alone.
        viewer.dialogs.boxes.clear();
        viewer.stop();
        // The failing settings file must not cost the edit: the new station is in the database,
        // and without an edit the list is the same as before.
        QCOMPARE(stationNames(viewer.datPath()), change ? before + QStringList{"new"} : before);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{said + "Unable to write to " + viewer.programFolder() + file});
    }

    // A program killed in the middle of a change leaves its journal beside
    // the working copy; it must not be played onto the next session's copy.
    void aStaleJournalIsNotPlayedOntoANewCopy() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        const QString copy = viewer.workingCopy();
        // The viewer has not run yet, so the folder of its working copy has to be made before
        // anything is put there.
        QDir().mkpath(QFileInfo(copy).path());
        {
            // Another database in the middle of a large change, its journal
            // taken as a kill would leave it.
            QStringList others;
            // Gives 2000 stations, enough that the update below touches many pages. For i = 51 the
            // entry is "Other 51" in "Genre 1"; the first arg() fills both places of %1.
            for (int i = 0; i < 2000; ++i)
                others << QString("Other %1;;Genre %2;;http://127.0.0.1:9/%1.mp3;;Chad")
                              .arg(i)
                              .arg(i % 50);
            MakePlainDatabase(copy, others);
            Connection connection("killed");
            connection.open(copy);
            QSqlQuery change(connection.database());
            // With a cache of one page, SQLite has to write changed pages to the file in
            // mid-transaction, and before that it must bring the journal to disk. Otherwise the
            // journal copied below might not yet be complete enough to be played back.
            QVERIFY(change.exec("pragma cache_size=1"));
            QVERIFY(change.exec("begin"));
            QVERIFY(change.exec("update stations set s_name = s_name || ' changed'"));
            // Copied while the transaction is open, because the rollback deletes the journal. The
            // other name keeps the copy out of SQLite's way until it is wanted.
            QVERIFY(QFile::copy(copy + "-journal", copy + "-saved"));
            change.exec("rollback");
        }
        // Only the journal stays behind, under the name SQLite looks for. When it opens a database
        // with such a file beside it, it writes the journal's old pages into that database.
        QFile::remove(copy);
        QVERIFY(QFile::rename(copy + "-saved", copy + "-journal"));

        TfrmMain& window = viewer.start();
        QCOMPARE(viewer.dialogs.texts(), QStringList());
        // Pages from the other database would show up either as damage here or as "Other" names in
        // the next query.
        QCOMPARE(QueryRows(window, "pragma integrity_check"), QStringList{"ok"});
        QCOMPARE(QueryRows(window, "select s_name from stations order by s_id"),
                 (QStringList{"Radio One", "Radio One", "Jazz Two", "Jazz Two"}));
        // Writing has to work as well, so one more edit is carried through the write-back and
        // checked in the enciphered file.
        addStation(window, "new");
        viewer.stop();
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(), "pragma integrity_check"),
                 QStringList{"ok"});
        QCOMPARE(stationNames(viewer.datPath()).last(), "new");
    }

    // A working copy a killed or failed session left: its changes are
    // offered back, kept when nobody answers; a damaged one is set aside.
    void aLeftBehindWorkingCopy_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("names");
        // What the database file holds before the run; the rows add "left" where the changes of
        // the leftover copy are expected to be kept.
        const QStringList old{"Radio One", "Radio One", "Jazz Two", "Jazz Two"};
        QTest::newRow("no one answers") << "changed" << QList<bool>{} << old + QStringList{"left"};
        QTest::newRow("kept") << "changed" << QList<bool>{true} << old + QStringList{"left"};
        QTest::newRow("discarded") << "changed" << QList<bool>{false} << old;
        // A copy that is the same as the database has nothing to offer, so no question is asked.
        QTest::newRow("unchanged") << "unchanged" << QList<bool>{} << old;
        QTest::newRow("damaged") << "damaged" << QList<bool>{} << old;
    }
    void aLeftBehindWorkingCopy() {
        QFETCH(QString, left);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, names);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        QDir().mkpath(QFileInfo(viewer.workingCopy()).path());
        // Begins with an exact copy of the database; the row then decides whether it is changed,
        // damaged or left as it is.
        DecryptToFile(viewer.datPath(), viewer.workingCopy(), ConfiguredCryptKey());
        if (left == "changed") {
            Connection connection("left");
            connection.open(viewer.workingCopy());
            // The query is a temporary that ends with the statement, and so before its connection
            // is closed.
            QSqlQuery(connection.database())
                .exec("insert into stations (s_name, s_url) values ('left', 'http://x/')");
        } else if (left == "damaged") {
            QFile copy(viewer.workingCopy());
            // An SQLite file begins with a header of 100 bytes. That part stays whole, so the copy
            // still looks like a database, and the damage lies in the 4000 bytes after it.
            QVERIFY(copy.open(QIODevice::ReadWrite) && copy.seek(100));
            copy.write(QByteArray(4000, 'x'));
        }
        // What a write-back killed between writing and renaming leaves.
        WriteWholeFile(viewer.datPath() + ".a1B2c3", "half a database");
        viewer.dialogs.answers = answers;

        TfrmMain& window = viewer.start();
        // The half-written file is cleared away at start and is not taken for a database.
        QVERIFY(!QFile::exists(viewer.datPath() + ".a1B2c3"));
        const QStringList texts = viewer.dialogs.texts();
        QCOMPARE(texts.size(), left == "unchanged" ? 0 : 1);
        if (left == "changed")
            QVERIFY(texts[0].startsWith("The last session ended before its changes"));
        if (left == "damaged") {
            QVERIFY2(texts[0].contains("was left damaged"), qPrintable(texts[0]));
            // The damaged copy is renamed within its folder and not deleted, so what it holds can
            // still be looked into.
            QCOMPARE(QDir(QFileInfo(viewer.workingCopy()).path()).entryList({"Data-*.mdb"}).size(),
                     1);
        }
        QCOMPARE(QueryRows(window, "select s_name from stations order by s_id"), names);
        // Kept changes are in the database at once, not only after this run.
        QCOMPARE(stationNames(viewer.datPath()), names);
        viewer.stop();
        // Checked again after the exit, which must neither lose the recovered row nor add it a
        // second time.
        QCOMPARE(stationNames(viewer.datPath()), names);
        QVERIFY(!QFile::exists(viewer.workingCopy()));
    }

    // The key is read once: a settings file changed while the viewer runs
    // does not decide how the session's changes are written back.
    void theKeyIsReadOncePerRun() {
        QSettings settings(Settings::filePath(), QSettings::IniFormat);
        // Makes sure that the database is enciphered under the key used when none is set. sync()
        // brings the removal to disk before the fixture and the viewer read the file.
        settings.remove("Database/CipherKey");
        settings.sync();
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // The running viewer already has its key, so this one must not be used when it writes the
        // database back.
        WriteWholeFile(Settings::filePath(), "[Database]\nCipherKey=\"0x1111,0x2222,0x3333\"\n");
        addStation(window, "new");
        viewer.stop();
        // Takes the other key away again, so stationNames() deciphers with the key from the start
        // of the run. Had the exit used the new key, the station would not be found.
        QFile::remove(Settings::filePath());
        QCOMPARE(stationNames(viewer.datPath()).last(), "new");
    }

    void restoreFromTheTray() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        QTRY_COMPARE_WITH_TIMEOUT(window.WebBrowser->ReadyState(), 4, 20000);
        // Leaves the welcome page, so that finding it again below proves a new load. The changed
        // size serves the same end for the reset to 950 by 600.
        window.WebBrowser->Navigate("about:blank");
        QTRY_COMPARE_WITH_TIMEOUT(window.WebBrowser->ReadyState(), 4, 20000);
        window.resize(700, 500);
        window.hide();
        // Emits the icon's signal directly, so the test needs no real tray to click on.
        emit window.CoolTrayIcon->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(950, 600));
        QTRY_COMPARE_WITH_TIMEOUT(window.WebBrowser->ReadyState(), 4, 20000);
        QVERIFY(window.WebBrowser->currentAddress().endsWith("welcome.htm")); // loaded again

        // Closed while it sits in the tray (by the session ending), it still
        // says so, and the program ends.
        window.hide();
        // Has to be in place before stop(), since the signal is counted only from here on.
        QSignalSpy closed(&window, &TfrmMain::closed);
        viewer.stop();
        QCOMPARE(closed.count(), 1);
    }

    // Most Linux trays report a click as Trigger only; the menu always works.
    void trayIconBringsTheWindowBack() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), kChannels);
        TfrmMain& window = viewer.start();
        // Each pair holds a reason and whether it brings the window back. Context belongs to
        // opening the menu, so it must leave the window hidden.
        for (const auto& [reason, shows] : {std::pair{QSystemTrayIcon::Trigger, true},
                                            std::pair{QSystemTrayIcon::DoubleClick, true},
                                            std::pair{QSystemTrayIcon::Context, false},
                                            std::pair{QSystemTrayIcon::MiddleClick, false}}) {
            // Hidden again for each reason, so a window shown by the one before cannot pass for a
            // result.
            window.hide();
            emit window.CoolTrayIcon->activated(reason);
            QVERIFY2(window.isVisible() == shows, qPrintable(QString::number(reason)));
        }
        const QList<QAction*> items = window.CoolTrayIcon->contextMenu()->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), "Show Orvanta");
        QCOMPARE(items[1]->text(), "Exit");
        window.hide();
        items[0]->trigger();
        QVERIFY(window.isVisible());
        window.hide();
        QSignalSpy closed(&window, &TfrmMain::closed);
        // Exit has to close the window even while it is hidden, and just once.
        items[1]->trigger();
        QCOMPARE(closed.count(), 1);
        viewer.stop();
    }

    void messageBoxes_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no args") << "Plain %s text" << QStringList() << "Plain %s text";
        QTest::newRow("in order") << "%s and %s" << QStringList{"a", "b"} << "a and b";
        // Once no marker is left, an argument goes in front of the text: "x" gives "xtext", then
        // "y" gives "yxtext".
        QTest::newRow("none left") << "text" << QStringList{"x", "y"} << "yxtext";
        // Arguments are put in one after another, each at the first marker of the text so far.
        // "%s!" stays "%s!" after the first argument, and "z" then fills the marker which that
        // argument brought in.
        QTest::newRow("arg holds %s") << "%s!" << QStringList{"%s", "z"} << "z!";
    }
    void messageBoxes() {
        QFETCH(QString, message);
        QFETCH(QStringList, args);
        QFETCH(QString, shown);
        ScriptedDialogs dialogs;
        // Only the questions use up answers: the first AskConfirm gets true and the second false,
        // while the error and information boxes before them take none.
        dialogs.answers = {true, false};
        ShowError(dialogs, SubstituteArgs(message, args));
        ShowInfo(dialogs, SubstituteArgs(message, args));
        QVERIFY(AskConfirm(dialogs, SubstituteArgs(message, args)));
        QVERIFY(!AskConfirm(dialogs, SubstituteArgs(message, args)));
        ShowMessage(dialogs, "plain");
        QCOMPARE(dialogs.texts(), (QStringList{shown, shown, shown, shown, "plain"}));
        QCOMPARE(dialogs.boxes[0].title, "Error");
        QCOMPARE(dialogs.boxes[0].icon, Dialogs::Icon::Error);
        QCOMPARE(dialogs.boxes[1].title, "Information");
        QCOMPARE(dialogs.boxes[2].title, "Confirm");
        QCOMPARE(dialogs.boxes[2].icon, Dialogs::Icon::Question);
        // Boxes are kept in the order shown: error, information, two questions, then the plain
        // message at index 4, which has the program's name as its title.
        QCOMPARE(dialogs.boxes[4].title, "Orvanta");
    }

    void errorsNoCommandCaughtGoToThePlainBox() {
        ScriptedDialogs dialogs;
        // Stands in for the viewer's own handler and puts the text into the scripted dialogs,
        // where it can be read.
        Application::instance()->setErrorHandler(
            [&dialogs](const QString& text) { ShowMessage(dialogs, text); });
        bool after = false;
        // Thrown from a timer, the exception starts inside the event loop and not in the test
        // function, so it reaches the application's handler. The second timer fires later and
        // shows that events are still delivered.
        QTimer::singleShot(0, [] { throw std::runtime_error("Something went wrong"); });
        QTimer::singleShot(20, [&] { after = true; });
        QTRY_VERIFY(after); // the program went on
        QCOMPARE(dialogs.boxes.size(), 1);
        QCOMPARE(dialogs.boxes[0].title, "Orvanta");
        QCOMPARE(dialogs.boxes[0].text, "Something went wrong");
    }
};

// The moc output is included after the class because Q_OBJECT is used inside this source file.
ORVANTA_TEST_MAIN(TestViewerStartup)
#include "test_viewer_startup.moc"
