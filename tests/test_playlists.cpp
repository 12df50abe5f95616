// Playlists in and out: the parser on a table of files, the mapping of an
// entry onto a channel, the import and export through the File menu of the
// real viewer on a real working copy, and the command-line forms of the
// real program.
#include "ChannelFixture.h"
#include "DatabaseLock.h"
#include "ExportScopeDialog.h"
#include "FileError.h"
#include "ImportRows.h"
#include "ListText.h"
#include "PlaylistDrop.h"
#include "PlaylistFile.h"
#include "PlaylistMapping.h"
#include "PlaylistMenu.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "TextLines.h"
#include "ViewerFixture.h"
#include "WebBrowser.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <csignal>

namespace {

// Every station with the names of its genre and country, in a fixed order,
// to compare two databases by.
const QString kFiledChannels = QStringLiteral(
    "select s.s_name, s.s_url, coalesce(g.rc_name, ''), coalesce(c.c_name, '') from stations s "
    "left join real_categories g on g.rc_id = s.rc_id "
    "left join categories c on c.c_id = s.c_id order by 1, 2, 3, 4");

// Works on a copy. Rows that a test appends to a query's result break the order of the query, so
// both sides of such a comparison go through here.
QStringList Sorted(QStringList rows) {
    rows.sort();
    return rows;
}

QString entryText(const PlaylistEntry& entry) {
    return QStringList{
        QString::number(entry.line),         entry.address,  entry.title,  entry.tvgName,
        entry.groupTitle.value_or("<none>"), entry.extGroup, entry.country}
        .join('|');
}

// Finds the action by its object name, not by its visible text. A wrong name ends the whole test
// program, so callers need no null check.
QAction* fileItem(TfrmMain& window, const char* name) {
    auto* item = window.FileMenu->findChild<QAction*>(QLatin1String(name));
    if (!item)
        qFatal("no File menu item %s", name);
    return item;
}

// A viewer on the rows above with a folder for playlists.
class PlaylistViewer : public ViewerFixture {
public:
    // Writes the database while the fixture is built, before a test calls start(). A test that
    // needs other rows, or a trigger, has to pass them here.
    explicit PlaylistViewer(const QStringList& rows = kImportStartRows) {
        MakeEncipheredDatabaseFromSql(datPath(), rows);
    }
    // Replaces a file of the same name and returns the full path, ready to hand to an import.
    QString write(const QString& name, const QByteArray& bytes) {
        WriteWholeFile(m_lists.filePath(name), bytes);
        return m_lists.filePath(name);
    }
    // Names a place in the folder without creating a file there, for exports and for files that
    // must not exist.
    QString path(const QString& name) const { return m_lists.filePath(name); }

private:
    QTemporaryDir m_lists;
};

// The viewer program in a program folder of its own, for the forms that
// scripts use.
class PlaylistProgram {
public:
    // The program is copied because its database, Orvanta.dat, lies beside it: each object thus
    // works on its own data, and two of them can stand for two installations.
    PlaylistProgram() {
        for (const QString file : {"orvanta", "welcome.htm"})
            QFile::copy(QStringLiteral(ORVANTA_PROGRAM_DIR) + '/' + file, folder() + file);
    }
    // Ends in a slash, so the file names below are simply appended.
    QString folder() const { return m_program.path() + '/'; }
    QString program() const { return folder() + "orvanta"; }
    QString datPath() const { return folder() + "Orvanta.dat"; }
    // Lies under the XDG_RUNTIME_DIR that start() sets. Tests use it to find the working copy and
    // the lock of the running program, so the two must agree.
    QString tempFolder() const { return m_runtime.path() + "/orvanta/"; }
    // As from cron, or a terminal with no display.
    bool withoutScreen = false;

    // The exit code with both outputs kept apart, as tests check which of the two a text went to.
    struct Run {
        int code;
        QString out;
        QString err;
    };
    // Started, with nobody at the screen.
    void start(QProcess& process, const QStringList& arguments) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANTA_UNATTENDED", "1");
        // The settings and runtime folders are temporary, so a run neither reads nor changes those
        // of the user who runs the tests.
        env.insert("XDG_CONFIG_HOME", m_config.path());
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        if (withoutScreen) {
            // The test program may itself run with these set, and the child inherits them, so they
            // are taken out one by one.
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                env.remove(name);
        }
        process.setProcessEnvironment(env);
        process.start(program(), arguments);
    }
    // Starts the program and blocks until it ends, for at most 120 seconds. It suits the forms
    // that end by themselves; tests that leave the window open use start() and send a signal.
    Run run(const QStringList& arguments) const {
        QProcess process;
        start(process, arguments);
        if (!process.waitForFinished(120000))
            qFatal("the program did not end");
        // exitCode() means something only after a normal end. A crash gives -1, which cannot be
        // taken for the 0 and 2 the tests expect.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

private:
    QTemporaryDir m_program;
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
};

} // namespace

// Works from the inside out: first the parser and the mapping as plain calls, then the viewer
// inside this process through PlaylistViewer, then the program as a process of its own through
// PlaylistProgram. In the viewer tests, answers to dialogs are queued before the action that asks
// for them, and what the dialogs showed is compared afterwards. A dialog with no answer queued
// counts as cancelled.
class TestPlaylists : public QObject {
    Q_OBJECT

private slots:
    void playlistsAreTakenApart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>(
            "entries"); // line|address|title|tvg-name|group|EXTGRP|country
        QTest::addColumn<QStringList>("skipped"); // line|reason

        QTest::newRow("extended, attributes in any order, CR LF")
            << QByteArray("#EXTM3U x-tvg-url=\"http://127.0.0.1:9/epg.xml\"\r\n"
                          "#EXTINF:-1 group-title=\"News; Talk\" tvg-name=\"Das Erste, HD\" "
                          "tvg-country=\"DE;AT\",Das Erste, HD\r\n"
                          "#EXTVLCOPT:http-user-agent=x\r\n"
                          "http://127.0.0.1:9/erste.m3u8\r\n"
                          "\r\n"
                          "#EXTINF:0 tvg-country=UK tvg-logo=\"http://127.0.0.1:9/a=b c.png\",  "
                          "BBC One  \r\n"
                          "#EXTGRP:Public\r\n"
                          "http://127.0.0.1:9/bbc\r\n")
            << "/lists/tv.m3u"
            << QStringList{"4|http://127.0.0.1:9/erste.m3u8|Das Erste, HD|Das Erste, HD|News; "
                           "Talk||DE;AT",
                           "8|http://127.0.0.1:9/bbc|BBC One||<none>|Public|UK"}
            << QStringList{};
        // The byte-order mark has to go before the first line is looked at, or #EXTINF would not
        // stand at its start. A lone CR ends a line here.
        QTest::newRow("no header, byte-order mark, CR")
            << QByteArray("\xef\xbb\xbf#EXTINF:-1,Radio\rhttp://127.0.0.1:9/r\r") << "/lists/a.m3u"
            << QStringList{"2|http://127.0.0.1:9/r|Radio||<none>||"} << QStringList{};
        // A byte \xe9 followed by a quote or a "t" is not valid UTF-8, so the text is read as
        // Latin-1, where it is "é".
        QTest::newRow("Latin-1") << QByteArray(
                                        "#EXTINF:-1 group-title=\"Caf\xe9\",Radio \xc9t\xe9\n"
                                        "http://127.0.0.1:9/e\n")
                                 << "/lists/a.m3u"
                                 << QStringList{"2|http://127.0.0.1:9/e|Radio Été||Café||"}
                                 << QStringList{};
        // An override would show "RTL hello FM FM"; the names keep their letters.
        QTest::newRow("direction controls")
            << QStringLiteral("#EXTINF:-1 tvg-name=\"\u2067Iso\u2069\" group-title=\"\u202BNews\","
                              "RTL \u202EMF olleh\u202C FM\nhttp://127.0.0.1:9/rtl\n")
                   .toUtf8()
            << "/lists/a.m3u" << QStringList{"2|http://127.0.0.1:9/rtl|RTL MF olleh FM|Iso|News||"}
            << QStringList{};
        // Relative names are resolved against the folder of the playlist, with ".." worked out:
        // "../c.mp3" in /home/u/lists becomes /home/u/c.mp3. Absolute paths and web addresses stay
        // as they are.
        QTest::newRow("plain, relative to the file")
            << QByteArray("a.mp3\n/media/music/b.mp3\n../c.mp3\nhttp://127.0.0.1:9/d\n")
            << "/home/u/lists/x.m3u"
            << QStringList{"1|/home/u/lists/a.mp3|||<none>||", "2|/media/music/b.mp3|||<none>||",
                           "3|/home/u/c.mp3|||<none>||", "4|http://127.0.0.1:9/d|||<none>||"}
            << QStringList{};
        // Follows the rules for links: "one.mp3" stays in /lists/, while "/top.mp3" starts at the
        // root of the server.
        QTest::newRow("relative to the address")
            << QByteArray("one.mp3\n/top.mp3\n") << "http://127.0.0.1:9/lists/radio.m3u"
            << QStringList{"1|http://127.0.0.1:9/lists/one.mp3|||<none>||",
                           "2|http://127.0.0.1:9/top.mp3|||<none>||"}
            << QStringList{};
        // A title is joined to its file by number, not by position: title3 comes before FILE3 and
        // still finds it. The entry's line is that of the file key, 3 and 6 here. The count of 3
        // in the header does not matter; number 2 may be absent, and Title4 is reported as it has
        // no file.
        QTest::newRow("PLS with gaps, keys in any case and order")
            << QByteArray("[Playlist]\r\nnumberofentries=3\r\nFile1=http://127.0.0.1:9/one\r\n"
                          "Title1=One\r\ntitle3=Three\r\nFILE3=http://127.0.0.1:9/three\r\n"
                          "Title4=No file\r\nLength1=-1\r\nVersion=2\r\n")
            << "/lists/radio.pls"
            << QStringList{"3|http://127.0.0.1:9/one|One||<none>||",
                           "6|http://127.0.0.1:9/three|Three||<none>||"}
            << QStringList{"7|Title4 has no File4"};
        // The empty File1 is reported with its own line, and the entry after it is still read.
        QTest::newRow("PLS with a blank address")
            << QByteArray("[playlist]\nFile1=\nFile2=http://127.0.0.1:9/two\nnonsense\n")
            << "/lists/radio.pls" << QStringList{"3|http://127.0.0.1:9/two|||<none>||"}
            << QStringList{"2|no address", "4|not a \"key=value\" line"};
        // A path is judged after it is resolved: "../../../etc/shadow" from /home/u comes out as
        // /etc/shadow and is refused like a path written in full. The song under /run/media is
        // kept, so not everything below /run counts as a file of the system.
        QTest::newRow("addresses that are no streams")
            << QByteArray("javascript:alert(1)\nfile:///etc/passwd\n/proc/self/environ\n"
                          "data:audio/mp3;base64,AA\nfd://0\n../../../etc/shadow\n"
                          "http://127.0.0.1:9/ok\n/run/media/u/stick/song.mp3\n")
            << "/home/u/x.m3u"
            << QStringList{"7|http://127.0.0.1:9/ok|||<none>||",
                           "8|/run/media/u/stick/song.mp3|||<none>||"}
            << QStringList{"1|not a stream address",
                           "2|a file of the system, not a stream",
                           "3|a file of the system, not a stream",
                           "4|not a stream address",
                           "5|not a stream address",
                           "6|a file of the system, not a stream"};
        QTest::newRow("a downloaded playlist naming local files")
            << QByteArray("file:///home/u/a.mp3\n/home/u/b.mp3\n") << "http://127.0.0.1:9/x.m3u"
            << QStringList{"2|http://127.0.0.1:9/home/u/b.mp3|||<none>||"}
            << QStringList{"1|a downloaded playlist may not name a file on this computer"};
        // A second #EXTINF replaces the first, which is reported under its own line; one that is
        // still waiting at the end of the text is reported as well.
        QTest::newRow("#EXTINF with no address after it")
            << QByteArray("#EXTM3U\n#EXTINF:-1,First\n#EXTINF:-1,Second\nhttp://127.0.0.1:9/2\n"
                          "#EXTINF:-1,Last\n")
            << "/lists/a.m3u" << QStringList{"4|http://127.0.0.1:9/2|Second||<none>||"}
            << QStringList{"2|#EXTINF with no address after it",
                           "5|#EXTINF with no address after it"};
        // The title is used up by the first address, so the second stays without one instead of
        // being called "Named" too.
        QTest::newRow("an address with no #EXTINF")
            << QByteArray("#EXTM3U\n#EXTINF:-1,Named\nhttp://127.0.0.1:9/1\nhttp://127.0.0.1:9/2\n")
            << "/lists/a.m3u"
            << QStringList{"3|http://127.0.0.1:9/1|Named||<none>||",
                           "4|http://127.0.0.1:9/2|||<none>||"}
            << QStringList{};
        // The quote after tvg-name never closes. The name is dropped, the country read before it
        // is kept, and the title is what follows the comma: "Cinéma".
        QTest::newRow("unterminated quotes")
            << QByteArray("#EXTINF:-1 tvg-country=\"FR\" tvg-name=\"Broken, Cin\xc3\xa9ma\n"
                          "http://127.0.0.1:9/f\n")
            << "/lists/a.m3u" << QStringList{"2|http://127.0.0.1:9/f|Cinéma||<none>||FR"}
            << QStringList{};
        QTest::newRow("a file listing itself")
            << QByteArray("self.m3u\nfile:///home/u/lists/self.m3u\nhttp://127.0.0.1:9/ok\n")
            << "/home/u/lists/self.m3u" << QStringList{"3|http://127.0.0.1:9/ok|||<none>||"}
            << QStringList{"1|the playlist lists itself", "2|the playlist lists itself"};
        QTest::newRow("an address listing itself")
            << QByteArray("self.m3u\nHTTP://127.0.0.1:9/lists/self.m3u\n")
            << "http://127.0.0.1:9/lists/self.m3u" << QStringList{}
            << QStringList{"1|the playlist lists itself", "2|the playlist lists itself"};
        QTest::newRow("1 MB lines")
            << "#EXTINF:-1," + QByteArray(1 << 20, 'x') + "\nhttp://127.0.0.1:9/long\n" +
                   "http://127.0.0.1:9/" + QByteArray(1 << 20, 'y') + "\n"
            << "/lists/a.m3u" << QStringList{"2|http://127.0.0.1:9/long|||<none>||"}
            << QStringList{"1|longer than 65536 characters", "3|longer than 65536 characters"};
        // Control characters cost the line they stand in, and the address between is kept. A NUL
        // byte is treated more strictly: it refuses the whole file.
        QTest::newRow("binary bytes")
            << QByteArray("\x01\x02\x7f\x80\x81\xfe\xff\x10\nhttp://127.0.0.1:9/ok\n\x1b[0m\n")
            << "/lists/a.m3u" << QStringList{"2|http://127.0.0.1:9/ok|||<none>||"}
            << QStringList{"1|not text: it holds control characters",
                           "3|not text: it holds control characters"};
    }
    void playlistsAreTakenApart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, source);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, skipped);
        // The source is not opened here. It serves to resolve relative names and to recognise the
        // playlist in its own list.
        const Playlist playlist = DecodePlaylist(bytes, source);
        QStringList gotEntries;
        for (const PlaylistEntry& entry : playlist.entries)
            gotEntries << entryText(entry);
        QStringList gotSkipped;
        for (const SkippedLine& line : playlist.skipped) {
            gotSkipped << QString::number(line.line) + '|' + line.reason;
            QVERIFY(line.text.size() <= 203); // shortened for the summary
        }
        // Joined, so a difference shows the lines themselves.
        QCOMPARE(gotEntries.join('\n'), entries.join('\n'));
        QCOMPARE(gotSkipped.join('\n'), skipped.join('\n'));
    }

    // A large file is read a piece at a time: what falls across the end of
    // a piece (a line break, a character, a byte that is no UTF-8) is read
    // as the whole text would be.
    void aLargeFileReadsAsAWhole_data() {
        QTest::addColumn<QByteArray>("start");  // before the entries
        QTest::addColumn<QByteArray>("around"); // its first byte ends the first MiB
        QTest::addColumn<QByteArray>("end");
        const QByteArray last = "\nhttp://127.0.0.1:9/last\n";
        // The CR is the last byte of the first MiB and the LF the first byte after it. Read as two
        // breaks, they would shift every later line number by one.
        QTest::newRow("CR LF split") << QByteArray("#EXTM3U\r\n") << QByteArray("\r\ny") << last;
        // The three bytes of the euro sign: one before the edge, two after it.
        QTest::newRow("character split") << QByteArray() << QByteArray("\xe2\x82\xac") << last;
        // This byte before a line break is not UTF-8, which shows only after a MiB of text that
        // is. The entries read up to there hold "é" in two bytes, so they too must come out as
        // they do when the whole text is decoded at once.
        QTest::newRow("Latin-1 late") << QByteArray() << QByteArray("\xe9") << last;
        // The same late byte, but here the mark at the start has declared the text to be UTF-8.
        QTest::newRow("marked UTF-8, a bad byte late")
            << QByteArray("\xef\xbb\xbf") << QByteArray("\xe9") << last;
        // The file ends after two of a character's three bytes, so no further piece comes to
        // complete it.
        QTest::newRow("cut short at the end")
            << QByteArray() << QByteArray("\n\xe2\x82") << QByteArray();
    }
    void aLargeFileReadsAsAWhole() {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, around);
        QFETCH(QByteArray, end);
        QByteArray bytes = start;
        // Stops at least 64 bytes short of the MiB at the check, and an entry with a five-digit
        // number is 50 bytes long. The last one therefore ends 14 or more bytes before the edge,
        // and the filler below never gets a negative length.
        for (int i = 0; bytes.size() < (1 << 20) - 64; ++i)
            bytes += QStringLiteral("#EXTINF:-1,Caf\u00e9 %1\r\nhttp://127.0.0.1:9/%1\r\n")
                         .arg(i)
                         .toUtf8();
        bytes += QByteArray((1 << 20) - 1 - bytes.size(), 'x'); // one line, skipped
        // The filler brings the size to one byte less than a MiB, so the first byte of "around" is
        // the last one of that MiB.
        bytes += around + end;
        QTemporaryDir folder;
        const QString path = folder.filePath("big.m3u");
        WriteWholeFile(path, bytes);
        // The same bytes by two ways: from the file, and decoded and parsed in one go from memory.
        // The second is the yardstick, so the rows need no expected lists of their own.
        const Playlist read = ReadPlaylistFile(path);
        const Playlist whole = ParsePlaylist(DecodeTextLines(bytes, path), path);
        QStringList got, expected;
        for (const PlaylistEntry& entry : read.entries)
            got << entryText(entry);
        for (const PlaylistEntry& entry : whole.entries)
            expected << entryText(entry);
        for (const SkippedLine& line : read.skipped)
            got << QString::number(line.line) + '|' + line.reason + '|' + line.text;
        for (const SkippedLine& line : whole.skipped)
            expected << QString::number(line.line) + '|' + line.reason + '|' + line.text;
        // Two empty lists would be equal as well. About 21,000 entries fit into the MiB, so this
        // shows that the text was really read.
        QVERIFY(expected.size() > 10000);
        QCOMPARE(got.mid(got.size() - 8), expected.mid(expected.size() - 8)); // readable
        QCOMPARE(got, expected);
    }

    // Of many lines left out, the summary names the first thousand and counts
    // the rest.
    void manySkippedLinesAreCounted() {
        PlaylistViewer viewer;
        QByteArray text = "#EXTM3U\n";
        for (int i = 0; i < 1500; ++i)
            text += "javascript:alert(" + QByteArray::number(i) + ")\n";
        text += "#EXTINF:-1,Kept\nhttp://127.0.0.1:9/kept\n";
        const QString path = viewer.write("many.m3u", text);
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"1 channel added, 0 already listed, 1500 skipped"});
        const QStringList details = viewer.dialogs.reportDetails.value(0).split('\n');
        QCOMPARE(details.size(), 1001);
        QCOMPARE(details.first(), "Line 2: not a stream address: javascript:alert(0)");
        QCOMPARE(details[999], "Line 1001: not a stream address: javascript:alert(999)");
        QCOMPARE(details.last(), "... and 500 more lines skipped");
        // The rows read name, country id, genre id, address, with 0 for "not filed there". The
        // start rows have two genres, so 3 is the first new one, which the import made for this
        // playlist.
        QCOMPARE(QueryRows(window, kNewStations), QStringList{"Kept|0|3|http://127.0.0.1:9/kept"});
        viewer.stop();
    }

    void filesWithoutChannelsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray()
                               << "The playlist \"/lists/a.m3u\" is empty: it lists no channels.";
        QTest::newRow("blank") << QByteArray(" \r\n\n\t\n")
                               << "The playlist \"/lists/a.m3u\" is empty: it lists no channels.";
        // The length has to be given: 8 bytes of header, 3 NULs and a line break make 12. Without
        // it the array would end at the first NUL and hold just the header.
        QTest::newRow("NUL bytes")
            << QByteArray("#EXTM3U\n\0\0\0\n", 12)
            << "File \"/lists/a.m3u\" is not a text file. It holds NUL bytes.";
    }
    void filesWithoutChannelsAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        try {
            // The source is only a name in the message, and no such file is needed. By default
            // QFAIL returns from the test and throws nothing, so the catch sees the decoder's
            // error alone.
            DecodePlaylist(bytes, "/lists/a.m3u");
            QFAIL("no error");
        } catch (const std::exception& failure) {
            QCOMPARE(QString::fromUtf8(failure.what()), error);
        }
    }

    void entriesBecomeChannels_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tvgName");
        QTest::addColumn<QString>("group"); // "<none>": no group-title at all
        QTest::addColumn<QString>("extGroup");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("channel"); // name|genre|country
        const QString none = "<none>";
        // The title goes before tvg-name and group-title before #EXTGRP. Of several groups or
        // countries the first counts: "A;B" gives A, "de,at" gives Germany.
        QTest::newRow("all given") << "Title"
                                   << "Tvg"
                                   << "A;B"
                                   << "G"
                                   << "de,at"
                                   << "Title|A|Germany";
        // Without a title the tvg-name is used, and without a group-title the #EXTGRP. UK is
        // understood as well as GB.
        QTest::newRow("tvg-name") << ""
                                  << "Tvg" << none << "G"
                                  << "UK"
                                  << "Tvg|G|United Kingdom";
        // The last resorts: the address becomes the name, and the playlist's own name, "radio",
        // the genre. Codes may be in lower case.
        QTest::newRow("address") << ""
                                 << "" << none << ""
                                 << "uk"
                                 << "http://127.0.0.1:9/a|radio|United Kingdom";
        // A group-title made of spaces counts as empty, so #EXTGRP still gets its turn.
        QTest::newRow("blank group, EXTGRP") << "T"
                                             << ""
                                             << " "
                                             << "G"
                                             << ""
                                             << "T|G|";
        // An empty group-title gives the playlist's name as the genre even when a country is there
        // to file the channel under.
        QTest::newRow("empty group with country") << "T"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "FR"
                                                  << "T|radio|France";
        QTest::newRow("empty group alone") << "T"
                                           << ""
                                           << ""
                                           << ""
                                           << ""
                                           << "T|radio|";
        // A code that is not known is kept as the name of the country, so nothing of the entry is
        // lost.
        QTest::newRow("unknown code") << "T"
                                      << "" << none << ""
                                      << "XX"
                                      << "T|radio|XX";
        // A country may also be given by name. The list is cut at the semicolon, and "DE" is not
        // used although it is the part that is a known code.
        QTest::newRow("a name") << "T"
                                << "" << none << ""
                                << "Atlantis; DE"
                                << "T|radio|Atlantis";
        QTest::newRow("several codes") << "T"
                                       << "" << none << ""
                                       << "us;ca"
                                       << "T|radio|United States";
    }
    void entriesBecomeChannels() {
        QFETCH(QString, title);
        QFETCH(QString, tvgName);
        QFETCH(QString, group);
        QFETCH(QString, extGroup);
        QFETCH(QString, country);
        QFETCH(QString, channel);
        PlaylistEntry entry;
        entry.address = "http://127.0.0.1:9/a";
        entry.title = title;
        entry.tvgName = tvgName;
        if (group != "<none>")
            entry.groupTitle = group;
        entry.extGroup = extGroup;
        entry.country = country;
        const PlaylistChannel mapped = MapPlaylistEntry(entry, PlaylistGenre("/l/radio.m3u"));
        QCOMPARE(mapped.name + '|' + mapped.genre + '|' + mapped.country, channel);
        QCOMPARE(mapped.address, entry.address);
    }

    void genresAreNamedAfterThePlaylist() {
        QCOMPARE(PlaylistGenre("/a/b/My List.m3u8"), "My List");
        // The query is not part of the file name: "radio.pls?id=1" gives "radio".
        QCOMPARE(PlaylistGenre("http://127.0.0.1:9/x/radio.pls?id=1"), "radio");
        // Nothing is left of this name once the extension is gone, so a fixed word stands in.
        QCOMPARE(PlaylistGenre("/a/.m3u"), "Playlist");
        // The way back, from a name to its code, as the export needs it for tvg-country. A country
        // without a code gives an empty text.
        QCOMPARE(CountryCode("Germany"), "DE");
        QCOMPARE(CountryCode("Atlantis"), "");
    }

    void theFileMenuImportsAndSummarises() {
        PlaylistViewer viewer;
        // One entry for each case: a new channel with genre and country, one already filed under
        // its genre, one already filed under its country, and a repeat of the first whose group
        // and country differ in case alone. The last line is no stream.
        const QString path = viewer.write(
            "tv.m3u", "#EXTM3U\n"
                      "#EXTINF:-1 tvg-country=\"DE\" group-title=\"News\",Tagesschau\n"
                      "http://127.0.0.1:9/tagesschau\n"
                      "#EXTINF:-1 group-title=\"jazz\" tvg-country=\"fr\",Jazz Again\n"
                      "http://127.0.0.1:9/jazz\n"
                      "#EXTINF:-1 tvg-country=\"FR\" group-title=\"\",Paris\n"
                      "http://127.0.0.1:9/paris\n"
                      "#EXTINF:-1 tvg-country=\"de\" group-title=\"news\",Tagesschau again\n"
                      "http://127.0.0.1:9/tagesschau\n"
                      "javascript:void(0)\n");
        TfrmMain& window = viewer.start();
        viewer.dialogs.answers << true; // from a file
        viewer.dialogs.files << path;
        // The dialogs run to their end inside trigger(), so the answers must be queued before and
        // the results can be read right after.
        fileItem(window, "ImportPlaylist1")->trigger();
        QCOMPARE(viewer.dialogs.fileChoosers,
                 QStringList{"open: Import Playlist | Playlists (*.m3u *.m3u8 *.pls)"});
        // The question is among the texts, before the summary. Channels are counted, not rows:
        // Tagesschau is stored twice and counts once.
        QCOMPARE(viewer.dialogs.texts(),
                 (QStringList{"Import a playlist file from this computer, or download one from "
                              "an address?",
                              "3 channels added, 1 already listed, 1 skipped"}));
        QCOMPARE(viewer.dialogs.reportDetails,
                 QStringList{"Line 10: not a stream address: javascript:void(0)"});
        QVERIFY(window.database().changed());
        // A channel gets one row for its genre and one for its country, and a row that exists is
        // not added again. Jazz Again was in the genre and gets just the country row; Paris was in
        // the country and gets just the genre row. An address is recognised under a different
        // title.
        QCOMPARE(QueryRows(window, kNewStations),
                 (QStringList{"Tagesschau|0|2|http://127.0.0.1:9/tagesschau",
                              "Tagesschau|2|0|http://127.0.0.1:9/tagesschau",
                              "Jazz Again|1|0|http://127.0.0.1:9/jazz",
                              "Paris|0|3|http://127.0.0.1:9/paris"}));
        QCOMPARE(QueryRows(window, "select rc_name from real_categories where rc_id = 3"),
                 QStringList{"tv"});
        // "distinct" folds the four new rows into one, so they share the time of the fixture's
        // clock and the same defaults. quote() tells an empty text, shown as '', from NULL. The
        // start rows have the ids 1 and 2.
        QCOMPARE(QueryRows(window, "select distinct s_created, quote(s_website), quote(s_comment), "
                                   "quote(s_bitrate), s_format, quote(s_language) from stations "
                                   "where s_id > 2"),
                 QStringList{viewer.clock.now().toString(Qt::ISODateWithMs) + "|''|''|''|0|''"});
        // The lists show the channels at once.
        QVERIFY(describe(window.tvStations).contains("tv[Paris]"));
        QVERIFY(describe(window.channelsCountry).contains("Germany[Tagesschau]"));

        // Again, from a dropped file or the command line: all listed now.
        viewer.dialogs.boxes.clear();
        // All four entries are found this time, the repeated one included, so the count is 4
        // although the first import added 3.
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"0 channels added, 4 already listed, 1 skipped"});
        // The two start rows and the four rows of the first import; the second added none.
        QCOMPARE(QueryRows(window, "select count(*) from stations"), QStringList{"6"});
        viewer.stop();
        // Read from the file itself after the viewer has ended, to show that the import was saved
        // and did not live in the working copy alone.
        QCOMPARE(QueryEncipheredDatabase(viewer.datPath(), "select count(*) from stations"),
                 QStringList{"6"});
    }

    // Cancel (or Escape, or closing the question) asks nothing more.
    void theImportQuestionCanBeCancelled() {
        PlaylistViewer viewer;
        TfrmMain& window = viewer.start();
        fileItem(window, "ImportPlaylist1")->trigger(); // no answer: cancelled
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        // Neither the file chooser nor the question for an address may follow.
        QVERIFY(viewer.dialogs.fileChoosers.isEmpty() && viewer.dialogs.inputShown.isEmpty());
        QVERIFY(!window.database().changed());
        viewer.stop();
    }

    void aRadioPlsGoesUnderItsFileName() {
        PlaylistViewer viewer;
        // The numbers 2 and 5 leave gaps, and File5 has no title.
        const QString path =
            viewer.write("Radio Stations.pls", "[playlist]\nFile2=http://127.0.0.1:9/two\n"
                                               "Title2=Two FM\nFile5=http://127.0.0.1:9/five\n"
                                               "NumberOfEntries=2\n");
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"2 channels added, 0 already listed, 0 skipped"});
        // The genre is the file name without its extension, spaces kept. The untitled channel goes
        // by its address and stands before "Two FM", though it comes later in the file.
        QVERIFY(
            describe(window.tvStations).contains("Radio Stations[http://127.0.0.1:9/five,Two FM]"));
        viewer.stop();
    }

    void aDownloadedPlaylistIsImportedAndPlays() {
        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        QVERIFY(server.start());
        server.setHtml("/lists/web.m3u", "#EXTM3U\n#EXTINF:-1 group-title=\"Web\",Good\n" +
                                             server.goodMp3Url().toUtf8() +
                                             "\n#EXTINF:-1,Near\nnear.mp3\nfile:///home/a.mp3\n");
        // The import is given /moved.m3u and is sent on to /lists/web.m3u, so that the two
        // addresses differ in folder and in name.
        server.setRedirect("/moved.m3u", server.url("/lists/web.m3u"));
        PlaylistViewer viewer;
        TfrmMain& window = viewer.start();
        viewer.dialogs.answers << false; // from an address
        viewer.dialogs.inputs << server.url("/moved.m3u");
        fileItem(window, "ImportPlaylist1")->trigger();
        QCOMPARE(viewer.dialogs.texts().last(), "2 channels added, 0 already listed, 1 skipped");
        QCOMPARE(viewer.dialogs.reportDetails,
                 QStringList{"Line 6: a downloaded playlist may not name a file on this computer: "
                             "file:///home/a.mp3"});
        // "near.mp3" becomes /near.mp3 and not /lists/near.mp3: relative names are resolved
        // against the address that was asked for, not the one the redirect led to.
        QCOMPARE(QueryRows(window, kNewStations),
                 (QStringList{"Good|0|3|" + server.goodMp3Url(),
                              "Near|0|4|" + server.url("/near.mp3")}));
        // Near has no group, so its genre takes the name of the playlist, again from the address
        // asked for: "moved", not "web".
        QCOMPARE(QueryRows(window, "select rc_name from real_categories where rc_id > 2"),
                 (QStringList{"Web", "moved"}));
        QVERIFY(window.database().changed());

        // Channels hang below their genres in the tree, so the search must be recursive.
        QTreeWidgetItem* good = window.tvStations->findItems("Good", Qt::MatchRecursive).value(0);
        QVERIFY(good);
        window.btnCategory->click();
        window.tvStations->setCurrentItem(good);
        // The handlers are called directly, in the order in which a real double click would reach
        // them. The channel has to be the current item first.
        window.lists().tvStationsClick();
        window.lists().tvStationsDblClick();
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  20000);
        viewer.stop();
    }

    void failedDownloadsStoreNothing_data() {
        QTest::addColumn<QString>("path"); // on the stream server; "silent" never answers
        QTest::addColumn<QString>("why");
        // Each reason is the end of the message the viewer shows, and the test puts the address in
        // front of it.
        QTest::newRow("404") << "/missing.m3u"
                             << "the server answered 404 Not Found";
        QTest::newRow("no answer") << "silent"
                                   << "no answer within 1 seconds";
        QTest::newRow("too large") << "/good.mp3"
                                   << "it is larger than 1000 bytes";
        QTest::newRow("refused") << "refused"
                                 << "Connection refused";
    }
    void failedDownloadsStoreNothing() {
        QFETCH(QString, path);
        QFETCH(QString, why);
        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        QVERIFY(server.start());
        // "silent" and "refused" are no paths but marks for two special addresses of the server;
        // anything else is a path on it.
        const QString address = path == "silent"    ? server.silentUrl()
                                : path == "refused" ? server.refusedUrl()
                                                    : server.url(path);
        PlaylistViewer viewer;
        TfrmMain& window = viewer.start();
        // 1,000 bytes and one second, so the mp3 is too large and the silent server gives up
        // quickly. Has to be set before the import begins.
        window.playlists().downloadLimits = {1000, std::chrono::seconds(1)};
        window.playlists().importFrom(address);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"The playlist \"" + address + "\" could not be downloaded: " + why});
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        viewer.stop();
    }

    // A download that stalls half way while the viewer is asked to quit, or
    // that the server cuts short, imports nothing, and the viewer says so.
    void anUnfinishedDownloadStoresNothing_data() {
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("withLength");
        QTest::newRow("stalled, then quit") << false << true;
        QTest::newRow("cut short") << true << true;
        // Only the closing marks the end: a cut cannot be told from the end.
        QTest::newRow("cut short, no length") << true << false;
    }
    void anUnfinishedDownloadStoresNothing() {
        QFETCH(bool, cut);
        QFETCH(bool, withLength);
        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        QVERIFY(server.start());
        // Half of this list would still parse as hundreds of good channels. The parser alone could
        // not tell that the rest is absent, so the download has to be refused as a whole.
        QByteArray list = "#EXTM3U\n";
        for (int i = 0; i < 1000; ++i)
            list += QStringLiteral("#EXTINF:-1 group-title=\"Half\",Channel %1\n"
                                   "http://127.0.0.1:9/%1.mp3\n")
                        .arg(i)
                        .toUtf8();
        server.setUnfinished("/half.m3u", list, list.size() / 2, cut, withLength);
        // Runs as a process of its own, since the test must send it a real signal and see its exit
        // code.
        PlaylistProgram program;
        MakeEncipheredDatabaseFromSql(program.datPath(), kImportStartRows);
        QProcess process;
        program.start(process, {server.url("/half.m3u")});
        // Asked (the network layer may ask again once a connection closes
        // early; each answer is cut all the same).
        QTRY_VERIFY_WITH_TIMEOUT(server.requestCount("/half.m3u") >= 1, 60000);
        if (!cut) {
            QTest::qWait(1000); // the first half is in
            ::kill(pid_t(process.processId()), SIGTERM);
        }
        // Leaves out the reason at the end of the message, which differs between the rows.
        const QString said =
            "The playlist \"" + server.url("/half.m3u") + "\" could not be downloaded";
        QString errors;
        QDeadlineTimer deadline(60000);
        // waitForReadyRead watches standard output, the current read channel, while the message
        // comes on standard error. The limit of 200 ms is thus what makes the loop look at the
        // errors again and again.
        while (!errors.contains(said) && !deadline.hasExpired()) {
            process.waitForReadyRead(200);
            errors += QString::fromLocal8Bit(process.readAllStandardError());
        }
        // In the stalled case the signal was sent above and brings the message about. Here the
        // message came first, and the viewer is asked to quit afterwards.
        if (cut)
            ::kill(pid_t(process.processId()), SIGTERM);
        // It may have ended already: waiting on an ended process says false.
        QVERIFY(process.state() == QProcess::NotRunning || process.waitForFinished(60000));
        // Collects what was written between the last look and the end, so a late summary would be
        // noticed.
        errors += QString::fromLocal8Bit(process.readAllStandardError());
        // The window was asked to quit and did so: a failed import does not turn that into an
        // error code.
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(errors.contains(said) && !errors.contains(" added, "), qPrintable(errors));
        QCOMPARE(QueryEncipheredDatabase(program.datPath(), kNewStations), QStringList{});
    }

    // What a server or a file holds instead of a playlist is refused whole,
    // whatever its name says.
    void whatIsNoPlaylistStoresNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("what");
        // Its lines could pass for relative file names, so without a look at the whole text the
        // page might be imported as channels.
        const QByteArray page = "<!DOCTYPE html>\n<html><head><title>Not found</title></head>\n"
                                "<body><a href=\"/radio\">Radio</a></body></html>\n";
        QTest::newRow("web page served as .m3u") << page << true << "it is a web page";
        // Blank lines, indentation and capitals before and in the first tag must not hide the
        // page.
        QTest::newRow("web page in a file")
            << QByteArray("\n  <HTML>\n<p>x</p>") << false << "it is a web page";
        QTest::newRow("XML") << QByteArray("<?xml version=\"1.0\"?>\n<tv></tv>") << false
                             << "it is an XML or HTML document";
        QTest::newRow("JSON") << QByteArray(
                                     "[{\"name\": \"x\", \"url\": \"http://127.0.0.1:9/x\"}]")
                              << true << "it is JSON data";
    }
    void whatIsNoPlaylistStoresNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, download);
        QFETCH(QString, what);
        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        server.setHtml("/list.m3u", bytes);
        QVERIFY(server.start());
        PlaylistViewer viewer;
        // The same check has to hold for both sources, and the message names whichever was used,
        // path or address.
        const QString source = download ? server.url("/list.m3u") : viewer.write("list.m3u", bytes);
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(source);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"\"" + source + "\" is not a playlist: " + what + "."});
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        viewer.stop();
    }

    void aDroppedPlaylistIsImported() {
        PlaylistViewer viewer;
        // The extension is in capitals on purpose, as it has to be recognised in any case. The
        // .txt file holds a good address, so it can only be refused for its name.
        const QString path = viewer.write("dropped.M3U8", "http://127.0.0.1:9/dropped\n");
        viewer.write("notes.txt", "http://127.0.0.1:9/notes\n");
        TfrmMain& window = viewer.start();
        // As the desktop delivers them: to the widget under the pointer.
        const auto dragged = [&](const QString& file, QWidget* onto) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            // A drag enters before it drops, and a widget that does not accept the entering gets
            // no drop. Returning false at that point imitates the desktop.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QCoreApplication::sendEvent(onto, &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(onto, &drop);
            return drop.isAccepted();
        };
        QVERIFY(!dragged(viewer.path("notes.txt"), &window));
        QVERIFY(dragged(path, &window));
        // Polled, since the import need not be over when the drop event returns.
        QTRY_COMPARE(viewer.dialogs.texts(),
                     QStringList{"1 channel added, 0 already listed, 0 skipped"});
        QCOMPARE(QueryRows(window, kNewStations),
                 QStringList{"http://127.0.0.1:9/dropped|0|3|http://127.0.0.1:9/dropped"});
        QVERIFY(describe(window.tvStations).contains("dropped[http://127.0.0.1:9/dropped]"));

        // Onto the page area, whose web page takes drops in a widget of its own.
        QTRY_COMPARE_WITH_TIMEOUT(window.WebBrowser->ReadyState(),
                                  int(TWebBrowser::READYSTATE_COMPLETE), 20000);
        // QWebEngineView hands its input to an inner widget, which is its focus proxy. Events sent
        // to the view itself would not take the way of a real drop.
        QWidget* page = window.WebBrowser->view()->focusProxy();
        QVERIFY(page && page->acceptDrops());
        QVERIFY(!dragged(viewer.path("notes.txt"), page));
        QVERIFY(dragged(viewer.write("on the page.m3u", "http://127.0.0.1:9/page\n"), page));
        // The texts were not cleared after the first drop, so the second summary makes two.
        QTRY_COMPARE(viewer.dialogs.texts().size(), 2);
        QCOMPARE(QueryRows(window, "select s_name from stations where s_url like '%/page'"),
                 QStringList{"http://127.0.0.1:9/page"});
        viewer.stop();
    }

    void unreadablePlaylistsStoreNothing_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error"); // %1: the path
        QTest::newRow("missing") << QByteArray() << ""
                                 << "Cannot open file \"%1\". No such file or directory";
        QTest::newRow("empty") << QByteArray() << "a.m3u"
                               << "The playlist \"%1\" is empty: it lists no channels.";
        // The length is given because the array would otherwise be empty, which is the case of the
        // row before.
        QTest::newRow("NUL bytes") << QByteArray("\0\0\0\0", 4) << "a.m3u"
                                   << "File \"%1\" is not a text file. It holds NUL bytes.";
    }
    void unreadablePlaylistsStoreNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, error);
        PlaylistViewer viewer;
        // path() creates nothing, so with an empty name the import is sent to a file that is not
        // there.
        const QString path = name.isEmpty() ? viewer.path("none.m3u") : viewer.write(name, bytes);
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(), QStringList{error.arg(path)});
        // These messages come as errors, not as the summary of an import that found nothing.
        QVERIFY(viewer.dialogs.boxes.first().icon == Dialogs::Icon::Error);
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        viewer.stop();
    }

    void aFailingImportStoresNothing() {
        // The trigger lets the first channel through and refuses the second, so the import fails
        // when it has already written a genre and a channel.
        PlaylistViewer viewer(kImportStartRows +
                              QStringList{"create trigger refuse before insert on stations "
                                          "when new.s_url = 'http://127.0.0.1:9/fail' "
                                          "begin select raise(abort, 'refused by the test'); end"});
        const QString path = viewer.write(
            "a.m3u", "#EXTINF:-1 group-title=\"Soul\",First\nhttp://127.0.0.1:9/first\n"
                     "#EXTINF:-1 group-title=\"Blues\",Fails\nhttp://127.0.0.1:9/fail\n");
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(path);
        // One box, the error: no summary may follow and claim that something was added.
        QCOMPARE(viewer.dialogs.boxes.size(), 1);
        QVERIFY(viewer.dialogs.texts().first().contains("refused by the test"));
        QVERIFY(!window.database().changed());
        QCOMPARE(QueryRows(window, kNewStations), QStringList{});
        // Still the two genres of the start rows: Soul, made for the entry that went well, is
        // taken back together with its channel.
        QCOMPARE(QueryRows(window, "select count(*) from real_categories"), QStringList{"2"});
        // A later import creates the genre that was taken back anew.
        WriteWholeFile(path, "#EXTINF:-1 group-title=\"Soul\",First\nhttp://127.0.0.1:9/first\n");
        viewer.dialogs.boxes.clear();
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"1 channel added, 0 already listed, 0 skipped"});
        // The join finds the channel only if its genre exists. An id for Soul remembered from the
        // import that was undone would point at nothing, and no row would come back.
        QCOMPARE(QueryRows(window, "select s.s_name, g.rc_name from stations s join "
                                   "real_categories g on g.rc_id = s.rc_id where s.s_id > 2"),
                 QStringList{"First|Soul"});
        viewer.stop();
    }

    void aHundredThousandEntriesAreImported() {
        PlaylistViewer viewer;
        static const char* kCodes[] = {"DE", "FR", "GB", "US", "IT", "ES", "NL", "PL", "SE", "NO"};
        QByteArray text = "#EXTM3U\n";
        for (int i = 0; i < 100000; ++i) {
            // Where i ends a group of twenty, the entry before is written again: 5,000 of the
            // 100,000, which leaves 95,000 new ones.
            const int n = i % 20 == 19 ? i - 1 : i; // one in twenty repeats the one before
            text += QStringLiteral("#EXTINF:-1 group-title=\"Group %1\" tvg-country=\"%2\",Channel "
                                   "%3\nhttp://127.0.0.1:9/%3\n")
                        .arg(n % 301) // 301 and 20 share no factor: all groups occur
                        .arg(kCodes[n % 10])
                        .arg(n)
                        .toUtf8();
        }
        const QString path = viewer.write("big.m3u", text);
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(path);
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"95000 channels added, 5000 already listed, 0 skipped"});
        // Every new channel has a genre and a country and so takes two rows: 2 x 95,000.
        QCOMPARE(QueryRows(window, "select count(*) from stations where s_id > 2"),
                 QStringList{"190000"});
        // The 301 groups and the two genres of the start rows. The countries stay at ten, so those
        // of the start rows are among the ten codes.
        QCOMPARE(QueryRows(window, "select count(*) from real_categories"), QStringList{"303"});
        QCOMPARE(QueryRows(window, "select count(*) from categories"), QStringList{"10"});
        viewer.stop();
    }

    void exportingAllAndImportingGivesTheSameChannels() {
        // The rows are chosen for what could get lost on the way: a genre with a semicolon, one
        // with quotes, a country that has no code, a channel with several genres, and letters
        // outside ASCII.
        PlaylistViewer source(QStringList{
            "insert into real_categories (rc_id, rc_name) values (1, 'Jazz'), (2, 'Talk; News'), "
            "(3, 'The \"Best\"')",
            "insert into categories (c_id, c_name) values (1, 'Germany'), (2, 'Atlantis'), "
            "(3, 'United Kingdom')",
            "insert into stations (s_name, s_url, c_id, rc_id, s_favorite) values "
            "('Pair', 'http://127.0.0.1:9/pair', 0, 1, 0), "
            "('Pair', 'http://127.0.0.1:9/pair', 1, 0, 0), "
            "('Genre only, with \"quotes\"', 'http://127.0.0.1:9/g', 0, 2, 1), "
            "('Country only', 'http://127.0.0.1:9/c', 2, 0, 0), "
            "('Two genres', 'http://127.0.0.1:9/two', 0, 1, 0), "
            "('Two genres', 'http://127.0.0.1:9/two', 0, 3, 0), "
            "('Two genres', 'http://127.0.0.1:9/two', 3, 0, 0), "
            "('Ünïcödé', 'http://127.0.0.1:9/u', 3, 0, 0)"});
        const QString file = source.path("all.m3u8");
        TfrmMain& window = source.start();
        // The function is run when the dialog opens, in place of a user, and its result is what
        // the dialog returns. The cast relies on this being the first dialog the export opens.
        source.dialogs.modals << [](QDialog& dialog) {
            auto& choice = static_cast<ExportScopeDialog&>(dialog);
            choice.rbAll->setChecked(true);
            return int(QDialog::Accepted);
        };
        source.dialogs.files << file;
        fileItem(window, "ExportPlaylist1")->trigger();
        // Eight rows make six entries. Pair, filed under a genre and a country, is written once
        // with both. Two genres needs one entry for each genre, as an entry can name one.
        QCOMPARE(source.dialogs.texts(), QStringList{"6 channels exported."});
        // Taken while the window is open, since the query goes through its database.
        const QStringList before = QueryRows(window, kFiledChannels);
        source.stop();
        const QByteArray written = ReadWholeFile(file);
        QVERIFY(written.startsWith("#EXTM3U\n#EXTINF:-1 tvg-name=\"Pair\" group-title=\"Jazz\" "
                                   "tvg-country=\"DE\",Pair\nhttp://127.0.0.1:9/pair\n"));
        // A group-title is cut at a semicolon when it is read, so this genre is written on a line
        // of its own to come back whole.
        QVERIFY(written.contains("#EXTGRP:Talk; News\n"));
        // The start of "Ünï" in UTF-8.
        QVERIFY(written.contains("\xc3\x9cn\xc3\xaf"));

        // An empty database, so that whatever is found in it afterwards came from the file.
        PlaylistViewer target(QStringList{});
        TfrmMain& empty = target.start();
        empty.playlists().importFrom(file);
        // Both entries of Two genres count as added: the second has the same address but brings a
        // genre the first did not have.
        QCOMPARE(target.dialogs.texts(),
                 QStringList{"6 channels added, 0 already listed, 0 skipped"});
        // A channel filed under a country alone comes back under the
        // playlist's name too: an empty group is no group.
        QCOMPARE(Sorted(QueryRows(empty, kFiledChannels)),
                 Sorted(before + QStringList{"Country only|http://127.0.0.1:9/c|all|",
                                             "Ünïcödé|http://127.0.0.1:9/u|all|"}));
        target.stop();
    }

    void theFavouritesOrTheListShownAreExported() {
        PlaylistViewer viewer(kImportStartRows +
                              QStringList{"update stations set s_favorite = 1 where s_id = 2"});
        TfrmMain& window = viewer.start();
        // Chooses the button through a pointer to a member, as the dialog does not exist yet. The
        // inner function keeps its own copy of the pointer because it runs later, inside
        // trigger(). The file is the same each time and is read back at once.
        const auto exportWith = [&](QRadioButton* ExportScopeDialog::*button) {
            viewer.dialogs.modals << [button](QDialog& dialog) {
                (static_cast<ExportScopeDialog&>(dialog).*button)->setChecked(true);
                return int(QDialog::Accepted);
            };
            viewer.dialogs.files << viewer.path("out.m3u8");
            fileItem(window, "ExportPlaylist1")->trigger();
            return QString::fromUtf8(ReadWholeFile(viewer.path("out.m3u8")));
        };
        // A channel without a genre is written with an empty group-title, while one without a
        // country, below, has no tvg-country at all.
        QCOMPARE(exportWith(&ExportScopeDialog::rbFavourites),
                 "#EXTM3U\n#EXTINF:-1 tvg-name=\"Paris Info\" group-title=\"\" "
                 "tvg-country=\"FR\",Paris Info\nhttp://127.0.0.1:9/paris\n");
        // "The list shown" depends on the page that is open, so it is set before the export. The
        // list of genres holds Jazz One but not Paris Info, which has only a country.
        window.lists().showPage(ListPage::Genres);
        QCOMPARE(exportWith(&ExportScopeDialog::rbShown),
                 "#EXTM3U\n#EXTINF:-1 tvg-name=\"Jazz One\" group-title=\"Jazz\",Jazz "
                 "One\nhttp://127.0.0.1:9/jazz\n");
        // A name typed without its extension gets the playlist's.
        viewer.dialogs.modals << [](QDialog&) { return int(QDialog::Accepted); };
        viewer.dialogs.files << viewer.path("typed");
        fileItem(window, "ExportPlaylist1")->trigger();
        // The extension is added to the name typed, so no file may appear under the bare name.
        QVERIFY(!QFile::exists(viewer.path("typed")));
        QVERIFY(ReadWholeFile(viewer.path("typed.m3u8")).startsWith("#EXTM3U\n"));
        // Cancelled: no file chooser, nothing written.
        viewer.dialogs.boxes.clear();
        // No function is queued for the dialog this time, which counts as cancelling it.
        fileItem(window, "ExportPlaylist1")->trigger();
        QCOMPARE(viewer.dialogs.modalTitles.last(), "Export Playlist");
        // One for each of the three exports above, so this fourth one did not get as far as asking
        // for a file.
        QCOMPARE(viewer.dialogs.fileChoosers.size(), 3);
        QCOMPARE(viewer.dialogs.texts(), QStringList{});
        viewer.stop();
    }

    void scriptsImportAndExportWithoutTheWindow() {
        PlaylistProgram first;
        MakeEncipheredDatabaseFromSql(first.datPath(), kImportStartRows);
        QTemporaryDir lists;
        const QString path = lists.filePath("radio.m3u");
        WriteWholeFile(path, "#EXTINF:-1 group-title=\"Soul\" tvg-country=\"IT\",Roma\n"
                             "http://127.0.0.1:9/roma\n"
                             "javascript:x\n"
                             "#EXTINF:-1,Plain\n"
                             "http://127.0.0.1:9/plain\n");
        PlaylistProgram::Run run = first.run({"--import", path});
        // The summary goes to standard output and the skipped lines to standard error, in the form
        // file:line, so a script can take them apart. A skipped line does not make the run a
        // failure.
        QCOMPARE(run.out, "2 channels added, 0 already listed, 1 skipped\n");
        QCOMPARE(run.err, path + ":3: skipped: not a stream address: javascript:x\n");
        QCOMPARE(run.code, 0);
        // Soul and Italy are new and get id 3, after the two genres and two countries of the start
        // rows. Plain has no group and goes under genre 4, made from the file name.
        QCOMPARE(
            QueryEncipheredDatabase(first.datPath(), kNewStations),
            (QStringList{"Roma|0|3|http://127.0.0.1:9/roma", "Roma|3|0|http://127.0.0.1:9/roma",
                         "Plain|0|4|http://127.0.0.1:9/plain"}));
        // The working copy is plain data in the runtime folder, so it must be gone once the
        // program has ended.
        QVERIFY(!QFile::exists(WorkingCopy(first.datPath(), first.tempFolder()).path()));

        const QString exported = lists.filePath("all.m3u8");
        // Stays set for the later runs of this object, the one with --help included.
        first.withoutScreen = true;
        run = first.run({"--export", exported});
        QCOMPARE(run.code, 0);
        // The two start channels, Roma and Plain. Roma has two rows but is one channel.
        QCOMPARE(run.out, "4 channels exported.\n");
        run = first.run({"--help"}); // from a terminal with no display too
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("--import <file or address>"), qPrintable(run.out + run.err));

        // A second program folder with an empty database stands for another computer that receives
        // the export.
        PlaylistProgram second;
        MakeEncipheredDatabaseFromSql(second.datPath(), {});
        run = second.run({"--import", exported});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, "4 channels added, 0 already listed, 0 skipped\n");
        // One row more than in the first database: Paris Info had a country and no genre, and an
        // entry without a genre is also filed under the name of the playlist, "all". The added row
        // breaks the order of the query, so both sides are sorted.
        QCOMPARE(Sorted(QueryEncipheredDatabase(second.datPath(), kFiledChannels)),
                 Sorted(QueryEncipheredDatabase(first.datPath(), kFiledChannels) +
                        QStringList{"Paris Info|http://127.0.0.1:9/paris|all|"}));
    }

    // Named as a path, or as the file:// address a desktop may hand over.
    void aPlaylistNamedOnTheCommandLineIsImportedInTheWindow_data() {
        QTest::addColumn<bool>("asAddress");
        QTest::newRow("path") << false;
        QTest::newRow("file address") << true;
    }
    void aPlaylistNamedOnTheCommandLineIsImportedInTheWindow() {
        QFETCH(bool, asAddress);
        PlaylistProgram program;
        MakeEncipheredDatabaseFromSql(program.datPath(), kImportStartRows);
        QTemporaryDir lists;
        const QString path = lists.filePath("radio.pls");
        WriteWholeFile(path, "[playlist]\nFile1=http://127.0.0.1:9/one\nTitle1=One\n");
        QProcess process;
        // No option is given, just the name, so the window opens and stays open until the signal
        // below.
        program.start(process, {asAddress ? QUrl::fromLocalFile(path).toString() : path});
        QString errors;
        QDeadlineTimer deadline(60000);
        // With nobody at the screen the message box is written to standard error, so the text of
        // the summary tells that the import is done. The loop gives up after a minute.
        while (!errors.contains(" added, ") && !deadline.hasExpired()) {
            process.waitForReadyRead(200);
            errors += QString::fromLocal8Bit(process.readAllStandardError());
        }
        QVERIFY2(errors.contains("[Import Playlist] 1 channel added, 0 already listed, 0 "
                                 "skipped -> OK"),
                 qPrintable(errors));
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(60000));
        // The signal leads to an orderly end with code 0, and the query below shows that the
        // imported channel was saved on the way.
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QueryEncipheredDatabase(program.datPath(), kNewStations),
                 QStringList{"One|0|3|http://127.0.0.1:9/one"});
    }

    void scriptsAreToldWhyNothingHappened() {
        PlaylistProgram program;
        MakeEncipheredDatabaseFromSql(program.datPath(), kImportStartRows);
        // The bytes of the file, not its rows, so that even a rewrite with the same content would
        // be noticed.
        const QByteArray before = ReadWholeFile(program.datPath());
        QTemporaryDir lists;

        PlaylistProgram::Run run = program.run({"--import", lists.filePath("missing.m3u")});
        // The code for a run that did nothing. The message has the program's name in front and
        // goes to standard error, where no summary may stand beside it.
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, "orvanta: Cannot open file \"" + lists.filePath("missing.m3u") +
                              "\". No such file or directory\n");

        const QString path = lists.filePath("a.m3u");
        WriteWholeFile(path, "http://127.0.0.1:9/new\n");
        {
            // Plays a viewer that is already running on this database: the lock is found through
            // the same database path and temporary folder that the program uses. It is let go at
            // the end of the block, or the last import below would be refused as well.
            DatabaseLock held{WorkingCopy(program.datPath(), program.tempFolder())};
            QVERIFY(held.acquire());
            run = program.run({"--import", path});
        }
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, "orvanta: " + DatabaseLock::busyMessage() + '\n');

        testsupport::StreamServer server(ORVANTA_TEST_MEDIA_DIR);
        QVERIFY(server.start());
        run = program.run({"--import", server.missingUrl()});
        QCOMPARE(run.code, 2);
        QCOMPARE(run.err, "orvanta: The playlist \"" + server.missingUrl() +
                              "\" could not be downloaded: the server answered 404 Not Found\n");
        // After three failures of different kinds, the database is byte for byte as it was.
        QCOMPARE(ReadWholeFile(program.datPath()), before);

        // Then one import that succeeds, which shows that the failed runs left nothing behind to
        // block it. The entry has no title, so the address is also the name.
        server.setHtml("/radio.pls", "[playlist]\nFile1=" + server.goodMp3Url().toUtf8() + "\n");
        run = program.run({"--import", server.url("/radio.pls")});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, "1 channel added, 0 already listed, 0 skipped\n");
        QCOMPARE(QueryEncipheredDatabase(program.datPath(), kNewStations),
                 QStringList{server.goodMp3Url() + "|0|3|" + server.goodMp3Url()});
    }
};

ORVANTA_TEST_MAIN(TestPlaylists)
#include "test_playlists.moc"
