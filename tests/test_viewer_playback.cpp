/*
 * Drives the viewer's main window through its playing functions and checks which player takes a
 * channel, what the status line, buttons and message boxes show, and how Next, Previous, volume
 * and full screen behave. The window tests write a database into a ViewerFixture before start(),
 * act through buttons or handlers, then read the state back from playback(), the labels and the
 * recorded dialogs. Streams come from one local server that initTestCase starts and the tests
 * share. Results that depend on a stream are polled with a time limit, while those expected at
 * once are compared directly. Menu commands change state only when the Stations menu opens, so
 * tests open it before reading them.
 */
#include "FailingPlayers.h"
#include "FillPanel.h"
#include "PageText.h"
#include "PlayerChoice.h"
#include "StationEntries.h"
#include "StreamServer.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "TreeOrder.h"
#include "ViewerFixture.h"
#include "WebBrowser.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMovie>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

// Milliseconds, as an upper limit only: the QTRY macros return as soon as their condition holds,
// so a passing test seldom uses much of it.
constexpr int kWait = 20000;
// Whether the status line shows its whole text, clear of the notice beside
// it.
bool statusShowsWhole(const TfrmMain& window) {
    // Reads the labels as currently laid out. After a text change the layout may settle only once
    // events run, so callers that have just changed the text should poll this.
    const QLabel* status = window.lblStatus;
    const QLabel* notice = window.Label9;
    const QRect room = status->contentsRect();
    // The text is measured with the label's own wrapping. A wrapped text can fit in width and
    // still need more lines than the label has room for, hence the check of both width and height
    // below.
    const QRect needed = status->fontMetrics().boundingRect(
        room, status->wordWrap() ? int(Qt::TextWordWrap) : 0, status->text());
    // QRect::right() is the last column inside the rectangle, so a strict "less than" means the
    // two labels share no column. A hidden notice takes no room and is not compared.
    const bool apart =
        !notice->isVisible() || status->geometry().right() < notice->geometry().left();
    return apart && needed.width() <= room.width() && needed.height() <= room.height();
}

// The status line's wording ends in a full stop; the message box checked in the tests has the same
// sentence without one, so this constant can't serve for both.
const QString kNotAvailable =
    QStringLiteral("This channel is currently not available, please try again later.");

// Opens the Stations menu and closes it again: its commands' updates run.
void openStationsMenu(TfrmMain& window) {
    // popup() returns at once, where exec() would wait for a choice and hang the test. Showing the
    // menu is what triggers the updates, so hiding it directly afterwards loses nothing.
    window.StationsMenu->popup({0, 0});
    window.StationsMenu->hide();
}

// Searches all levels and gives the first exact match, or null if there is none. Group rows are
// searched too, so a station in a test must not share its name with a genre or country.
QTreeWidgetItem* stationNode(QTreeWidget* tree, const QString& name) {
    const auto found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

// Selects a station of the Category list and double-clicks it.
void playStation(TfrmMain& window, const QString& name) {
    // The list is switched first so that the tree is the one in use, then the row is made current
    // before the handlers run. The click handler comes before the double-click handler, as with a
    // real mouse.
    window.btnCategory->click();
    window.tvStations->setCurrentItem(stationNode(window.tvStations, name));
    window.lists().tvStationsClick();
    window.lists().tvStationsDblClick();
}

// Qt keeps child widgets in stacking order and raise() moves one to the end, so the last visible
// child is the one on top. Gives null when no child is visible, which includes the case of the
// panel itself being hidden.
QWidget* frontOf(QWidget* panel) {
    QWidget* front = nullptr;
    for (QObject* child : panel->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->isVisible())
            front = widget;
    }
    return front;
}

// libmpv keeps its volume in single precision.
bool nearly(double a, double b) {
    // Rounding a value up to 100 to single precision shifts it by less than 0.00001, so this
    // margin absorbs that and still tells apart volumes that differ audibly.
    return qAbs(a - b) < 0.001;
}

// QPixmap has no comparison by content, so the pixels are compared as images. Two separate copies
// of one picture therefore count as equal.
bool samePicture(const QPixmap& a, const QPixmap& b) {
    return a.toImage() == b.toImage();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. The server is the only member they share; windows and databases are local
// to each test, so no test relies on what another left behind.
class TestViewerPlayback : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

    // Genres with stations on the local server, each also filed under a
    // country; "Page" is a whole web page, "Real" an address of the second
    // player that serves a good stream.
    QStringList channels() const {
        // Fields are parted by ";;": name, genre, address, country. "Good", for example, lands in
        // genre Music and country Norway. Tests look stations up by these names, and the address
        // decides which player each one gets.
        return {
            "Good;;Music;;" + m_server.goodMp3Url() + ";;Norway",
            "Clip;;Video;;" + m_server.wmvUrl() + ";;Norway",
            "Missing;;Music;;" + m_server.missingUrl() + ";;Sweden",
            "Refused;;Music;;" + m_server.refusedUrl() + ";;Sweden",
            "Live;;Music;;" + m_server.liveUrl() + ";;Norway",
            "Page;;Video;;<HTML><body><p>Hello from a page</p></body></HTML>;;Norway",
            "Real;;Video;;" + m_server.realNamedUrl() + ";;Norway",
        };
    }

private slots:
    // A failure here makes Qt Test skip the remaining tests, which would otherwise each wait out
    // their limits on a server that isn't there.
    void initTestCase() { QVERIFY(m_server.start()); }

    void addressesGoToTheirPlayer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PlayerKind>("kind");
        QTest::newRow("plain stream") << "http://127.0.0.1/radio.mp3" << PlayerKind::Media;
        // The scheme outranks the ending: the same .rm ending under rtsp, further down, goes to
        // RealMedia.
        QTest::newRow("mms wins over .rm") << "mms://127.0.0.1/clip.rm" << PlayerKind::Media;
        QTest::newRow("MMS in capitals") << "MMS://127.0.0.1/CLIP.RA" << PlayerKind::Media;
        // The text contains ".rt" within the host name. Only a real ending may select the second
        // player, so a plain search for the letters would get this row wrong.
        QTest::newRow("host label beginning rt")
            << "http://www.rtl.invalid/live" << PlayerKind::Media;
        // Here ".ra" is the start of a folder name and the last part of the path has no ending at
        // all, so the address stays with the media player.
        QTest::newRow("folder a.rax") << "http://127.0.0.1/a.rax/stream" << PlayerKind::Media;
        QTest::newRow(".RAM clip") << "http://127.0.0.1/clip.RAM" << PlayerKind::RealMedia;
        QTest::newRow(".rmvb") << "http://127.0.0.1/film.rmvb" << PlayerKind::RealMedia;
        QTest::newRow("rtsp .rm") << "rtsp://127.0.0.1/x.rm" << PlayerKind::RealMedia;
        // Page text is recognised by its tag in any mix of capitals, and before endings are looked
        // at: the "x.rm" inside the body must not count.
        QTest::newRow("web page") << "<Html><body>x.rm</body></Html>" << PlayerKind::WebPage;
        QTest::newRow("html without brackets")
            << "http://127.0.0.1/html/x.mp3" << PlayerKind::Media;
    }
    void addressesGoToTheirPlayer() {
        QFETCH(QString, text);
        QFETCH(PlayerKind, kind);
        QCOMPARE(PlayerKindFor(text), kind);
    }

    // Checks the three stepping functions on a small tree without a window. NextChannelStep and
    // TreeSuccessor agree on every row here but the last: after c2 there is no successor, while
    // the next step returns to c1, the first row of the same group.
    void treeOrderSteps() {
        // A[a1,a2] B[] C[c1,c2]
        QTreeWidget tree;
        // Finds a node by its text. The nodes belong to the tree, so the pointers are valid only
        // as long as it lives. Looking up a text that was never added would yield null, which the
        // functions would then receive.
        QMap<QString, QTreeWidgetItem*> rows;
        for (const QString group : {"A", "B", "C"}) {
            auto* root = new QTreeWidgetItem(&tree, {group});
            rows[group] = root;
            // B stays without children so that the steps have to cross an empty group: from a2 to
            // B, then from B straight to C, and back from B to a2.
            if (group == "B")
                continue;
            for (const QString suffix : {"1", "2"})
                rows[group.toLower() + suffix] =
                    new QTreeWidgetItem(root, {group.toLower() + suffix});
        }
        // Turns a null result into "none", so that the ends of the tree can stand in the same
        // table as ordinary rows.
        const auto text = [](QTreeWidgetItem* node) { return node ? node->text(0) : "none"; };
        const QList<std::array<QString, 4>> cases{
            // row, next step, predecessor, successor
            {"A", "a1", "none", "a1"}, {"a1", "a2", "A", "a2"}, {"a2", "B", "a1", "B"},
            {"B", "C", "a2", "C"},     {"c1", "c2", "C", "c2"}, {"c2", "c1", "c1", "none"},
        };
        for (const auto& [row, next, previous, successor] : cases) {
            QCOMPARE(text(NextChannelStep(rows[row])), next);
            QCOMPARE(text(TreePredecessor(rows[row])), previous);
            QCOMPARE(text(TreeSuccessor(rows[row])), successor);
        }
    }

    void goodChannelsPlayAndStop_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp3") << "Good";
        QTest::newRow("wmv") << "Clip";
    }
    void goodChannelsPlayAndStop() {
        QFETCH(QString, name);
        // Neither the player's kind nor the name label waits for the stream: both are compared
        // directly after the double click. Only the playing state, and the station's name in the
        // status line, come later.
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");

        playStation(window, name);
        QCOMPARE(window.playback().playerKind(), PlayerKind::Media);
        QCOMPARE(frontOf(window.pnlPlayer), window.playback().view(PlayerKind::Media));
        QVERIFY(window.pnlControls->isVisible());
        QVERIFY(window.btnFullScreen->isVisible());
        QCOMPARE(window.lblName->text(), name);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QCOMPARE(window.lblStatus->text(), name);
        // The enabled state of Stop and Play is refreshed when the menu opens. Without this call
        // the checks below would read the state from before the channel played.
        openStationsMenu(window);
        QVERIFY(window.actStop->enabled());
        QVERIFY(window.actPlay->enabled());

        window.playback().actStopExecute();
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");
        // Opened again because stopping alone doesn't refresh the command; the status line above,
        // by contrast, has already changed.
        openStationsMenu(window);
        QVERIFY(!window.actStop->enabled());
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        QCOMPARE(window.playback().playerKind(), PlayerKind::Media); // kept after Stop
        viewer.stop();
    }

    void failingChannelIsReportedOnceAtTheNextStationsMenu_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("404") << "Missing";
        QTest::newRow("refused port") << "Refused";
    }
    void failingChannelIsReportedOnceAtTheNextStationsMenu() {
        QFETCH(QString, name);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        playStation(window, name);
        // Waits for the player itself to leave its active states. Both a missing file and a
        // refused connection end up there, so one condition serves both rows.
        QTRY_VERIFY_WITH_TIMEOUT(
            !MpvPlayer::IsActive(window.playback().view(PlayerKind::Media)->player().state()),
            kWait);
        QCOMPARE(viewer.dialogs.boxes.size(), 0);          // not at the moment it failed
        QCOMPARE(window.lblStatus->text(), kNotAvailable); // but the status line says so

        // The first opening after the failure brings the message box. The second, below, must add
        // none, so the count stays at 1: a failure is reported once and not at each opening.
        openStationsMenu(window);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"This channel is currently not available, please try again later"});
        QCOMPARE(viewer.dialogs.boxes[0].title, "Orvanta");
        openStationsMenu(window);
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        viewer.stop();
    }

    // The panel's picture plays a few rounds at start and when what plays
    // changes, then rests on its first frame: nothing moves at rest.
    void thePanelsPictureRestsWhenNothingChanges() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        // The picture has to be in the program folder before start(), or the label would have no
        // movie to test. QFile::copy gives false if the target exists, so the fixture's folder
        // must not already hold one.
        QVERIFY(
            QFile::copy(ORVANTA_SOURCE_DIR "/data/Data.gif", viewer.programFolder() + "Data.gif"));
        TfrmMain& window = viewer.start();
        QMovie* picture = window.GIF->movie();
        QVERIFY(picture);
        QCOMPARE(picture->state(), QMovie::Running);
        QTRY_COMPARE_WITH_TIMEOUT(picture->state(), QMovie::NotRunning, kWait);
        // Stopping is not enough: a movie halted midway would leave an arbitrary picture on the
        // panel, so the frame number is checked too.
        QCOMPARE(picture->currentFrameNumber(), 0);
        playStation(window, "Good");
        // The picture was at rest just before, so Running here can only come from the change of
        // channel.
        QTRY_COMPARE_WITH_TIMEOUT(picture->state(), QMovie::Running, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QTRY_COMPARE_WITH_TIMEOUT(picture->state(), QMovie::NotRunning, kWait);
        viewer.stop();
    }

    void lateEventsOfTheOldChannelDoNotReachTheNewOne() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // The first fails while the second starts; then a live stream is
        // left for one that ends at once.
        playStation(window, "Missing");
        // Deliberately no wait after the first double click: the failure of "Missing" may arrive
        // when "Live" is already the current channel and must not be charged to it.
        playStation(window, "Live");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        playStation(window, "Good");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        // A fixed pause rather than a poll, because the point is that nothing changes. A poll
        // would succeed at once, before a late event had the chance to overwrite the name.
        QTest::qWait(500);
        QCOMPARE(window.lblStatus->text(), "Good");
        QCOMPARE(window.playback().playingAddress(), m_server.goodMp3Url());
        // A failure wrongly kept from "Missing" would show up as a message box at this opening.
        openStationsMenu(window);
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    // A slow server keeps the channel opening for up to 20 s: the status line
    // says so from Play until the channel plays or fails.
    void theStatusSaysLoadingUntilTheChannelPlaysOrFails() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(),
                               {"Silent;;Music;;" + m_server.silentUrl() + ";;Norway",
                                "Missing;;Music;;" + m_server.missingUrl() + ";;Norway",
                                "Good;;Music;;" + m_server.goodMp3Url() + ";;Norway",
                                "Internal;;Music;;av://lavfi:sine=frequency=440;;Norway"});
        TfrmMain& window = viewer.start();
        const QString loading = "Please wait, loading channel...";
        playStation(window, "Silent");
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), loading, 2000);
        // Holds on past the first sighting of the text, to show that it stays while the server is
        // silent and is not merely a passing state.
        QTest::qWait(1500);
        QCOMPARE(window.lblStatus->text(), loading);

        playStation(window, "Missing");
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), kNotAvailable, kWait);
        // The whole text shows: the notice beside it yields its place.
        QTRY_VERIFY(statusShowsWhole(window));
        QVERIFY(!window.Label9->isVisible());

        playStation(window, "Good");
        // Compared without waiting: the loading text must replace the failure text at once on
        // Play, not when the first event from the player arrives.
        QCOMPARE(window.lblStatus->text(), loading);
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "Good", kWait);
        QTRY_VERIFY(window.Label9->isVisible());
        QVERIFY(statusShowsWhole(window));

        // The media library's own schemes fail as a stream that does not
        // open, and the channel before stops.
        playStation(window, "Internal");
        // The address names a tone generator inside the media library, which needs no server. If
        // it were let through, it would play and the status would show "Internal" instead.
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), kNotAvailable, kWait);
        QVERIFY(!MpvPlayer::IsActive(window.playback().view(PlayerKind::Media)->player().state()));
        openStationsMenu(window);
        // "Missing" failed earlier as well, yet there is one message: the menu wasn't opened
        // between the two failures, and playing "Good" came in between.
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"This channel is currently not available, please try again later"});
        viewer.stop();
    }

    void webPageChannelShowsItsPageWithoutControls() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        playStation(window, "Page");
        QCOMPARE(window.playback().playerKind(), PlayerKind::WebPage);
        QVERIFY(!window.pnlControls->isVisible());
        QVERIFY(!window.btnFullScreen->isVisible());
        QCOMPARE(frontOf(window.pnlPlayer), window.WebBrowser);
        // The page loads in its own time, so its text is polled. The choice of player and the
        // hidden controls above are settled directly by the double click.
        QTRY_VERIFY_WITH_TIMEOUT(PageText(*window.WebBrowser).contains("Hello from a page"), kWait);
        // A page has no play state to show, so the status line keeps its idle text, although Stop
        // is enabled just below.
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");
        openStationsMenu(window);
        QVERIFY(window.actStop->enabled());
        window.playback().actStopExecute();
        // Stop does not clear the browser: the page's text is still there afterwards.
        QVERIFY(PageText(*window.WebBrowser).contains("Hello from a page"));

        playStation(window, "Good"); // a media channel brings the controls back
        QVERIFY(window.pnlControls->isVisible());
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    void realMediaAddressGoesToTheSecondPlayer() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        playStation(window, "Real");
        QCOMPARE(window.playback().playerKind(), PlayerKind::RealMedia);
        QCOMPARE(window.playback().view(PlayerKind::RealMedia)->player().address(),
                 m_server.realNamedUrl());
        // An empty address shows that the first player was never given anything, not even briefly
        // before the second took over.
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().address(), QString());
        QCOMPARE(frontOf(window.pnlPlayer), window.playback().view(PlayerKind::RealMedia));
        QVERIFY(window.pnlControls->isVisible());
        // The volume controls are shown for this player, but full screen is offered only with the
        // first one.
        QVERIFY(!window.btnFullScreen->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().view(PlayerKind::RealMedia)->player().state(),
                                  MpvPlayer::State::Playing, kWait);
        // This player never names the station.
        QTest::qWait(300);
        QCOMPARE(window.lblStatus->text(), "Please wait, loading channel...");
        openStationsMenu(window);
        QVERIFY(window.actStop->enabled());
        window.playback().actStopExecute();
        QCOMPARE(window.playback().view(PlayerKind::RealMedia)->player().state(),
                 MpvPlayer::State::Stopped);
        openStationsMenu(window);
        QVERIFY(!window.actStop->enabled());
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    void groupRowsAndNoSelectionPlayNothing() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // One click on a station fills in its name without playing it. That gives the following
        // checks a label whose survival can be seen.
        window.tvStations->setCurrentItem(stationNode(window.tvStations, "Good"));
        window.lists().tvStationsClick();
        QCOMPARE(window.lblName->text(), "Good");

        // A genre row: labels kept, Play disabled, a double click does nothing.
        window.tvStations->setCurrentItem(window.tvStations->topLevelItem(0));
        window.lists().tvStationsClick();
        window.lists().tvStationsDblClick();
        QCOMPARE(window.lblName->text(), "Good");
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);

        // The Play button still runs, reads no record, and its request goes
        // at the next update.
        window.btnPlay->click();
        // The request is a flag that outlives the click. With a group row selected no player is
        // chosen, and opening the menu both disables Play and drops the flag, so it can't start a
        // station selected later.
        QVERIFY(window.playback().playRequested());
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        openStationsMenu(window);
        QVERIFY(!window.actPlay->enabled());
        QVERIFY(!window.playback().playRequested());
        QVERIFY(!window.actStop->enabled());
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    void nextAndPreviousFollowTheTree() {
        ViewerFixture viewer;
        // Each station gets an address of its own on the missing page, so the address held by the
        // player tells which station was last asked for. None of them needs to play.
        const auto address = [this](const QString& name) {
            return m_server.missingUrl() + "?" + name;
        };
        // Genres A[a1,a2] B[b1] C[c1,c2], and D with no stations.
        QStringList rows{"insert into real_categories (rc_id, rc_name) values (1, 'A'), "
                         "(2, 'B'), (3, 'C'), (4, 'D')"};
        // The genre number comes from the first letter: for "b1", 'b' - 'a' + 1 is 2, the number
        // given to genre B above. The rows must therefore keep their letters in line with those
        // numbers.
        for (const QString name : {"a1", "a2", "b1", "c1", "c2"})
            rows << QStringLiteral("insert into stations (s_name, s_url, rc_id, c_id) values "
                                   "('%1', '%2', %3, 0)")
                        .arg(name, address(name))
                        .arg(name[0].unicode() - 'a' + 1);
        MakeEncipheredDatabaseFromSql(viewer.datPath(), rows);
        TfrmMain& window = viewer.start();
        // Gives the selected row's text, or an empty string without a selection, so a lost
        // selection fails the comparison instead of crashing the test.
        const auto at = [&] {
            const QTreeWidgetItem* node = window.tvStations->selectedItems().value(0);
            return node ? node->text(0) : QString();
        };
        const auto playing = [&] {
            return window.playback().view(PlayerKind::Media)->player().address();
        };

        window.Button6->click(); // nothing selected: nothing happens
        QCOMPARE(playing(), QString());

        window.tvStations->setCurrentItem(window.tvStations->topLevelItem(0));
        // Each step starts from the row the one before it left selected, so the order matters.
        // From c1, Previous selects C but leaves c1 as the address and label; a second Previous
        // goes on to b1. Genre D, which has no stations, must not catch the step from c2: Next
        // returns to c1.
        const QList<std::array<QString, 3>> steps{
            // button, row selected after it, address playing
            {"next", "a1", "a1"},                           // from a group row to its first station
            {"next", "a2", "a2"},     {"next", "b1", "b1"}, // through the next group's row
            {"next", "c1", "c1"},     {"next", "c2", "c2"},
            {"next", "c1", "c1"},     // the very last goes back to its group's first
            {"previous", "C", "c1"},  // a group row: plays nothing, labels kept
            {"previous", "b1", "b1"}, // the last station of the group before
            {"previous", "B", "b1"},  {"previous", "a2", "a2"},
        };
        // address_ has its underscore to stay apart from the lambda address, which is called with
        // it inside the loop.
        for (const auto& [button, row, address_] : steps) {
            (button == "next" ? window.Button6 : window.Button5)->click();
            QCOMPARE(at(), row);
            QCOMPARE(playing(), address(address_));
            QCOMPARE(window.lblName->text(), address_);
        }
        // Top-level row 2 is C: moving to c1 by button has to open the group, since a selected row
        // in a closed group can't be seen.
        QVERIFY(window.tvStations->topLevelItem(2)->isExpanded()); // the user sees where

        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    void nextAndPreviousInTheFavourites() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(
            viewer.datPath(),
            {"insert into real_categories (rc_id, rc_name) values (1, 'Jazz')",
             QStringLiteral("insert into stations (s_name, s_url, rc_id, c_id, s_favorite) values "
                            "('f1', '%1?f1', 1, 0, 1), ('f2', '%1?f2', 1, 0, 1)")
                 .arg(m_server.missingUrl())});
        TfrmMain& window = viewer.start();
        window.btnFavorites->click();
        QCOMPARE(window.lsvFavorites->count(), 2);
        // Cuts the address at the question mark: "...?f1" gives "f1", and an empty address gives
        // an empty string, which stands for nothing asked for yet.
        const auto playing = [&] {
            return window.playback().view(PlayerKind::Media)->player().address().section('?', 1);
        };

        window.Button5->click(); // nothing selected: Previous does nothing
        QCOMPARE(playing(), QString());
        window.Button6->click(); // Next plays the first row
        QCOMPARE(playing(), "f1");
        window.Button6->click();
        QCOMPARE(playing(), "f2");
        QCOMPARE(window.lblName->text(), "f2");
        // Unlike the station tree, where Next on the very last row returns to the first of its
        // group, this list simply ends.
        window.Button6->click(); // the last row: nothing
        QCOMPARE(window.lsvFavorites->currentRow(), 1);
        window.Button5->click();
        QCOMPARE(playing(), "f1");
        // Stopping first makes a wrongful replay visible. The address would read f1 either way,
        // but the state would no longer be Stopped.
        window.playback().actStopExecute();
        window.Button5->click(); // the first row: nothing, not even f1 again
        QCOMPARE(window.playback().model().state(), MpvPlayer::State::Stopped);
        viewer.stop();
    }

    void randomChannelPlaysAStationOfTheGenres() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        window.lists().Button3Click();
        // The station is picked at random, so only what holds for any of them is checked. A parent
        // shows that the row is a station and not a genre, and its record must match the name
        // label.
        const TItem* station = RecordOf(window.tvStations->currentItem());
        QVERIFY(station && window.tvStations->currentItem()->parent());
        QCOMPARE(window.lblName->text(), station->Name);
        QVERIFY(window.playback().playerKind() != PlayerKind::None);
        viewer.stop();

        // An empty database leaves nothing to draw from. A search that repeats until it meets a
        // station would never return here.
        ViewerFixture empty;
        MakeEncipheredDatabase(empty.datPath(), {});
        TfrmMain& emptyWindow = empty.start();
        emptyWindow.lists().Button3Click(); // no genre with stations: nothing, and it ends
        QCOMPARE(emptyWindow.playback().playerKind(), PlayerKind::None);
        empty.stop();
    }

    void volumeSliderAndMuteReachThePlayerServing() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QCOMPARE(window.trbVolume1->value(), 10);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 10.0);
        // Muted means both the button held down and its second picture showing; either sign alone
        // could be left over from an earlier state.
        const auto muted = [&] {
            return window.btnVolume->staysDown() &&
                   samePicture(window.btnVolume->downPicture(), window.VolumeImageList[1]);
        };

        // With no channel chosen the slider has no player to act on, so both keep their starting
        // volume of 10.
        window.trbVolume1->setValue(30); // nothing playing: no player changes
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 10.0);
        QCOMPARE(window.playback().view(PlayerKind::RealMedia)->player().volume(), 10.0);

        playStation(window, "Good");
        // Dragging the slider to 0 mutes just as the button does, and any higher value unmutes, so
        // slider and button can't disagree.
        window.trbVolume1->setValue(0);
        QVERIFY(muted());
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 0.0);
        window.trbVolume1->setValue(50);
        QVERIFY(!window.btnVolume->staysDown());
        QVERIFY(samePicture(window.btnVolume->downPicture(), window.VolumeImageList[0]));
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 50.0);
        // volume() is the slider's number, while loudness() is compared with what LoudnessFor
        // makes of it. Checking both shows that the converted value arrived as well.
        QVERIFY(nearly(window.playback().view(PlayerKind::Media)->player().loudness(),
                       MpvPlayer::LoudnessFor(50)));

        window.btnVolume->click();
        QVERIFY(muted());
        QCOMPARE(window.trbVolume1->value(), 0);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 0.0);
        window.btnVolume->click(); // unmuting always gives 80, whatever was before
        QVERIFY(!window.btnVolume->staysDown());
        QCOMPARE(window.trbVolume1->value(), 80);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 80.0);
        QVERIFY(nearly(window.playback().view(PlayerKind::Media)->player().loudness(),
                       MpvPlayer::LoudnessFor(80)));

        // The first player is left at 80 from the unmuting above. It must still read 80 after the
        // slider moves to 20 for the second one.
        playStation(window, "Real");
        window.trbVolume1->setValue(20);
        QCOMPARE(window.playback().view(PlayerKind::RealMedia)->player().volume(), 20.0);
        QVERIFY(nearly(window.playback().view(PlayerKind::RealMedia)->player().loudness(),
                       MpvPlayer::LoudnessFor(20)));
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(),
                 80.0); // only the player serving

        // With a web page showing, neither player is serving, so moving to 60 leaves them at 20
        // and 80.
        playStation(window, "Page");
        window.trbVolume1->setValue(60);
        QCOMPARE(window.playback().view(PlayerKind::RealMedia)->player().volume(), 20.0);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().volume(), 80.0);
        viewer.stop();
    }

    void fullScreenOnlyForAPlayingMediaChannel() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        const QString refused =
            "Cannot go to full screen mode at the moment, please use this function when the "
            "channel is playing.";
        window.playback().btnFullScreenClick(); // nothing played yet: nothing happens
        QCOMPARE(viewer.dialogs.boxes.size(), 0);

        // No wait between Play and the full screen request, so the stream can't have reached
        // Playing yet and the refusal is expected.
        playStation(window, "Live");
        window.playback().btnFullScreenClick(); // still opening
        QCOMPARE(viewer.dialogs.texts(), QStringList{refused});
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        window.playback().btnFullScreenClick();
        QVERIFY(window.playback().view(PlayerKind::Media)->isFullScreenShown());
        QVERIFY(window.playback().view(PlayerKind::Media)->isWindow());
        QTest::keyClick(window.playback().view(PlayerKind::Media),
                        Qt::Key_Escape); // the player's own way out
        // Leaving full screen has to undo all of it: the view becomes a child of the panel again,
        // fills it and lies in front. A view merely reparented could end up hidden behind another
        // or keep the screen's size.
        QVERIFY(!window.playback().view(PlayerKind::Media)->isFullScreenShown());
        QCOMPARE(window.playback().view(PlayerKind::Media)->parentWidget(), window.pnlPlayer);
        QCOMPARE(window.playback().view(PlayerKind::Media)->geometry(), window.pnlPlayer->rect());
        QCOMPARE(frontOf(window.pnlPlayer), window.playback().view(PlayerKind::Media));

        playStation(window, "Page"); // another kind of channel: nothing, no message
        window.playback().btnFullScreenClick();
        // Still the one refusal from the opening stream; the request on the web page added none.
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        viewer.stop();
    }

    // Full screen lasts until the user leaves it: neither a resize of the
    // main window nor the stream ending takes the picture back.
    void fullScreenLastsThroughResizesAndTheStreamsEnd() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        // "Clip" is used because it ends by itself, which the second half of the test needs.
        playStation(window, "Clip");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        window.playback().btnFullScreenClick();
        // Taken from the view's own screen, so the expected size is right with several monitors
        // too.
        const QRect screen = window.playback().view(PlayerKind::Media)->screen()->geometry();
        QCOMPARE(window.playback().view(PlayerKind::Media)->geometry(), screen);

        window.resize(800, 500);
        QVERIFY(window.playback().view(PlayerKind::Media)->isFullScreenShown());
        QCOMPARE(window.playback().view(PlayerKind::Media)->geometry(), screen);
        // The four-second clip ends: the play state changes under full screen.
        QTRY_VERIFY_WITH_TIMEOUT(window.playback().view(PlayerKind::Media)->player().state() !=
                                     MpvPlayer::State::Playing,
                                 kWait);
        // Time for whatever follows the change of state to run; a handler that put the view back
        // into its panel would be caught by the checks below.
        QTest::qWait(200);
        QVERIFY(window.playback().view(PlayerKind::Media)->isFullScreenShown());
        QVERIFY(window.playback().view(PlayerKind::Media)->isWindow());
        QCOMPARE(window.playback().view(PlayerKind::Media)->geometry(), screen);

        QTest::keyClick(window.playback().view(PlayerKind::Media), Qt::Key_Escape);
        // The rectangle is read now, after the resize, so the view must take the panel's present
        // size and not the one it had before going full screen.
        QCOMPARE(window.playback().view(PlayerKind::Media)->geometry(), window.pnlBlack->rect());
        viewer.stop();
    }

    void absentPlayersAreSkipped() {
        // Declared before the fixture, which is handed its address, so that it is destroyed after
        // it.
        FailingPlayers players(true);
        ViewerFixture viewer(&players);
        MakeEncipheredDatabase(viewer.datPath(), channels());
        TfrmMain& window = viewer.start();
        QVERIFY(!window.playback().view(PlayerKind::Media) &&
                !window.playback().view(PlayerKind::RealMedia));
        // Cleared so that the counts below cover only what the test itself brings about.
        viewer.dialogs.boxes.clear(); // the start-up's message about the player

        // Goes through every step that would normally reach a player, for both kinds. Each must
        // cope with a null view, and none may raise a message.
        for (const QString name : {"Good", "Real"}) {
            playStation(window, name);
            window.trbVolume1->setValue(40);
            openStationsMenu(window);
            window.playback().actStopExecute();
            openStationsMenu(window);
        }
        // The kind still follows the address, here of "Real", the last one played, even though no
        // such player exists.
        QCOMPARE(window.playback().playerKind(), PlayerKind::RealMedia);
        QCOMPARE(window.lblStatus->text(), "No channel currently playing");
        QCOMPARE(viewer.dialogs.boxes.size(), 0);

        playStation(window, "Good");
        // Here the kind is Media but there is no player, so the request is refused with the
        // message, as for a channel that isn't playing yet.
        window.playback().btnFullScreenClick();
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"Cannot go to full screen mode at the moment, please use this "
                             "function when the channel is playing."});
        viewer.stop();
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included after it; without that the test would not link.
ORVANTA_TEST_MAIN(TestViewerPlayback)
#include "test_viewer_playback.moc"
