// The songs a stream announced: kept with their station and time in a file
// of the user's, listed by View > "Song History...", filtered, copied and
// looked up on the web.
#include "SettableClock.h"
#include "SongHistory.h"
#include "SongHistoryWindow.h"
#include "StreamServer.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

// Tests the song history twice over: on its own with a clock the test moves, and through a running
// viewer playing a stream from the local server. The first part feeds songs straight to the
// history and reads them back through a second object on the same file. The second part plays a
// channel until titles arrive, restarts the viewer, and checks the window's rows, filter, copy and
// web search. The server is started once, before any test runs.
constexpr int kWait = 20000;

// Filtering hides rows instead of removing them, so hidden ones are skipped here. The time in
// column 0 is left out because a test cannot predict it.
QStringList ShownSongs(const SongHistoryWindow& window) {
    QStringList shown;
    for (int i = 0; i < window.songs->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = window.songs->topLevelItem(i);
        if (!row->isHidden())
            shown << row->text(1) + ": " + row->text(2);
    }
    return shown;
}

} // namespace

class TestSongHistory : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

private slots:
    void initTestCase() { QVERIFY(m_server.start()); }

    // Most recent first, at most a thousand, a song repeated straight after
    // itself kept once, kept across runs; a damaged file is an empty history.
    void theHistoryKeepsTheLastThousandAcrossRuns() {
        QTemporaryDir folder;
        // The "sub" folder does not exist yet, so the history has to create it before it can save.
        const QString path = folder.path() + "/sub/SongHistory.json";
        SettableClock clock(QDateTime(QDate(2026, 12, 18), QTime(20, 0), Qt::UTC));
        {
            // The inner scope destroys this history before the next one reads the file.
            SongHistory history(path, clock);
            QCOMPARE(history.songs().size(), 0);
            history.heard("Radio A", "First");
            history.heard("Radio A", "First"); // announced again
            history.heard("Radio A", "");      // between songs
            history.heard("Radio B", "First"); // another station's
            // The two direction marks, U+202E and U+202C, must be dropped, while the letters keep
            // their stored order.
            history.heard("Radio A", "RTL \u202EMF olleh\u202C");
            // Five calls leave three entries: the repeat and the empty title add nothing, but the
            // same title from another station counts.
            QCOMPARE(history.songs().size(), 3);
            QCOMPARE(history.songs()[0].song, "RTL MF olleh");
            QCOMPARE(history.songs()[1].station, "Radio B");
            // Five songs more than the limit push out the three entries above and Songs 0 to 4, so
            // Song 5 is the oldest left.
            for (int i = 0; i < SongHistory::Limit + 5; ++i) {
                clock.at = clock.at.addSecs(60);
                history.heard("Radio C", QString("Song %1").arg(i));
            }
        }
        SongHistory again(path, clock);
        QCOMPARE(again.songs().size(), SongHistory::Limit);
        QCOMPARE(again.songs().first().song, QString("Song %1").arg(SongHistory::Limit + 4));
        QCOMPARE(again.songs().first().at, clock.at);
        QCOMPARE(again.songs().last().song, "Song 5");

        WriteWholeFile(path, "{not json");
        QCOMPARE(SongHistory(path, clock).songs().size(), 0);
    }

    void aSongIsLookedUpQuoted_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("song");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain") << "https://duckduckgo.com/?q=%1"
                               << "The Testers - Song 1"
                               << "https://duckduckgo.com/?q=%22The%20Testers%20-%20Song%201%22";
        // The song's own &, #, quotes and percent sign must be encoded, or they would change the
        // query; the & already in the search address stays as it is.
        QTest::newRow("signs of an address") << "https://search.example/s?x=1&q=%1"
                                             << "A&B #1 \"live\" 100%"
                                             << "https://search.example/s?x=1&q=%22A%26B%20%231%20"
                                                "%22live%22%20100%25%22";
    }
    void aSongIsLookedUpQuoted() {
        QFETCH(QString, search);
        QFETCH(QString, song);
        QTEST(SongSearchAddress(search, song), "address");
    }

    // Through the viewer: the stream's songs, then a restart, then the
    // window from the View menu.
    void theViewerKeepsAndListsTheSongsItHeard() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(),
                               {"Icy Radio;;Radio;;" + m_server.icyUrl() + ";;UK"});
        {
            TfrmMain& window = viewer.start();
            window.tvStations->setCurrentItem(window.tvStations->findItems(
                "Icy Radio", Qt::MatchExactly | Qt::MatchRecursive)[0]);
            window.lists().tvStationsDblClick();
            // Two titles are needed to test order and filtering, so the wait allows for connecting
            // plus three title periods.
            QTRY_VERIFY_WITH_TIMEOUT(window.songHistory().songs().size() >= 2,
                                     kWait + 3 * StreamServer::icyTitlePeriodMs);
            viewer.stop();
        }
        // Nothing is played in this run, so the rows checked below come from the saved file.
        TfrmMain& window = viewer.start();
        QAction* item = window.ViewMenu->findChild<QAction*>("SongHistory1");
        QVERIFY(item && item->isVisible());
        item->trigger();
        auto* history = window.findChild<SongHistoryWindow*>();
        QVERIFY(history && history->isVisible());
        const QStringList shown = ShownSongs(*history);
        QVERIFY2(shown.size() >= 2, qPrintable(shown.join('\n')));
        const QString newest = window.songHistory().songs()[0].song;
        const QString older = window.songHistory().songs()[1].song;
        QVERIFY(newest.startsWith("The Testers - Song ") &&
                older.startsWith("The Testers - Song "));
        // More than two songs may have been heard, so only the two newest rows are compared.
        QCOMPARE(shown.mid(0, 2), (QStringList{"Icy Radio: " + newest, "Icy Radio: " + older}));
        QVERIFY(!history->songs->topLevelItem(0)->text(0).isEmpty()); // the time heard

        // Typed into the filter: only the older song stays.
        QTest::keyClicks(history->filter, older.section(' ', -2));
        QCOMPARE(ShownSongs(*history), QStringList{"Icy Radio: " + older});
        // No row is clicked first: copy and search must act on the one the filter left.
        history->copy->click();
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(older + " (Icy Radio, "));
        history->searchWeb->click();
        QCOMPARE(viewer.shell.openedUrls.value(0),
                 SongSearchAddress("https://duckduckgo.com/?q=%1", older));
        // These keys are added to the text already in the filter, and the result matches no song.
        QTest::keyClicks(history->filter, "nothing like it");
        QVERIFY(ShownSongs(*history).isEmpty());
        QVERIFY(!history->copy->isEnabled() && !history->searchWeb->isEnabled());
        viewer.stop();
    }
};

ORVANTA_TEST_MAIN(TestSongHistory)

#include "test_song_history.moc"
