/*
 * Checks how station rows in a database become the viewer's genre tree, country tree and
 * favourites. Some tests fill plain lists straight from a connection: at once, in pieces, and with
 * a column missing. Others put an enciphered database in place, start the viewer and read the same
 * lists back from its widgets, then rebuild them with a selection, a due timer or a playing stream
 * at hand. Both kinds share one set of rows and one set of expected texts, so a change to the rows
 * must be carried into the expectations. A rebuild with progress finishes from the event loop, so
 * its tests wait for the filled signal.
 */
#include "ChannelLists.h"
#include "Connection.h"
#include "ListText.h"
#include "StationEntries.h"
#include "StationLists.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uLoadStations.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Builds the insert statement for one station. Country or genre 0 means none, and a language of
// "1" marks the station the lists must leave out.
QString station(const QString& name, int country, int genre, int format = 0, bool favourite = false,
                const QString& language = {}) {
    return QStringLiteral("insert into stations (s_name, s_url, c_id, rc_id, s_format, "
                          "s_favorite, s_language) values ('%1', 'http://127.0.0.1:9/%1', %2, "
                          "%3, %4, %5, '%6')")
        .arg(name)
        .arg(country)
        .arg(genre)
        .arg(format)
        .arg(favourite ? 1 : 0)
        .arg(language);
}

// Genres and countries with and without listed stations; stations under a
// country, under a genre, under neither, under ones that do not exist, and
// one hidden by the scan.
const QStringList kRows{
    "insert into real_categories (rc_id, rc_name) values (1, 'Jazz'), (2, 'news'), "
    "(3, 'Empty genre'), (4, 'Alpha')",
    "insert into categories (c_id, c_name) values (1, 'France'), (2, 'germany'), (3, 'Nowhere')",
    station("beta jazz", 0, 1, 1),
    station("Alpha Jazz", 0, 1, 0, true),
    station("Paris Info", 1, 2, 3),
    station("Berlin", 2, 0, 1, true),
    station("Lost country", 99, 1),
    station("Lost country 2", 99, 0),
    station("Lost genre", 0, 99, 2, true),
    station("Nowhere at all", 0, 0),
    station("Hidden", 1, 0, 0, true, "1"),
    station("Alpha news", 0, 4),
};

// The genre tree once childless roots are gone. "Paris Info" has genre 2 but also country 1, so it
// is filed under France alone; that leaves "news" empty, and it goes together with "Empty genre".
const QStringList kCategoryTree{"Alpha[Alpha news]", "Jazz[Alpha Jazz,beta jazz]"};
// Stations under country 99, which has no row, appear in neither tree, even "Lost country" with
// its valid genre 1.
const QStringList kCountryTree{"France[Paris Info]", "germany[Berlin]"};
// "Lost genre" is a favourite although neither tree shows it after the clean-up. "Hidden" is
// marked as a favourite too, but being hidden wins.
const QStringList kFavourites{"Alpha Jazz", "Berlin", "Lost genre"};

// Renders each root with its children in brackets, for example "Jazz[Alpha Jazz,beta jazz]" or
// "Pop[]" for a root without children, so that one comparison covers names, order and nesting.
QStringList describe(const std::vector<ChannelLists::Node>& tree) {
    QStringList result;
    for (const ChannelLists::Node& node : tree) {
        QStringList children;
        for (const ChannelLists::Entry& child : node.children)
            children << child.text;
        result << node.entry.text + '[' + children.join(',') + ']';
    }
    return result;
}

// Every station entry's record is alive and is the station it shows.
void verifyRecords(const QTreeWidget* tree) {
    // A failed check here returns from this helper alone; the test is marked as failed but its
    // remaining lines still run.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* root = tree->topLevelItem(i);
        // Roots need only have a record. Their names are not compared, because a root's record
        // carries no name.
        QVERIFY(RecordOf(root));
        for (int j = 0; j < root->childCount(); ++j)
            QCOMPARE(RecordOf(root->child(j))->Name, root->child(j)->text(0));
    }
}

} // namespace

// The tests that work without a viewer keep their databases in the one temporary folder, which
// lasts as long as this object. Each therefore uses its own file name, and its own connection name
// as well.
class TestViewerLists : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void fillSortsAndFilesEveryStation() {
        const QString path = m_dir.filePath("lists.db");
        MakeDatabaseFromSql(path, kRows);
        Connection connection("lists");
        connection.open(path);
        ChannelLists lists;
        QList<int> counts;
        FillChannelLists(connection.database(), lists, [&counts](int n) { counts << n; });
        // Ten stations are inserted and "Hidden" is skipped, which leaves nine. The two under the
        // missing country are counted although no tree takes them.
        QCOMPARE(counts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

        // Before the clean-up the stations without a parent are top-level
        // rows, in name order after the genres.
        QCOMPARE(describe(lists.categoryTree).mid(4),
                 (QStringList{"Lost genre[]", "Nowhere at all[]"}));
        // The clean-up is a separate step after the fill. It removes roots without children, and
        // since a station without a parent is such a root, "Lost genre" and "Nowhere at all" go
        // the same way as the empty genres.
        RemoveEmptyRoots(lists.categoryTree);
        RemoveEmptyRoots(lists.countryTree);
        QCOMPARE(describe(lists.categoryTree), kCategoryTree);
        QCOMPARE(describe(lists.countryTree), kCountryTree);

        QStringList favourites;
        for (const ChannelLists::Entry& entry : lists.favourites)
            favourites << entry.text;
        QCOMPARE(favourites, kFavourites);

        // A favourite shares its tree entry's record; roots carry only an id.
        const ChannelLists::Node& jazz = lists.categoryTree[1];
        // Both sides are handles to a record, so this holds only if the favourite and the tree
        // entry point to the same object; an equal copy would fail.
        QCOMPARE(lists.favourites[0].record, jazz.children[0].record);
        QCOMPARE(jazz.entry.record->CategoryID, 1);
        QCOMPARE(jazz.entry.record->Name, QString());
        QCOMPARE(jazz.entry.picture, ChannelLists::RootPicture);
        // A station's picture follows its s_format, which is 3 for "Paris Info".
        QCOMPARE(lists.countryTree[0].children[0].picture, 3);
        const TItem& paris = *lists.countryTree[0].children[0].record;
        QCOMPARE(paris.URL, "http://127.0.0.1:9/Paris Info");
        QCOMPARE(paris.CountryID, 1);
        // Being filed under its country does not cost the station its genre: the record still says
        // 2.
        QCOMPARE(paris.CategoryID, 2);
    }

    // Read in pieces, the lists come out as read at once.
    void aFillInPiecesReadsTheSame() {
        const QString path = m_dir.filePath("pieces.db");
        MakeDatabaseFromSql(path, kRows);
        Connection connection("pieces");
        connection.open(path);
        ChannelLists lists;
        // The reader keeps its place between calls, so one object has to serve the whole fill.
        ChannelListsReader reader(connection.database(), lists);
        QList<int> counts;
        int pieces = 0;
        // readStations returns false when it stopped early and true once the last station is read.
        // The callback asks for the pause by returning false, after its station has been counted.
        for (bool done = false; !done; ++pieces)
            done = reader.readStations([&counts](int n) {
                counts << n;
                return n % 4 != 0; // a pause after every fourth
            });
        // With nine stations the callback pauses at 4 and at 8, so the pieces are 1 to 4, 5 to 8
        // and 9 alone.
        QCOMPARE(pieces, 3);
        QCOMPARE(counts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        RemoveEmptyRoots(lists.categoryTree);
        RemoveEmptyRoots(lists.countryTree);
        QCOMPARE(describe(lists.categoryTree), kCategoryTree);
        QCOMPARE(describe(lists.countryTree), kCountryTree);
    }

    void fillStopsAtAMissingColumnKeepingWhatItRead() {
        const QString path = m_dir.filePath("broken.db");
        // The stations table is replaced by one that lacks s_website among other columns. It holds
        // a row, so the fill has a station to read under an existing genre.
        MakeDatabaseFromSql(path,
                            {"insert into real_categories (rc_name) values ('Jazz'), ('Pop')",
                             "drop table stations",
                             "create table stations (s_id integer primary key, s_name text, "
                             "s_url text, s_language text default '', c_id integer, "
                             "rc_id integer)",
                             "insert into stations (s_name, c_id, rc_id) values ('x', 0, 1)"});
        Connection connection("broken");
        connection.open(path);
        ChannelLists lists;
        try {
            FillChannelLists(connection.database(), lists);
            QFAIL("a missing column must stop the fill");
        } catch (const std::exception& error) {
            // The error has to name the missing column, since its text is what tells the reader of
            // the message where the database is wrong.
            QVERIFY2(QString(error.what()).contains("s_website"), error.what());
        }
        // The genres are read before the stations, so they survive the failure. Station "x"
        // belongs to Jazz but was not added.
        QCOMPARE(describe(lists.categoryTree), (QStringList{"Jazz[]", "Pop[]"}));
    }

    void viewerShowsTheListsWithTheirPictures() {
        ViewerFixture viewer;
        // The database has to be in place before start(), because the viewer fills its lists while
        // starting.
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        QCOMPARE(describe(window.tvStations), kCategoryTree);
        QCOMPARE(describe(window.channelsCountry), kCountryTree);
        QCOMPARE(describe(window.lsvFavorites), kFavourites);
        QCOMPARE(viewer.dialogs.boxes.size(), 0);

        const QTreeWidgetItem* paris = window.channelsCountry->topLevelItem(0)->child(0);
        // QIcon has no equality operator. Copies of one icon share their cache key, so equal keys
        // mean the same picture from the list.
        QCOMPARE(paris->icon(0).cacheKey(), window.imglistIcons[3].cacheKey());
        QCOMPARE(window.tvStations->topLevelItem(0)->icon(0).cacheKey(),
                 window.imglistIcons[4].cacheKey());
        // Row 1 of the favourites is "Berlin", which is also the first child of the second
        // country, "germany". Both items must lead to one record.
        QCOMPARE(RecordOf(window.lsvFavorites->item(1)),
                 RecordOf(window.channelsCountry->topLevelItem(1)->child(0)));

        // Nodes are found by database id, not by position: genre 4 is "Alpha", the first row of
        // its tree.
        QCOMPARE(RecordOf(window.lists().FindCountryNode(2))->CountryID, 2);
        QCOMPARE(window.lists().FindCountryNode(2)->text(0), "germany");
        QCOMPARE(window.lists().FindCategoryNode(4)->text(0), "Alpha");
        QVERIFY(!window.lists().FindCountryNode(3)); // removed: nothing listed under it
        QVERIFY(!window.lists().FindCategoryNode(99));
        viewer.stop();
    }

    void rebuildWithProgressReplacesEveryEntry() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        // Selects "Alpha Jazz" so that the rebuild has a selection to clear; without it the checks
        // for nothing selected would pass whatever the rebuild did.
        window.tvStations->setCurrentItem(window.tvStations->topLevelItem(1)->child(0));

        // The progress window is up while the stations are counted.
        QString seenText;
        QSize seenSize;
        bool seenOnTop = false;
        // The timer is due at once but fires only when the event loop runs, which happens after
        // the rebuild has begun. If it finds no progress window, the values keep their defaults
        // and the checks below fail.
        QTimer::singleShot(0, &window, [&] {
            if (auto* progress = window.findChild<TfrmLoadStations*>()) {
                seenText = progress->pnlCat->text();
                seenSize = progress->size();
                seenOnTop = progress->isVisible() &&
                            progress->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                            progress->windowFlags().testFlag(Qt::FramelessWindowHint);
            }
        });
        // As the fill ends: nothing selected, nothing current.
        bool selectedAtEnd = true;
        // Both flags start as true, so a handler that never ran cannot pass for a cleared
        // selection.
        bool currentAtEnd = true;
        QSignalSpy filled(&window.lists(), &StationLists::filled);
        connect(&window.lists(), &StationLists::filled, &window, [&] {
            selectedAtEnd = !window.tvStations->selectedItems().isEmpty();
            currentAtEnd = window.tvStations->currentItem() != nullptr;
        });
        // Returns before the lists are complete; the wait below runs the event loop that finishes
        // them.
        window.lists().LoadStations(true);
        QTRY_COMPARE(filled.count(), 1);
        QVERIFY(seenText.startsWith("Loading Stations...("));
        QCOMPARE(seenSize, QSize(179, 35));
        QVERIFY(seenOnTop);
        QVERIFY(!window.findChild<TfrmLoadStations*>());

        QCOMPARE(describe(window.tvStations), kCategoryTree);
        QCOMPARE(describe(window.lsvFavorites), kFavourites);
        QVERIFY(!selectedAtEnd);
        QVERIFY(!currentAtEnd);
        // The old records went with the old entries, so an item still holding one of them would
        // show up here.
        verifyRecords(window.tvStations);
        verifyRecords(window.channelsCountry);
        QCOMPARE(RecordOf(window.lsvFavorites->item(0))->Name, "Alpha Jazz");
        viewer.stop();
    }

    // The fill with its progress window returns to the event loop between
    // pieces: a timer due meanwhile fires while the window is up, before the
    // lists are shown, and a second fill replaces the first.
    void theFillLeavesTheWindowAlive() {
        QStringList rows = kRows;
        // The extra stations all go to genre 1 and make the fill long enough to be interrupted.
        // The number is padded to five digits, as in "Filler 00007".
        for (int i = 0; i < 3000; ++i)
            rows << QStringLiteral("insert into stations (s_name, s_url, c_id, rc_id) values "
                                   "('Filler %1', 'http://127.0.0.1:9/%1', 0, 1)")
                        .arg(i, 5, 10, QLatin1Char('0'));
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), rows);
        TfrmMain& window = viewer.start();
        QSignalSpy filled(&window.lists(), &StationLists::filled);
        bool firedDuringFill = false;
        // The tree has to be still empty at this moment, which shows that the old entries are gone
        // and the new ones are not yet on display.
        QTimer::singleShot(0, &window, [&] {
            firedDuringFill = window.findChild<TfrmLoadStations*>() != nullptr &&
                              window.tvStations->topLevelItemCount() == 0;
        });
        window.lists().LoadStations(true);
        QVERIFY(filled.isEmpty());
        QTRY_VERIFY(firedDuringFill);
        // Starts again while the first fill is under way. Two calls must end in one filled signal.
        window.lists().LoadStations(true);
        QTRY_COMPARE(filled.count(), 1);
        QVERIFY(!window.findChild<TfrmLoadStations*>());
        // Row 1 is Jazz, after Alpha. It holds the 3000 fillers, "Alpha Jazz" and "beta jazz";
        // entries left over from the abandoned fill would raise the count.
        QCOMPARE(window.tvStations->topLevelItem(1)->childCount(), 3000 + 2);
        viewer.stop();
    }

    void rebuildKeepsThePlayingChannel() {
        // Declared before the viewer, so the server is destroyed after it and the stream lasts as
        // long as the player may read from it.
        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        QVERIFY(server.start());
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        MpvPlayer& player = window.playback().view(PlayerKind::Media)->player();
        player.play(server.liveUrl());
        QTRY_COMPARE_WITH_TIMEOUT(player.state(), MpvPlayer::State::Playing, 20000);
        QSignalSpy filled(&window.lists(), &StationLists::filled);
        window.lists().LoadStations(true);
        QTRY_COMPARE(filled.count(), 1);
        // Gives a stop set off by the rebuild time to reach the player before its state is read
        // again.
        QTest::qWait(300);
        QCOMPARE(player.state(), MpvPlayer::State::Playing);
        viewer.stop();
    }

    void progressCountsEveryStation() {
        TfrmLoadStations progress(nullptr);
        QCOMPARE(progress.pnlCat->text(), "Please wait, loading...");
        progress.ShowCount(250);
        QCOMPARE(progress.pnlCat->text(), "Loading Stations...(250)");
    }

    void failedFillReportsAndKeepsItsRoots() {
        ViewerFixture viewer;
        // The viewer meets a stations table without s_bitrate, while its genres can still be read.
        MakeEncipheredDatabaseFromSql(
            viewer.datPath(),
            {"insert into real_categories (rc_name) values ('Jazz'), ('Pop')",
             "insert into stations (s_name, c_id, rc_id) values ('Only one', 0, 1)",
             "alter table stations drop column s_bitrate"});
        TfrmMain& window = viewer.start();
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes[0].title, "Error");
        QVERIFY2(viewer.dialogs.boxes[0].text.contains("s_bitrate"),
                 qPrintable(viewer.dialogs.boxes[0].text));
        // The roots stay although they are childless: the clean-up that normally removes them is
        // not applied after a failure. "Only one" is missing from Jazz because its row could not
        // be read.
        QCOMPARE(describe(window.tvStations), (QStringList{"Jazz[]", "Pop[]"}));

        QSignalSpy filled(&window.lists(), &StationLists::filled);
        window.lists().LoadStations(true);
        // The signal also comes when a fill fails, so whoever waits for it is not left hanging.
        // The second box belongs to this second failure.
        QTRY_COMPARE(filled.count(), 1);
        QCOMPARE(viewer.dialogs.boxes.size(), 2);
        QVERIFY(!window.findChild<TfrmLoadStations*>());
        viewer.stop();
    }

    // Each row gives the buttons to click in order, separated by spaces, then the one button left
    // down and the notebook page. "country twice" is there because a second click must not release
    // a pressed button.
    void pageButtonsKeepExactlyOnePressed_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("page");
        QTest::newRow("start") << ""
                               << "btnCategory" << 0;
        QTest::newRow("country") << "btnCountry"
                                 << "btnCountry" << 1;
        QTest::newRow("country twice") << "btnCountry btnCountry"
                                       << "btnCountry" << 1;
        QTest::newRow("favourites") << "btnCountry btnFavorites"
                                    << "btnFavorites" << 2;
        QTest::newRow("back") << "btnFavorites btnCategory"
                              << "btnCategory" << 0;
    }

    void pageButtonsKeepExactlyOnePressed() {
        QFETCH(QString, clicks);
        QFETCH(QString, pressed);
        QFETCH(int, page);
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        window.tvStations->setCurrentItem(window.tvStations->topLevelItem(0));
        // Skipping empty parts lets the "start" row, whose clicks are empty, run without a click
        // and check the state after starting.
        for (const QString& name : clicks.split(' ', Qt::SkipEmptyParts))
            QTest::mouseClick(window.findChild<TCIPYButton*>(name), Qt::LeftButton);
        // All three buttons are compared, so a second button left down fails as surely as the
        // right one being up.
        for (TCIPYButton* button : {window.btnCategory, window.btnCountry, window.btnFavorites})
            QCOMPARE(button->staysDown(), button->objectName() == pressed);
        QCOMPARE(window.Notebook->currentIndex(), page);
        // Switching pages keeps the selection.
        QCOMPARE(window.tvStations->currentItem(), window.tvStations->topLevelItem(0));
        viewer.stop();
    }

    // With no stations each genre and country is childless, so the clean-up after a successful
    // fill empties both trees. After a failed fill the roots would stay.
    void emptyStationsTableGivesEmptyLists() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(),
                                      {"insert into real_categories (rc_name) values ('Jazz')",
                                       "insert into categories (c_name) values ('France')"});
        TfrmMain& window = viewer.start();
        QCOMPARE(window.tvStations->topLevelItemCount(), 0);
        QCOMPARE(window.channelsCountry->topLevelItemCount(), 0);
        QCOMPARE(window.lsvFavorites->count(), 0);
        viewer.stop();
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it for the
// signals and slots to link.
ORVANTA_TEST_MAIN(TestViewerLists)
#include "test_viewer_lists.moc"
