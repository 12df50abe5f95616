// The import commands in the real viewer on a real working copy: text lists
// and saved web pages, with scripted input boxes.
#include "ChannelFixture.h"
#include "ChannelImport.h"
#include "FramePacer.h"
#include "ImportRows.h"
#include "ListText.h"
#include "Settings.h"
#include "Sql.h"
#include "TestMain.h"
#include "ViewerFixture.h"

#include <QLabel>
#include <QSettings>
#include <QThread>

namespace {

// The slash puts the key in the Import section of the INI file. Tests call this before start(), so
// the viewer finds the value when it comes up.
void setImportSetting(const QString& key, const QString& value) {
    QSettings settings(Settings::filePath(), QSettings::IniFormat);
    settings.setValue("Import/" + key, value);
    settings.sync();
}

// The error text a command ends with; empty when it ends without one.
QString errorOf(const std::function<void()>& command) {
    // Only exceptions derived from std::exception become text. Anything else passes through and
    // ends the test, so a command that throws another type is not mistaken for one that ended
    // without an error.
    try {
        command();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A viewer on the rows above whose import folder is a temporary folder and
// whose working folder is its program folder, where the saved pages go.
class ImportViewer : public ViewerFixture {
public:
    // The base class is built first, so datPath() and programFolder() can be used here. Database
    // and settings are written before a test calls start(). A test that needs other rows has to
    // make the database again before that call too.
    ImportViewer() {
        MakeEncipheredDatabaseFromSql(datPath(), kImportStartRows);
        setImportSetting("ImportFolder", m_import.path());
        // A relative name, which holds only while the working folder is the program folder. That
        // is why "pages" here and writePage("pages/one.html", ...) meet in the same place.
        setImportSetting("PageFolder", "pages");
        // The working folder belongs to the whole process, so the old one is kept before it is
        // changed and the destructor puts it back. Otherwise the next test would start in a folder
        // of this one.
        m_previousFolder = QDir::currentPath();
        QDir::setCurrent(programFolder());
    }
    ~ImportViewer() { QDir::setCurrent(m_previousFolder); }

    // Takes raw bytes, so that each test decides on the encoding, the byte order mark and the line
    // ends that the import has to cope with.
    void writeList(const QString& name, const QByteArray& bytes) {
        WriteWholeFile(m_import.filePath(name), bytes);
    }
    QString listPath(const QString& name) const { return m_import.filePath(name); }
    // A file under the program folder, its folders made.
    void writePage(const QString& path, const QByteArray& bytes) {
        // Makes the parent folders of the page: for "pages/More/a.xxx" that is "pages/More" under
        // the program folder.
        QDir(programFolder()).mkpath(QFileInfo(path).path());
        // Plain joining of two texts: programFolder() has to end with a separator, and path must
        // not start with one.
        WriteWholeFile(programFolder() + path, bytes);
    }

private:
    QTemporaryDir m_import;
    QString m_previousFolder;
};

QByteArray directoryLine(const QString& address, const QString& name, const QString& place,
                         const QString& type) {
    return QStringLiteral(
               R"(<tr><td bgcolor="white" class="li"><dt><a class="bit" href="%1">128</a> )"
               R"(<a target="_blank" href="http://site.example/">%2</a>, %3 )"
               R"(<span class="lir">%4</span> <span class="smalli">Note</span></dt>)")
        .arg(address, name, place, type)
        .toUtf8();
}

} // namespace

// Each test makes its own ImportViewer, and with it a fresh database. It writes the input files,
// starts the viewer, queues answers for the input boxes, runs a command and compares the box
// texts, the changed() flag and the stored rows. The start rows hold the genres Jazz (1) and News
// (2), the countries France (1) and Germany (2), and stations up to s_id 2, so new groups are
// numbered from 3. Rows read with kNewStations show name, country id, genre id and address. A
// station is stored once per group, with 0 for the other kind.
class TestViewerImport : public QObject {
    Q_OBJECT

private slots:
    // A line reads name, genre, address, country, split at ";;". It gives up to two rows, genre
    // first and then country, and each is left out if that group is blank or already holds the
    // address. The first line therefore adds "Full|0|3" for Blues and "Full|3|0" for Spain, and
    // its repetition adds nothing.
    void textListFilesEachLineUnderItsGenreAndCountry() {
        ImportViewer viewer;
        const QStringList lines{
            "Full;;Blues;;http://127.0.0.1:9/full;;Spain",
            "Full;;Blues;;http://127.0.0.1:9/full;;Spain", // both filed already
            "Caps;;JAZZ;;http://127.0.0.1:9/jazz;;FRANCE", // Jazz holds the address already
            "No genre;; ;;http://127.0.0.1:9/b;;France",
            "No country;;Jazz;;http://127.0.0.1:9/c;;  ",
            "Spaced;; Jazz;;http://127.0.0.1:9/d;;", // a new genre, blank and all
            "Holder;;[DO NOT ADD TO THIS LIST];;http://127.0.0.1:9/e;;",
            "abcdefghij", // no separator: the country is "ghij"
            "Elsewhere;;News;;HTTP://127.0.0.1:9/PARIS;;Germany", // filed only under France
            "Case;;jazz;;HTTP://127.0.0.1:9/JAZZ;;",              // under Jazz, letter case aside
            "Semi;;Pop;;http://127.0.0.1:9/s;;Italy;;Rome",
        };
        // The byte order mark must not end up in the first name, and the line end after the last
        // line must not count as one more line.
        viewer.writeList("1.txt", "\xef\xbb\xbf" + lines.join("\r\n").toUtf8() + "\r\n");
        TfrmMain& window = viewer.start();

        window.imports().Parse1txt1Click();
        // The count is of stored rows, not of lines: eleven lines give twelve rows, since Full,
        // Elsewhere and Semi are stored twice while the repeated Full and Case add nothing.
        QCOMPARE(viewer.dialogs.texts(), QStringList{"12 stations added!"});
        QVERIFY(window.database().changed());
        // The status text counts lines from 0, so the last of eleven shows 10.
        QCOMPARE(window.lblStatus->text(), "10 - " + lines.last());
        QCOMPARE(QueryRows(window, kNewStations), (QStringList{
                                                      "Full|0|3|http://127.0.0.1:9/full",
                                                      "Full|3|0|http://127.0.0.1:9/full",
                                                      "Caps|1|0|http://127.0.0.1:9/jazz",
                                                      "No genre|1|0|http://127.0.0.1:9/b",
                                                      "No country|0|1|http://127.0.0.1:9/c",
                                                      "Spaced|0|4|http://127.0.0.1:9/d",
                                                      "Holder|0|-1|http://127.0.0.1:9/e",
                                                      "|4|0|",
                                                      "Elsewhere|0|2|HTTP://127.0.0.1:9/PARIS",
                                                      "Elsewhere|2|0|HTTP://127.0.0.1:9/PARIS",
                                                      "Semi|0|5|http://127.0.0.1:9/s",
                                                      "Semi|5|0|http://127.0.0.1:9/s",
                                                  }));
        // The holder genre gets the id -1 without a row of its own here. The blank in front of "
        // Jazz" is kept, which makes it a different genre from Jazz.
        QCOMPARE(QueryRows(window, "select rc_id, rc_name from real_categories order by rc_id"),
                 (QStringList{"1|Jazz", "2|News", "3|Blues", "4| Jazz", "5|Pop"}));
        // The country is all that follows the third separator, hence "Italy;;Rome" as one name.
        QCOMPARE(QueryRows(window, "select c_id, c_name from categories order by c_id"),
                 (QStringList{"1|France", "2|Germany", "3|Spain", "4|ghij", "5|Italy;;Rome"}));
        // Empty texts are stored empty, not NULL, so the lists show the rows.
        QCOMPARE(QueryRows(window, "select distinct s_created, quote(s_website), quote(s_comment), "
                                   "quote(s_bitrate), s_format, quote(s_language) from stations "
                                   "where s_id > 2"),
                 QStringList{viewer.clock.now().toString(Qt::ISODateWithMs) + "|''|''|''|0|''"});
        // Country 4 is "ghij", from the line without separators. Its station is stored although
        // name and address are empty.
        QCOMPARE(
            QueryRows(window, "select quote(s_name), quote(s_url) from stations where c_id = 4"),
            QStringList{"''|''"});
        // The lists are loaded again from the database, so the check covers what a user would see
        // and not only the stored rows.
        window.lists().LoadStations(false);
        QVERIFY(describe(window.channelsCountry).contains("Spain[Full]"));
        viewer.stop();
    }

    void secondListReadsThreeTxtInLatin1WithCarriageReturns() {
        ImportViewer viewer;
        // A decoy: the second command has to read 3.txt, so a row named Wrong would show that it
        // took the first list.
        viewer.writeList("1.txt", "Wrong;;Jazz;;http://127.0.0.1:9/wrong;;France\n");
        // The bytes e9 and f4 stand alone here and are not valid UTF-8, so the text has to be read
        // as Latin-1 to give é and ô. A lone carriage return ends each line.
        viewer.writeList("3.txt", "Caf\xe9;;Jazz;;http://127.0.0.1:9/cafe;;C\xf4te d'Ivoire\r"
                                  "Second;;News;;http://127.0.0.1:9/two;;\r");
        TfrmMain& window = viewer.start();
        window.imports().Parse1txt2Click();
        QCOMPARE(viewer.dialogs.texts(), QStringList{"3 stations added!"});
        QCOMPARE(
            QueryRows(window, kNewStations),
            (QStringList{"Café|0|1|http://127.0.0.1:9/cafe", "Café|3|0|http://127.0.0.1:9/cafe",
                         "Second|0|2|http://127.0.0.1:9/two"}));
        QCOMPARE(QueryRows(window, "select c_name from categories where c_id = 3"),
                 QStringList{"Côte d'Ivoire"});
        viewer.stop();
    }

    void anEmptyListAddsNothingAndIsSaidSo() {
        ImportViewer viewer;
        viewer.writeList("1.txt", "");
        TfrmMain& window = viewer.start();
        window.imports().Parse1txt1Click();
        QCOMPARE(viewer.dialogs.texts(), QStringList{"0 stations added!"});
        // A text list that was read to its end marks the database as changed even with no row
        // added, unlike the page imports tested further down.
        QVERIFY(window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        viewer.stop();
    }

    void unreadableListsEndTheRunWithTheirError_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("error");    // "%1" stands for the file's path
        QTest::newRow("missing") << QByteArray()
                                 << "Cannot open file \"%1\". No such file or directory";
        // The length is given because the text holds a NUL byte, at which a plain literal would be
        // cut off: 13 characters, 3 control bytes and 8 characters make 24.
        QTest::newRow("binary") << QByteArray("Radio;;Jazz;;\0\x01\x02;;France", 24)
                                << "File \"%1\" is not a text file. It holds NUL bytes.";
    }
    void unreadableListsEndTheRunWithTheirError() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        ImportViewer viewer;
        // Empty bytes mean that no file is written, so a list that exists but is empty cannot be a
        // row of this table and has its own test above.
        if (!bytes.isEmpty())
            viewer.writeList("1.txt", bytes);
        TfrmMain& window = viewer.start();
        QCOMPARE(errorOf([&] { window.imports().Parse1txt1Click(); }),
                 error.arg(viewer.listPath("1.txt")));
        QCOMPARE(viewer.dialogs.texts(), QStringList{});
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        viewer.stop();
    }

    // A list is stored whole or not at all: an error half way takes back the
    // rows and the genre stored before it, and says so.
    void anErrorStoresNothingOfTheList() {
        ImportViewer viewer;
        // Made a second time at the same path, now with a trigger that refuses one address.
        // SQLite's raise(abort) undoes only the failing statement, so the station First and the
        // genre Soul, stored before it, go away only if the import itself takes them back.
        MakeEncipheredDatabaseFromSql(
            viewer.datPath(),
            kImportStartRows +
                QStringList{"create trigger refuse before insert on stations "
                            "when new.s_url = 'http://127.0.0.1:9/fail' "
                            "begin select raise(abort, 'refused by the test'); end"});
        // Taken before the viewer opens the file, as the reference for the byte comparison at the
        // end.
        const QByteArray before = ReadWholeFile(viewer.datPath());
        viewer.writeList("1.txt", "First;;Jazz;;http://127.0.0.1:9/first;;France\n"
                                  "Fails;;Soul;;http://127.0.0.1:9/fail;;France\n"
                                  "Never;;Jazz;;http://127.0.0.1:9/never;;France\n");
        TfrmMain& window = viewer.start();
        const QString error = errorOf([&] { window.imports().Parse1txt1Click(); });
        // The message has to carry both the cause from the database and the closing sentence that
        // names the list.
        QVERIFY2(error.contains("refused by the test") &&
                     error.endsWith("Nothing of \"" + viewer.listPath("1.txt") + "\" was stored."),
                 qPrintable(error));
        QCOMPARE(viewer.dialogs.texts(), QStringList{});
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        QCOMPARE(QueryRows(window, "select count(*) from real_categories where rc_name = 'Soul'"),
                 QStringList{"0"});
        // The file is compared after stop(), so that anything written while the viewer closes
        // would be noticed as well.
        viewer.stop();
        QCOMPARE(ReadWholeFile(viewer.datPath()), before);
    }

    // What others write to the lists while events go through is seen by the
    // lines after it.
    void listsWrittenWhileEventsGoThroughAreReadAgain_data() {
        // Each row changes a list behind the import's back, then names the changed group. The
        // added genre must be found as 9 and the renamed country as 2. The deleted France must be
        // created anew, as 4, because Spain already took 3.
        QTest::addColumn<QString>("write"); // run at the first pause
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a genre added")
            << "insert into real_categories (rc_id, rc_name) values (9, 'Soul')"
            << "After;;soul;;http://127.0.0.1:9/after;;"
            << "After|0|9|http://127.0.0.1:9/after";
        QTest::newRow("a country renamed")
            << "update categories set c_name = 'Deutschland' where c_id = 2"
            << "After;;;;http://127.0.0.1:9/after;;deutschland"
            << "After|2|0|http://127.0.0.1:9/after";
        QTest::newRow("a country deleted") << "delete from categories where c_id = 1"
                                           << "After;;;;http://127.0.0.1:9/after;;France"
                                           << "After|4|0|http://127.0.0.1:9/after";
    }
    void listsWrittenWhileEventsGoThroughAreReadAgain() {
        QFETCH(QString, write);
        QFETCH(QString, line);
        QFETCH(QString, stored);
        ImportViewer viewer;
        TfrmMain& window = viewer.start();
        // The import is driven directly and not through a menu command, so that the test can pass
        // its own pause function and write to the database from inside it.
        ChannelImport import(window.database().connection(), window.database().stations(),
                             viewer.clock);
        import.ImportLine("Before;;Blues;;http://127.0.0.1:9/before;;Spain"); // the lists are read
        int pauses = 0;
        ImportChannelList(import, {line}, [&](int, const QString&) {
            // Only the first pause writes; running the statement again at a later one would
            // disturb the result. That pause comes before the line is filed, or its row could not
            // show the change.
            if (pauses++ == 0)
                RunSql(window.database().connection().database(), write);
        });
        QCOMPARE(QueryRows(window, kNewStations),
                 (QStringList{"Before|0|3|http://127.0.0.1:9/before",
                              "Before|3|0|http://127.0.0.1:9/before", stored}));
        // Two rows from Before, under Blues and Spain, and one from After.
        QCOMPARE(import.count(), 3);
        viewer.stop();
    }

    // Thousands of genres and countries new to the database, each named
    // again by later lines in other letter case: each is created once and
    // found afterwards, and neither list is read again for what the import
    // itself wrote, however many frames the import spans.
    void manyNewGroupsAreCreatedOnceAndFoundByLaterLines() {
        constexpr int kGroups = 3000;
        QStringList lines;
        QStringList expected;
        for (int i = 0; i < kGroups; ++i) {
            const QString address = QString("http://127.0.0.1:9/%1").arg(i);
            lines << QString("New %1;;Genre %1;;%2;;Country %1").arg(i).arg(address);
            // Two rows are expected for each line, the genre row first, in the order in which they
            // are stored.
            expected << QString("New %1|Genre %1||").arg(i) + address
                     << QString("New %1||Country %1").arg(i) + "|" + address;
        }
        // Every seventh group comes up again, from 0 to 2996, which is 429 groups. That gives 3000
        // + 858 lines and 6000 + 858 expected rows, as the Again lines add none.
        for (int i = 0; i < kGroups; i += 7) {
            // The same address under the same groups adds nothing; a new one
            // is filed under the groups made before.
            lines << QString("Again;;GENRE %1;;http://127.0.0.1:9/%1;;country %1").arg(i);
            const QString address = QString("http://127.0.0.1:9/later/%1").arg(i);
            lines << QString("Later %1;;genre %1;;%2;;COUNTRY %1").arg(i).arg(address);
            // The names are expected as first written, "Genre" and "Country", though the line
            // spells them otherwise: the query reads them from the group rows, which later lines
            // do not alter.
            expected << QString("Later %1|Genre %1||").arg(i) + address
                     << QString("Later %1||Country %1").arg(i) + "|" + address;
        }
        ImportViewer viewer;
        TfrmMain& window = viewer.start();
        ChannelImport import(window.database().connection(), window.database().stations(),
                             viewer.clock);
        int pauses = 0;
        ImportChannelList(import, lines, [&](int, const QString&) {
            // The first pauses outlast a frame, so the next lines pause too.
            if (pauses++ < 3)
                QThread::msleep(FramePacer::FrameMs + 5);
        });
        // More calls than the three slowed ones prove that the import really ran over several
        // frames. Without that the next check would say little.
        QVERIFY(pauses > 3);
        // One read for the genres and one for the countries.
        QCOMPARE(import.listReads(), 2);
        QCOMPARE(import.count(), int(expected.size()));
        QCOMPARE(QueryRows(window, "select count(*) from real_categories"),
                 QStringList{QString::number(2 + kGroups)});
        QCOMPARE(QueryRows(window, "select count(*) from categories"),
                 QStringList{QString::number(2 + kGroups)});
        // The left joins keep stations whose group id is 0, and coalesce turns the missing name
        // into an empty text. Sorting by s_id gives the order of storing.
        QCOMPARE(QueryRows(window, "select s.s_name, coalesce(g.rc_name, ''), "
                                   "coalesce(c.c_name, ''), s.s_url from stations s "
                                   "left join real_categories g on g.rc_id = s.rc_id "
                                   "left join categories c on c.c_id = s.c_id "
                                   "where s.s_id > 2 order by s.s_id"),
                 expected);
        viewer.stop();
    }

    void directoryPagesAddAStationPerListedChannel() {
        ImportViewer viewer;
        // Three channels and one line without any. The country is the part before the comma, so
        // Utopia is new and gets 3. The type is compared with letter case: "Media" gives format 0
        // and "media" gives 1.
        viewer.writePage(
            "HTML/1.html",
            "<html><table>\n" +
                directoryLine("mms://127.0.0.1/one", "One FM", "France, Paris", "Media") + "\r\n" +
                directoryLine("http://127.0.0.1:9/two", "Two", "Utopia, Nowhere", "media") +
                "\r\n<p>no channel here</p>\n"
                R"(<tr><td bgcolor="white" class="li"><dt><a class="bit" href="http://127.0.0.1:9/three">32</a> )"
                R"(<a target="_blank" href="http://three.example/">Three</a>, Germany, Bonn )"
                R"(<span class="lir">Media</span> no comment here</dt></td></tr>)"
                "\n</table></html>\n");
        // The second page has another layout: list items without a comment, and the type in an i
        // tag. The country has to come out clean both after two blanks, as with Germany, and
        // directly before the tag, as with Narnia.
        viewer.writePage(
            "HTML/2.html",
            R"(<li><a class="bit" href="http://127.0.0.1:9/four">64</a> <a target="_blank" href="http://four.example/">Four</a>,  Germany <i class="t">Media</i></li>)"
            "\n"
            R"(<li><a class="bit" href="rtsp://127.0.0.1/five">20</a> <a target="_blank" href="http://five.example/">Five</a>, Narnia<i>Real</i></li>)"
            "\n");
        TfrmMain& window = viewer.start();
        const QString columns = "select s_name, c_id, rc_id, s_url, s_website, s_comment, "
                                "s_bitrate, s_format from stations where s_id > 2 order by s_id";

        window.imports().Parse2htmlClick();
        // The directory commands show the bare number, without the words used for text lists.
        QCOMPARE(viewer.dialogs.texts(), QStringList{"3"});
        QVERIFY(window.database().changed());
        QCOMPARE(QueryRows(window, columns),
                 (QStringList{
                     "One FM|1|0|mms://127.0.0.1/one|http://site.example/|Note|128 Kbits|0",
                     "Two|3|0|http://127.0.0.1:9/two|http://site.example/|Note|128 Kbits|1",
                     // Without its comment marker the cut drops its length
                     // less one and takes what follows.
                     "Three|2|0|http://127.0.0.1:9/three|http://three.example/|ent here|32 Kbits|0",
                 }));

        window.imports().Parse2html2Click();
        QCOMPARE(viewer.dialogs.texts(), (QStringList{"3", "2"}));
        // The second import adds to the rows of the first, so those three are skipped. SQLite
        // takes an offset only together with a limit, and -1 means no limit.
        QCOMPARE(QueryRows(window, columns + " limit -1 offset 3"),
                 (QStringList{"Four|2|0|http://127.0.0.1:9/four|http://four.example/||64 Kbits|0",
                              "Five|4|0|rtsp://127.0.0.1/five|http://five.example/||20 Kbits|1"}));
        QCOMPARE(QueryRows(window, "select c_name from categories where c_id > 2 order by c_id"),
                 (QStringList{"Utopia", "Narnia"}));
        viewer.stop();
    }

    void aMissingDirectoryPageIsNamed() {
        ImportViewer viewer;
        TfrmMain& window = viewer.start();
        // The path in the message is relative and lies outside the configured page folder: the
        // directory pages are looked up in HTML under the working folder.
        QCOMPARE(errorOf([&] { window.imports().Parse2htmlClick(); }),
                 "Cannot open file \"HTML/1.html\". No such file or directory");
        QVERIFY(!window.database().changed());
        viewer.stop();
    }

    void indexedPagesAskForTheirCountry() {
        ImportViewer viewer;
        // The file "!" is the index. A link gives a page its station name, and the nearest heading
        // above gives the country to offer. The link to zero stands before any heading, and the
        // page three is listed but empty.
        viewer.writePage("pages/!", "<a href=/tv/zero.html target=_parent>Zero</a>\n"
                                    "<h3>France</h3>\n"
                                    "<a href=/tv/one.html target=_parent>Channel One</a>\n"
                                    "<a href=/tv/two.html target=_parent>Channel Two</a>\n"
                                    "<a href=/tv/three.html target=_parent>Empty</a>\n");
        // Only the first line of a page is its address. The three pages with an address end that
        // line with a line feed, with both characters, or not at all.
        viewer.writePage("pages/one.html", "mms://127.0.0.1/one\n<html>rest</html>\n");
        viewer.writePage("pages/two.html", "http://127.0.0.1:9/two\r\n");
        viewer.writePage("pages/zero.html", "http://127.0.0.1:9/zero");
        viewer.writePage("pages/three.html", "");                    // no address: left out
        viewer.writePage("pages/four.html", "http://127.0.0.1:9/4"); // in no index line
        viewer.writePage("pages/one.txt", "http://127.0.0.1:9/txt");
        TfrmMain& window = viewer.start();
        // One: Cancel keeps the heading; two: another country; zero, with no
        // heading above it, is offered the country given last.
        viewer.dialogs.inputs = {std::nullopt, QString("Spain"), std::nullopt};

        window.imports().Parse3html1Click();
        // The questions come in the order one, two, zero, as the file names sort, and not as in
        // the index, where zero stands first.
        QCOMPARE(viewer.dialogs.texts(), (QStringList{"Enter country for station: Channel One",
                                                      "Enter country for station: Channel Two",
                                                      "Enter country for station: Zero"}));
        QCOMPARE(viewer.dialogs.boxes.first().title, "Country");
        // These are the texts offered in the boxes. Zero is offered Spain, the answer for two, and
        // cancelling keeps it, so its row is filed under country 3.
        QCOMPARE(viewer.dialogs.inputShown, (QStringList{"France", "France", "Spain"}));
        QCOMPARE(QueryRows(window, kNewStations),
                 (QStringList{"Channel One|1|0|mms://127.0.0.1/one",
                              "Channel Two|3|0|http://127.0.0.1:9/two",
                              "Zero|3|0|http://127.0.0.1:9/zero"}));
        QVERIFY(window.database().changed());
        QVERIFY(!window.imports().foundFiles());
        viewer.stop();
    }

    void embeddedPagesAskForNameAndCountry() {
        ImportViewer viewer;
        // From the line with the iframe on, everything is kept, each line followed by a blank, and
        // wrapped in html tags. The tag is found in capitals too, and the intro line before it is
        // dropped.
        viewer.writePage("pages/More/a.xxx", "<p>intro</p>\r\n<div>Live: <IFRAME src=\"http://"
                                             "127.0.0.1:9/tv\"></iframe>\r\n<p>end</p>\r\n");
        // Without an iframe the page still asks its questions and is stored, with an empty html
        // shell as its address.
        viewer.writePage("pages/More/b.xxx", "<p>nothing to play</p>\n");
        // Has an iframe but the wrong extension, so it must not be asked about.
        viewer.writePage("pages/More/c.html", "<iframe>");
        viewer.writePage("pages/!", "<h3>France</h3>\n<a href=/tv/p.html target=_parent>P</a>\n");
        viewer.writePage("pages/p.html", "http://127.0.0.1:9/p\n");
        TfrmMain& window = viewer.start();
        // a: typed; b: both boxes cancelled, so the last answers stand.
        viewer.dialogs.inputs = {QString("Embedded"), QString("Germany"), std::nullopt,
                                 std::nullopt, std::nullopt};

        window.imports().Parseadditional1Click();
        QCOMPARE(viewer.dialogs.texts(), (QStringList{"Enter station name for file: a.xxx",
                                                      "Enter country for station: Embedded",
                                                      "Enter station name for file: b.xxx",
                                                      "Enter country for station: Embedded"}));
        QCOMPARE(viewer.dialogs.boxes.first().title, "Station name");
        // The first file has nothing to offer. The second offers both earlier answers, and
        // cancelling keeps them, so it too is stored as Embedded under Germany.
        QCOMPARE(viewer.dialogs.inputShown, (QStringList{"", "", "Embedded", "Germany"}));
        QCOMPARE(QueryRows(window, kNewStations),
                 (QStringList{"Embedded|2|0|<html><div>Live: <IFRAME "
                              "src=\"http://127.0.0.1:9/tv\"></iframe> <p>end</p> </html>",
                              "Embedded|2|0|<html></html>"}));
        QVERIFY(window.database().changed());

        // The indexed pages come next with their own mask, and the embedded
        // pages are not asked about again.
        viewer.dialogs.boxes.clear();
        window.imports().Parse3html1Click();
        QCOMPARE(viewer.dialogs.texts(), QStringList{"Enter country for station: P"});
        // The two embedded stations and P.
        QCOMPARE(QueryRows(window, kNewStations).size(), 3);
        viewer.stop();
    }

    void pageImportsThatStoreNothingLeaveTheDatabaseAlone() {
        ImportViewer viewer;
        viewer.writePage("pages/!", "<h3>France</h3>\n");
        viewer.writePage("pages/unlisted.html", "http://127.0.0.1:9/u\n");
        TfrmMain& window = viewer.start();
        window.imports().Parse3html1Click();
        QCOMPARE(viewer.dialogs.texts(), QStringList{});
        // No page was both listed and present, so no row was stored and the flag stays off.
        QVERIFY(!window.database().changed());
        // The folder pages/More was never made here, and the error has to name it.
        QVERIFY(errorOf([&] { window.imports().Parseadditional1Click(); }).contains("pages/More"));
        // Holds after a command that ended with an error as well, not just after a complete run.
        QVERIFY(!window.imports().foundFiles());
        viewer.stop();
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a source file and
// not in a header.
ORVANTA_TEST_MAIN(TestViewerImport)
#include "test_viewer_import.moc"
