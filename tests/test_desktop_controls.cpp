// The desktop's media keys and player controls, called over a session bus of
// the test's own as a desktop calls them, on the real viewer and players.
#include "MprisMetadata.h"
#include "MprisService.h"
#include "PrivateSessionBus.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeWidget>

using testsupport::PrivateSessionBus;
using testsupport::StreamServer;

namespace {

// Milliseconds, the upper limit for answers over the bus and for streams to start. The waits end
// as soon as their condition holds.
constexpr int kWait = 20000;
// The MPRIS root interface, with Identity, Raise and Quit; playing and volume belong to
// MprisService::PlayerInterface.
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

// What the desktop's panel does: calls the player over a connection of its
// own and listens to what it announces.
class DesktopPanel : public QObject {
    Q_OBJECT
public:
    explicit DesktopPanel(const QDBusConnection& bus) : m_bus(bus) {
        // Listening starts with construction, so a panel has to exist before the action whose
        // announcement a test checks. The slot is found by its text, so its parameter types must
        // match the signature given here.
        m_bus.connect(MprisService::BusName, MprisService::ObjectPath, kProperties,
                      QStringLiteral("PropertiesChanged"), this,
                      SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    }

    // Waits for the answer while the viewer goes on running.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            MprisService::BusName, MprisService::ObjectPath, interface, method);
        message.setArguments(arguments);
        // The viewer runs in this same thread, so a blocking call would wait for an answer that
        // the viewer gets no chance to give. qWaitFor keeps the event loop turning meanwhile.
        QDBusPendingCall pending = m_bus.asyncCall(message);
        if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, kWait))
            qWarning("no answer to %s", qPrintable(method));
        // After a timeout this is an empty, invalid message, so property() then yields an invalid
        // QVariant and the caller's comparison fails.
        return pending.reply();
    }
    // Returns once the player has answered, so tests can look at the window straight afterwards
    // for whatever the call changes directly.
    void press(const QString& method) { call(MprisService::PlayerInterface, method); }

    QVariant property(const QString& interface, const QString& name) {
        const QDBusMessage reply = call(kProperties, QStringLiteral("Get"), {interface, name});
        // Get delivers its value wrapped in a D-Bus variant, which is taken off here.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QString status() {
        return property(MprisService::PlayerInterface, QStringLiteral("PlaybackStatus")).toString();
    }
    double volume() {
        return property(MprisService::PlayerInterface, QStringLiteral("Volume")).toDouble();
    }
    QVariantMap metadata() {
        // A map inside a variant arrives as a QDBusArgument still to be unpacked, not as a
        // QVariantMap, hence AsMap.
        return AsMap(property(MprisService::PlayerInterface, QStringLiteral("Metadata")));
    }
    void setVolume(double volume) {
        // Set expects a variant as its third argument; a bare double would go out with the wrong
        // D-Bus type.
        call(kProperties, QStringLiteral("Set"),
             {MprisService::PlayerInterface, QStringLiteral("Volume"),
              QVariant::fromValue(QDBusVariant(volume))});
    }

    // The last value of `name` that the player announced.
    QVariant announced(const QString& name) const { return m_announced.value(name); }
    QString announcedTitle() const {
        return announced(QStringLiteral("Metadata")).toMap().value("xesam:title").toString();
    }

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        if (interface != MprisService::PlayerInterface)
            return;
        // A signal carries only the properties that changed, so they are merged and earlier values
        // stay. Metadata is unpacked here so that announcedTitle() can use toMap().
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            m_announced.insert(it.key(), it.key() == u"Metadata" ? AsMap(it.value()) : it.value());
    }

private:
    QDBusConnection m_bus;
    // Empty until the first change is announced. Values from before the panel listened have to be
    // asked for with property().
    QVariantMap m_announced;
};

// Tests that need a viewer build their own channels, viewer and panel, and stop the viewer at the
// end. The bus name is a constant, so one viewer must be gone before the next can own it on the
// shared bus.
class TestDesktopControls : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    PrivateSessionBus m_bus;

    // One genre: a station that names its songs, then one that does not.
    void makeChannels(const ViewerFixture& viewer) const {
        // Order and ids matter to the tests: Play takes the first station listed, Next goes on to
        // the second, and id 7 returns in the track id of the song test.
        MakeEncipheredDatabaseFromSql(
            viewer.datPath(),
            {"insert into real_categories (rc_id, rc_name) values (1, 'Radio')",
             QString("insert into stations (s_id, s_name, s_url, c_id, rc_id) values "
                     "(7, 'Icy Radio', '%1', 0, 1), (8, 'Plain Radio', '%2', 0, 1)")
                 .arg(m_server.icyUrl(), m_server.liveUrl())});
    }

    static QString selectedName(const TfrmMain& window) {
        // Null while nothing is selected, which is how a viewer starts here.
        const TItem* station = window.lists().SelectedStation();
        return station ? station->Name : QString();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        QVERIFY(!m_bus.address().isEmpty());
        // Done before the first viewer starts, so that its player registers on this bus and not on
        // the user's own.
        m_bus.useAsSessionBus();
    }

    void theDesktopKnowsThePlayer() {
        ViewerFixture viewer;
        makeChannels(viewer);
        viewer.start();
        DesktopPanel panel(m_bus.connect("identity"));

        const QMap<QString, QVariant> root{{"Identity", "Orvanta"},
                                           {"DesktopEntry", "org.orvanta.Orvanta"},
                                           {"CanRaise", true},
                                           {"CanQuit", true}};
        for (auto it = root.cbegin(); it != root.cend(); ++it)
            QCOMPARE(panel.property(kRoot, it.key()), it.value());
        for (const char* can : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanControl"})
            QCOMPARE(panel.property(MprisService::PlayerInterface, can), QVariant(true));
        QCOMPARE(panel.status(), "Stopped");
        // MPRIS reserves this path for the case that there is no current track.
        QCOMPARE(panel.metadata().value("mpris:trackid").value<QDBusObjectPath>().path(),
                 "/org/mpris/MediaPlayer2/TrackList/NoTrack");
        viewer.stop();
    }

    void theMediaKeysPlayStepAndStop() {
        ViewerFixture viewer;
        makeChannels(viewer);
        TfrmMain& window = viewer.start();
        DesktopPanel panel(m_bus.connect("keys"));
        QVERIFY(!window.lists().SelectedStation());

        // With nothing selected, the first channel of the list shown.
        panel.press("Play");
        QCOMPARE(selectedName(window), "Icy Radio");
        // The announced value and the one asked for next take different paths, a signal and a Get
        // call, and a desktop may rely on either.
        QTRY_COMPARE_WITH_TIMEOUT(panel.announced("PlaybackStatus"), QVariant("Playing"), kWait);
        QCOMPARE(panel.status(), "Playing");

        panel.press("Next");
        QCOMPARE(selectedName(window), "Plain Radio");
        // The selection has moved by the time Next is answered, but the stream still has to start
        // before the status names it.
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Plain Radio", kWait);
        QCOMPARE(panel.metadata().value("xesam:title"), QVariant("Plain Radio"));
        panel.press("Previous");
        QCOMPARE(selectedName(window), "Icy Radio");

        // Live streams do not pause: Pause and PlayPause stop, and PlayPause plays again.
        for (const char* stop : {"Stop", "Pause", "PlayPause"}) {
            // Each turn begins playing, stops with the key in hand and starts again with
            // PlayPause, so the next turn finds a playing station. The first turn waits for the
            // station that Previous chose.
            QTRY_COMPARE_WITH_TIMEOUT(panel.status(), "Playing", kWait);
            panel.press(stop);
            QTRY_COMPARE_WITH_TIMEOUT(panel.announced("PlaybackStatus"), QVariant("Stopped"),
                                      kWait);
            QCOMPARE(window.lblStatus->text(), "No channel currently playing");
            panel.press("PlayPause");
        }
        QTRY_COMPARE_WITH_TIMEOUT(panel.status(), "Playing", kWait);
        panel.press("Stop");
        panel.press("Pause"); // stopped already: stays so
        // Time for a stream started by mistake to show itself; an immediate check would pass
        // before it began.
        QTest::qWait(500);
        QCOMPARE(panel.status(), "Stopped");
        viewer.stop();
    }

    void theVolumeFollowsTheSliderBothWays() {
        ViewerFixture viewer;
        makeChannels(viewer);
        TfrmMain& window = viewer.start();
        DesktopPanel panel(m_bus.connect("volume"));
        // Volume is a fraction of the slider's 0 to 100, so 0.1 stands for position 10.
        QCOMPARE(panel.volume(), 0.1); // the start volume

        panel.setVolume(0.5);
        // The slider has moved by the time Set is answered, so there is no wait; only the
        // announcement arrives later.
        QCOMPARE(window.trbVolume1->value(), 50);
        QTRY_COMPARE(panel.announced("Volume"), QVariant(0.5));

        window.trbVolume1->setValue(30);
        QCOMPARE(panel.volume(), 0.3);
        QTRY_COMPARE(panel.announced("Volume"), QVariant(0.3));

        QTest::mouseClick(window.btnVolume, Qt::LeftButton); // mute
        // MPRIS has no mute property, so a muted player reports volume 0.
        QCOMPARE(panel.volume(), 0.0);
        QTRY_COMPARE(panel.announced("Volume"), QVariant(0.0));

        panel.setVolume(1.7); // beyond full: full, and the sound comes back on
        // 1.7 would be position 170 and is held at 100. Setting a volume also releases the mute
        // button, otherwise the slider would show full while nothing is heard.
        QCOMPARE(window.trbVolume1->value(), 100);
        QVERIFY(!window.btnVolume->staysDown());
        QCOMPARE(panel.volume(), 1.0);
        viewer.stop();
    }

    void theSongFollowsTheStream() {
        ViewerFixture viewer;
        makeChannels(viewer);
        TfrmMain& window = viewer.start();
        DesktopPanel panel(m_bus.connect("song"));
        panel.press("Play");
        QCOMPARE(selectedName(window), "Icy Radio");

        // "Artist - Title" as the stream sends it: the desktop gets both apart.
        const QString artist = "The Testers", song = "The Testers - ";
        // Until the stream names a song the title is the station's name, so the prefix tells when
        // the first one has come.
        QTRY_VERIFY_WITH_TIMEOUT(panel.announcedTitle().startsWith("Song "), kWait);
        const QString first = panel.announcedTitle();
        const QVariantMap metadata = panel.metadata();
        QCOMPARE(metadata.value("xesam:title"), QVariant(first));
        QCOMPARE(metadata.value("xesam:artist").toStringList(), QStringList{artist});
        QCOMPARE(metadata.value("xesam:album"), QVariant("Icy Radio"));
        QCOMPARE(metadata.value("mpris:trackid").value<QDBusObjectPath>().path(),
                 "/org/orvanta/Orvanta/station/7");
        // The window shows the stream's text in one piece, so the artist and dash are put back
        // before the title, as in "Icy Radio - The Testers - Song 1".
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Icy Radio - " + song + first, kWait);
        QVERIFY(window.lblSong->isVisible());
        QCOMPARE(window.lblSong->text(), "Icy Radio\n" + song + first);

        // The next song, as the stream changes it.
        QTRY_VERIFY_WITH_TIMEOUT(panel.announcedTitle() != first,
                                 3 * StreamServer::icyTitlePeriodMs);
        const QString next = panel.announcedTitle();
        // Only the prefix is fixed, as the test does not rely on which number follows.
        QVERIFY2(next.startsWith("Song "), qPrintable(next));
        QTRY_COMPARE(window.lblStatus->text(), "Icy Radio - " + song + next);
        QCOMPARE(window.lblSong->text(), "Icy Radio\n" + song + next);

        // Another channel, without songs: the song is gone at once.
        panel.press("Next");
        // Checked without a wait: the old song must be hidden by the time Next is answered, not
        // when the new stream starts, or it would stand beside the wrong channel.
        QVERIFY(!window.lblSong->isVisible());
        QTRY_COMPARE(panel.announcedTitle(), "Plain Radio");
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Plain Radio", kWait);

        panel.press("Previous");
        QTRY_VERIFY_WITH_TIMEOUT(window.lblSong->isVisible(), kWait);
        window.btnStop->click();
        QVERIFY(!window.lblSong->isVisible());
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");
        // Stopping clears the song but not the channel, so the title falls back to the station's
        // name.
        QTRY_COMPARE(panel.announcedTitle(), "Icy Radio");
        viewer.stop();
    }

    void songsAreTakenApartAtTheirFirstDash_data() {
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<QString>("title");
        QTest::newRow("artist and title") << "The Testers - Song 1"
                                          << "The Testers"
                                          << "Song 1";
        // Only the first " - " divides; later ones stay in the title.
        QTest::newRow("a dash in the title") << "A - B - C"
                                             << "A"
                                             << "B - C";
        QTest::newRow("no artist") << "Station jingle"
                                   << ""
                                   << "Station jingle";
        // A dash without blanks around it does not divide.
        QTest::newRow("hyphenated word") << "Jay-Z"
                                         << ""
                                         << "Jay-Z";
        // With one side empty there is no split. The whole text becomes the title with its outer
        // blanks removed, so " - Song" gives "- Song".
        QTest::newRow("nothing before the dash") << " - Song"
                                                 << ""
                                                 << "- Song";
        QTest::newRow("nothing after the dash") << "Artist - "
                                                << ""
                                                << "Artist -";
    }
    void songsAreTakenApartAtTheirFirstDash() {
        QFETCH(QString, song);
        const SongParts parts = SplitSong(song);
        // QTEST compares with the value of the named column in the current data row.
        QTEST(parts.artist, "artist");
        QTEST(parts.title, "title");
    }

    void raiseBringsTheWindowBackFromTheTray() {
        ViewerFixture viewer;
        makeChannels(viewer);
        TfrmMain& window = viewer.start();
        DesktopPanel panel(m_bus.connect("raise"));
        window.showMinimized();
        window.hide(); // what minimising does where there is a tray
        panel.call(kRoot, "Raise");
        QVERIFY(window.isVisible());
        // Being visible is not enough: a window hidden while minimised keeps that state, so Raise
        // has to undo both.
        QVERIFY(!window.isMinimized());
        viewer.stop();
    }

    void quitClosesTheWindow() {
        ViewerFixture viewer;
        makeChannels(viewer);
        TfrmMain& window = viewer.start();
        DesktopPanel panel(m_bus.connect("quit"));
        QSignalSpy closed(&window, &TfrmMain::closed);
        const QDBusMessage reply = panel.call(kRoot, "Quit");
        // Quit has to be answered although it closes the player; an error or a timeout would give
        // another message type.
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        // The window may close only after the answer has gone out, so this waits, and the count
        // shows that it closed just once.
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!window.isVisible());
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestDesktopControls)
#include "test_desktop_controls.moc"
