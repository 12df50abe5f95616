/*
 * Checks how the viewer's state (page, station, volume, window place, switches) is read from and
 * written to one section of an INI file, and how the next run picks it up. The first tests call
 * the reader, the writer and the placement functions directly with tables of inputs. The last two
 * run the whole viewer on an enciphered database, where the state passes from one run to the next
 * through what stop() leaves on disk. The stream server is shared by the tests and is started
 * before the first of them.
 */
#include "IniFile.h"
#include "Settings.h"
#include "StationEntries.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "ViewerSession.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

// Milliseconds, as an upper bound: the waiting macro returns as soon as its condition holds.
constexpr int kWait = 20000;

// Goes through a real file, so the text meets the same parser as the viewer's own settings. The
// folder is deleted on return, by which time the session has been read into a value of its own.
ViewerSession readText(const QByteArray& text) {
    QTemporaryDir folder;
    const QString path = folder.filePath("Orvanta.conf");
    WriteWholeFile(path, text);
    return ReadViewerSession(IniFile(path));
}

// Finds the item by object name, in submenus too. An unknown name gives null, which the callers
// dereference unchecked, so renaming an action means changing the names here.
QAction* viewItem(const TfrmMain& window, const char* name) {
    return window.ViewMenu->findChild<QAction*>(QLatin1String(name));
}

// In Qt an item can be current without being selected, so both are asked for; otherwise the name
// is empty.
QString selectedName(const QTreeWidget* tree) {
    const QTreeWidgetItem* node = tree->currentItem();
    return node && node->isSelected() ? node->text(0) : QString();
}

} // namespace

class TestViewerSession : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

    // Stations under their countries, two of them favourites.
    QStringList channels() const {
        // The two-string arg() fills %1 and %2 in one pass, so a percent sign in the address is
        // not taken for a marker. The later calls fill the lowest marker left: for "Third", c_id
        // becomes 2 and s_favorite 1.
        const QString station =
            QStringLiteral("insert into stations (s_name, s_url, c_id, rc_id, s_favorite) values "
                           "('%1', '%2', %3, 1, %4)");
        // All three stations use the same stream, and the query text alone makes their addresses
        // differ, which lets a test tell which one is playing.
        const QString good = m_server.goodMp3Url();
        return {"insert into real_categories (rc_id, rc_name) values (1, 'Music')",
                "insert into categories (c_id, c_name) values (1, 'Norway'), (2, 'Sweden')",
                station.arg("Good", good).arg(1).arg(1),
                station.arg("Other", good + "?other").arg(2).arg(0),
                station.arg("Third", good + "?third").arg(2).arg(1)};
    }

private slots:
    // A failure here makes Qt Test skip the other tests, which need the server's address.
    void initTestCase() { QVERIFY(m_server.start()); }

    void damagedValuesReadAsTheirDefaults() {
        const ViewerSession defaults;
        ViewerSession whole;
        whole.page = ListPage::Favourites;
        whole.station = 42;
        whole.volume = 35;
        whole.muted = true;
        // A negative left edge is a valid place, on a screen left of the first one.
        whole.window = QRect(-1200, 40, 900, 640);
        whole.maximized = true;
        whole.stationListShown = false;
        whole.stationInformationShown = false;
        whole.resumeLastChannel = true;
        // Volume=0 is within range and has to survive, while 250 and -3 in later rows fall back to
        // the default. Width=0 spoils the place in that row, so no window is expected either.
        ViewerSession placeless = defaults;
        placeless.volume = 0;

        const struct {
            QByteArray text;
            ViewerSession expected;
        } cases[]{
            {"", defaults},
            {"[Session]\nPage=favourites\nStation=42\nVolume=35\nMuted=1\nLeft=-1200\nTop=40\n"
             "Width=900\nHeight=640\nMaximized=1\nStationList=0\nStationInformation=0\n"
             "ResumeLastChannel=1\n",
             whole},
            // Out of range, not numbers, a place missing a part, unknown words:
            // each value falls back on its own.
            {"[Session]\nPage=Elsewhere\nStation=12x\nVolume=0\nMuted=yes\nLeft=10\nTop=10\n"
             "Width=0\nHeight=500\nStationList=2\n",
             placeless},
            {"[Session]\nStation=0\nVolume=250\n", defaults},
            {"[Session]\nStation=-4\nVolume=-3\nLeft=1e9\nTop=1\nWidth=2\nHeight=3\n", defaults},
            {"[Session]\nVolume=%'\\.*\nStation=1;drop table stations\n", defaults},
            {"[Session\n\xff\xfe\x00garbage=\x01\n", defaults},
            // Another section's keys are not the session's.
            {"[Other]\nVolume=35\n[Session]\n", defaults},
        };
        // The first failing row ends the test, and its text is the message that identifies it.
        for (const auto& row : cases)
            QVERIFY2(readText(row.text) == row.expected, row.text.constData());

        // A folder in the file's place reads as empty.
        QTemporaryDir folder;
        QVERIFY(ReadViewerSession(IniFile(folder.path())) == defaults);
    }

    void theSessionIsOneSectionAndLeavesTheRest() {
        QTemporaryDir folder;
        const QString path = folder.filePath("Orvanta.conf");
        // The section already holds a Volume and a note between two foreign sections, so both an
        // overwritten neighbour and a duplicated key would show.
        const QByteArray before = "; my key\n[Database]\nCipherKey=0x1111,0x2222,0x3333\n\n"
                                  "[Session]\nVolume=5\n; kept note\n\n[Scan]\nParallelProbes=3\n";
        WriteWholeFile(path, before);
        ViewerSession session;
        session.station = 7;
        session.window = QRect(10, 20, 900, 650);
        IniFile file(path);
        WriteViewerSession(file, session);

        // Read back through a new IniFile, so the comparison rests on what reached the disk and
        // not on what `file` holds in memory.
        QCOMPARE(ReadViewerSession(IniFile(path)), session);
        const QByteArray after = ReadWholeFile(path);
        for (const QByteArray& kept :
             {QByteArray("; my key\n[Database]\nCipherKey=0x1111,0x2222,0x3333\n"),
              QByteArray("; kept note\n"), QByteArray("[Scan]\nParallelProbes=3\n")})
            QVERIFY2(after.contains(kept), after.constData());
        // One header and one Volume mean that the old value was replaced in place and no second
        // section was appended.
        QCOMPARE(after.count("[Session]"), 1);
        QCOMPARE(after.count("Volume="), 1);

        // Erasing takes the header, the keys and the note inside the section, and leaves the
        // neighbours with one blank line between them.
        IniFile erased(path);
        erased.EraseSection(QStringLiteral("Session"));
        QCOMPARE(ReadWholeFile(path),
                 "; my key\n[Database]\nCipherKey=0x1111,0x2222,0x3333\n\n[Scan]\n"
                 "ParallelProbes=3\n");
    }

    void theWindowGoesBackOnAScreen() {
        const QSize minimum(870, 600);
        const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(-1280, 0, 1280, 1024)};
        // An empty rectangle as the result means that the remembered place is not used. With the
        // left edge at 1700, 220 pixels remain on the first screen and the place is kept; at 1880
        // only 40 remain and it is dropped. A window at top -200 still reaches down to 440, but is
        // dropped because its title bar is out of reach.
        const struct {
            const char* what;
            QRect remembered;
            QRect expected;
        } cases[]{
            {"on the first screen", {100, 80, 900, 640}, {100, 80, 900, 640}},
            {"on the screen left of it", {-1200, 40, 900, 640}, {-1200, 40, 900, 640}},
            {"hanging off the right edge", {1700, 100, 900, 640}, {1700, 100, 900, 640}},
            {"smaller than the least", {100, 80, 300, 200}, {100, 80, 870, 600}},
            {"off every screen", {5000, 5000, 900, 640}, {}},
            {"its title bar above the screens", {100, -200, 900, 640}, {}},
            {"only a sliver at the right edge", {1880, 100, 900, 640}, {}},
            {"no place at all", {}, {}},
        };
        for (const auto& row : cases)
            QVERIFY2(PlaceOnScreens(row.remembered, minimum, screens) == row.expected, row.what);
    }

    // A window opened beside the main one: at its right, its left, or the
    // screen's right edge, level with its top and on the screen.
    void aWindowOpensBesideItsOwner() {
        const QRect screen(0, 0, 1920, 1040);
        const QSize size(820, 560);
        // The gap is 8 pixels. Right: 100 + 900 + 8 = 1008, and 1008 + 820 still fits in 1920.
        // Left: 1000 - 8 - 820 = 172. With room at neither side, the right edge decides: 1920 -
        // 820 = 1100. A top of 900 would push the window below the screen, so it moves up to 1040
        // - 560 = 480.
        const struct {
            const char* what;
            QRect owner;
            QPoint expected;
        } cases[]{
            {"room at the right", {100, 100, 900, 640}, {1008, 100}},
            {"room only at the left", {1000, 50, 900, 640}, {172, 50}},
            {"no room at either side", {300, 50, 1300, 900}, {1100, 50}},
            {"owner low on the screen", {0, 900, 900, 640}, {908, 480}},
        };
        for (const auto& row : cases)
            QVERIFY2(BesideOwner(size, row.owner, screen) == row.expected, row.what);
    }

    void aSecondStartPicksUpWhereTheFirstLeft() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), channels());
        {
            // Each run has its own block, so the reference from one start() cannot be used in the
            // next run.
            TfrmMain& window = viewer.start();
            QTest::mouseClick(window.btnCountry, Qt::LeftButton);
            QTreeWidgetItem* sweden =
                window.channelsCountry->findItems("Sweden", Qt::MatchExactly)[0];
            // Without this the child has no visible rectangle, and the click below would miss it.
            window.channelsCountry->expandItem(sweden);
            QTreeWidgetItem* third = sweden->child(1);
            QCOMPARE(third->text(0), "Third");
            // visualItemRect() gives viewport coordinates, so the click goes to the viewport and
            // not to the tree itself.
            QTest::mouseClick(window.channelsCountry->viewport(), Qt::LeftButton, {},
                              window.channelsCountry->visualItemRect(third).center());
            QCOMPARE(selectedName(window.channelsCountry), "Third");
            window.trbVolume1->setValue(35);
            window.setGeometry(40, 30, 900, 640);
            // Each trigger flips its item: here the station list is hidden and resuming is
            // switched on. The second run triggers both again to flip them back.
            viewItem(window, "StationsFavorites1")->trigger();
            viewItem(window, "ResumeLastChannel1")->trigger();
            viewer.stop();
        }
        {
            TfrmMain& window = viewer.start();
            QVERIFY(window.btnCountry->staysDown());
            QCOMPARE(window.Notebook->currentWidget(), window.channelsCountry);
            QCOMPARE(selectedName(window.channelsCountry), "Third");
            QCOMPARE(window.lblName->text(), "Third");
            QCOMPARE(window.trbVolume1->value(), 35);
            QCOMPARE(window.geometry(), QRect(40, 30, 900, 640));
            QVERIFY(window.pnlLeft->isHidden());
            QVERIFY(viewItem(window, "ResumeLastChannel1")->isChecked());
            // Resumed: the remembered channel plays without a click.
            QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                      kWait);
            QCOMPARE(window.playback().playingAddress(), m_server.goodMp3Url() + "?third");
            QVERIFY(viewer.dialogs.boxes.isEmpty());

            // Muted, with the resume item off, on the favourites page.
            QTest::mouseClick(window.btnVolume, Qt::LeftButton);
            viewItem(window, "ResumeLastChannel1")->trigger();
            viewItem(window, "StationsFavorites1")->trigger();
            QTest::mouseClick(window.btnFavorites, Qt::LeftButton);
            viewer.stop();
        }
        TfrmMain& window = viewer.start();
        QVERIFY(window.btnFavorites->staysDown());
        QVERIFY(window.btnVolume->staysDown());
        // Muting shows as a slider at 0 with the button held down, and both come back in the third
        // run.
        QCOMPARE(window.trbVolume1->value(), 0);
        QVERIFY(!window.pnlLeft->isHidden());
        QVERIFY(!viewItem(window, "ResumeLastChannel1")->isChecked());
        // That nothing starts cannot be waited for as a condition, since the player is idle at
        // first anyway. The pause gives an unwanted resume time to show itself.
        QTest::qWait(300);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().state(),
                 MpvPlayer::State::Idle);
    }

    void aStationThatIsGoneOrAPlaceOffScreenFallsBackQuietly() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), channels());
        // Written before start(), which reads it. The page is valid and has to be honoured
        // although the values around it are not.
        IniFile(Settings::filePath())
            .WriteStrings(QStringLiteral("Session"), {{"Page", "Genres"},
                                                      {"Station", "999"},
                                                      {"Volume", "loud"},
                                                      {"Left", "9000"},
                                                      {"Top", "9000"},
                                                      {"Width", "900"},
                                                      {"Height", "640"},
                                                      {"ResumeLastChannel", "1"}});
        TfrmMain& window = viewer.start();
        QVERIFY(window.btnCategory->staysDown());
        QCOMPARE(window.lists().SelectedStation(), nullptr);
        QCOMPARE(window.trbVolume1->value(), 10);
        // With no screen at all, value(0) is an empty rectangle and the check fails instead of
        // reading past the list.
        QVERIFY(window.geometry().intersects(AvailableScreenAreas().value(0)));
        QTest::qWait(300);
        QCOMPARE(window.playback().view(PlayerKind::Media)->player().state(),
                 MpvPlayer::State::Idle);
        QVERIFY(viewer.dialogs.boxes.isEmpty());
        viewer.stop();
        // The next run remembers what this one showed.
        const ViewerSession written = ReadViewerSession(IniFile(Settings::filePath()));
        // The unknown station 999 is not carried over, and "loud" has been replaced by the volume
        // that was in use.
        QCOMPARE(written.station, std::nullopt);
        QCOMPARE(written.volume, 10);
    }
};

// The class has Q_OBJECT inside a source file, so its moc output has to be included after the
// class.
ORVANTA_TEST_MAIN(TestViewerSession)
#include "test_viewer_session.moc"
