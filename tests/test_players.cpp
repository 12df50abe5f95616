/*
 * Drives real MpvPlayer objects, taken from widgets that the factory makes, against a local stream
 * server. A test calls play, pause, stop or seek, then polls the state with a long limit, because
 * opening and playing go on in the background while QSignalSpy records what was emitted in
 * between. What is compared with no wait must already hold when the call returns. The server, the
 * factory and the parent panel are shared by the whole class, while the player is made afresh for
 * every test and data row that needs one.
 */
#include "PlayerFactory.h"
#include "PlayerWidget.h"
#include "StreamServer.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <fcntl.h>

using State = MpvPlayer::State;

namespace {

// Takes the first argument of each recorded call, in the order of emission, so it fits a spy on
// stateChanged and not one on a signal without arguments.
QList<State> states(const QSignalSpy& spy) {
    QList<State> result;
    for (const QList<QVariant>& call : spy)
        result << call.at(0).value<State>();
    return result;
}

// In milliseconds. The QTRY macros go on as soon as their condition holds, so the long limit costs
// time only where a test fails.
constexpr int kWait = 20000;

} // namespace

class TestPlayers : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};
    // "null" is mpv's name for an output that shows or sounds nothing, so no screen or sound
    // device is needed.
    PlayerFactory m_factory{MpvPlayer::Options{"null", "null"}};
    QWidget m_panel;

    // The caller owns the widget. It is a local in the tests and so goes before the panel, and a
    // QWidget that is destroyed first takes itself out of its parent's children.
    std::unique_ptr<PlayerWidget> makePlayer() {
        return m_factory.CreatePlayer(&m_panel, QStringLiteral("Player"));
    }

private slots:
    // When initTestCase fails, Qt Test runs none of the other tests, so they may rely on a running
    // server.
    void initTestCase() { QVERIFY(m_server.start()); }

    // What the user may do to a channel, and the state each step leaves;
    // "play" goes through opening first.
    void stateTransitions_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("steps");
        // Runs parallel to "steps": after[i] is awaited once steps[i] is done, so both lists need
        // the same length in every row.
        QTest::addColumn<QList<State>>("after");
        const QStringList steps{"play", "pause", "resume", "stop", "replay", "stop"};
        const QList<State> after{State::Playing, State::Paused,  State::Playing,
                                 State::Stopped, State::Playing, State::Stopped};
        QTest::newRow("mp3 file") << "/good.mp3" << steps << after;
        QTest::newRow("wmv clip") << "/clip.wmv" << steps << after;
        QTest::newRow("live stream") << "/live.mp3" << steps << after;
        // A failed player can still be stopped, and then it is Stopped and no longer Failed.
        QTest::newRow("404") << "/missing.mp3" << QStringList{"play", "stop"}
                             << QList<State>{State::Failed, State::Stopped};
        // "play-only" calls play() like "play" does, but its row expects Opening, so the pause
        // follows before the stream has begun to play.
        QTest::newRow("pause while opening")
            << "/live.mp3" << QStringList{"play-only", "pause", "resume", "stop"}
            << QList<State>{State::Opening, State::Paused, State::Playing, State::Stopped};
    }
    void stateTransitions() {
        QFETCH(QString, path);
        QFETCH(QStringList, steps);
        QFETCH(QList<State>, after);
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QCOMPARE(player.state(), State::Idle);
        QSignalSpy changes(&player, &MpvPlayer::stateChanged);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString& step = steps[i];
            changes.clear();
            // "play-only" takes this branch too; "replay" does not begin with "play" and falls to
            // the next one.
            if (step.startsWith("play"))
                player.play(m_server.url(path));
            else if (step == "replay")
                player.replay();
            else if (step == "pause")
                player.pause();
            else if (step == "resume")
                player.resume();
            else if (step == "stop")
                player.stop();
            QTRY_COMPARE_WITH_TIMEOUT(player.state(), after[i], kWait);
            // The spy was cleared before the step, so first() is the first change this step
            // caused. In each of these steps the awaited state differs from the one before, so
            // there is a change to look at.
            if (step.startsWith("play") || step == "replay")
                QCOMPARE(states(changes).first(), State::Opening);
            // A Failed that is passed through on the way to the right end state counts as an error
            // too.
            QVERIFY2(!states(changes).contains(State::Failed) || after[i] == State::Failed,
                     qPrintable(step));
        }
        // No late event of the stopped stream moves the state again.
        changes.clear();
        // That something does not happen cannot be polled for, so this waits a fixed time.
        QTest::qWait(300);
        QCOMPARE(changes.count(), 0);
    }

    void filesSeekAndTellWhereTheyPlay() {
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QCOMPARE(player.position(), 0.0);
        QVERIFY(!player.seekable());
        player.play(m_server.goodMp3Url());
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), State::Playing, kWait);
        // Awaited apart from Playing, as a file may be playing before it is known to be seekable.
        // The duration and the tracks below are then read without a wait.
        QTRY_VERIFY_WITH_TIMEOUT(player.seekable(), kWait);
        QVERIFY(player.duration() > 5 && player.duration() < 7); // a six-second tone
        QCOMPARE(player.audioTracks().size(), 1);
        QCOMPARE(player.audioTrack(), player.audioTracks().first().id);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 1, kWait); // it advances
        QVERIFY(!player.seekableRanges().isEmpty());

        QSignalSpy positions(&player, &MpvPlayer::positionChanged);
        player.seek(4);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 4, kWait);
        // From about 4 this leads to about 1. Playing on moves the position forward, so falling
        // below 3 shows the jump.
        player.seekBy(-3);
        QTRY_VERIFY_WITH_TIMEOUT(player.position() < 3, kWait);
        QVERIFY(!positions.isEmpty());

        // The position, the seekable flag and the duration are read straight after the call, so
        // stop() itself must reset them.
        player.stop();
        QCOMPARE(player.position(), 0.0);
        QVERIFY(!player.seekable());
        QCOMPARE(player.duration(), 0.0);
    }

    void playsAndStops_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("mp3") << "/good.mp3";
        QTest::newRow("wmv") << "/clip.wmv";
    }
    void playsAndStops() {
        QFETCH(QString, path);
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QSignalSpy changes(&player, &MpvPlayer::stateChanged);
        QSignalSpy opened(&player, &MpvPlayer::opened);
        player.play(m_server.url(path)); // opens it at once
        QCOMPARE(player.state(), State::Opening);
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), State::Playing, kWait);
        // Counted once Playing is reached: one play() gives one opened signal.
        QCOMPARE(opened.count(), 1);
        QVERIFY(states(changes).indexOf(State::Opening) < states(changes).indexOf(State::Playing));
        QCOMPARE(player.address(), m_server.url(path));
        // Of the two rows, the wmv has a picture and the mp3 has none.
        QCOMPARE(view->player().hasVideo(), path.endsWith(".wmv"));

        player.stop();
        QCOMPARE(player.state(), State::Stopped);
        QVERIFY(!player.hasVideo());
        player.replay(); // plays the same address again
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), State::Playing, kWait);
    }

    // Qt Test calls this after initTestCase, so the server already runs when its addresses are
    // asked for.
    void addressesThatFail_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("404") << m_server.missingUrl();
        QTest::newRow("refused") << m_server.refusedUrl();
        QTest::newRow("garbage") << m_server.garbageUrl();
        QTest::newRow("made-up sound") << QString("av://lavfi:sine=frequency=440");
        QTest::newRow("memory") << QString("memory://not a stream");
    }
    void addressesThatFail() {
        QFETCH(QString, address);
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QSignalSpy errors(&player, &MpvPlayer::failed);
        QSignalSpy changes(&player, &MpvPlayer::stateChanged);
        QSignalSpy opened(&player, &MpvPlayer::opened);
        player.play(address);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
        QCOMPARE(player.state(), State::Failed); // never active
        QVERIFY(!player.lastError().isEmpty());
        QVERIFY(!states(changes).contains(State::Playing));
        QCOMPARE(opened.count(), 0);
    }

    // A station address must not reach into the program: the media
    // library's "fdclose://" would close the program's own file.
    void addressesCannotCloseTheProgramsFiles() {
        QTemporaryFile file;
        QVERIFY(file.open());
        const int fd = file.handle();
        auto view = makePlayer();
        QSignalSpy errors(&view->player(), &MpvPlayer::failed);
        view->player().play(QString("fdclose://%1").arg(fd));
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
        // Leaves time for a close that comes after the error. F_GETFD then gives -1 if the
        // descriptor is no longer open.
        QTest::qWait(300);
        QVERIFY(fcntl(fd, F_GETFD) != -1);
    }

    void switchingQuicklyDropsTheOldStreamsEvents() {
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QSignalSpy errors(&player, &MpvPlayer::failed);
        // The three calls follow each other without a wait, so the answer to the first may come
        // when the third is already opening.
        player.play(m_server.missingUrl());
        player.stop();
        player.play(m_server.liveUrl());
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), State::Playing, kWait);
        QTest::qWait(500);
        QCOMPARE(errors.count(), 0); // the 404 of the first address never surfaced
        QCOMPARE(player.state(), State::Playing);
        player.stop();
    }

    // A radio stream's song titles come through as they change; they clear
    // when the stream stops or another address opens, and a stream without
    // titles has none.
    void radioStreamsNameTheirSongs() {
        auto view = makePlayer();
        MpvPlayer& player = view->player();
        QSignalSpy titles(&player, &MpvPlayer::streamTitleChanged);
        player.play(m_server.icyUrl());
        QTRY_VERIFY_WITH_TIMEOUT(!player.streamTitle().isEmpty(), kWait);
        const QString first = player.streamTitle();
        QVERIFY2(first.startsWith("The Testers - Song "), qPrintable(first));
        // Three title periods leave room for at least one change, even when the first title was
        // caught late.
        QTRY_VERIFY_WITH_TIMEOUT(player.streamTitle() != first,
                                 3 * testsupport::StreamServer::icyTitlePeriodMs);
        QVERIFY2(player.streamTitle().startsWith("The Testers - Song "),
                 qPrintable(player.streamTitle()));
        QCOMPARE(titles.last().at(0).toString(), player.streamTitle());

        player.stop();
        QCOMPARE(player.streamTitle(), QString());
        QCOMPARE(titles.last().at(0).toString(), QString());
        player.replay();
        QTRY_VERIFY_WITH_TIMEOUT(!player.streamTitle().isEmpty(), kWait);

        player.play(m_server.liveUrl());
        // Checked before the new stream plays: the old title must go at the play() call, not when
        // the next stream has something to say.
        QCOMPARE(player.streamTitle(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), State::Playing, kWait);
        QTest::qWait(1500); // time for a late title of the stream before
        QCOMPARE(player.streamTitle(), QString());
        player.stop();
    }

    void volumeScaleReachesThePlayer() {
        // The start volume 10 is half loud, the top of the scale full, and
        // the scale rises all the way (above 100 it is full still).
        const QList<std::pair<double, double>> anchors{
            {0, 0.0}, {10, 50.0}, {100, 100.0}, {180, 100.0}};
        // QCOMPARE allows doubles a tiny relative difference, but 0.0 matches nothing except zero.
        for (const auto& [volume, loudness] : anchors)
            QCOMPARE(MpvPlayer::LoudnessFor(volume), loudness);
        QVERIFY(MpvPlayer::LoudnessFor(1) > 0);
        QVERIFY(MpvPlayer::LoudnessFor(50) < MpvPlayer::LoudnessFor(80));

        auto view = makePlayer();
        MpvPlayer& player = view->player();
        player.setVolume(10);
        QCOMPARE(player.loudness(), 50.0);
        player.setVolume(140);
        // Too large a volume is cut to 100 when it is set, so volume() does not give back the 140.
        QCOMPARE(player.volume(), 100.0);
        QCOMPARE(player.loudness(), 100.0);
        player.setVolume(0);
        QCOMPARE(player.loudness(), 0.0);
    }
};

ORVANTA_TEST_MAIN(TestPlayers)
#include "test_players.moc"
