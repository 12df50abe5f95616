/*
 * Tests the viewer's channel search on two levels. The data-driven tests give folded text straight
 * to the matching rules, without a window. The others start a whole viewer on a database made from
 * SQL, type into the search field with key events and read back the list of matches, the selected
 * row and the address playing. That list is a separate view beside the trees, so a test can also
 * check that the trees keep their contents while a filter is on. Expected results are written as
 * short strings that the helpers build from the model's rows.
 */
#include "ChannelFilter.h"
#include "ChannelFinder.h"
#include "FoundChannels.h"
#include "ListText.h"
#include "StationEntries.h"
#include "StationLists.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTreeWidget>

using testsupport::StreamServer;

namespace {

// Milliseconds, for the wait until a real stream plays; the plain QTRY macros elsewhere keep Qt's
// default of five seconds.
constexpr int kWait = 20000;

// Looked up by object name, so the name given to the view must stay the same. The result is null
// if no such child exists, and the callers use it unchecked.
QListView* foundList(const TfrmMain& window) {
    return window.findChild<QListView*>(QStringLiteral("lsvFound"));
}

// What the list of channels found shows: "group[station,station]" for the
// rows of a tree page, the captions of the Favourites; nothing while it is
// not shown.
QStringList found(const TfrmMain& window) {
    const QListView* view = foundList(window);
    // A hidden view gives the same empty result as a view without rows. Tests that expect no match
    // therefore check saysNoMatch() as well.
    if (!view->isVisible())
        return {};
    // The cast is unchecked: it holds only while the view shows a FoundChannels directly. A proxy
    // model put between them would make rows() undefined behaviour.
    const auto* model = static_cast<const FoundChannels*>(view->model());
    QStringList result;
    QStringList stations;
    for (int i = 0; i < model->rowCount(); ++i) {
        const FoundChannels::Row& row = model->rows()[size_t(i)];
        const QString text = model->index(i).data().toString();
        if (row.group) {
            // A new group row closes the group before it, as only then are its stations complete.
            // Rows Jazz, Blue Note Radio, Café Central, Oldies give "Jazz[Blue Note Radio,Café
            // Central]" when Oldies is reached.
            if (!result.isEmpty())
                result.last() += '[' + stations.join(',') + ']';
            result << text;
            stations.clear();
        } else if (row.node) {
            // A row that is no group but has a node is a station of a tree page; a row with
            // neither is a caption of the Favourites and stands alone.
            stations << text;
        } else {
            result << text;
        }
    }
    // No group row follows the last group, so it is closed here. The first row tells the kinds of
    // page apart: a tree page starts with a group, the Favourites do not and get no brackets.
    if (!result.isEmpty() && model->rowCount() > 0 && model->rows()[0].group)
        result.last() += '[' + stations.join(',') + ']';
    return result;
}

bool saysNoMatch(const TfrmMain& window) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("lblNoMatch"));
    return label && label->isVisible() && label->text() == "No channel matches";
}

// Types `text` key by key, also letters beyond ASCII (as a keyboard with
// them sends their key and text).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The char overload of keyClick takes ASCII only. For Latin-1 letters Qt's key code is the
        // code point of the capital, so "é" (U+00E9) is sent as key U+00C9 with the text "é".
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// Types `text` into the search field, after Escape has emptied it, and lets
// the filter take it.
void typeFilter(TfrmMain& window, const QString& text) {
    QTest::keyClick(window.editFind, Qt::Key_Escape);
    // Escape has put the keys back in the list; Ctrl+F brings them back here.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    // A failure here returns from this helper only; the calling test is marked as failed but runs
    // on.
    QCOMPARE(QApplication::focusWidget(), window.editFind);
    typeText(window.editFind, text);
    // The finder reports its filter in folded form, so the typed text is folded before the
    // comparison. Waiting for it lets callers compare the list right afterwards without a wait of
    // their own.
    QTRY_COMPARE(window.lists().finder()->appliedFilter(), FoldForMatching(text));
}

} // namespace

// Each window test makes its own ViewerFixture and database, so no selection or filter carries
// over from one to the next. Only the stream server is shared.
class TestViewerFind : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};

    // One station has a stream that plays; the others get an address that differs only in its
    // query, so a test can tell which one the player was given. Hex keeps quotes, spaces and
    // percent signs out of both the URL and the SQL: "100% Talk" becomes 313030252054616c6b.
    QString address(const QString& name) const {
        return name == "Café Central" ? m_server.goodMp3Url()
                                      : m_server.missingUrl() + "?" + name.toUtf8().toHex();
    }

    // Genres Jazz, Oldies and Talk; countries France and Österreich; names
    // with accents and with the characters of patterns and SQL.
    QStringList rows() const {
        QStringList sql{"insert into real_categories (rc_id, rc_name) values (1, 'Jazz'), "
                        "(2, 'Talk'), (3, 'Oldies')",
                        "insert into categories (c_id, c_name) values (1, 'France'), "
                        "(2, 'Österreich')"};
        // Name, country id, genre id, favourite. Each station has either a country or a genre and
        // 0 for the other, so it appears on one tree page only: "cafe" finds Café Central under
        // Category and Radio Café under Country. The order differs from the sorted one the tests
        // expect, as Café Central comes before Blue Note Radio.
        const QList<std::tuple<QString, int, int, bool>> stations{
            {"Café Central", 0, 1, true},   {"Blue Note Radio", 0, 1, false},
            {"Hitradio Ö3", 0, 2, false},   {"100% Talk", 0, 2, false},
            {"Rock 'n' Roll", 0, 3, false}, {"Golden Radio", 0, 3, false},
            {"Radio Café", 1, 0, true},     {"Paris Info", 1, 0, true},
            {"Wien Jazz", 2, 0, false}};
        // Quotes are doubled for SQL: Rock 'n' Roll is written as Rock ''n'' Roll. Name and
        // address go in with one arg() call, but the later calls scan the text again, names
        // included. "100% Talk" survives because a percent sign before a space is no place marker;
        // a name containing "%3" would be changed.
        for (const auto& [name, country, genre, favourite] : stations)
            sql << QStringLiteral("insert into stations (s_name, s_url, c_id, rc_id, s_favorite) "
                                  "values ('%1', '%2', %3, %4, %5)")
                       .arg(QString(name).replace("'", "''"), address(name))
                       .arg(country)
                       .arg(genre)
                       .arg(favourite ? 1 : 0);
        return sql;
    }

    // The database has to exist before the viewer starts, and the window has to be active before
    // focus and key events can be relied on.
    TfrmMain& startActive(ViewerFixture& viewer) {
        MakeEncipheredDatabaseFromSql(viewer.datPath(), rows());
        TfrmMain& window = viewer.start();
        window.activateWindow();
        // QVERIFY returns without a value when it fails, which a function returning a reference
        // cannot do. The lambda takes that return, so the window is handed back even after a
        // failure.
        [&] { QVERIFY(QTest::qWaitForWindowActive(&window)); }();
        return window;
    }

private slots:
    // The stations' addresses are built from this server's URLs, so it must run before a test
    // writes its rows. If this fails, Qt Test runs none of the tests.
    void initTestCase() { QVERIFY(m_server.start()); }

    void filterRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("letter case") << "Smooth JAZZ"
                                     << "jazz" << true;
        QTest::newRow("no accent typed") << "Café Central"
                                         << "cafe" << true;
        QTest::newRow("accent typed, none in the name") << "Cafe Central"
                                                        << "CAFÉ" << true;
        QTest::newRow("accented capital") << "Hitradio Ö3"
                                          << "ö3" << true;
        QTest::newRow("accented capital, plain letter") << "Hitradio Ö3"
                                                        << "o3" << true;
        // An O followed by the combining diaeresis U+0308 must fold like the single letter Ö. The
        // escape takes exactly four hex digits, so the last 3 is the digit of the name.
        QTest::newRow("decomposed in the name") << QString("Hitradio O\u03083") << "ö3" << true;
        // U+FB01 is a single character for "fi"; it has to fold to two letters before "fine" can
        // be found in it.
        QTest::newRow("ligature") << QString("\uFB01ne tunes") << "fine" << true;
        QTest::newRow("sharp s typed as ss") << "Radio Roßlau"
                                             << "rosslau" << true;
        QTest::newRow("ss typed as sharp s") << "Radio Rosslau"
                                             << "roß" << true;
        QTest::newRow("capital sharp s") << QString("RADIO RO\u1E9ELAU") << "roßlau" << true;
        QTest::newRow("not contained") << "Radio One"
                                       << "two" << false;
        QTest::newRow("order counts") << "Radio One"
                                      << "one radio" << false;
        QTest::newRow("empty filter") << "Radio One"
                                      << "" << true;
        QTest::newRow("pattern as text") << "Radio .* One"
                                         << ".*" << true;
        // As a regular expression ".*" would match any name; here it must be found as those two
        // characters.
        QTest::newRow("pattern matches nothing else") << "Radio One"
                                                      << ".*" << false;
        QTest::newRow("SQL wildcard as text") << "100% Hits"
                                              << "%" << true;
        QTest::newRow("SQL wildcard matches nothing else") << "Hits"
                                                           << "%" << false;
        QTest::newRow("underscore as text") << "Hits"
                                            << "_" << false;
        QTest::newRow("quote") << "Rock 'n' Roll"
                               << "'n'" << true;
        QTest::newRow("quote not in the name") << "Rock n Roll"
                                               << "'" << false;
        QTest::newRow("backslash") << "AC\\DC Radio"
                                   << "c\\d" << true;
        QTest::newRow("backslash not in the name") << "ACDC Radio"
                                                   << "\\" << false;
    }
    void filterRule() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(bool, shown);
        // Both sides are folded by the caller. The name must contain the whole filter as one run
        // of characters, which is why "one radio" does not find "Radio One".
        QCOMPARE(MatchesFilter(FoldForMatching(name), FoldForMatching(filter)), shown);
    }

    // The numbers expected are positions in the fixed list of stations in groupRule(): 0 is Radio
    // Blue, 1 Café Noir, 2 Nova RADIO. With "radio" the group Smooth Jazz does not match, so 0 and
    // 2 remain.
    void groupRule_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("the group's name shows all") << "Smooth Jazz"
                                                    << "JAZZ" << QList<int>{0, 1, 2};
        QTest::newRow("otherwise the stations that match") << "Smooth Jazz"
                                                           << "radio" << QList<int>{0, 2};
        QTest::newRow("none: the group goes") << "Smooth Jazz"
                                              << "talk" << QList<int>{};
        QTest::newRow("empty filter") << "Smooth Jazz"
                                      << "" << QList<int>{0, 1, 2};
        QTest::newRow("accent in the group's name") << "Österreich"
                                                    << "oster" << QList<int>{0, 1, 2};
    }
    void groupRule() {
        QFETCH(QString, group);
        QFETCH(QString, filter);
        QFETCH(QList<int>, shown);
        const std::vector<QString> folded{FoldForMatching(QString("Radio Blue")),
                                          FoldForMatching(QString("Café Noir")),
                                          FoldForMatching(QString("Nova RADIO"))};
        // The views point into the strings of `folded`, which must stay alive and unchanged until
        // ShownStations() has returned.
        const std::vector<QStringView> stations(folded.begin(), folded.end());
        const std::vector<int> result =
            ShownStations(FoldForMatching(group), stations, FoldForMatching(filter));
        QCOMPARE(QList<int>(result.begin(), result.end()), shown);
    }

    void typingFiltersEveryPage() {
        ViewerFixture viewer;
        TfrmMain& window = startActive(viewer);
        QCOMPARE(window.editFind->placeholderText(), "Find a channel");
        // Taken before anything is typed, to compare with at the end.
        const QStringList wholeCategories = describe(window.tvStations);

        // Typed key by key; the page switches keep the filter.
        typeText(window.editFind, "CAFE");
        QTRY_COMPARE(found(window), QStringList{"Jazz[Café Central]"});
        window.btnCountry->click();
        // Compared without waiting: the filter is already applied, so switching the page must show
        // the new matches at once.
        QCOMPARE(found(window), QStringList{"France[Radio Café]"});
        window.btnFavorites->click();
        QCOMPARE(found(window), (QStringList{"Café Central", "Radio Café"}));
        QVERIFY(!saysNoMatch(window));

        // filter, then what the Category, Country and Favourites pages show
        const QList<std::tuple<QString, QStringList, QStringList, QStringList>> cases{
            {"jazz", {"Jazz[Blue Note Radio,Café Central]"}, {"Österreich[Wien Jazz]"}, {}},
            {"oster", {}, {"Österreich[Wien Jazz]"}, {}},
            {"ö3", {"Talk[Hitradio Ö3]"}, {}, {}},
            {"O3", {"Talk[Hitradio Ö3]"}, {}, {}},
            {"radio",
             {"Jazz[Blue Note Radio]", "Oldies[Golden Radio]", "Talk[Hitradio Ö3]"},
             {"France[Radio Café]"},
             {"Radio Café"}},
            {"%", {"Talk[100% Talk]"}, {}, {}},
            {"'n'", {"Oldies[Rock 'n' Roll]"}, {}, {}},
            {".*", {}, {}, {}},
            {"\\", {}, {}, {}},
        };
        // The message must be visible exactly when nothing is expected. "jazz" shows all of the
        // genre Jazz because the group's name matches, but under Österreich only the station Wien
        // Jazz.
        for (const auto& [filter, categories, countries, favourites] : cases) {
            window.btnCategory->click();
            typeFilter(window, filter);
            QCOMPARE(found(window), categories);
            QCOMPARE(saysNoMatch(window), categories.isEmpty());
            window.btnCountry->click();
            QCOMPARE(found(window), countries);
            QCOMPARE(saysNoMatch(window), countries.isEmpty());
            window.btnFavorites->click();
            QCOMPARE(found(window), favourites);
            QCOMPARE(saysNoMatch(window), favourites.isEmpty());
        }

        // The lists themselves stay whole underneath.
        QCOMPARE(describe(window.tvStations), wholeCategories);
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }

    void keysOfTheFieldAndARefill() {
        ViewerFixture viewer;
        TfrmMain& window = startActive(viewer);
        const QStringList wholeCategories = describe(window.tvStations);

        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::focusWidget(), window.editFind);
        // Typed into whatever has the focus, which proves that Ctrl+F moved the keys to the field.
        typeText(QApplication::focusWidget(), "radio");
        // found() gives one entry for each group, so 3 stands for Jazz, Oldies and Talk with one
        // station each.
        QTRY_COMPARE(found(window).size(), 3);

        // Escape: the whole list, and the list takes the keys.
        QTest::keyClick(window.editFind, Qt::Key_Escape);
        QCOMPARE(window.editFind->text(), QString());
        QVERIFY(!foundList(window)->isVisible());
        QCOMPARE(QApplication::focusWidget(), window.tvStations);
        QCOMPARE(describe(window.tvStations), wholeCategories);
        for (QTreeWidgetItemIterator it(window.tvStations); *it; ++it)
            QVERIFY(IsShown(*it));

        // A refill, as after an edit, is filtered again.
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        typeText(window.editFind, "cafe");
        QTRY_COMPARE(found(window), QStringList{"Jazz[Café Central]"});
        // The spy has to exist before the reload starts, or a signal sent during the call would be
        // missed.
        QSignalSpy filled(&window.lists(), &StationLists::filled);
        window.lists().LoadStations(true);
        QTRY_COMPARE(filled.count(), 1);
        QTRY_COMPARE(found(window), QStringList{"Jazz[Café Central]"});
        QCOMPARE(describe(window.tvStations), wholeCategories);

        // A station deleted under the filter leaves it.
        window.tvStations->setCurrentItem(
            window.tvStations->findItems("Café Central", Qt::MatchExactly | Qt::MatchRecursive)[0]);
        // The answer is queued first because deleting asks a question. Café Central was the only
        // match on this page, so its removal must bring up the message.
        viewer.dialogs.answers << true;
        window.editing().actDeleteStationExecute();
        QTRY_VERIFY(saysNoMatch(window));
        QCOMPARE(viewer.dialogs.boxes.size(), 1); // the question only
        viewer.stop();
    }

    void enterPlaysTheFirstMatchAndNextStaysInWhatIsShown() {
        ViewerFixture viewer;
        TfrmMain& window = startActive(viewer);
        // Reads the address anew at each call, so it follows the player through the steps below.
        const auto playing = [&] {
            return window.playback().view(PlayerKind::Media)->player().address();
        };
        const auto selected = [&] {
            const QTreeWidgetItem* node = window.tvStations->currentItem();
            return node ? node->text(0) : QString();
        };

        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        typeText(window.editFind, "central");
        // Pressed without waiting for the filter, so Enter has to act on the text just typed.
        QTest::keyClick(window.editFind, Qt::Key_Return);
        QCOMPARE(selected(), "Café Central");
        QCOMPARE(window.playback().playerKind(), PlayerKind::Media);
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        QCOMPARE(window.lblStatus->text(), "Café Central");

        typeFilter(window, "radio");
        QTest::keyClick(window.editFind, Qt::Key_Enter);
        QCOMPARE(selected(), "Blue Note Radio");
        // The address is compared instead of the playing state, since only Café Central has a
        // stream that plays.
        QCOMPARE(playing(), address("Blue Note Radio"));
        const QList<std::array<QString, 3>> steps{
            // button, row selected after it, address playing
            {"next", "Golden Radio", "Golden Radio"}, // past Café Central, through Oldies
            {"next", "Hitradio Ö3", "Hitradio Ö3"},   // past 100% Talk
            {"next", "Hitradio Ö3", "Hitradio Ö3"},   // the last: back to its group's first
            {"previous", "Talk", "Hitradio Ö3"},      // the group's row: plays nothing
            {"previous", "Golden Radio", "Golden Radio"},
        };
        // Each step starts where the one before ended, so their order matters. Going back from
        // Hitradio Ö3 first reaches its group's row, Talk, which leaves the address as it was; the
        // next step back passes on to Golden Radio.
        for (const auto& [button, row, station] : steps) {
            (button == "next" ? window.Button6 : window.Button5)->click();
            QCOMPARE(selected(), row);
            QCOMPARE(playing(), address(station));
            // The found list shows the same row as selected.
            QCOMPARE(foundList(window)->currentIndex().data().toString(), row);
        }

        // A click on a found row selects its station, Enter there plays it.
        QListView* view = foundList(window);
        const QModelIndex talk = view->model()->index(5, 0); // after three groups, two stations
        QCOMPARE(talk.data().toString(), "Hitradio Ö3");
        // visualRect() is in the viewport's coordinates, so the click goes to the viewport and not
        // to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(talk).center());
        QCOMPARE(selected(), "Hitradio Ö3");
        QCOMPARE(window.lblName->text(), "Hitradio Ö3");
        // Still the station of the last step above: a single click selects and does not play.
        QCOMPARE(playing(), address("Golden Radio"));
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(playing(), address("Hitradio Ö3"));
        // Down from the field goes into what was found; Escape there is the
        // field's Escape.
        QTest::keyClick(window.editFind, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(window.editFind->text(), QString());
        QCOMPARE(QApplication::focusWidget(), window.tvStations);
        QCOMPARE(selected(), "Hitradio Ö3"); // the whole list, at the station found
        // A selected station would stay out of sight in a collapsed group.
        QVERIFY(window.tvStations->currentItem()->parent()->isExpanded());
        typeFilter(window, "radio");

        // A channel by chance is one of those shown.
        for (int draw = 0; draw < 5; ++draw) {
            // The draw is random, so the result is checked against the three stations shown and
            // not against one name. The page holds six stations in all.
            window.lists().Button3Click();
            QVERIFY2(QStringList({"Blue Note Radio", "Golden Radio", "Hitradio Ö3"})
                         .contains(selected()),
                     qPrintable(selected()));
        }

        // The Favourites: from nothing to the first shown, past those left out.
        window.btnFavorites->click();
        typeFilter(window, "café");
        QTRY_COMPARE(found(window), (QStringList{"Café Central", "Radio Café"}));
        // No favourite is selected yet, so Next begins at the first one shown.
        window.Button6->click();
        QCOMPARE(window.lsvFavorites->currentItem()->text(), "Café Central");
        window.Button6->click();
        QCOMPARE(window.lsvFavorites->currentItem()->text(), "Radio Café"); // past Paris Info
        QCOMPARE(playing(), address("Radio Café"));
        // Unlike on the tree page above, Next on the last row stays where it is and does not go
        // back to a first one.
        window.Button6->click(); // the last shown: nothing
        QCOMPARE(window.lsvFavorites->currentItem()->text(), "Radio Café");
        window.Button5->click();
        QCOMPARE(window.lsvFavorites->currentItem()->text(), "Café Central");
        QCOMPARE(viewer.dialogs.boxes.size(), 0);
        viewer.stop();
    }
};

// The class with Q_OBJECT is declared in this source file, so moc's output has to be included
// after it; without that its meta-object would not be defined.
ORVANTA_TEST_MAIN(TestViewerFind)
#include "test_viewer_find.moc"
