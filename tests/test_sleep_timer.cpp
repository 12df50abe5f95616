// Stations > "Sleep Timer" on the real viewer and players, on a clock the
// test moves: the time left shown, the fade, the stop, and what ends it.
#include "PlayerWidget.h"
#include "SleepTimer.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

constexpr int kWait = 20000;
const QString kRecorder = QStringLiteral(ORVANTA_PROGRAM_DIR "/Plugins/vlc");

QMenu* SleepMenu(const TfrmMain& window) {
    return window.StationsMenu->findChild<QMenu*>("SleepTimer1");
}

// Chosen as the user does: the menu opens, then the item is chosen.
void Choose(const TfrmMain& window, const char* item) {
    QMenu* menu = SleepMenu(window);
    emit menu->aboutToShow();
    QAction* action = menu->findChild<QAction*>(item);
    QVERIFY2(action && action->isEnabled(), item);
    action->trigger();
}

} // namespace

class TestSleepTimer : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY2(QFileInfo(kRecorder).isExecutable(), qPrintable(kRecorder));
    }

    // The minutes left count down in the status strip and the tray's tool
    // tip; at the end the sound fades over ten seconds, then playback stops
    // and the sound is as it was for the next channel. The recording goes
    // on unless the user chose otherwise.
    void theTimerFadesOutAndStops() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), {"Live;;Radio;;" + m_server.liveUrl() + ";;UK"});
        viewer.installRecorder(kRecorder);
        TfrmMain& window = viewer.start();
        QVERIFY(window.lblSleep->isHidden());
        PlayFromList(window, "Live");
        const double full = window.playback().view(PlayerKind::Media)->player().loudness();
        QVERIFY(full > 0);
        window.btnRecordShow->click();
        QVERIFY(window.recording().isRecording());

        const QDateTime start = viewer.clock.at;
        Choose(window, "SleepIn15");
        QCOMPARE(window.lblSleep->text(), "Sleep in 15 min");
        QVERIFY(window.lblSleep->isVisibleTo(&window));
        QCOMPARE(window.CoolTrayIcon->toolTip(), "Orvanta\nSleep in 15 min");
        viewer.clock.at = start.addSecs(14 * 60 + 1);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblSleep->text(), "Sleep in 1 min", kWait);

        viewer.clock.at = start.addSecs(15 * 60 + SleepTimer::FadeSeconds / 2);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblSleep->text(), "Sleep: fading out", kWait);
        QTRY_VERIFY_WITH_TIMEOUT(
            window.playback().view(PlayerKind::Media)->player().loudness() < full, kWait);
        QVERIFY(window.playback().view(PlayerKind::Media)->player().loudness() > 0);
        QCOMPARE(window.playback().model().state(), MpvPlayer::State::Playing);

        viewer.clock.at = start.addSecs(15 * 60 + SleepTimer::FadeSeconds);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "No channel currently playing", kWait);
        QVERIFY(window.lblSleep->isHidden());
        QCOMPARE(window.CoolTrayIcon->toolTip(), "Orvanta");
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().loudness(), full);
        QVERIFY(window.recording().isRecording()); // not chosen: it goes on

        // Chosen: the recording stops with the sound.
        PlayFromList(window, "Live");
        SleepMenu(window)->findChild<QAction*>("SleepStopsRecording")->trigger();
        Choose(window, "SleepIn30");
        viewer.clock.at = viewer.clock.at.addSecs(30 * 60 + SleepTimer::FadeSeconds);
        QTRY_VERIFY_WITH_TIMEOUT(!window.recording().isRecording(), kWait);
        QCOMPARE(window.playback().model().state(), MpvPlayer::State::Stopped);
        viewer.stop();
    }

    // Stop and Off end it, also during the fade, and the sound comes back;
    // the programme's end is offered only where a guide knows it.
    void stopAndOffEndIt() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), {"Live;;Radio;;" + m_server.liveUrl() + ";;UK"});
        TfrmMain& window = viewer.start();
        PlayFromList(window, "Live");
        const double full = window.playback().view(PlayerKind::Media)->player().loudness();

        emit SleepMenu(window)->aboutToShow();
        QVERIFY(!SleepMenu(window)->findChild<QAction*>("SleepAtProgrammeEnd")->isEnabled());
        QVERIFY(!SleepMenu(window)->findChild<QAction*>("SleepOff")->isEnabled());

        Choose(window, "SleepIn45");
        window.btnStop->click();
        QVERIFY(window.lblSleep->isHidden());
        QVERIFY(!window.sleepTimer().isSet());

        PlayFromList(window, "Live");
        Choose(window, "SleepIn60");
        viewer.clock.at = viewer.clock.at.addSecs(60 * 60 + 2);
        QTRY_VERIFY_WITH_TIMEOUT(
            window.playback().view(PlayerKind::Media)->player().loudness() < full, kWait);
        Choose(window, "SleepOff");
        QVERIFY(window.lblSleep->isHidden());
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().loudness(), full);
        viewer.clock.at = viewer.clock.at.addSecs(60);
        QTest::qWait(1500); // a count of the timer, were it on
        QCOMPARE(window.playback().model().state(), MpvPlayer::State::Playing);
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestSleepTimer)

#include "test_sleep_timer.moc"
