/*
 * Drives station, country, genre and favourite editing with scripted dialogs and compares the
 * results with SQL rows, tree contents and the database's changed flag. A viewer test writes its
 * starting rows to the fixture's file, starts the main window, queues dialog scripts or answers,
 * selects a tree entry and then runs the command. The queues must be filled before the command
 * runs, because the dialog opens inside that call. Two tests skip the window and work directly on
 * a connection. The restart test runs the viewer twice on one file to see what was stored.
 */
#include "Connection.h"
#include "DuplicateStations.h"
#include "ListText.h"
#include "Sql.h"
#include "StationEntries.h"
#include "TAction.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uEditStation.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>
#include <QTreeWidget>

namespace {

// Text that would change a statement if it were spliced into one.
const QString kAwkward = QStringLiteral("O'Brien \"Live\"; -- drop table stations");

// Station ids 1 to 4 are taken, so tests find new rows from id 5 on. An id of 0 in c_id or rc_id
// stands for no country or no genre. Jazz One has a genre but no country, the other three have a
// country but no genre, and News has no station. Expected trees throughout the tests depend on
// this layout.
const QStringList kRows{
    "insert into real_categories (rc_id, rc_name) values (1, 'Jazz'), (2, 'News')",
    "insert into categories (c_id, c_name) values (1, 'France'), (2, 'Germany')",
    "insert into stations (s_id, s_name, s_url, c_id, rc_id, s_format, s_bitrate) values "
    "(1, 'Jazz One', 'http://127.0.0.1:9/jazz', 0, 1, 1, '64'), "
    "(2, 'Paris Info', 'http://127.0.0.1:9/paris', 1, 0, 0, '128'), "
    "(3, 'Berlin', 'http://127.0.0.1:9/berlin', 2, 0, 0, ''), "
    "(4, 'Lyon', 'http://127.0.0.1:9/lyon', 1, 0, 0, '')",
};

// Searches all levels, so the same call finds a country, a genre or a station. The whole text must
// match, and with several matches the first one wins.
QTreeWidgetItem* node(const QTreeWidget* tree, const QString& text) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // value(0) gives a null pointer for an empty result, where indexing would be invalid.
    return found.value(0);
}

// Makes the named entry current, which is what the editing commands act on. It does not switch the
// list shown, so callers press the Country or Category button themselves where that matters.
void select(QTreeWidget* tree, const QString& text) {
    QTreeWidgetItem* item = node(tree, text);
    QVERIFY2(item, qPrintable(text));
    tree->setCurrentItem(item);
}

// Keeps the box order, so a comparison checks the sorting as well as the contents.
QStringList choices(const QComboBox* box) {
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// A person filling the Edit Station dialog and pressing a button.
ScriptedDialogs::ModalScript fillStation(int country, int category, const QString& name,
                                         bool ok = true) {
    // Captures by value because the script runs later, when fillStation has returned and its
    // arguments are gone. The country and category numbers are box positions, not database ids:
    // with kRows, country 2 is Germany and 0 is the "do not add" entry.
    return [=](QDialog& window) {
        // The cast is unchecked, so queue this script only for a command that opens the Edit
        // Station dialog.
        auto& dialog = static_cast<TfrmEditStation&>(window);
        dialog.cbCategory->setCurrentIndex(country);
        dialog.cbCateg->setCurrentIndex(category);
        dialog.txtName->setText(name);
        // The address is built from the name, so a test can work out the expected address from the
        // name alone.
        dialog.txtURL->setText(name + " address");
        dialog.txtComment->setText("comment");
        dialog.txtBitrate->setText("96");
        (ok ? dialog.cmdOK : dialog.cmdCancel)->click();
        // The click has already set the result, and returning it hands the caller the same code a
        // real run of the dialog would give.
        return dialog.result();
    };
}

} // namespace

// The temporary directory serves the two tests that open a database without the viewer. Each uses
// its own file name and connection name there, so they do not meet each other's rows.
class TestViewerEditing : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void editStationDialogListsEveryRowAndClosesWithItsResults() {
        const QString path = m_dir.filePath("dialog.db");
        // Andorra is inserted last and gets id 3 but sorts first by name. Positions and ids
        // therefore differ, and a mix-up of the two would show.
        MakeDatabaseFromSql(path, kRows + QStringList{"insert into categories (c_name) values "
                                                      "('Andorra')"});
        Connection connection("dialog");
        connection.open(path);
        TfrmEditStation dialog(connection, nullptr);
        QCOMPARE(choices(dialog.cbCategory),
                 (QStringList{kDoNotAdd, "Andorra", "France", "Germany"}));
        // The id list runs parallel to the box: position 1 is Andorra with id 3, position 2 is
        // France with id 1. The "do not add" entry has the id -1.
        QCOMPARE(dialog.CountryIDs, (QStringList{"-1", "3", "1", "2"}));
        QCOMPARE(choices(dialog.cbCateg), (QStringList{kDoNotAdd, "Jazz", "News"}));
        QCOMPARE(dialog.CategoryIDs, (QStringList{"-1", "1", "2"}));
        QCOMPARE(choices(dialog.cbFormat), (QStringList{"Windows Media Player", "Real Audio"}));
        QCOMPARE(dialog.cbFormat->currentIndex(), 0);
        QCOMPARE(dialog.chosenCountryId(), -1);
        // Checks isHidden rather than isVisible, because the dialog is never shown here and
        // isVisible would be false for every child anyway.
        QVERIFY(dialog.txtWebsite->isHidden() && dialog.cbFormat->isHidden() &&
                dialog.txtLanguage->isHidden());
        // selectCountry takes a database id and tells whether it was found. No country has id 0,
        // so that call fails, while id 2 picks Germany at position 3.
        QVERIFY(!dialog.selectCountry(0));
        QVERIFY(dialog.selectCountry(2));
        QCOMPARE(dialog.cbCategory->currentText(), "Germany");

        // Each way of closing has its own result code, and each step overwrites the one before.
        // The dialog need not be running for the buttons to set a result.
        dialog.cmdOK->click();
        QCOMPARE(dialog.result(), int(TfrmEditStation::mrRetry));
        dialog.cmdCancel->click();
        QCOMPARE(dialog.result(), int(TfrmEditStation::mrIgnore));
        dialog.reject();
        QCOMPARE(dialog.result(), int(TfrmEditStation::mrCancel));
    }

    // Each row gives the script for the dialog, the rows it should insert, the message boxes and
    // the genre tree afterwards.
    void addStation_data() {
        QTest::addColumn<ScriptedDialogs::ModalScript>("script");
        QTest::addColumn<QStringList>("added"); // name|c_id|rc_id of the new rows
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("categoryTree");

        // News is missing because a genre without stations is not listed in the tree.
        const QStringList unchanged{"Jazz[Jazz One]"};
        const QString nothingChosen =
            "You must select either a country, either a category, or both, to insert a new "
            "channel! You currently did not select anything.";
        // Country position 2 is Germany, so the new row has c_id 2 and rc_id 0. It has no genre,
        // which leaves the genre tree as it was.
        QTest::newRow("country") << fillStation(2, 0, kAwkward) << QStringList{kAwkward + "|2|0"}
                                 << QStringList{} << unchanged;
        // The new station is the first one in News, so the genre now appears in the tree.
        QTest::newRow("genre") << fillStation(0, 2, "New") << QStringList{"New|0|2"}
                               << QStringList{} << QStringList{"Jazz[Jazz One]", "News[New]"};
        // Choosing both boxes inserts two rows, one with just the country and then one with just
        // the genre. One row holding both ids would not match.
        QTest::newRow("both") << fillStation(1, 1, "Both") << QStringList{"Both|1|0", "Both|0|1"}
                              << QStringList{} << QStringList{"Jazz[Both,Jazz One]"};
        QTest::newRow("neither") << fillStation(0, 0, "None") << QStringList{}
                                 << QStringList{nothingChosen} << unchanged;
        QTest::newRow("cancel") << fillStation(1, 1, "Cancelled", false) << QStringList{}
                                << QStringList{} << unchanged;
        // An empty script makes addStation queue nothing, so this row covers a dialog closed
        // without a button.
        QTest::newRow("title bar")
            << ScriptedDialogs::ModalScript() << QStringList{} << QStringList{} << unchanged;
    }

    void addStation() {
        QFETCH(ScriptedDialogs::ModalScript, script);
        QFETCH(QStringList, added);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, categoryTree);
        ViewerFixture viewer;
        // The file must exist before start, which loads the lists from it.
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        if (script)
            viewer.dialogs.modals << script;

        // Goes through the action as the menu does, not straight to the handler, so the link
        // between the two is tested too.
        QVERIFY(window.actAddStation->executeFromMenu());
        QCOMPARE(viewer.dialogs.modalTitles, QStringList{"Add New Channel"});
        // Ordering by id keeps the two rows of the "both" case in the order they were inserted.
        QCOMPARE(QueryRows(window, "select s_name, c_id, rc_id from stations where s_id > 4 "
                                   "order by s_id"),
                 added);
        QCOMPARE(viewer.dialogs.texts(), boxes);
        // The changed flag must follow the inserted rows: set when there are some, and still clear
        // after a cancelled or refused dialog.
        QCOMPARE(window.database().changed(), !added.isEmpty());
        // QTRY_COMPARE keeps processing events until the values match or time runs out, so a tree
        // refilled after the command returns still passes.
        QTRY_COMPARE(describe(window.tvStations), categoryTree);
        if (!added.isEmpty()) {
            // Id 5 is the first new row. For "New|0|2" the part before the first bar is New, which
            // gives "New address|comment|96|0||". The 0 is the untouched format box, and the last
            // two fields, website and language, stay empty.
            const QStringList details = QueryRows(window, "select s_url, s_comment, s_bitrate, "
                                                          "s_format, s_website, s_language from "
                                                          "stations where s_id = 5");
            QCOMPARE(details, QStringList{added[0].section('|', 0, 0) + " address|comment|96|0||"});
        }
        viewer.stop();
    }

    // Both genres exist in the table, but the single station belongs to a country. The genre list
    // is therefore empty, and that alone must stop the command.
    void addStationNeedsAGenreList() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), {kRows[0], kRows[1],
                                                         "insert into stations (s_name, c_id) "
                                                         "values ('Paris', 1)"});
        TfrmMain& window = viewer.start();
        // The country list does have an entry, so the refusal cannot come from a viewer without
        // stations.
        QCOMPARE(window.channelsCountry->topLevelItemCount(), 1);
        window.editing().actAddStationExecute();
        QCOMPARE(viewer.dialogs.texts(), QStringList{"Add a station category first."});
        // The message replaces the dialog; it must not open afterwards.
        QVERIFY(viewer.dialogs.modalTitles.isEmpty());
        viewer.stop();
    }

    void editStationKeepsWhatTheDialogCannotChange() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();

        // A station of the list shown enables Edit; a genre or country does not.
        window.lists().btnCountryClick();
        select(window.channelsCountry, "Paris Info");
        // The enabled state is worked out in update, so it has to be called after each selection
        // and before each check.
        window.actEditStation->update();
        QVERIFY(window.actEditStation->enabled());
        select(window.channelsCountry, "France");
        window.actEditStation->update();
        QVERIFY(!window.actEditStation->enabled());
        window.lists().btnCategoryClick();
        select(window.tvStations, "Jazz");
        window.actEditStation->update();
        QVERIFY(!window.actEditStation->enabled());

        // A genre station: no country shown, format and genre kept.
        window.lists().btnCategoryClick();
        select(window.tvStations, "Jazz One");
        QStringList seen;
        // The parameter hides the outer window: inside the script the name means the dialog.
        // Capturing by reference works because the script runs within this test, during the
        // command below.
        viewer.dialogs.modals << [&](QDialog& window) {
            auto& dialog = static_cast<TfrmEditStation&>(window);
            // Records what the dialog was filled with before the script changes the name.
            seen << dialog.cbCategory->currentText() << dialog.cbFormat->currentText()
                 << dialog.txtName->text() << dialog.txtURL->text() << dialog.txtBitrate->text();
            dialog.txtName->setText(kAwkward);
            dialog.cmdOK->click();
            return dialog.result();
        };
        QVERIFY(window.actEditStation->executeFromMenu());
        QCOMPARE(viewer.dialogs.modalTitles, QStringList{"Edit Station"});
        QCOMPARE(seen, (QStringList{kDoNotAdd, "Real Audio", "Jazz One", "http://127.0.0.1:9/jazz",
                                    "64"}));
        // The name is the one field that changes. Format 1 survives although its box is hidden,
        // and the "do not add" country is written back as 0.
        QCOMPARE(QueryRows(window, "select s_name, c_id, rc_id, s_format, s_url from stations "
                                   "where s_id = 1"),
                 QStringList{kAwkward + "|0|1|1|http://127.0.0.1:9/jazz"});
        QTRY_COMPARE(describe(window.tvStations), QStringList{"Jazz[" + kAwkward + "]"});
        QVERIFY(window.database().changed());

        // A country station moved to another country; Cancel changes nothing.
        window.lists().btnCountryClick();
        select(window.channelsCountry, "Paris Info");
        // Scripts are used in queue order: the first moves Paris Info to Germany, the second is
        // for Berlin and presses Cancel.
        viewer.dialogs.modals << fillStation(2, 0, "Paris Info") << fillStation(1, 0, "X", false);
        window.editing().actEditStationExecute();
        QTRY_COMPARE(describe(window.channelsCountry),
                     (QStringList{"France[Lyon]", "Germany[Berlin,Paris Info]"}));
        select(window.channelsCountry, "Berlin");
        window.editing().actEditStationExecute();
        // An accepted dialog would have left "X|1" here, so both the name and the country are
        // covered.
        QCOMPARE(QueryRows(window, "select s_name, c_id from stations where s_id = 3"),
                 QStringList{"Berlin|2"});
        viewer.stop();
    }

    void deleteStationAsksAndRemovesTheEntry() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        window.lists().btnCountryClick();
        select(window.channelsCountry, "France");
        window.actDeleteStation->update();
        QVERIFY(!window.actDeleteStation->enabled()); // a country is no station

        select(window.channelsCountry, "Lyon");
        // One answer per question: the first command is refused and must leave four rows and a
        // clear flag, the second goes ahead.
        viewer.dialogs.answers = {false, true};
        QVERIFY(window.actDeleteStation->executeFromMenu());
        QCOMPARE(QueryRows(window, "select count(*) from stations"), QStringList{"4"});
        QVERIFY(!window.database().changed());
        QVERIFY(window.actDeleteStation->executeFromMenu());
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList(2, "Are you sure you want to delete this station?"));
        QCOMPARE(QueryRows(window, "select s_name from stations where c_id = 1"),
                 QStringList{"Paris Info"});
        // Compared without waiting, so the entry must be gone from the tree when the command
        // returns.
        QCOMPARE(describe(window.channelsCountry),
                 (QStringList{"France[Paris Info]", "Germany[Berlin]"}));
        QVERIFY(window.database().changed());
        viewer.stop();
    }

    void countriesAreAddedRenamedAndDeleted() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();

        // Empty text and Cancel add nothing; the new country has no station
        // yet, so only the dialog's Country box lists it.
        viewer.dialogs.inputs = {QString(), std::nullopt, kAwkward};
        for (int i = 0; i < 3; ++i)
            window.editing().actAddCategoryExecute();
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList(3, "Please enter a name for the new category"));
        QCOMPARE(viewer.dialogs.boxes[0].title, "New Category");
        QCOMPARE(QueryRows(window, "select c_name from categories order by c_id"),
                 (QStringList{"France", "Germany", kAwkward}));
        QVERIFY(window.database().changed());
        // Still two roots, France and Germany, because the tree leaves out a country without
        // stations.
        QTRY_COMPARE(window.channelsCountry->topLevelItemCount(), 2);
        // Built on the viewer's own connection, so it reads the row just added without a save or
        // restart.
        TfrmEditStation dialog(window.database().connection(), nullptr);
        QVERIFY(choices(dialog.cbCategory).contains(kAwkward));

        // The target is a root of the Country list while it is shown.
        for (TAction* action : {window.actEditCategory, window.actDeleteCategory}) {
            // The current entry is set while the other list is in front, which separates "a
            // country is selected" from "the Country list is shown". The loop ends by going back
            // to the Category list, so the second action starts from the same state.
            select(window.channelsCountry, "Germany");
            action->update();
            QVERIFY(!action->enabled()); // the Category list is shown
            window.lists().btnCountryClick();
            action->update();
            QVERIFY(action->enabled());
            select(window.channelsCountry, "Berlin");
            action->update();
            QVERIFY(!action->enabled());
            window.lists().btnCategoryClick();
        }

        window.lists().btnCountryClick();
        select(window.channelsCountry, "Germany");
        // Clears the three earlier prompts so that boxes[0] below is the first rename prompt.
        viewer.dialogs.boxes.clear();
        viewer.dialogs.inputs = {std::nullopt, kAwkward + "2"};
        window.editing().actEditCategoryExecute();
        QCOMPARE(QueryRows(window, "select c_name from categories where c_id = 2"),
                 QStringList{"Germany"});
        window.editing().actEditCategoryExecute();
        // inputShown was not cleared: three empty starting texts come from adding, then Germany
        // twice, because the cancelled first rename left the name alone.
        QCOMPARE(viewer.dialogs.inputShown, (QStringList{"", "", "", "Germany", "Germany"}));
        QCOMPARE(viewer.dialogs.boxes[0].title, "Edit Category");
        QCOMPARE(viewer.dialogs.boxes[0].text, "Enter the new name of the category");
        QCOMPARE(QueryRows(window, "select c_name from categories where c_id = 2"),
                 QStringList{kAwkward + "2"});
        QCOMPARE(describe(window.channelsCountry),
                 (QStringList{"France[Lyon,Paris Info]", kAwkward + "2[Berlin]"}));

        // Deleting takes the country's stations and only those.
        select(window.channelsCountry, "France");
        viewer.dialogs.answers = {false, true};
        window.editing().actDeleteCategoryExecute();
        QCOMPARE(QueryRows(window, "select count(*) from categories"), QStringList{"3"});
        window.editing().actDeleteCategoryExecute();
        // The first two boxes since the clear are the rename prompts, so mid(2) leaves the two
        // delete questions.
        QCOMPARE(viewer.dialogs.texts().mid(2),
                 QStringList(2, "Are you sure you want to delete this category?"));
        QCOMPARE(QueryRows(window, "select c_name from categories order by c_id"),
                 (QStringList{kAwkward + "2", kAwkward}));
        // Paris Info and Lyon go with France. Jazz One has country 0 and stays.
        QCOMPARE(QueryRows(window, "select s_name from stations order by s_id"),
                 (QStringList{"Jazz One", "Berlin"}));
        QCOMPARE(describe(window.channelsCountry), QStringList{kAwkward + "2[Berlin]"});
        viewer.stop();
    }

    void aFailedCountryDeleteKeepsTheCountryAndSaysWhy() {
        ViewerFixture viewer;
        // The trigger makes SQLite refuse to delete a country while stations can still be deleted,
        // so the command fails halfway.
        MakeEncipheredDatabaseFromSql(viewer.datPath(),
                                      kRows + QStringList{"create trigger keep before delete on "
                                                          "categories begin select raise(abort, "
                                                          "'country kept'); end"});
        TfrmMain& window = viewer.start();
        window.lists().btnCountryClick();
        select(window.channelsCountry, "France");
        viewer.dialogs.answers = {true};
        QString error;
        // The failure arrives as an exception carrying the trigger's text. If nothing is thrown,
        // error stays empty and the check below fails.
        try {
            window.editing().actDeleteCategoryExecute();
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        QVERIFY2(error.contains("country kept"), qPrintable(error));
        // The stations are deleted before the country, and the refused second step does not bring
        // them back.
        QCOMPARE(QueryRows(window, "select count(*) from stations where c_id = 1"),
                 QStringList{"0"});
        QCOMPARE(QueryRows(window, "select c_name from categories where c_id = 1"),
                 QStringList{"France"});
        QVERIFY(node(window.channelsCountry, "France"));
        QVERIFY(window.database().changed()); // the stations are gone: that must be saved
        viewer.stop();
    }

    void favouritesAreAddedAndRemoved() {
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        select(window.tvStations, "Jazz");
        window.actFavorite->update();
        QVERIFY(!window.actFavorite->enabled());

        window.lists().btnCountryClick();
        select(window.channelsCountry, "Berlin");
        window.actFavorite->update();
        QVERIFY(window.actFavorite->enabled());
        QVERIFY(window.actFavorite->executeFromMenu());
        select(window.channelsCountry, "Paris Info");
        QVERIFY(window.actFavorite->executeFromMenu());
        // The list keeps the order of adding, Berlin first, while the query below sorts by id and
        // puts Paris Info (2) before Berlin (3).
        QCOMPARE(describe(window.lsvFavorites), (QStringList{"Berlin", "Paris Info"}));
        // The favourite must carry the same record as its tree entry, not just the same text.
        QCOMPARE(RecordOf(window.lsvFavorites->item(1)),
                 RecordOf(node(window.channelsCountry, "Paris Info")));
        QCOMPARE(QueryRows(window, "select s_name from stations where s_favorite order by s_id"),
                 (QStringList{"Paris Info", "Berlin"}));
        QVERIFY(window.database().changed());
        // Paris Info is still selected and now a favourite, so it cannot be added a second time.
        window.actFavorite->update();
        QVERIFY(!window.actFavorite->enabled());

        // The Favourites page leaves the command as it was and adds nothing.
        window.lists().btnFavoritesClick();
        // Enabled by hand first, so that an update which switched the command off would be
        // noticed.
        window.actFavorite->setEnabled(true);
        window.actFavorite->update();
        QVERIFY(window.actFavorite->enabled());
        window.editing().actFavoriteExecute();
        QCOMPARE(window.lsvFavorites->count(), 2);

        // No row has been chosen in the list yet, so there is nothing to remove.
        window.actDeleteFavorite->update();
        QVERIFY(!window.actDeleteFavorite->enabled());
        // Row 1 is Paris Info, the second one added.
        window.lsvFavorites->setCurrentRow(1);
        QVERIFY(window.actDeleteFavorite->executeFromMenu());
        QCOMPARE(describe(window.lsvFavorites), QStringList{"Berlin"});
        QCOMPARE(QueryRows(window, "select s_name from stations where s_favorite"),
                 QStringList{"Berlin"});
        window.lists().btnCountryClick();
        select(window.channelsCountry, "Paris Info");
        window.actFavorite->update();
        QVERIFY(window.actFavorite->enabled());
        viewer.stop();
    }

    void duplicatesLeaveTheLowestIdOfEachGroup() {
        const QString path = m_dir.filePath("duplicates.db");
        // The doubled quote is SQL escaping, so the stored address has one single quote and two
        // double quotes. It checks that such text survives the comparison.
        const QString quoted = QStringLiteral("http://127.0.0.1:9/it''s \"here\"");
        // Stations are duplicates when address, country and genre agree. Of 4, 9 and 12 the lowest
        // id stays; 13 differs in country, 14 in genre and 15 by a trailing blank. The null
        // addresses of 22 and 23 keep both rows.
        MakeDatabaseFromSql(
            path,
            {"insert into stations (s_id, s_name, s_url, c_id, rc_id) values "
             "(4, 'a', 'http://127.0.0.1:9/x', 1, 0), (9, 'b', 'http://127.0.0.1:9/x', 1, 0), "
             "(12, 'c', 'HTTP://127.0.0.1:9/X', 1, 0), (13, 'd', 'http://127.0.0.1:9/x', 2, 0), "
             "(14, 'e', 'http://127.0.0.1:9/x', 1, 3), (15, 'f', 'http://127.0.0.1:9/x ', 1, 0), "
             "(20, 'g', '" +
             quoted + "', 0, 1), (21, 'h', '" + quoted +
             "', 0, 1), "
             "(22, 'i', null, 0, 1), (23, 'j', null, 0, 1), (24, 'k', '', 0, 1), "
             "(25, 'l', '', 0, 1)"});
        Connection connection("duplicates");
        connection.open(path);
        QList<int> positions;
        int failures = 0;
        // The first callback receives progress positions, the second each entry that could not be
        // handled. Both write to locals, which are read after the call.
        DeleteDuplicateStations(connection.database(),
                                {[&](int position) { positions << position; },
                                 [&](int, const DuplicateEntry&) { ++failures; }});
        QSqlQuery query = RunSql(connection.database(), "select s_id from stations order by s_id");
        QList<int> kept;
        while (query.next())
            kept << query.value(0).toInt();
        // Letter case counts as the same address; a trailing blank does not;
        // no address at all matches nothing.
        QCOMPARE(kept, (QList<int>{4, 13, 14, 15, 20, 22, 23, 24}));
        QCOMPARE(failures, 0);
        QList<int> expected;
        // Progress runs over the 12 stations twice, from 0 to 11 each time, and counts rows that
        // get deleted too.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < 12; ++i)
                expected << i;
        QCOMPARE(positions, expected);
    }

    void duplicateRemovalReportsEachFailedEntryAndGoesOn() {
        ViewerFixture viewer;
        // The trigger protects the pair 1 and 2, while 3 and 4 can be cleaned up. The failing pair
        // comes first, so stopping at an error would leave station 4 in place.
        MakeEncipheredDatabaseFromSql(
            viewer.datPath(),
            {"insert into real_categories (rc_id, rc_name) values (1, 'Jazz')",
             "insert into stations (s_id, s_name, s_url, c_id, rc_id) values "
             "(1, 'a', 'http://fail', 0, 1), (2, 'b', 'http://fail', 0, 1), "
             "(3, 'c', 'http://ok', 0, 1), (4, 'd', 'http://ok', 0, 1)",
             "create trigger guard before delete on stations when old.s_url = 'http://fail' "
             "begin select raise(abort, 'kept'); end"});
        TfrmMain& window = viewer.start();
        window.editing().Deleteduplicaterecords1Click();
        // One message for each protected station, with its position, id and address, followed by 0
        // and 1, which agree with the row's country and genre ids.
        QCOMPARE(viewer.dialogs.texts(),
                 (QStringList{"0\r\n\r\n1\r\n\r\nhttp://fail\r\n\r\n0\r\n\r\n1",
                              "1\r\n\r\n2\r\n\r\nhttp://fail\r\n\r\n0\r\n\r\n1"}));
        QCOMPARE(QueryRows(window, "select s_id from stations order by s_id"),
                 (QStringList{"1", "2", "3"}));
        QCOMPARE(window.lblStatus->text(), "3");
        QVERIFY(window.database().changed());
        // The tree still shows d although its row is gone.
        QCOMPARE(describe(window.tvStations), QStringList{"Jazz[a,b,c,d]"}); // not rebuilt

        // Resets the flag, so the check below depends on the next command alone.
        window.database().setChanged(false);
        window.editing().Deletestations1Click();
        // The rows themselves remain: this command sets their genre to 0. If it had removed them,
        // the query would return nothing.
        QCOMPARE(QueryRows(window, "select distinct rc_id from stations"), QStringList{"0"});
        QVERIFY(window.database().changed());
        viewer.stop();
    }

    // Favourites, edits, deletions and renamed countries reach the stored
    // database, each on its own without any other change in the run.
    void changesSurviveARestart_data() {
        // The column holds a function, so each data row can carry its own edit and run it on a
        // viewer created later.
        QTest::addColumn<std::function<void(ViewerFixture&, TfrmMain&)>>("change");
        QTest::addColumn<QStringList>("countryTree");
        QTest::addColumn<QStringList>("favourites");
        using Change = std::function<void(ViewerFixture&, TfrmMain&)>;
        // The lambda is wrapped in Change because test data must have exactly the column's type,
        // and a bare lambda has a type of its own.
        QTest::newRow("favourite") << Change([](ViewerFixture&, TfrmMain& window) {
            select(window.channelsCountry, "Berlin");
            window.editing().actFavoriteExecute();
        }) << QStringList{"France[Lyon,Paris Info]", "Germany[Berlin]"}
                                   << QStringList{"Berlin"};
        // Position 1 is France. Germany loses its one station and so drops out of the tree after
        // the restart.
        QTest::newRow("edit") << Change([](ViewerFixture& viewer, TfrmMain& window) {
            select(window.channelsCountry, "Berlin");
            viewer.dialogs.modals << fillStation(1, 0, "Berlin edited");
            window.editing().actEditStationExecute();
        }) << QStringList{"France[Berlin edited,Lyon,Paris Info]"}
                              << QStringList{};
        QTest::newRow("deletion") << Change([](ViewerFixture& viewer, TfrmMain& window) {
            select(window.channelsCountry, "Lyon");
            viewer.dialogs.answers = {true};
            window.editing().actDeleteStationExecute();
        }) << QStringList{"France[Paris Info]", "Germany[Berlin]"}
                                  << QStringList{};
        QTest::newRow("renamed country") << Change([](ViewerFixture& viewer, TfrmMain& window) {
            select(window.channelsCountry, "Germany");
            viewer.dialogs.inputs = {kAwkward};
            window.editing().actEditCategoryExecute();
        }) << QStringList{"France[Lyon,Paris Info]", kAwkward + "[Berlin]"}
                                         << QStringList{};
    }

    void changesSurviveARestart() {
        QFETCH(std::function<void(ViewerFixture&, TfrmMain&)>, change);
        QFETCH(QStringList, countryTree);
        QFETCH(QStringList, favourites);
        ViewerFixture viewer;
        MakeEncipheredDatabaseFromSql(viewer.datPath(), kRows);
        TfrmMain& window = viewer.start();
        // The edits select entries in the country tree, so that list has to be in front before
        // they run.
        window.lists().btnCountryClick();
        change(viewer, window);
        // Stopping comes before the second start, so the new window shows what was stored and not
        // what the first one held in memory.
        viewer.stop();

        TfrmMain& again = viewer.start();
        QCOMPARE(describe(again.channelsCountry), countryTree);
        QCOMPARE(describe(again.lsvFavorites), favourites);
        viewer.stop();
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file, and it has to follow the class definition.
ORVANTA_TEST_MAIN(TestViewerEditing)
#include "test_viewer_editing.moc"
