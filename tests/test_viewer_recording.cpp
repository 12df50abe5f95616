/*
 * Runs the viewer against a stream server of its own and checks that recordings become complete
 * files of about the right length, and that buttons, status text and timers follow. A test plays
 * the live channel, chooses a folder, starts a recording by button, menu handler or schedule, and
 * probes the file once recording has ended. Scripts for modal dialogs are queued before the call
 * that opens them, and message texts are read back afterwards. Some schedule tests set the
 * fixture's clock and call the timer handler by hand, others wait on the system clock. The saved
 * schedule outlives a viewer, so it is removed before each test.
 */
#include "MediaProbe.h"
#include "RecordingStore.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uRecordScheduler.h"
#include "uRecordSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <optional>
#include <unistd.h>

using testsupport::StreamServer;

namespace {

// Milliseconds, and an upper limit only: the QTRY macros go on as soon as their condition holds.
constexpr int kWait = 20000;
const QString kRecorder = QStringLiteral(ORVANTA_PROGRAM_DIR "/Plugins/vlc");
const QString kNotPlaying =
    QStringLiteral("You cannot record a show until you open a channel and view it!");

// Plays a station of the Category list until the media player says so.
void play(TfrmMain& window, const QString& name) {
    // The category list has to be showing before the search. Stations lie below their categories
    // there, so the search is recursive. value(0) gives a null item when no name matches, where an
    // index would run out of range.
    window.lists().btnCategoryClick();
    window.tvStations->setCurrentItem(
        window.tvStations->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0));
    window.lists().tvStationsDblClick();
    // A failed check in a helper returns from the helper only. The test is marked as failed, but
    // its caller carries on with the next line.
    QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing, kWait);
}

// A complete ASF file with sound of about `seconds`, start-up allowed for.
void verifyRecording(const QString& path, double seconds) {
    const Probed probed = Probe(path);
    QCOMPARE(probed.format, "asf");
    QCOMPARE(probed.audioStreams, 1);
    // The bounds are wide because the stream takes time to start and to stop. For 3 seconds the
    // file must last more than 1.5 and less than 6, for 2 seconds more than 1 and less than 5.
    QVERIFY2(probed.duration > seconds / 2 && probed.duration < seconds + 3,
             qPrintable(QString::number(probed.duration)));
    // A believable format and length do not prove that the content can be decoded, so that is
    // tried as well.
    QVERIFY(DecodesCleanly(path));
}

// A person setting a daily schedule in the Record Scheduler window.
ScriptedDialogs::ModalScript dailyAt(const QString& start, const QString& seconds) {
    // Nothing happens until the scheduler window opens and the script is run on it. The strings
    // are captured by value because the script outlives this call. The cast limits its use to the
    // Record Scheduler window.
    return [=](QDialog& window) {
        auto& scheduler = static_cast<TfrmRecordScheduler&>(window);
        scheduler.chkEnableScheduler->setChecked(true);
        scheduler.radioEachDay->setChecked(true);
        scheduler.editTimeStart->setText(start);
        // Hours and minutes are zero, so `seconds` is the whole duration: "03" shows up as a
        // recordTimer interval of 3000 ms.
        scheduler.editHoursEnd->setText("00");
        scheduler.editMinutesEnd->setText("00");
        scheduler.editSecondsEnd->setText(seconds);
        scheduler.cmdOK->click();
        // The click on OK has already closed the window, so its result is handed back as the
        // outcome. Scripts that cancel return QDialog::Rejected instead.
        return scheduler.result();
    };
}

} // namespace

class TestViewerRecording : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    // Shared by all tests and deleted with this object. Each test records into a subfolder of its
    // own, since names such as Recording.asf come up again and again.
    QTemporaryDir m_recordings;

    QString folder(const QString& name) const {
        const QString path = m_recordings.filePath(name);
        // mkpath also succeeds when the folder exists, so asking for the same name twice gives the
        // same path.
        QDir().mkpath(path);
        return path;
    }

    // One live channel, and the recorder in the program folder.
    void prepare(ViewerFixture& viewer, bool withRecorder = true) {
        // Each test calls this before it starts the viewer, so the channel and the recorder are in
        // place by then.
        MakeEncipheredDatabase(viewer.datPath(), {"Live;;Radio;;" + m_server.liveUrl() + ";;UK"});
        if (withRecorder)
            viewer.installRecorder(kRecorder);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        // Checked once up front, so that a missing recorder is reported by its path and not as a
        // string of failed recordings.
        QVERIFY2(QFileInfo(kRecorder).isExecutable(), qPrintable(kRecorder));
    }

    // Each test starts without a saved schedule.
    void init() { QFile::remove(RecordingSettingsPath()); }

    // A saved schedule holds after a restart: the window opens with it, and
    // it is armed without opening the window. A start time that passed
    // before the viewer started is not made up for.
    void aSavedScheduleHoldsAfterARestart() {
        {
            // The block ends this viewer before the next one starts, so only the saved settings
            // can carry the schedule over.
            ViewerFixture first;
            prepare(first);
            TfrmMain& window = first.start();
            first.dialogs.modals << dailyAt("20:00", "03");
            window.recording().RecordScheduler1Click();
            first.stop();
        }
        ViewerFixture late;
        prepare(late);
        // One hour after the saved start time of 20:00, so that start was missed while no viewer
        // ran.
        late.clock.at = QDateTime(QDate(2008, 3, 22), QTime(21, 0));
        TfrmMain& lateWindow = late.start();
        QVERIFY(lateWindow.recording().scheduleTimer()->isActive());
        lateWindow.recording().ScheduleTimerTimer();
        QVERIFY(late.dialogs.boxes.isEmpty()); // nothing plays, and nothing is due
        // The missed start counts as used, which keeps the handler quiet for the rest of that day.
        QCOMPARE(lateWindow.recording().lastScheduledStart(),
                 QDateTime(QDate(2008, 3, 22), QTime(20, 0)));
        late.stop();

        // The mark seen in the late viewer does not carry over: this one reads the same schedule
        // and still records at 20:00 on that date.
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        QVERIFY(window.recording().scheduleTimer()->isActive());
        QCOMPARE(window.recording().recordTimer()->interval(), 3000);
        QString shownStart;
        // The capture by reference holds because the script runs inside the
        // RecordScheduler1Click() call below.
        viewer.dialogs.modals << [&shownStart](QDialog& shown) {
            shownStart = static_cast<TfrmRecordScheduler&>(shown).editTimeStart->text();
            return int(QDialog::Rejected);
        };
        window.recording().RecordScheduler1Click(); // Cancel: still the saved schedule, no message
        QCOMPARE(shownStart, "20:00");
        QVERIFY(viewer.dialogs.boxes.isEmpty());
        QVERIFY(window.recording().scheduleTimer()->isActive());

        play(window, "Live");
        const QString into = folder("restarted");
        // With radioSameFile the name is always Recording.asf, so the test knows which file to
        // probe.
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioSameFile);
        viewer.clock.at = QDateTime(QDate(2008, 3, 22), QTime(20, 0));
        window.recording().ScheduleTimerTimer();
        QVERIFY(window.recording().isRecording() && window.recording().scheduledRecording());
        // The test does not stop the recording itself; the 3 second schedule has to end it.
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        verifyRecording(into + "/Recording.asf", 3);
        viewer.stop();
    }

    void refusalsLeaveTheStateAlone() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        // Nothing plays and nothing records, so each call is refused for its own reason. texts()
        // lists the two messages in the order of the calls.
        window.recording().RecordNow1Click();
        window.recording().StopRecording1Click();
        QCOMPARE(viewer.dialogs.texts(),
                 (QStringList{kNotPlaying, "You have not started to record yet. Start recording "
                                           "a show, then use this command."}));
        QVERIFY(!window.recording().isRecording());
        QVERIFY(!window.btnRecordShow->isChecked());
        viewer.stop();
    }

    // Two clicks on the record button, into a folder whose name has blanks
    // and quotes, named by the progressive way.
    void twoClicksRecordAWholeFile() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        // Blanks and both kinds of quotes would break a path that is pasted unquoted into a
        // command for the recorder.
        const QString into = folder("my \"best\" show's");
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioProgressive);
        // The first number is taken in advance, so the recording has to go to 00002 and leave this
        // file alone.
        WriteWholeFile(into + "/Recording 00001.asf", "taken");

        window.btnRecordShow->click();
        QVERIFY(window.recording().isRecording());
        QVERIFY(window.btnRecordShow->isChecked());
        QCOMPARE(window.lblStatus->text(), "Live (Recording...)");
        // A recording started by hand uses neither timer: no schedule is set, and no duration ends
        // it.
        QVERIFY(!window.recording().scheduleTimer()->isActive());
        QVERIFY(!window.recording().recordTimer()->isActive());
        // The second start is refused with a message, and the running recording goes on until the
        // button is clicked again.
        window.recording().RecordNow1Click();
        QCOMPARE(viewer.dialogs.texts(), QStringList{"You are already recording! Stop your "
                                                     "current recording before making another "
                                                     "one."});
        // Opening the menu gives the viewer its chance to update the items. The Record submenu
        // must stay enabled during a recording.
        window.StationsMenu->popup({0, 0});
        window.StationsMenu->hide();
        QVERIFY(window.StationsMenu->findChild<QMenu*>("Record1")->isEnabled());

        QTest::qWait(3000);
        window.btnRecordShow->click();
        QVERIFY(!window.recording().isRecording());
        QVERIFY(!window.btnRecordShow->isChecked());
        QCOMPARE(window.lblStatus->text(), "Live");
        verifyRecording(into + "/Recording 00002.asf", 3);
        // Still the one message from the refused start: stopping by hand adds none.
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        viewer.stop();
    }

    // Out of the box every recording gets a file of its own.
    void aSecondRecordingKeepsTheFirst() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        const QString into = folder("out of the box");
        // No naming choice is passed, so the viewer's default applies.
        ChooseRecordingFolder(window, viewer.dialogs, into);
        for (const QTime at : {QTime(20, 0), QTime(20, 5)}) {
            viewer.clock.at = QDateTime(QDate(2008, 3, 22), at);
            window.btnRecordShow->click();
            QVERIFY(window.recording().isRecording());
            QTest::qWait(2000);
            window.btnRecordShow->click();
        }
        const QStringList files = QDir(into).entryList(QDir::Files, QDir::Name);
        // The names are left open; what counts is that there are two files. A recording that wrote
        // over the first would leave one.
        QCOMPARE(files.size(), 2);
        for (const QString& file : files)
            verifyRecording(into + '/' + file, 2);
        viewer.stop();
    }

    // The viewer never claims to record when nothing does.
    void noRecordingStateWithoutARecorder_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("into");
        // Only the beginning of the message is compared, as the rest varies. `into` is a keyword
        // that the test turns into a real path.
        QTest::addColumn<QString>("message");
        QTest::newRow("recorder missing")
            << false << QString() << "The recorder could not be started";
        // Missing folders are made; one under a file cannot be.
        QTest::newRow("folder cannot be made") << true << "under a file"
                                               << "The recording has stopped: ";
        // A folder on a small file system that fills up while recording.
        QTest::newRow("disk full") << true << "full"
                                   << "The recording has stopped: ";
    }

    void noRecordingStateWithoutARecorder() {
        QFETCH(bool, installed);
        QFETCH(QString, into);
        QFETCH(QString, message);
        ViewerFixture viewer;
        prepare(viewer, installed);
        std::optional<QString> mounted;
        // Runs on every way out, including a failed check that returns early. It reads `mounted`
        // only then, so it can be set up before the mount. Locals go in reverse order, so the
        // viewer still exists at that point, and -l detaches the file system even if files on it
        // are open.
        const auto unmount = qScopeGuard([&mounted] {
            if (mounted)
                QProcess::execute("umount", {"-l", *mounted});
        });
        if (into == "under a file") {
            // A plain file in the middle of a path keeps any folder from being made below it.
            WriteWholeFile(folder("blocked") + "/a file", "not a folder");
            into = folder("blocked") + "/a file/recordings";
        }
        if (into == "full") {
            into = folder("full");
            // Mounting needs root rights. Without them the row is skipped, not failed. At 64 KB
            // the file system fills up soon after recording begins.
            if (getuid() != 0 ||
                QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", into}) != 0)
                QSKIP("a small file system cannot be made here");
            // Set only after the mount has succeeded, so the guard does not unmount what was not
            // mounted.
            mounted = into;
        }
        TfrmMain& window = viewer.start();
        play(window, "Live");
        ChooseRecordingFolder(window, viewer.dialogs, into.isEmpty() ? folder("unused") : into,
                              &TfrmRecordSettings::radioSameFile);
        // No check that recording has begun follows, because in some rows it may end at once.
        window.recording().RecordNow1Click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        // The message may arrive after the state has changed, so it is waited for. Exactly one is
        // expected.
        QTRY_COMPARE_WITH_TIMEOUT(viewer.dialogs.boxes.size(), 1, kWait);
        QVERIFY2(viewer.dialogs.texts()[0].startsWith(message),
                 qPrintable(viewer.dialogs.texts()[0]));
        // On a full disk the message must also pass on the system's own reason.
        if (mounted)
            QVERIFY2(viewer.dialogs.texts()[0].contains("No space left on device"),
                     qPrintable(viewer.dialogs.texts()[0]));
        QVERIFY(!window.btnRecordShow->isChecked());
        QCOMPARE(window.lblStatus->text(), "Live");
        viewer.stop();
    }

    // Also into a folder not made yet (the default one in the music folder
    // is made when first used).
    void closingTheViewerFinishesTheRecording() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        const QString into = m_recordings.filePath("closing/not made yet");
        // Makes sure that the viewer, not the test, creates the folder and its parent.
        QVERIFY(!QFileInfo::exists(into));
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioSameFile);
        window.recording().RecordNow1Click();
        QVERIFY(window.recording().isRecording());
        QTest::qWait(3000);
        // No stop click comes first: closing has to end the recording and complete the file, so
        // the probe can only follow after this.
        viewer.stop();
        verifyRecording(into + "/Recording.asf", 3);
    }

    // A daily schedule, tried at set moments of a settable clock: it starts
    // at its time, stops after its duration, and waits a day before the next.
    void scheduleRecordsAndStopsByItself() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        const QString into = folder("scheduled");
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioSameFile);

        // The clock is set before 20:00 first, so that the start still lies ahead when the
        // schedule is made.
        viewer.clock.at = QDateTime(QDate(2008, 3, 22), QTime(19, 0));
        viewer.dialogs.modals << dailyAt("20:00", "03");
        window.recording().RecordScheduler1Click();
        QVERIFY(window.recording().scheduleTimer()->isActive());
        QCOMPARE(window.recording().recordTimer()->interval(), 3000);

        // One second early is not due; the exact start time below is. The handler is called
        // directly, so the test need not wait for a tick.
        viewer.clock.at = QDateTime(QDate(2008, 3, 22), QTime(19, 59, 59));
        window.recording().ScheduleTimerTimer();
        QVERIFY(!window.recording().isRecording());
        viewer.clock.at = QDateTime(QDate(2008, 3, 22), QTime(20, 0));
        window.recording().ScheduleTimerTimer();
        QVERIFY(window.recording().isRecording() && window.recording().scheduledRecording());
        QCOMPARE(window.recording().lastScheduledStart(), viewer.clock.at);
        QVERIFY(window.recording().recordTimer()->isActive());
        // The timers take turns: recordTimer runs during a scheduled recording and scheduleTimer
        // is off. Once it has ended, the checks below expect the reverse.
        QVERIFY(!window.recording().scheduleTimer()->isActive());

        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        QVERIFY(!window.recording().scheduledRecording());
        QVERIFY(window.recording().scheduleTimer()->isActive());
        QVERIFY(!window.recording().recordTimer()->isActive());
        verifyRecording(into + "/Recording.asf", 3);

        // Three hours past the start on the same day. The schedule still matches, but today's
        // start has been used, so nothing may begin and no message may appear.
        viewer.clock.at = QDateTime(QDate(2008, 3, 22), QTime(23, 0));
        window.recording().ScheduleTimerTimer();
        QVERIFY(!window.recording().isRecording());
        QVERIFY(viewer.dialogs.boxes.isEmpty());
        viewer.stop();
    }

    // The same through the real clock and the running timer: a start time of
    // this minute is due at the next tick.
    void aScheduleRecordsOnTheSystemClock() {
        ViewerFixture viewer;
        viewer.systemClock = true;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        const QString into = folder("system clock");
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioSameFile);
        // From second 55 on, 6 seconds reach into the next minute: 12:30:55 becomes 12:31:01. The
        // minute put into the schedule is then still the current one when the timer looks.
        if (QTime::currentTime().second() >= 55) // not across midnight or a minute
            QTest::qWait(6000);
        viewer.dialogs.modals << dailyAt(QTime::currentTime().toString("hh:mm"), "03");
        window.recording().RecordScheduler1Click();
        // No handler is called by hand here, so the viewer's own timer has to tick within 3
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(window.recording().isRecording(), 3000);
        QVERIFY(window.lblStatus->text().endsWith("(Recording...)"));
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        verifyRecording(into + "/Recording.asf", 3);
        QVERIFY(viewer.dialogs.boxes.isEmpty());
        viewer.stop();
    }

    // A schedule already used today, then set to another time through the
    // menu while the viewer runs: the new time records that same day.
    void aNewScheduleRecordsTheSameDay() {
        ViewerFixture viewer;
        viewer.systemClock = true;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        play(window, "Live");
        const QString into = folder("rescheduled");
        ChooseRecordingFolder(window, viewer.dialogs, into, &TfrmRecordSettings::radioProgressive);
        QAction* scheduler = window.StationsMenu->findChild<QAction*>("RecordScheduler1");
        QVERIFY(scheduler);
        // The wait below cannot spoil this limit: 23:57:59 becomes 23:58:05, and a minute later is
        // 23:59, still today.
        if (QTime::currentTime() >= QTime(23, 58)) // the next minute must be today
            QSKIP("too close to midnight");
        if (QTime::currentTime().second() >= 55) // not across a minute
            QTest::qWait(6000);

        viewer.dialogs.modals << dailyAt(QTime::currentTime().toString("hh:mm"), "02");
        scheduler->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window.recording().isRecording(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);

        // The seconds are cut off, so at 14:05:20 the schedule says 14:06 and is due in 40
        // seconds. The wait of 65 seconds covers a whole minute and some ticks.
        viewer.dialogs.modals << dailyAt(QTime::currentTime().addSecs(60).toString("hh:mm"), "02");
        scheduler->trigger();
        // The new time must not start at once merely because the day's earlier start is past.
        QVERIFY(!window.recording().isRecording());
        QTRY_VERIFY_WITH_TIMEOUT(window.recording().isRecording(), 65000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        // Progressive naming keeps both recordings apart, so each can be probed by its number.
        verifyRecording(into + "/Recording 00001.asf", 2);
        verifyRecording(into + "/Recording 00002.asf", 2);
        QVERIFY(viewer.dialogs.boxes.isEmpty());
        viewer.stop();
    }

    // A scheduled start with nothing playing says why once, and leaves no
    // mark that a later start by hand would inherit.
    void refusedScheduledStartLeavesNoMark() {
        ViewerFixture viewer;
        prepare(viewer);
        TfrmMain& window = viewer.start();
        viewer.dialogs.modals << dailyAt("00:00", "10");
        window.recording().RecordScheduler1Click();
        // The refused try still counts as the day's start, which is why the second call adds no
        // further message.
        window.recording().ScheduleTimerTimer();
        window.recording().ScheduleTimerTimer();
        QCOMPARE(viewer.dialogs.texts(), QStringList{kNotPlaying});
        QVERIFY(!window.recording().scheduledRecording());
        QCOMPARE(window.recording().lastScheduledStart(), viewer.clock.at);

        // Changes the form without saving it. After a Cancel the stored schedule has to win, so
        // the timer must still be active.
        window.recording().scheduler()->chkEnableScheduler->setChecked(false);
        viewer.dialogs.modals << [](QDialog&) { return int(QDialog::Rejected); };
        window.recording().RecordScheduler1Click(); // Cancel: the stored schedule, still on
        QVERIFY(window.recording().scheduleTimer()->isActive());
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestViewerRecording)
#include "test_viewer_recording.moc"
