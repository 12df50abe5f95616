// The rules of the imports without a window: reading text files, taking
// saved pages apart, and the folder search.
#include "ChannelFixture.h"
#include "FileError.h"
#include "LineCutter.h"
#include "RecurseDir.h"
#include "SavedPages.h"
#include "TestMain.h"
#include "TextLines.h"

#include <QDir>

#include <sys/stat.h>

namespace {

const QString kTableLine = QStringLiteral(
    R"(<tr><td bgcolor="white" class="li"><dt><a class="bit" href="mms://127.0.0.1/jazz">128</a> )"
    R"(<a target="_blank" href="http://jazz.example/">Jazz FM</a>, France, Paris )"
    R"(<span class="lir">Media</span> <span class="smalli">Smooth jazz</span></dt></td></tr>)");

QStringList fields(const DirectoryEntry& entry) {
    return {entry.address, entry.bitrate, entry.website, entry.name,
            entry.country, entry.type,    entry.comment};
}

} // namespace

class TestImportRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void cutsRemoveAsTabled_data() {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("rest");
        // On "ab<>cd<>ef": taken is "take up to", rest what the cut leaves.
        QTest::newRow("through, found") << "through"
                                        << "<>"
                                        << "ab"
                                        << "cd<>ef";
        QTest::newRow("through, absent: length - 1 dropped") << "through"
                                                             << "#$%"
                                                             << ""
                                                             << "<>cd<>ef";
        QTest::newRow("through and one more") << "oneMore"
                                              << ">"
                                              << "ab<"
                                              << "d<>ef";
        QTest::newRow("through and one more, absent") << "oneMore"
                                                      << "#"
                                                      << ""
                                                      << "b<>cd<>ef";
        QTest::newRow("before, found") << "before"
                                       << "cd"
                                       << "ab<>"
                                       << "cd<>ef";
        QTest::newRow("before, absent: nothing") << "before"
                                                 << "#"
                                                 << ""
                                                 << "ab<>cd<>ef";
        QTest::newRow("before, at the front") << "before"
                                              << "ab"
                                              << ""
                                              << "ab<>cd<>ef";
        QTest::newRow("through, longer than the rest") << "through"
                                                       << "0123456789ABC"
                                                       << ""
                                                       << "";
    }
    void cutsRemoveAsTabled() {
        QFETCH(QString, cut);
        QFETCH(QString, marker);
        QFETCH(QString, taken);
        QFETCH(QString, rest);
        LineCutter line(QStringLiteral("ab<>cd<>ef"));
        QCOMPARE(line.takeUpTo(marker), taken);
        QCOMPARE(line.rest(), "ab<>cd<>ef"); // taking changes nothing
        if (cut == "through")
            line.dropThrough(marker);
        else if (cut == "oneMore")
            line.dropThroughAndOneMore(marker);
        else
            line.dropBefore(marker);
        QCOMPARE(line.rest(), rest);
    }

    void directoryLinesAreCutApart_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("lists");
        QTest::addColumn<QStringList>("fields"); // address .. comment
        QTest::addColumn<int>("format");

        const int table = int(DirectoryLayout::Table);
        const int links = int(DirectoryLayout::Links);
        QTest::newRow("table: every marker")
            << table << kTableLine << true << QStringList{"mms://127.0.0.1/jazz",
                                                          "128 Kbits",
                                                          "http://jazz.example/",
                                                          "Jazz FM",
                                                          "France",
                                                          "Media",
                                                          "Smooth jazz"}
            << 0;
        // Without the web site's link the cuts run on: the absent marker
        // drops its length less one, and later fields shift.
        QTest::newRow("table: no web site link")
            << table
            << R"(<tr><td bgcolor="white" class="li"><dt><a class="bit" href="mms://x">64</a> Plain Name</a>, Spain, Madrid <span class="lir">Real</span> <span class="smalli">c</span>)"
            << true
            << QStringList{"mms://x", "64 Kbits", ", Spain, Madrid <span class=", "ir\">Real", "",
                           " ",       "c"}
            << 1;
        QTest::newRow("table: type in small letters")
            << table << QString(kTableLine).replace(">Media<", ">media<") << true
            << QStringList{"mms://127.0.0.1/jazz",
                           "128 Kbits",
                           "http://jazz.example/",
                           "Jazz FM",
                           "France",
                           "media",
                           "Smooth jazz"}
            << 1;
        QTest::newRow("table: type with a blank behind")
            << table << QString(kTableLine).replace(">Media<", ">Media <") << true
            << QStringList{"mms://127.0.0.1/jazz",
                           "128 Kbits",
                           "http://jazz.example/",
                           "Jazz FM",
                           "France",
                           "Media ",
                           "Smooth jazz"}
            << 1;
        QTest::newRow("table: the links layout's line is not listed")
            << table << R"(<a class="bit" href="x">1</a>)" << false
            << QStringList{"x", "1 Kbits", "", "", "", "", ""} << 1;
        QTest::newRow("links: the country ends at the next tag, trimmed")
            << links
            << R"(<li><a class="bit" href="http://127.0.0.1/rock.pls">192</a> <a target="_blank" href="http://rock.example/">Rock Radio</a>,  Germany, Berlin <span class="t">Media</span></li>)"
            << true
            << QStringList{"http://127.0.0.1/rock.pls",
                           "192 Kbits",
                           "http://rock.example/",
                           "Rock Radio",
                           "Germany, Berlin",
                           "Media",
                           ""}
            << 0;
    }
    void directoryLinesAreCutApart() {
        QFETCH(int, layout);
        QFETCH(QString, line);
        QFETCH(bool, lists);
        QFETCH(QStringList, fields);
        QFETCH(int, format);
        QCOMPARE(ListsChannel(DirectoryLayout(layout), line), lists);
        const DirectoryEntry entry = CutDirectoryLine(DirectoryLayout(layout), line);
        QCOMPARE(::fields(entry), fields);
        QCOMPARE(entry.format(), format);
    }

    void indexLinesGiveNameAndCountryHeading() {
        const QStringList index{
            "<a href=/tv/zero.html target=_parent>Zero</a>",
            "<h3>France</h3>",
            "<li><a href=/tv/one.html target=_parent>Channel One</a></li>",
            "<a href=/tv/one.html target=_parent>Second link to one</a>",
            "<h3>Utopia <small>(2)</small></h3>",
            "<a href=/tv/two.html target=_parent>Two</a>",
        };
        QCOMPARE(IndexLineOf(index, "one.html"), std::optional<qsizetype>(2));
        QCOMPARE(IndexLineOf(index, "two.html"), std::optional<qsizetype>(5));
        QCOMPARE(IndexLineOf(index, "ne.html"), std::nullopt); // the whole link must match
        QCOMPARE(IndexLineOf(index, "ONE.html"), std::nullopt);
        QCOMPARE(IndexedName(index[2]), "Channel One");
        QCOMPARE(IndexedName("no link here"), "");
        QCOMPARE(CountryHeading(index, 0), std::nullopt);
        QCOMPARE(CountryHeading(index, 2), std::optional<QString>("France"));
        QCOMPARE(CountryHeading(index, 5), std::optional<QString>("Utopia "));
        QCOMPARE(CountryHeading(index, 1), std::nullopt); // only lines before it count
    }

    void embeddedPagesBecomeAnAddress_data() {
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<QString>("address");
        QTest::newRow("iframe wins over object and script")
            << QStringList{"<script>a()</script>", "<object>", "<p>Watch: <IFRAME src=x>",
                           "</iframe>"}
            << "<html><p>Watch: <IFRAME src=x> </iframe> </html>";
        QTest::newRow("object before script")
            << QStringList{"<head>", "<script src=s>", "x<Object data=y>"}
            << "<html>x<Object data=y> </html>";
        QTest::newRow("script") << QStringList{"<p>", "<SCRIPT>play()</SCRIPT>", "<p>end"}
                                << "<html><SCRIPT>play()</SCRIPT> <p>end </html>";
        QTest::newRow("none of the three")
            << QStringList{"<p>nothing</p>", "<b>"} << "<html></html>";
        QTest::newRow("empty page") << QStringList{} << "<html></html>";
    }
    void embeddedPagesBecomeAnAddress() {
        QFETCH(QStringList, page);
        QFETCH(QString, address);
        QCOMPARE(EmbeddedPageAddress(page), address);
    }

    void textFilesAreDecodedAndSplit_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF, no break at the end")
            << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed, empty line kept")
            << QByteArray("a\r\n\nb\rc") << QStringList{"a", "", "b", "c"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
        QTest::newRow("one break") << QByteArray("\n") << QStringList{""};
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9;;Jazz") << QStringList{"Café;;Jazz"};
        QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                    "Caf\xc3\xa9\r\nx")
                                                      << QStringList{"Café", "x"};
        QTest::newRow("Latin-1") << QByteArray("C\xf4te d'Ivoire\ncaf\xe9")
                                 << QStringList{"Côte d'Ivoire", "café"};
        QTest::newRow("UTF-16 with a byte-order mark") << QByteArray("\xff\xfe"
                                                                     "a\0\r\0\n\0\xe9\0",
                                                                     10)
                                                       << QStringList{"a", "é"};
        // A unit that is no character becomes U+FFFD, and the lines after it
        // are still lines.
        QTest::newRow("UTF-16, a lone high surrogate") << QByteArray("\xff\xfe"
                                                                     "a\0\x00\xd8\n\0b\0\n\0c\0",
                                                                     14)
                                                       << QStringList{"a\uFFFD", "b", "c"};
        QTest::newRow("UTF-16 big-endian, a lone low surrogate, then a pair")
            << QByteArray("\xfe\xff"
                          "\xdc\x00\0\r\0\n\xd8\x3d\xde\x00",
                          12)
            << QStringList{"\uFFFD", "\U0001F600"};
        QTest::newRow("UTF-16, a high surrogate at the end") << QByteArray("\xff\xfe"
                                                                           "a\0\n\0\x00\xd8",
                                                                           8)
                                                             << QStringList{"a", "\uFFFD"};
        QTest::newRow("UTF-32, surrogates and a unit beyond Unicode")
            << QByteArray("\xff\xfe\0\0"
                          "\x00\xd8\0\0\x00\xdc\0\0\n\0\0\0"
                          "\xff\xff\x11\0\n\0\0\0"
                          "\x00\xf6\x01\0",
                          28)
            << QStringList{"\uFFFD\uFFFD", "\uFFFD", "\U0001F600"};
        QTest::newRow("UTF-32 big-endian, a unit cut short") << QByteArray("\0\0\xfe\xff"
                                                                           "\0\0\0a\0\0\0\n\0\0",
                                                                           14)
                                                             << QStringList{"a", "\uFFFD"};
    }
    void textFilesAreDecodedAndSplit() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(DecodeTextLines(bytes, "list.txt"), lines);
    }

    void unreadableFilesAreNamedInTheError() {
        const QString binary = m_dir.filePath("binary.txt");
        WriteWholeFile(binary, QByteArray("name;;genre\0\x01\x02", 14));
        const QString missing = m_dir.filePath("missing.txt");
        // Neither a pipe nor an endless device holds the import up.
        const QString pipe = m_dir.filePath("pipe.txt");
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString endless = m_dir.filePath("zero.txt");
        QVERIFY(QFile::link("/dev/zero", endless));
        const QString huge = m_dir.filePath("huge.txt"); // sparse: no disk space taken
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64(256) << 20) + 1));
        }
        for (const auto& [path, text] :
             {std::pair{binary, "File \"" + binary + "\" is not a text file. It holds NUL bytes."},
              std::pair{missing, "Cannot open file \"" + missing + "\". No such file or directory"},
              std::pair{pipe, "Cannot open file \"" + pipe + "\". It is not a regular file."},
              std::pair{endless, "Cannot open file \"" + endless + "\". It is not a regular file."},
              std::pair{huge,
                        "Cannot open file \"" + huge + "\". The file is larger than 256 MB."}}) {
            try {
                ReadTextLines(path);
                QFAIL("no error");
            } catch (const FileError& error) {
                QCOMPARE(QString::fromUtf8(error.what()), text);
            }
        }
    }

    void folderSearchPassesMatchingFilesInNameOrder() {
        QDir folder(m_dir.filePath("pages"));
        QVERIFY(folder.mkpath("sub.html"));
        for (const char* name : {"b.html", "a.HTML", "c.htm", "d.xxx", ".hidden.html"})
            WriteWholeFile(folder.filePath(name), "x");
        TRecurseDir search;
        QStringList found;
        search.OnFileFound = [&found](const QString& file) { found << file; };
        search.Directory = folder.path() + '/';
        search.Start();
        QCOMPARE(found, (QStringList{folder.filePath(".hidden.html"), folder.filePath("a.HTML"),
                                     folder.filePath("b.html")}));
        found.clear();
        search.FileMask = "*.xxx";
        search.Start();
        QCOMPARE(found, QStringList{folder.filePath("d.xxx")});
        search.Directory = m_dir.filePath("no such folder");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, search.Start());
    }
};

ORVANTA_TEST_MAIN(TestImportRules)
#include "test_import_rules.moc"
