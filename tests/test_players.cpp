#include "PlayerFactory.h"
#include "RealAudio.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "WindowsMediaPlayer.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <fcntl.h>

namespace {

QList<int> states(const QSignalSpy& spy) {
    QList<int> result;
    for (const QList<QVariant>& call : spy)
        result << call.at(0).toInt();
    return result;
}

constexpr int kWait = 20000;

} // namespace

class TestPlayers : public QObject {
    Q_OBJECT

    testsupport::StreamServer m_server{ORVANTA_TEST_MEDIA_DIR};
    PlayerFactory m_factory{MpvPlayer::Options{"null", "null"}};
    QWidget m_panel;

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    void mediaPlayerPlaysAndStops_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("mp3") << "/good.mp3";
        QTest::newRow("wmv") << "/clip.wmv";
    }
    void mediaPlayerPlaysAndStops() {
        QFETCH(QString, path);
        auto player = m_factory.CreateMediaPlayer(&m_panel);
        QSignalSpy play(player.get(), &TWindowsMediaPlayer::PlayStateChange);
        QSignalSpy open(player.get(), &TWindowsMediaPlayer::OpenStateChange);
        player->setURL(m_server.url(path)); // auto start opens it at once
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), 3, kWait);
        QVERIFY(states(open).contains(13));
        QCOMPARE(states(play).first(), 9); // transitioning first
        QVERIFY(states(play).indexOf(9) < states(play).indexOf(3));
        QVERIFY(player->status().toLower().contains("playing"));
        QCOMPARE(player->currentMediaSourceURL(), m_server.url(path));

        player->controlsStop();
        QCOMPARE(player->playState(), 1);
        QCOMPARE(states(play).last(), 1);
        QCOMPARE(player->currentMediaSourceURL(), QString());
        // No late event of the stopped stream moves the state again.
        QTest::qWait(300);
        QCOMPARE(states(play).last(), 1);

        player->controlsPlay(); // plays the same address again
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), 3, kWait);
    }

    void mediaPlayerReportsAddressesThatFail_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("404") << m_server.missingUrl();
        QTest::newRow("refused") << m_server.refusedUrl();
        QTest::newRow("garbage") << m_server.garbageUrl();
        QTest::newRow("made-up sound") << QString("av://lavfi:sine=frequency=440");
        QTest::newRow("memory") << QString("memory://not a stream");
    }
    void mediaPlayerReportsAddressesThatFail() {
        QFETCH(QString, address);
        auto player = m_factory.CreateMediaPlayer(&m_panel);
        QSignalSpy errors(player.get(), &TWindowsMediaPlayer::Error);
        QSignalSpy play(player.get(), &TWindowsMediaPlayer::PlayStateChange);
        QSignalSpy open(player.get(), &TWindowsMediaPlayer::OpenStateChange);
        player->setURL(address);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
        QCOMPARE(player->playState(), 10); // ready, never active
        QVERIFY(!states(play).contains(3));
        QVERIFY(!states(open).contains(13));
    }

    // A station address must not reach into the program: the media
    // library's "fdclose://" would close the program's own file.
    void addressesCannotCloseTheProgramsFiles() {
        QTemporaryFile file;
        QVERIFY(file.open());
        const int fd = file.handle();
        auto player = m_factory.CreateMediaPlayer(&m_panel);
        QSignalSpy errors(player.get(), &TWindowsMediaPlayer::Error);
        player->setURL(QString("fdclose://%1").arg(fd));
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
        QTest::qWait(300);
        QVERIFY(fcntl(fd, F_GETFD) != -1);
    }

    void switchingQuicklyDropsTheOldStreamsEvents() {
        auto player = m_factory.CreateMediaPlayer(&m_panel);
        QSignalSpy errors(player.get(), &TWindowsMediaPlayer::Error);
        player->setURL(m_server.missingUrl());
        player->controlsStop();
        player->setURL(m_server.liveUrl());
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), 3, kWait);
        QTest::qWait(500);
        QCOMPARE(errors.count(), 0); // the 404 of the first address never surfaced
        QCOMPARE(player->playState(), 3);
        player->controlsStop();
    }

    // A radio stream's song titles come through as they change; they clear
    // when the stream stops or another address opens, and a stream without
    // titles has none.
    void radioStreamsNameTheirSongs() {
        auto player = m_factory.CreateMediaPlayer(&m_panel);
        QSignalSpy titles(player.get(), &PlayerWidget::streamTitleChanged);
        player->setURL(m_server.icyUrl());
        QTRY_VERIFY_WITH_TIMEOUT(!player->streamTitle().isEmpty(), kWait);
        const QString first = player->streamTitle();
        QVERIFY2(first.startsWith("The Testers - Song "), qPrintable(first));
        QTRY_VERIFY_WITH_TIMEOUT(player->streamTitle() != first,
                                 3 * testsupport::StreamServer::icyTitlePeriodMs);
        QVERIFY2(player->streamTitle().startsWith("The Testers - Song "),
                 qPrintable(player->streamTitle()));
        QCOMPARE(titles.last().at(0).toString(), player->streamTitle());

        player->controlsStop();
        QCOMPARE(player->streamTitle(), QString());
        QCOMPARE(titles.last().at(0).toString(), QString());
        player->controlsPlay();
        QTRY_VERIFY_WITH_TIMEOUT(!player->streamTitle().isEmpty(), kWait);

        player->setURL(m_server.liveUrl());
        QCOMPARE(player->streamTitle(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(player->playState(), 3, kWait);
        QTest::qWait(1500); // time for a late title of the stream before
        QCOMPARE(player->streamTitle(), QString());
        player->controlsStop();
    }

    void volumeScaleReachesThePlayer() {
        // The start volume is half loud, the top of the scale full, and the
        // scale rises all the way (above 500 it is full still).
        const QList<std::pair<int, double>> anchors{
            {0, 0.0}, {50, 50.0}, {500, 100.0}, {900, 100.0}};
        for (const auto& [volume, loudness] : anchors)
            QCOMPARE(PlayerWidget::LoudnessFor(volume), loudness);
        QVERIFY(PlayerWidget::LoudnessFor(5) > 0);
        QVERIFY(PlayerWidget::LoudnessFor(250) < PlayerWidget::LoudnessFor(400));

        auto media = m_factory.CreateMediaPlayer(&m_panel);
        QCOMPARE(media->loudness(), 50.0); // created at 50
        media->setVolume(700);
        QCOMPARE(media->volume(), 500);
        QCOMPARE(media->loudness(), 100.0);
        auto real = m_factory.CreateRealPlayer(&m_panel);
        real->SetVolume(0);
        QCOMPARE(real->loudness(), 0.0);
    }

    void realPlayerStates() {
        auto player = m_factory.CreateRealPlayer(&m_panel);
        QSignalSpy spy(player.get(), &TRealAudio::OnPlayStateChange);
        QCOMPARE(player->CanStop(), 0);
        player->SetSource(m_server.liveUrl());
        player->SetVolume(50);
        player->DoPlay();
        QTRY_COMPARE_WITH_TIMEOUT(player->GetPlayState(), 3, kWait);
        QCOMPARE(states(spy).first(), 1); // contacting
        QVERIFY(player->CanStop() != 0);
        player->DoStop();
        QCOMPARE(player->GetPlayState(), 0);
        QCOMPARE(player->CanStop(), 0);
    }
};

ORVANTA_TEST_MAIN(TestPlayers)
#include "test_players.moc"
