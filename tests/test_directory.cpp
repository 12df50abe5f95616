// The station directory through its window, against a local stand-in of the
// directory and the local stream server, with the viewer's real players.
#include "DirectoryResults.h"
#include "DirectoryServer.h"
#include "NowPlaying.h"
#include "Paths.h"
#include "Playback.h"
#include "Settings.h"
#include "StationDirectoryWindow.h"
#include "StreamServer.h"
#include "TAction.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrlQuery>

using testsupport::DirectoryServer;
using testsupport::StreamServer;
using Mode = DirectoryServer::Mode;

namespace {

// Upper limits in milliseconds, not pauses: the waits return as soon as their condition holds, so
// a large value costs time only when a test is about to fail.
constexpr int kWait = 20000;
// Past the client's time limit for a server that hangs.
constexpr int kLongWait = 30000;
// Only the start of the message. The status goes on with the reason, such as the 503 of a server
// that answers with it, so tests compare with startsWith().
const QString kUnreachable = QStringLiteral("The station directory cannot be reached.");

// Replaces the whole settings file, so nothing else set there survives a call. Two servers "a" and
// "b" give the line Servers="a,b", and their order is the order in which the viewer is to ask
// them.
void SetServers(const QStringList& servers) {
    // The settings folder need not exist yet. mkpath() makes the missing parents too and also
    // succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    WriteWholeFile(Settings::filePath(),
                   "[Directory]\nServers=\"" + servers.join(',').toUtf8() + "\"\n");
}

// Opens the window the way the menu does and then finds it among the main window's child objects.
// It gives null when the menu item or the window is absent, so callers check the result before
// using it.
StationDirectoryWindow* OpenDirectory(TfrmMain& window) {
    QAction* item = window.StationsMenu->findChild<QAction*>(QStringLiteral("StationDirectory1"));
    if (!item)
        return nullptr;
    item->trigger();
    return window.findChild<StationDirectoryWindow*>();
}

// Looks a part up by object name and type, at any depth below the window. Callers use the result
// without a check, so the names passed here must stay equal to the object names the window sets.
template <typename T> T* Part(StationDirectoryWindow* directory, const char* name) {
    return directory->findChild<T*>(QLatin1String(name));
}

QString StatusOf(StationDirectoryWindow* directory) {
    return Part<QLabel>(directory, "lblDirectoryStatus")->text();
}

// Waits until the search sent last has its answer shown.
bool Settled(StationDirectoryWindow* directory) {
    // The wording of the status is the only sign used: a pending search shows a text that starts
    // with "Searching". If that wording changes, this returns true at once and tests read the rows
    // of the search before.
    return !StatusOf(directory).startsWith(QLatin1String("Searching"));
}

// The table's text in `column`, row by row.
QStringList Column(StationDirectoryWindow* directory, int column) {
    // Read through the model's data() and not from the station records, so tests compare the text
    // a cell shows, with its plain-text clean-up and formatting applied.
    const DirectoryResults& results = directory->results();
    QStringList texts;
    for (int row = 0; row < results.rowCount(); ++row)
        texts << results.data(results.index(row, column), Qt::DisplayRole).toString();
    return texts;
}

// Goes through key events, so both the typing and Return reach the window. Tests that count
// requests after a call expect exactly one, which means that Return must not add a second search
// to the one that typing brings on.
void Search(StationDirectoryWindow* directory, const QString& name) {
    QLineEdit* field = Part<QLineEdit>(directory, "editDirectoryName");
    field->clear();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// Chooses the entry whose data is `value` with the keys, as a user does.
bool Choose(QComboBox* box, const QVariant& value) {
    // findData() compares the entry's data and not its text: "France" is found although the box
    // shows "France (51)". It gives -1 when no entry has that data, and the keys would then have
    // no place to stop.
    const int target = box->findData(value);
    if (target < 0)
        return false;
    // One key press moves by one entry, so going from index 0 to 3 takes three presses and makes 1
    // and 2 current on the way. A caller should therefore wait for the request it wants and not
    // for the next one to arrive.
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    return true;
}

// Gives an empty query while no search has been logged, so it can be polled before the first
// request arrives: a test for an item in it simply fails until then.
QUrlQuery LastSearch(const DirectoryServer& server) {
    const auto searches = server.requests(QStringLiteral("/json/stations/search"));
    return searches.isEmpty() ? QUrlQuery() : QUrlQuery(searches.last().query);
}

// Wants the whole name, gives the first row that has it and -1 when none does. The cast is there
// because indexOf() counts in qsizetype while model rows are int.
int RowOf(StationDirectoryWindow* directory, const QString& name) {
    return int(Column(directory, DirectoryResults::Name).indexOf(name));
}

// Makes `row` the current result, as a click on it does.
void SelectRow(StationDirectoryWindow* directory, int row) {
    // The window's buttons take no row of their own; they work on the table's current row. This
    // must therefore come before a click on one of them.
    auto* table = Part<QTableView>(directory, "tblDirectoryResults");
    table->setCurrentIndex(table->model()->index(row, DirectoryResults::Name));
}

// Searches for the station named `name` and makes it the current result.
bool FindAndSelect(StationDirectoryWindow* directory, const QString& name) {
    // Returns a bool instead of checking by itself, because a QVERIFY in a helper would leave only
    // the helper. The caller wraps the call in its own QVERIFY and so stops there.
    Search(directory, name);
    // Both conditions are needed. A row with that name may still stand in the table from the
    // search before, and a settled search alone does not say that the station was found.
    if (!QTest::qWaitFor([&] { return Settled(directory) && RowOf(directory, name) >= 0; }, kWait))
        return false;
    SelectRow(directory, RowOf(directory, name));
    return true;
}

// A double click, as a hand gives it: the first press, then the second.
void DoubleClick(QWidget* viewport, const QPoint& at) {
    // Takes the viewport and not the view, since item views receive their mouse events there and
    // the item rectangles used by the callers are in viewport coordinates.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

// A failed check in here marks the test as failed but ends only this helper; the caller then runs
// on to its own next check.
void PlayFavourite(TfrmMain& window, const QString& name) {
    window.btnFavorites->click();
    QListWidget* list = window.lsvFavorites;
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    // The item must be in sight first. The rectangle of an item scrolled out of view lies outside
    // the viewport, and a click at its centre would miss it.
    list->scrollToItem(found.first());
    DoubleClick(list->viewport(), list->visualItemRect(found.first()).center());
}

// The station in the Category list.
void PlayListed(TfrmMain& window, const QString& name) {
    // Brings the Category tree to the front first, as the double click needs a visible item. As in
    // PlayFavourite(), a failed check ends only this helper.
    window.btnCategory->click();
    QTreeWidget* tree = window.tvStations;
    const QList<QTreeWidgetItem*> found =
        tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(name));
    // Scrolling to the item also opens collapsed parents, without which a nested station has no
    // rectangle to click on.
    tree->scrollToItem(found.first());
    DoubleClick(tree->viewport(), tree->visualItemRect(found.first()).center());
}

// Plays a result in one of the two ways a user has. The row is made current in both, because the
// Play button acts on the current row; the double click also needs the row scrolled into view, so
// that its rectangle lies inside the viewport.
void PlayRow(StationDirectoryWindow* directory, int row, bool withButton) {
    auto* table = Part<QTableView>(directory, "tblDirectoryResults");
    const QModelIndex index = table->model()->index(row, DirectoryResults::Name);
    table->setCurrentIndex(index);
    if (withButton) {
        Part<QPushButton>(directory, "btnDirectoryPlay")->click();
        return;
    }
    table->scrollTo(index);
    DoubleClick(table->viewport(), table->visualRect(index).center());
}

} // namespace

// Runs the real viewer against two local servers that live for the whole run: one serves the
// streams, the other plays the directory and logs each request it gets. A test normally writes a
// channel database, starts a ViewerFixture, works the directory window through its widgets, and
// then compares the table, the status line, the player and the log. Because the servers are
// shared, init() puts the directory, its log and the servers' setting back before each test and
// each data row.
class TestDirectory : public QObject {
    Q_OBJECT

    StreamServer m_streams{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    // A pointer because the object cannot be built with the class: its constructor takes stream
    // addresses, which are read only after m_streams has started. Declared after m_streams, it is
    // also destroyed before it.
    std::unique_ptr<DirectoryServer> m_directory;

    // One channel in the form MakeEncipheredDatabase() takes, its fields parted by ";;": the name,
    // the category, the address and the country. Its address is the live stream's, which matters
    // to tests that keep stations, because a result with that address counts as stored already.
    QStringList localChannels() const {
        return {"Local Live;;Music;;" + m_streams.liveUrl() + ";;Norway"};
    }
    QString otherUrl() const { return m_streams.url(QStringLiteral("/listen.pls")); }

private slots:
    // The order matters: the stream server starts first, then its addresses go into the
    // directory's records. A failed check here makes QtTest skip the tests, as none could work
    // without the servers.
    void initTestCase() {
        QVERIFY(m_streams.start());
        m_directory = std::make_unique<DirectoryServer>(m_streams.liveUrl(), otherUrl());
        QVERIFY(m_directory->start());
    }

    // Runs before each test function and again before each row of its data. It undoes what a test
    // may leave behind: a failing mode, a flood of stations, changed or removed records, and
    // logged requests that would spoil later counts. The setting names only the good server; tests
    // that need another call SetServers() themselves.
    void init() {
        m_directory->setMode(Mode::Answer);
        m_directory->setFlood(0);
        m_directory->resetStations();
        m_directory->clearLog();
        SetServers({m_directory->baseUrl()});
    }

    // Each filter and each order reaches the directory and shapes the table;
    // the filter lists come from the directory with their counts.
    void searchesWithEachFilterAndOrder_data() {
        // A row either names a filter box and the value to choose in it, or leaves both empty and
        // gives the index in the order box. In the filter rows the order stays 0 and is not used.
        QTest::addColumn<QString>("filter"); // the box's object name, or none
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("asked"); // the query item the directory must see
        QTest::newRow("country") << "cbDirectoryCountry"
                                 << "France" << 0 << "country=France";
        QTest::newRow("language") << "cbDirectoryLanguage"
                                  << "english" << 0 << "language=english";
        QTest::newRow("tag") << "cbDirectoryTag"
                             << "news" << 0 << "tag=news";
        QTest::newRow("most votes") << ""
                                    << "" << 0 << "order=votes";
        QTest::newRow("most listened now") << ""
                                           << "" << 1 << "order=clicktrend";
        QTest::newRow("name") << ""
                              << "" << 2 << "order=name";
        QTest::newRow("bit rate") << ""
                                  << "" << 3 << "order=bitrate";
    }
    // Searches once for "Radio" and then changes a single box. The change alone must send a new
    // search that still carries the name, so Enter is pressed a second time only where the order
    // asked for is the one already chosen.
    void searchesWithEachFilterAndOrder() {
        QFETCH(QString, filter);
        QFETCH(QString, value);
        QFETCH(int, order);
        QFETCH(QString, asked);
        ViewerFixture viewer;
        // Comes before start() because the viewer has to find its channels when it opens; tests
        // look for "Local Live" in the lists straight after.
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        QVERIFY(directory->isVisible());
        QVERIFY(!directory->isModal());
        QVERIFY(directory->isWindow() && directory->windowModality() == Qt::NonModal);
        // The lists arrive some time after the window opens. One entry alone does not prove that
        // an answer came, so more than one is awaited before anything is chosen.
        for (const char* list : {"cbDirectoryCountry", "cbDirectoryLanguage", "cbDirectoryTag"})
            QTRY_VERIFY_WITH_TIMEOUT(Part<QComboBox>(directory, list)->count() > 1, kWait);
        // Counts sent as numbers and as text both show.
        QComboBox* countries = Part<QComboBox>(directory, "cbDirectoryCountry");
        // findText() gives -1 for a missing text. Asking for more than 0 also rules out the first
        // place, which a country from the directory must not take.
        QVERIFY(countries->findText(QStringLiteral("France (51)")) > 0);
        QVERIFY(countries->findText(QStringLiteral("Germany (51)")) > 0);

        Search(directory, QStringLiteral("Radio"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && directory->results().rowCount() > 0, kWait);
        if (!filter.isEmpty()) {
            // The text behind qPrintable() lives until the end of the full expression, which is
            // long enough here because Part() uses the name at once.
            QVERIFY(Choose(Part<QComboBox>(directory, qPrintable(filter)), value));
        } else {
            QComboBox* orders = Part<QComboBox>(directory, "cbDirectoryOrder");
            // The box starts at index 0, so only Down is needed. For order 3 the entries 1 and 2
            // become current on the way and may send searches of their own.
            while (orders->currentIndex() != order)
                QTest::keyClick(orders, Qt::Key_Down);
            if (order == 0) // the order shown first: asked again with Enter
                Search(directory, QStringLiteral("Radio"));
        }
        // Looks at the newest request in the log, as the first search and the entries passed on
        // the way may have put others before it.
        QTRY_VERIFY_WITH_TIMEOUT(LastSearch(*m_directory).toString().contains(asked), kWait);
        // A request logged by the server is not yet an answer in the table, hence this second wait
        // before the rows are read.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory), kWait);
        const QUrlQuery query = LastSearch(*m_directory);
        QCOMPARE(query.queryItemValue("hidebroken"), "true");
        // The page size. The paging test relies on the same number: 100 rows for each full page
        // and offsets of 100 and 200.
        QCOMPARE(query.queryItemValue("limit"), "100");
        QCOMPARE(query.queryItemValue("name"), "Radio");
        // Without this the checks below would prove nothing, as all_of() and is_sorted() are both
        // true for an empty list.
        QVERIFY(directory->results().rowCount() > 0);
        const DirectoryResults& results = directory->results();
        const auto& stations = results.stations();
        if (filter == "cbDirectoryCountry")
            QVERIFY(std::all_of(stations.begin(), stations.end(),
                                [](const DirectoryStation& s) { return s.country == "France"; }));
        if (filter == "cbDirectoryLanguage")
            QVERIFY(std::all_of(stations.begin(), stations.end(),
                                [](const DirectoryStation& s) { return s.language == "english"; }));
        if (filter == "cbDirectoryTag")
            QVERIFY(std::all_of(stations.begin(), stations.end(), [](const DirectoryStation& s) {
                // The tags are one text parted by commas. Splitting it demands "news" as a whole
                // tag; a plain search in the text would also accept a longer tag with "news"
                // inside.
                return s.tags.split(',').contains("news");
            }));
        // Takes the field to compare as a function and keeps the comparison strict, as is_sorted()
        // requires, so equal neighbours pass in both directions. With descending votes 9, 9, 4 no
        // later value is greater than the one before it and the result is true; 4, 9 gives 4 < 9
        // and so false.
        const auto sortedBy = [&stations](auto key, bool descending) {
            return std::is_sorted(stations.begin(), stations.end(),
                                  [&](const DirectoryStation& a, const DirectoryStation& b) {
                                      return descending ? key(b) < key(a) : key(a) < key(b);
                                  });
        };
        if (filter.isEmpty()) {
            switch (order) {
            case 0:
                QVERIFY(sortedBy([](const DirectoryStation& s) { return s.votes; }, true));
                break;
            case 1:
                QVERIFY(sortedBy([](const DirectoryStation& s) { return s.clickTrend; }, true));
                break;
            case 2:
                // QString's operator< compares code units and knows nothing of the locale, so the
                // directory's name order has to agree with that, capitals before small letters.
                QVERIFY(sortedBy([](const DirectoryStation& s) { return s.name; }, false));
                break;
            case 3:
                QVERIFY(sortedBy([](const DirectoryStation& s) { return s.bitrate; }, true));
                break;
            }
        }
        // Every request said who asks.
        for (const DirectoryServer::Logged& logged : m_directory->requests())
            QCOMPARE(logged.userAgent, QByteArray("Orvanta/" ORVANTA_VERSION_TEXT));
        viewer.stop();
    }

    // Pages of 100 with "More results"; an empty result in words; typing
    // sends one request for a word typed in one go.
    void pagesEmptyResultsAndTyping() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        QLineEdit* field = Part<QLineEdit>(directory, "editDirectoryName");
        // No Return here: the search must start by itself after the typing. Five letters that each
        // sent a request would show up as more than one in the count below.
        QTest::keyClicks(field, QStringLiteral("Radio"));
        QTRY_VERIFY_WITH_TIMEOUT(directory->results().rowCount() == 100, kWait);
        QCOMPARE(m_directory->requests("/json/stations/search").size(), 1);
        QPushButton* more = Part<QPushButton>(directory, "btnDirectoryMore");
        QVERIFY(more->isEnabled());
        more->click();
        QTRY_COMPARE_WITH_TIMEOUT(directory->results().rowCount(), 200, kWait);
        // The offset is the number of rows already shown: 100 after the first page, 200 after the
        // second. The new rows are added below the old ones, so the row count grows from 100 to
        // 200.
        QCOMPARE(LastSearch(*m_directory).queryItemValue("offset"), "100");
        more->click();
        // 250 ordinary stations, the odd ones, none broken.
        QTRY_VERIFY_WITH_TIMEOUT(directory->results().rowCount() > 200 && Settled(directory),
                                 kWait);
        QCOMPARE(LastSearch(*m_directory).queryItemValue("offset"), "200");
        // The third page is the last one, so there is nothing more to ask for and the button goes
        // off.
        QVERIFY(!more->isEnabled());
        const QStringList names = Column(directory, DirectoryResults::Name);
        // A set drops repeated names, so equal sizes mean that no station came twice. Pages that
        // overlap by a single row would make the set smaller than the list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // Left out by the directory itself, because each search asks with hidebroken=true.
        QVERIFY(!names.contains("Broken Radio"));

        Search(directory, QStringLiteral("no such station"));
        QTRY_COMPARE_WITH_TIMEOUT(directory->results().rowCount(), 0, kWait);
        QCOMPARE(StatusOf(directory), "No station in the directory matches the search.");
        QVERIFY(!more->isEnabled());
        viewer.stop();
    }

    // Records read as far as they go; names and tags shown as plain text.
    void oddRecordsShowAsPlainText() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        // One odd record: the text to search for, which must find that record and no other, and
        // then what the table's columns must show for it.
        struct Case {
            QString search;
            QString name;
            QString country;
            QString tags;
            QString sound;
            // Null and empty differ here. A null QString, as for "Markup", leaves the votes
            // unchecked; an empty one, as for "Huge Votes", demands an empty cell. That is why the
            // loop asks isNull() and not isEmpty().
            QString votes;
        };
        // Expected texts are those of the cells, not of the records: the sound column joins codec
        // and bit rate as in "MP3 96 kbit/s", tags are parted by a comma and a space, and markup
        // such as <b> stays as typed letters.
        const Case cases[] = {
            {"Nullwelle", "Nullwelle", "", "", "", "0"},
            {"Sparse", "Sparse FM", "", "", "", "0"},
            {"Extrawelle", "Extrawelle", "Australia", "pop, top 40", "MP3 96 kbit/s", "4242"},
            {"Markup", "<b>Markup</b> &amp; <i>Radio</i>",
             "The United Kingdom Of Great Britain And Northern Ireland", "<script>x</script>, news",
             "MP3 192 kbit/s", QString()},
            {"Control", "Control Bell Radio", "Germany", "a b, c", "AAC 320 kbit/s", QString()},
            // Direction controls go, the letters stay in their order.
            {"RTL", "RTL MF olleh FM", "", "", "MP3 128 kbit/s", QString()},
            // Shown as nothing, never as a number the directory did not send.
            {"Huge Votes", "Huge Votes", "", "", "MP3 128 kbit/s", ""},
            {"Sunken Votes", "Sunken Votes", "", "", "MP3 128 kbit/s", ""},
        };
        for (const Case& c : cases) {
            Search(directory, c.search);
            // Comparing the whole column with a list of one name also proves that the rows of the
            // case before are gone.
            QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) &&
                                         Column(directory, DirectoryResults::Name) ==
                                             QStringList{c.name},
                                     kWait);
            QCOMPARE(Column(directory, DirectoryResults::Country).value(0), c.country);
            QCOMPARE(Column(directory, DirectoryResults::Tags).value(0), c.tags);
            QCOMPARE(Column(directory, DirectoryResults::Sound).value(0), c.sound);
            if (!c.votes.isNull())
                QCOMPARE(Column(directory, DirectoryResults::Votes).value(0), c.votes);
            // The placeholder picture stands for the logo.
            const DirectoryResults& results = directory->results();
            // A null pixmap would mean a cell with no picture at all. The check does not tell the
            // placeholder from a real logo, only that something is drawn.
            QVERIFY(!results.data(results.index(0, DirectoryResults::Logo), Qt::DecorationRole)
                         .value<QPixmap>()
                         .isNull());
        }
        viewer.stop();
    }

    // A server that fails in any way is left for the next; the one that
    // answered is asked first from then on.
    void failingServerGivesWayToTheNext_data() {
        // The mode travels as a plain int, since a column's type must be known to Qt's meta-type
        // system; the test turns it back into a Mode.
        QTest::addColumn<int>("mode");
        QTest::newRow("refuses") << int(Mode::Refuse);
        QTest::newRow("hangs") << int(Mode::Hang);
        QTest::newRow("503") << int(Mode::Unavailable);
        QTest::newRow("HTML") << int(Mode::Html);
        QTest::newRow("truncated JSON") << int(Mode::Truncated);
        QTest::newRow("50 MB") << int(Mode::Oversized);
    }
    void failingServerGivesWayToTheNext() {
        QFETCH(int, mode);
        // A second directory with the same stream addresses, made for this test alone. It is named
        // first in the setting below, so each search would begin with it if the viewer did not
        // remember which server answered.
        DirectoryServer failing(m_streams.liveUrl(), otherUrl());
        QVERIFY(failing.start());
        failing.setMode(Mode(mode));
        SetServers({failing.baseUrl(), m_directory->baseUrl()});
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, QStringLiteral("Jazz Radio 005"));
        // The long limit is for the server that hangs: the client has to use up its own time limit
        // there before it turns to the good one.
        QTRY_COMPARE_WITH_TIMEOUT(Column(directory, DirectoryResults::Name),
                                  QStringList{"Jazz Radio 005"}, kLongWait);
        QCOMPARE(m_directory->requests("/json/stations/search").size(), 1);
        // Counts the whole log, with requests for the filter lists as well as searches. A server
        // that refuses connections may have logged nothing, so that mode is left out of the check
        // that it was asked.
        const int failed = int(failing.requests().size());
        // Asked, and given up; the network layer may ask again itself when a
        // connection closes before the answer's end.
        if (Mode(mode) != Mode::Refuse)
            QVERIFY(failing.requests("/json/stations/search").size() >= 1);
        // The good one is asked first now.
        Search(directory, QStringLiteral("Rock Radio 006"));
        QTRY_COMPARE_WITH_TIMEOUT(Column(directory, DirectoryResults::Name),
                                  QStringList{"Rock Radio 006"}, kWait);
        // The same total as before the second search: the failing server got no request of any
        // kind in between.
        QCOMPARE(failing.requests().size(), failed);
        viewer.stop();
    }

    // The servers' setting, changed while the viewer runs, holds from the
    // next search on.
    void theServersSettingHoldsFromTheNextSearch() {
        // The only server in the setting at first, so the first search has nowhere else to go and
        // must end in the message.
        DirectoryServer failing(m_streams.liveUrl(), otherUrl());
        QVERIFY(failing.start());
        failing.setMode(Mode::Unavailable);
        SetServers({failing.baseUrl()});
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, QStringLiteral("Jazz Radio 005"));
        QTRY_VERIFY_WITH_TIMEOUT(StatusOf(directory).startsWith(kUnreachable), kWait);
        // The file is rewritten under the running viewer, with no restart and no new window. The
        // next search has to read the setting afresh to find the good server.
        SetServers({m_directory->baseUrl()});
        Search(directory, QStringLiteral("Jazz Radio 005"));
        QTRY_COMPARE_WITH_TIMEOUT(Column(directory, DirectoryResults::Name),
                                  QStringList{"Jazz Radio 005"}, kWait);
        // Still the one request of the first search, so the second did not try the old server
        // again.
        QCOMPARE(failing.requests("/json/stations/search").size(), 1);
        viewer.stop();
    }

    // No server: the message with the reason, the table kept, and the
    // viewer plays its own channels.
    void noServerSaysSoAndTheViewerPlaysOn() {
        // A working search comes first, so that there is a table to keep when the second search
        // fails.
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, QStringLiteral("Jazz"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && directory->results().rowCount() > 0, kWait);
        const QStringList shown = Column(directory, DirectoryResults::Name);
        // With no path given, the mode holds for the directory's answers as a whole; other tests
        // pass a path to make a single kind of request fail.
        m_directory->setMode(Mode::Unavailable);
        Search(directory, QStringLiteral("Rock"));
        QTRY_VERIFY_WITH_TIMEOUT(StatusOf(directory).startsWith(kUnreachable), kWait);
        QVERIFY2(StatusOf(directory).contains("503"), qPrintable(StatusOf(directory)));
        // The rows for "Jazz" must still stand although "Rock" was asked for: a failed search may
        // change the status but not the table.
        QCOMPARE(Column(directory, DirectoryResults::Name), shown);

        window.btnCategory->click();
        const auto found = window.tvStations->findItems("Local Live", Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        // Calls the list's own handlers in the order a double click would cause them: the click
        // handler first for the chosen item, then the one that plays it.
        window.tvStations->setCurrentItem(found[0]);
        window.lists().tvStationsClick();
        window.lists().tvStationsDblClick();
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QCOMPARE(window.lblStatus->text(), "Local Live");
        viewer.stop();
    }

    // A result plays in the main window's player as any channel, from the
    // resolved address (else the given one), and is counted once.
    void resultPlaysInTheMainWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withButton");
        QTest::addColumn<bool>("countFails");
        QTest::newRow("double click") << "Jazz Radio 005" << false << false;
        QTest::newRow("Play button") << "Jazz Radio 005" << true << false;
        QTest::newRow("unresolved address") << "Nullwelle" << true << false;
        QTest::newRow("count fails") << "Jazz Radio 005" << false << true;
    }
    // Puts a channel of the lists into the panel, plays a result over it, and follows the play
    // through to the player, the status line, the panel and the directory's count. One row lets
    // the count fail, and the station has to play all the same.
    void resultPlaysInTheMainWindow() {
        QFETCH(QString, name);
        QFETCH(bool, withButton);
        QFETCH(bool, countFails);
        // Only addresses under /json/url/ fail. The search still answers, so the failure touches
        // nothing but the count.
        if (countFails)
            m_directory->setMode(Mode::Unavailable, QStringLiteral("/json/url/"));
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        // A station of the lists in the panel first.
        window.btnCategory->click();
        // value(0) gives null instead of reading out of range when the channel is missing; the
        // name check that follows then fails. This choice also gives the panel a name that the
        // played result must replace.
        window.tvStations->setCurrentItem(
            window.tvStations->findItems("Local Live", Qt::MatchRecursive).value(0));
        window.lists().tvStationsClick();
        QCOMPARE(window.lblName->text(), "Local Live");
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, name);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && RowOf(directory, name) >= 0, kWait);
        // Row n of the table is entry n of stations(), which is what lets a row found by name lead
        // to the directory's id.
        const QString uuid = directory->results().stations()[size_t(RowOf(directory, name))].uuid;
        PlayRow(directory, RowOf(directory, name), withButton);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        // The same address for each data row: "Nullwelle" has no resolved address, and its given
        // one leads to the live stream too.
        QCOMPARE(window.playback().playingAddress(), m_streams.liveUrl());
        QCOMPARE(window.lblStatus->text(), name);
        QCOMPARE(window.playback().nowPlaying()->station(), name);
        QCOMPARE(window.lblName->text(), name); // the panel shows what plays
        QVERIFY(directory->isVisible());        // beside the main window, not in its way
        // The count is sent separately from the playing, so its request may arrive after the
        // player already reports Playing and has to be awaited.
        QTRY_COMPARE_WITH_TIMEOUT(m_directory->requests("/json/url/").size(), 1, kWait);
        const DirectoryServer::Logged count = m_directory->requests("/json/url/").first();
        QCOMPARE(count.path, "/json/url/" + uuid);
        QCOMPARE(count.userAgent, QByteArray("Orvanta/" ORVANTA_VERSION_TEXT));
        // Counted once, and the count's answer changes nothing.
        QTest::qWait(300);
        QCOMPARE(m_directory->requests("/json/url/").size(), 1);
        QCOMPARE(window.playback().model().state(), MpvPlayer::State::Playing);
        // Stop, as for any channel.
        window.playback().actStopExecute();
        QTRY_COMPARE_WITH_TIMEOUT(window.lblStatus->text(), "No channel currently playing", kWait);
        viewer.stop();
    }

    // An address no player may open is refused with the reason; nothing
    // reaches the players or is counted.
    void unopenableAddressesAreRefused_data() {
        // The address is what the status must quote, so that the user sees why the station was
        // refused.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("player's own scheme") << "Pipe Radio"
                                             << "fd://0";
        QTest::newRow("file of this computer") << "Local File Radio"
                                               << "/etc/passwd";
        QTest::newRow("page text") << "Page Radio"
                                   << "<html><body>page</body></html>";
    }
    void unopenableAddressesAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, address);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, name);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && RowOf(directory, name) >= 0, kWait);
        PlayRow(directory, RowOf(directory, name), true);
        // Read straight after the click with no wait: the refusal is made within the click, before
        // any player or server is involved.
        QVERIFY2(StatusOf(directory).contains("cannot be played") &&
                     StatusOf(directory).contains(address),
                 qPrintable(StatusOf(directory)));
        // No player was even chosen, which is stronger than a player that was started and then
        // stopped.
        QCOMPARE(window.playback().playerKind(), PlayerKind::None);
        QVERIFY(window.playback().nowPlaying()->station().isEmpty());
        // Gives a count sent by mistake time to reach the log before the log is found empty.
        QTest::qWait(200);
        QVERIFY(m_directory->requests("/json/url/").isEmpty());
        viewer.stop();
    }

    // "Find a channel" that finds nothing offers the directory: a click or Enter.
    void findFieldOffersTheDirectory_data() {
        QTest::addColumn<bool>("withEnter");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }
    // Types a name that the local lists do not have, takes the offer in one of two ways, and then
    // types one they do have. The same button object is used throughout: it is shown and hidden,
    // not made anew.
    void findFieldOffersTheDirectory() {
        QFETCH(bool, withEnter);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        window.editFind->setFocus();
        QTest::keyClicks(window.editFind, QStringLiteral("Rock Radio 006"));
        auto* offer = window.findChild<QPushButton*>(QStringLiteral("btnSearchDirectory"));
        QVERIFY(offer);
        QTRY_VERIFY(offer->isVisible());
        QCOMPARE(offer->text(), "Search the station directory for \"Rock Radio 006\"");
        // The offer alone must not create the window; only the click or Enter does.
        QVERIFY(!window.findChild<StationDirectoryWindow*>());
        if (withEnter)
            QTest::keyClick(window.editFind, Qt::Key_Return);
        else
            QTest::mouseClick(offer, Qt::LeftButton);
        auto* directory = window.findChild<StationDirectoryWindow*>();
        QVERIFY(directory);
        QVERIFY(directory->isVisible());
        // The window takes over the typed name and searches for it by itself. The count of one
        // request below shows that filling the field and starting the search do not each send
        // their own.
        QCOMPARE(Part<QLineEdit>(directory, "editDirectoryName")->text(), "Rock Radio 006");
        QTRY_COMPARE_WITH_TIMEOUT(Column(directory, DirectoryResults::Name),
                                  QStringList{"Rock Radio 006"}, kWait);
        QCOMPARE(m_directory->requests("/json/stations/search").size(), 1);

        // A name the lists have: no offer.
        window.editFind->clear();
        QTest::keyClicks(window.editFind, QStringLiteral("Local"));
        QTRY_VERIFY(!offer->isVisible());
        viewer.stop();
    }

    // "Add to Favourites" stores the station under its first tag and its
    // country, with its bit rate, home page, tags, logo and directory id,
    // marked a favourite; after a restart it is listed and plays. Adding it
    // again, or a station whose address is stored already in other letter
    // case, stores nothing twice.
    void keptStationsStayAcrossARestartAndPlay() {
        // The added query makes the address differ from that of "Local Live" while it still leads
        // to the same stream. With the bare address the station would count as stored already.
        const QString address = m_streams.liveUrl() + QStringLiteral("?station=5");
        m_directory->changeStation(DirectoryServer::uuid(5), {{"url_resolved", address}});
        // The opposite case: the address of "Local Live" in capitals, which must be taken for the
        // same address and refused.
        m_directory->changeStation(DirectoryServer::uuid(6),
                                   {{"url_resolved", m_streams.liveUrl().toUpper()}});
        const QString name = QStringLiteral("Jazz Radio 005");
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        {
            // The block ends the use of this window and its parts before the fixture starts a
            // second one below.
            TfrmMain& window = viewer.start();
            StationDirectoryWindow* directory = OpenDirectory(window);
            QVERIFY(directory);
            QVERIFY(FindAndSelect(directory, name));
            auto* favourite = Part<QPushButton>(directory, "btnDirectoryFavourite");
            favourite->click();
            QCOMPARE(StatusOf(directory),
                     "\"" + name + "\" was added to your channels and favourites.");
            // Each stored station has a row for its category and one for its country. An id of 0
            // means none, and coalesce() turns the missing name into an empty text. The inner join
            // with station_extras leaves out channels that did not come from the directory, here
            // "Local Live".
            const QString stored =
                "select s.s_name, s.s_url, coalesce(r.rc_name, ''), coalesce(c.c_name, ''), "
                "s.s_bitrate, s.s_website, s.s_comment, s.s_favorite, x.x_logo, "
                "x.x_directory_id from stations s left join real_categories r on r.rc_id = "
                "s.rc_id and s.rc_id <> 0 left join categories c on c.c_id = s.c_id and s.c_id "
                "<> 0 join station_extras x on x.s_id = s.s_id order by s.s_id";
            const QString logo = m_directory->baseUrl() + "/logos/5.png";
            // The middle part both rows share: bit rate, home page and tags, with a closing bar
            // for the favourite flag to follow. In the first row "|Jazz|" before it leaves the
            // country empty; in the second "||Germany" leaves the category empty. The category
            // "Jazz" comes from the first tag, "jazz", and only that row has the flag 1.
            const QString fields = "|128|https://radio5.example.org/|jazz,smooth jazz|";
            const QString extras = '|' + logo + '|' + DirectoryServer::uuid(5);
            // One favourite entry, as the Favourites command makes.
            const QStringList expected{name + '|' + address + "|Jazz|" + fields + '1' + extras,
                                       name + '|' + address + "||Germany" + fields + '0' + extras};
            // An exact comparison, so it also fails on a third row or on a flag set in both.
            QCOMPARE(QueryRows(window, stored), expected);
            // The lists show it at once, the favourites too.
            QTRY_VERIFY(window.lsvFavorites->findItems(name, Qt::MatchExactly).size() == 1);

            // Stored already: the same station, and one whose address
            // differs only in letter case from a local channel's.
            Part<QPushButton>(directory, "btnDirectoryAdd")->click();
            QCOMPARE(StatusOf(directory), "\"" + name + "\" is in your channels already.");
            QVERIFY(FindAndSelect(directory, QStringLiteral("Rock Radio 006")));
            Part<QPushButton>(directory, "btnDirectoryAdd")->click();
            QCOMPARE(StatusOf(directory), "\"Rock Radio 006\" is in your channels already.");
            // Four rows, not four stations: two for "Jazz Radio 005", as listed above, and two for
            // "Local Live". The two refused attempts added none.
            QCOMPARE(QueryRows(window, "select count(*) from stations"), QStringList{"4"});

            // A record with neither tags nor a country still lands in a list.
            QVERIFY(FindAndSelect(directory, QStringLiteral("Sparse FM")));
            // The test does not know this record's number, so it takes the id from the table in
            // order to change the record at the server.
            const QString sparse =
                directory->results().stations()[size_t(RowOf(directory, "Sparse FM"))].uuid;
            m_directory->changeStation(sparse, {{"url", m_streams.liveUrl() + "?sparse"}});
            // Searched a second time because the table still holds the record as it was before its
            // address changed, and Add works from what the table holds.
            QVERIFY(FindAndSelect(directory, QStringLiteral("Sparse FM")));
            Part<QPushButton>(directory, "btnDirectoryAdd")->click();
            QCOMPARE(StatusOf(directory), "\"Sparse FM\" was added to your channels.");
            // One row only: without a tag the station goes into the category "Radio", and without
            // a country its c_id is 0 and no second row is made.
            QCOMPARE(QueryRows(window, "select r.rc_name || '|' || s.c_id from stations s join "
                                       "real_categories r on r.rc_id = s.rc_id where s.s_name = "
                                       "'Sparse FM'"),
                     QStringList{"Radio|0"});
            viewer.stop();
        }
        // The same fixture, started again on the database that the first run wrote. Nothing is
        // made anew, so what is found now was really stored.
        TfrmMain& window = viewer.start();
        PlayFavourite(window, name);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QCOMPARE(window.playback().playingAddress(), address);
        viewer.stop();
    }

    // "Update from Directory" (Stations menu) asks the directory for the
    // stations kept from it: a new address replaces the old one; a station
    // it no longer has, or marks broken, or whose new address no player may
    // open, is reported and kept.
    void updateFromDirectoryReadressesAndReports() {
        // Keeps four stations, changes each of them at the directory in a different way, and
        // compares both the report and the database. A last round with a failing server must end
        // in a message instead of a report.
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        const QString update = QStringLiteral("UpdateFromDirectory1");
        QAction* command = window.StationsMenu->findChild<QAction*>(update);
        QVERIFY(command);
        // Nothing kept yet: said so, nothing asked.
        command->trigger();
        // Checked without a wait: with nothing kept there is no one to ask, so the box appears
        // within the command itself.
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QCOMPARE(viewer.dialogs.boxes.last().text,
                 "None of your channels comes from the station directory.");

        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        // Number and name of each station to keep; the number gives its id at the directory and
        // its own address below.
        const std::pair<int, const char*> kept[] = {{7, "News Radio 007"},
                                                    {8, "Pop Radio 008"},
                                                    {9, "Classic Radio 009"},
                                                    {10, "Jazz Radio 010"}};
        for (const auto& [n, name] : kept) {
            // Each gets an address of its own first. With one shared address the second station
            // would be refused as already stored.
            m_directory->changeStation(
                DirectoryServer::uuid(n),
                {{"url_resolved", m_streams.liveUrl() + QStringLiteral("?station=%1").arg(n)}});
            QVERIFY(FindAndSelect(directory, QLatin1String(name)));
            Part<QPushButton>(directory, "btnDirectoryAdd")->click();
            QVERIFY2(StatusOf(directory).endsWith("was added to your channels."),
                     qPrintable(StatusOf(directory)));
        }
        // Changed only now, after all four are stored, so that the database holds the old state.
        // Number 7 moves, 8 disappears, 9 is marked broken and 10 gets an address that no player
        // may open.
        const QString moved = m_streams.liveUrl() + QStringLiteral("?moved=7");
        m_directory->changeStation(DirectoryServer::uuid(7), {{"url_resolved", moved}});
        m_directory->removeStation(DirectoryServer::uuid(8));
        m_directory->changeStation(DirectoryServer::uuid(9), {{"lastcheckok", 0}});
        m_directory->changeStation(DirectoryServer::uuid(10), {{"url_resolved", "fd://0"}});
        // Drops the searches made so far, so the log below holds what the update asks.
        m_directory->clearLog();
        command->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(viewer.dialogs.boxes.size(), 2, kWait);
        QCOMPARE(viewer.dialogs.boxes.last().title, "Update from Directory");
        QCOMPARE(viewer.dialogs.boxes.last().text,
                 "4 stations from the directory checked.\n"
                 "New address: News Radio 007.\n"
                 "No longer in the directory (kept in your channels): Pop Radio 008.\n"
                 "Marked broken by the directory (kept in your channels): Classic Radio 009.\n"
                 "New address refused, no player may open it (the old one is kept): Jazz Radio "
                 "010.");
        const auto asked = m_directory->requests("/json/stations/byuuid");
        // One request for all four stations, not one for each.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().userAgent, QByteArray("Orvanta/" ORVANTA_VERSION_TEXT));
        // A station may be stored in two rows, one for its category and one for its country, and
        // "distinct" folds equal ones together. If the update changed only one of them, "News
        // Radio 007" would appear twice here, once with each address. Only number 7 may have a new
        // address; the other three keep theirs.
        QCOMPARE(QueryRows(window, "select distinct s_name || '|' || s_url from stations where "
                                   "s_name like '% Radio 0%' order by s_name"),
                 (QStringList{"Classic Radio 009|" + m_streams.liveUrl() + "?station=9",
                              "Jazz Radio 010|" + m_streams.liveUrl() + "?station=10",
                              "News Radio 007|" + moved,
                              "Pop Radio 008|" + m_streams.liveUrl() + "?station=8"}));
        // The lists were read again: the station plays from its new address.
        PlayListed(window, QStringLiteral("News Radio 007"));
        // Waits for the address and not for the state Playing, since the address is what the
        // update changed.
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().playingAddress(), moved, kWait);
        // No server: said so, nothing changed.
        m_directory->setMode(Mode::Unavailable);
        command->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(viewer.dialogs.boxes.size(), 3, kWait);
        // Only the start is compared, as the reason follows it.
        QVERIFY2(
            viewer.dialogs.boxes.last().text.startsWith("The station directory cannot be reached"),
            qPrintable(viewer.dialogs.boxes.last().text));
        viewer.stop();
    }

    // Each result shows its logo, fetched from the directory's favicon
    // address into the logo cache; a second run of the same search fetches
    // none again.
    void resultsShowLogosFromTheCache() {
        // A cache of its own: other tests' stations have logos too.
        QTemporaryDir cache;
        const QByteArray testsCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        // Declared after the folder, so it runs first at the end: the variable points back to the
        // tests' cache before the temporary folder is deleted, also when a check fails and leaves
        // the function early.
        const auto restore = qScopeGuard([&] { qputenv("XDG_CACHE_HOME", testsCache); });
        // Both runs share the cache folder but not the viewer. The second starts with nothing in
        // memory, so its pictures can only come from the files.
        for (int run = 0; run < 2; ++run) {
            m_directory->clearLog();
            ViewerFixture viewer;
            MakeEncipheredDatabase(viewer.datPath(), localChannels());
            TfrmMain& window = viewer.start();
            StationDirectoryWindow* directory = OpenDirectory(window);
            QVERIFY(directory);
            // Finds the ten stations numbered 010 to 019, the same ten in both runs.
            Search(directory, QStringLiteral("Radio 01"));
            QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && directory->results().rowCount() == 10,
                                     kWait);
            const DirectoryResults& results = directory->results();
            const auto pictureOf = [&results](int row) {
                return results.data(results.index(row, DirectoryResults::Logo), Qt::DecorationRole)
                    .value<QPixmap>()
                    .toImage();
            };
            for (int row = 0; row < results.rowCount(); ++row) {
                // The last three letters of the name are the station's number: "Jazz Radio 010"
                // gives 10, from which the colour of its logo is worked out.
                const int n = results.stations()[size_t(row)].name.right(3).toInt();
                const auto [red, green, blue] = DirectoryServer::logoColour(n);
                // The lambda is called afresh at each try, so it sees the logo once it has
                // replaced the placeholder.
                QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        const QImage picture = pictureOf(row);
                        if (picture.isNull())
                            return false;
                        // One pixel in the middle is enough to tell the logos apart. Each colour
                        // part may be off by up to 7: for an expected 200, values from 193 to 207
                        // pass.
                        const QColor at = picture.pixelColor(picture.rect().center());
                        return qAbs(at.red() - red) < 8 && qAbs(at.green() - green) < 8 &&
                               qAbs(at.blue() - blue) < 8;
                    }(),
                    kWait);
            }
            // Ten stations bring ten fetches in the first run and none in the second.
            QCOMPARE(m_directory->requests("/logos/").size(), run == 0 ? 10 : 0);
            viewer.stop();
        }
    }

    // A vote's answer as the directory has sent it: "ok" as a truth value or
    // as text, its message as one plain line; anything else is no answer.
    void voteAnswersAreRead_data() {
        // "read" says whether the text is an answer at all, "counted" whether the vote was taken.
        // A refusal is therefore read but not counted, and the last two columns matter only when
        // "read" is true.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<QString>("message");
        QTest::newRow("counted") << QByteArray(R"({"ok":true,"message":"voted for station"})")
                                 << true << true << "voted for station";
        QTest::newRow("ok as text")
            << QByteArray(R"({"ok":"true","message":"fine"})") << true << true << "fine";
        QTest::newRow("refused, lines in the message")
            << QByteArray(R"({"ok":false,"message":"too\noften\u202e"})") << true << false
            << "too often";
        QTest::newRow("no object") << QByteArray("[]") << false << false << "";
        QTest::newRow("no JSON") << QByteArray("<html>") << false << false << "";
    }
    void voteAnswersAreRead() {
        QFETCH(QByteArray, json);
        QFETCH(bool, read);
        QFETCH(bool, counted);
        QFETCH(QString, message);
        QString problem;
        const std::optional<DirectoryVoteAnswer> answer = ParseVoteAnswer(json, &problem);
        QCOMPARE(answer.has_value(), read);
        // The problem is filled in exactly when there is no answer, so a caller may rely on either
        // one.
        QCOMPARE(problem.isEmpty(), read);
        if (answer) {
            QCOMPARE(answer->counted, counted);
            QCOMPARE(answer->message, message);
        }
    }

    // "Vote" sends the station's vote and says the answer, counting it in
    // the table; a second vote within ten minutes is refused here with the
    // reason, and one the directory refuses or cannot take is said so.
    void votesAreSentAndAnswered() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        Search(directory, QStringLiteral("Jazz"));
        // At least two rows, because the last part votes for the second one.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && directory->results().rowCount() > 1, kWait);
        auto* table = Part<QTableView>(directory, "tblDirectoryResults");
        auto* vote = Part<QPushButton>(directory, "btnDirectoryVote");
        // No result is current yet, so there is nothing to vote for.
        QVERIFY(!vote->isEnabled());
        const DirectoryResults& results = directory->results();
        // A copy and not a reference: the counted vote changes the record in the table, while the
        // name and id are needed unchanged up to the end.
        const DirectoryStation first = results.stations()[0];
        table->setCurrentIndex(results.index(0, DirectoryResults::Name));
        const auto votesShown = [&results] {
            return results.data(results.index(0, DirectoryResults::Votes), Qt::DisplayRole).toInt();
        };
        const int before = votesShown();

        vote->click();
        QTRY_COMPARE_WITH_TIMEOUT(StatusOf(directory),
                                  "Your vote for \"" + first.name + "\" was counted.", kWait);
        QCOMPARE(m_directory->requests("/json/vote/").size(), 1);
        QCOMPARE(m_directory->requests("/json/vote/").first().path, "/json/vote/" + first.uuid);
        // The table adds the vote by itself; no new search is made to fetch the number.
        QCOMPARE(votesShown(), before + 1);

        vote->click();
        // Compared without a wait, since this refusal is made in the viewer. The log still shows
        // one vote, so the second was not sent.
        QCOMPARE(StatusOf(directory), "You voted for \"" + first.name +
                                          "\" less than 10 minutes ago; the directory counts "
                                          "one vote for a station in 10 minutes.");
        QCOMPARE(m_directory->requests("/json/vote/").size(), 1);

        // Later, sent again: the directory's own refusal is said.
        viewer.clock.at = viewer.clock.at.addSecs(11 * 60);
        vote->click();
        QTRY_COMPARE_WITH_TIMEOUT(StatusOf(directory),
                                  "The directory did not count the vote for \"" + first.name +
                                      "\": VoteError 'you are voting for the same station too "
                                      "often'.",
                                  kWait);
        QCOMPARE(m_directory->requests("/json/vote/").size(), 2);
        // A refused vote must not be added to the table, so the number stays at one more than at
        // the start.
        QCOMPARE(votesShown(), before + 1);

        // No server: said so, and the vote may be sent again.
        m_directory->setMode(Mode::Unavailable, "/json/vote/");
        table->setCurrentIndex(results.index(1, DirectoryResults::Name));
        vote->click();
        QTRY_VERIFY_WITH_TIMEOUT(StatusOf(directory).startsWith("The vote for \"" +
                                                                results.stations()[1].name +
                                                                "\" could not be sent: "),
                                 kWait);
        // The clock has not moved since the failed try. The vote goes out again all the same, so a
        // vote that could not be sent must not start the ten minutes.
        m_directory->setMode(Mode::Answer);
        vote->click();
        QTRY_COMPARE_WITH_TIMEOUT(
            StatusOf(directory),
            "Your vote for \"" + results.stations()[1].name + "\" was counted.", kWait);
        viewer.stop();
    }

    // The window by keys: one Tab stop for the results, the buttons in the
    // order they are read, Escape closes; vote counts are never cut; the
    // window opens again where it was closed.
    void theWindowByKeysColumnsAndPlace() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        // A place and size set by the test, so that finding them again after the restart shows
        // they were stored.
        const QRect place(20, 30, 760, 520);
        {
            TfrmMain& window = viewer.start();
            StationDirectoryWindow* directory = OpenDirectory(window);
            QVERIFY(directory);
            Search(directory, QStringLiteral("Jazz"));
            QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && directory->results().rowCount() > 0,
                                     kWait);
            auto* table = Part<QTableView>(directory, "tblDirectoryResults");
            const int votes = table->horizontalHeader()->sectionSize(DirectoryResults::Votes);
            // Room for a six-figure number with the locale's separators, such as "673,375", and 8
            // pixels to spare.
            QVERIFY2(votes > table->fontMetrics().horizontalAdvance(QLocale().toString(673375)) + 8,
                     qPrintable(QString::number(votes)));

            // Keyboard focus exists only in an active window; without this focusWidget() could be
            // null or belong to the main window.
            QApplication::setActiveWindow(directory);
            QVERIFY(QTest::qWaitForWindowActive(directory));
            table->setFocus();
            table->setCurrentIndex(directory->results().index(0, DirectoryResults::Name));
            QStringList expected;
            // Tab passes over disabled buttons, and whether "More results" is enabled depends on
            // the search, so the expected order is gathered from what is enabled now.
            for (const char* name : {"btnDirectoryMore", "btnDirectoryAdd", "btnDirectoryFavourite",
                                     "btnDirectoryVote", "btnDirectoryPlay"})
                if (Part<QPushButton>(directory, name)->isEnabled())
                    expected << name;
            QStringList reached;
            for (qsizetype step = 0; step < expected.size(); ++step) {
                // Sent to whichever widget has the focus at this step. The first Tab must leave
                // the table at once; if it only moved to the next cell, the table's own name would
                // stand first in the list.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached << QApplication::focusWidget()->objectName();
            }
            QCOMPARE(reached, expected);

            // Set just before closing, so that it is the place the window has to remember.
            directory->setGeometry(place);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!directory->isVisible());
            viewer.stop();
        }
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        QCOMPARE(directory->geometry(), place);
        viewer.stop();
    }

    // A name of 100,000 letters: the window keeps its size and place, the
    // status shows the name cut and its tool tip the whole text.
    void aLongNameNeverWidensTheWindow() {
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        StationDirectoryWindow* directory = OpenDirectory(window);
        QVERIFY(directory);
        // With the frame, so that a move of the window is noticed as well as a change of its size.
        const QRect place = directory->frameGeometry();
        const QString name(100000, u'X');
        // The first 20 letters are enough for the directory to find the station; the full name
        // comes back in the answer and is what RowOf() looks for.
        Search(directory, name.left(20));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(directory) && RowOf(directory, name) >= 0, kWait);
        // Playing and adding both put the station's name into the status line, so each has to cut
        // it.
        for (const bool play : {true, false}) {
            auto* table = Part<QTableView>(directory, "tblDirectoryResults");
            table->setCurrentIndex(directory->results().index(RowOf(directory, name), 1));
            Part<QPushButton>(directory, play ? "btnDirectoryPlay" : "btnDirectoryAdd")->click();
            auto* status = Part<QLabel>(directory, "lblDirectoryStatus");
            QTRY_VERIFY(status->text().contains(u'…'));
            QVERIFY(status->text().size() < 200);
            QVERIFY(status->toolTip().contains(name));
            // A label that asks for more room widens its window only when the layout runs, which
            // happens in the event loop and not in the call that sets the text.
            QTest::qWait(100); // a layout pass
            QCOMPARE(directory->frameGeometry(), place);
        }
        viewer.stop();
    }

    // 10,000 stations in one answer are read and shown whole; that is the
    // most a search shows, so no more are asked for and narrowing is; logos
    // are fetched for the rows in sight, then for those scrolled to.
    void tenThousandResultsInOnePage() {
        // An empty cache is needed here because the test counts logo requests; a logo already
        // stored would be shown without one.
        QTemporaryDir cache;
        const QByteArray testsCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        const auto restore = qScopeGuard([&] { qputenv("XDG_CACHE_HOME", testsCache); });
        // Makes the directory answer with this many stations at once, instead of a page of 100.
        // init() sets it back to 0 for the next test.
        m_directory->setFlood(10000);
        ViewerFixture viewer;
        MakeEncipheredDatabase(viewer.datPath(), localChannels());
        TfrmMain& window = viewer.start();
        // The shortcut opens the window too.
        QApplication::setActiveWindow(&window);
        // A shortcut works only in the active window, so the key must not be sent before the main
        // window is that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.tvStations->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        auto* directory = window.findChild<StationDirectoryWindow*>();
        QVERIFY(directory);
        QTRY_VERIFY(directory->isVisible());
        Search(directory, QStringLiteral("Radio"));
        QTRY_COMPARE_WITH_TIMEOUT(directory->results().rowCount(), 10000, kWait);
        // The last name shows that the end of the answer was read too, not only that the number of
        // rows is right.
        QCOMPARE(Column(directory, DirectoryResults::Name).last(), "Jazz Radio 10000");
        QVERIFY2(StatusOf(directory).startsWith("10,000 stations shown, the most a search shows: "
                                                "narrow the search"),
                 qPrintable(StatusOf(directory)));
        QVERIFY(!Part<QPushButton>(directory, "btnDirectoryMore")->isEnabled());

        const auto logosAsked = [this] {
            QStringList paths;
            for (const DirectoryServer::Logged& request : m_directory->requests("/logos/"))
                paths << request.path;
            return paths;
        };
        // The first station's logo shows that fetching has begun; the pause after it lets the
        // other rows in sight send theirs before they are counted.
        QTRY_VERIFY_WITH_TIMEOUT(logosAsked().contains("/logos/1.png"), kWait);
        QTest::qWait(300);
        const qsizetype inSight = logosAsked().size();
        // Far fewer than the 10,000 rows: only rows in sight may ask for a logo.
        QVERIFY2(inSight < 100, qPrintable(QString::number(inSight)));
        Part<QTableView>(directory, "tblDirectoryResults")->scrollToBottom();
        QTRY_VERIFY_WITH_TIMEOUT(logosAsked().contains("/logos/10000.png"), kWait);
        QTest::qWait(300);
        // Room for one screen at the top, one at the bottom and a few more. With 20 rows in sight
        // fewer than 50 requests may be logged, so the rows jumped over must not have asked for
        // theirs.
        QVERIFY2(logosAsked().size() < 2 * inSight + 10,
                 qPrintable(QString::number(logosAsked().size())));
        viewer.stop();
    }
};

// The generated file is included at the end because the class with Q_OBJECT is defined in this
// source and not in a header; without it the program would not link.
ORVANTA_TEST_MAIN(TestDirectory)
#include "test_directory.moc"
