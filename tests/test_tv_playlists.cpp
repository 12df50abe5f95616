// TV playlists as the public lists publish them: each channel's stream
// headers, logo, guide ids and several groups and countries are kept,
// stored beside the station, written back by the export, and sent by every
// player of the station (both players, the probe and so the scanner, the
// recorder) to a local server that refuses anyone without them.
#include "ChannelFixture.h"
#include "ExportScopeDialog.h"
#include "MediaProbe.h"
#include "PerUserStore.h"
#include "PicturePanel.h"
#include "PlaylistMenu.h"
#include "PlaylistParser.h"
#include "Sql.h"
#include "StationExtras.h"
#include "StationLists.h"
#include "StreamHeaders.h"
#include "StreamServer.h"
#include "TCIPYButton.h"
#include "TestMain.h"
#include "ViewerFixture.h"
#include "uEditStation.h"
#include "uRecordSettings.h"

#include <QBuffer>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::StreamServer;

// Runs playlists with stream headers, logos and guides through the parser, the viewer, the probe,
// the scanner and the recorder, against a local server shared by the whole class. Most tests write
// a list into a TvViewer, start its window, import the list and compare the database rows. Guarded
// addresses depend on initTestCase, which starts the server and sets the referrer and user agent
// it asks for. Answers for dialogs are queued in viewer.dialogs before the command that opens
// them. Declaring StreamHeaders to the meta type system lets it be a column of the test tables.
Q_DECLARE_METATYPE(StreamHeaders)

namespace {

// Milliseconds, the longest wait for a stream to start or fail and for a logo to appear.
constexpr int kWait = 20000;
const QString kProber = QStringLiteral(ORVANTA_PROGRAM_DIR "/prober");
const QString kRecorder = QStringLiteral(ORVANTA_PROGRAM_DIR "/Plugins/vlc");
// This and the user agent are the pair the guarded addresses are set up with; the tests that
// expect a refusal leave out one or both.
const QByteArray kReferrer = "https://www.example-tv.test/live/";
const QByteArray kUserAgent = "Mozilla/5.0 (X11; Linux x86_64) OrvantaTest/1.0";

// Every station with its genre, country and extras, to compare databases by.
const QString kStationsWithExtras = QStringLiteral(
    "select s.s_name, s.s_url, coalesce(g.rc_name, ''), coalesce(c.c_name, ''), "
    "coalesce(x.x_referrer, ''), coalesce(x.x_user_agent, ''), coalesce(x.x_origin, ''), "
    "coalesce(x.x_logo, ''), coalesce(x.x_guide_id, ''), coalesce(x.x_guide_urls, '') "
    "from stations s left join real_categories g on g.rc_id = s.rc_id "
    "left join categories c on c.c_id = s.c_id left join station_extras x on x.s_id = s.s_id "
    "order by 1, 2, 3, 4");
// The stations with further headers, each once.
const QString kFurtherHeaders =
    QStringLiteral("select distinct s.s_name, x.x_headers from stations s join station_extras x on "
                   "x.s_id = s.s_id where x.x_headers <> '' order by 1");

// A list as the public IPTV lists are written: a guide in the header, the
// three forms of headers, ";" groups and countries, options of other kinds.
QByteArray publishedList(const QString& guarded) {
    return QStringLiteral(
               "#EXTM3U x-tvg-url=\"http://127.0.0.1:9/guide.xml.gz,http://127.0.0.1:9/b.xml\" "
               "url-tvg=\"http://127.0.0.1:9/guide.xml.gz\" tvg-url=\"http://127.0.0.1:9/c.xml\"\n"
               "#EXTINF:-1 tvg-id=\"DasErste.de\" tvg-name=\"Das Erste\" "
               "tvg-logo=\"http://127.0.0.1:9/logos/daserste.png\" tvg-country=\"DE;AT\" "
               "group-title=\"General;News\",Das Erste HD\n"
               "#EXTVLCOPT:http-referrer=%2\n"
               "#EXTVLCOPT:http-user-agent=%3\n"
               "#EXTVLCOPT:network-caching=1000\n"
               "%1\n"
               "#EXTINF:-1 tvg-id=\"Arte.fr\" tvg-country=\"FR\" group-title=\"Culture\" "
               "http-referrer=\"https://www.arte.test/\" http-user-agent=\"Mozilla/5.0 Arte\","
               "Arte\n"
               "http://127.0.0.1:9/arte/index.m3u8\n"
               "#EXTINF:-1 tvg-id=\"Rai1.it\" tvg-country=\"IT\" group-title=\"General\",Rai 1\n"
               "http://127.0.0.1:9/rai1.m3u8|Referer=\"https://www.rai.test/\"|"
               "User-Agent=\"Mozilla/5.0 Rai\"|Origin=\"https://www.rai.test\"|X-Token=\"r 1\"\n"
               "#EXTINF:-1 tvg-id=\"\" group-title=\"Music\",Plain\n"
               "#EXTVLCOPT:network-caching=2000\n"
               "#EXTVLCOPT:http-reconnect=true\n"
               "http://127.0.0.1:9/plain.mp3|\n")
        .arg(guarded, QString::fromUtf8(kReferrer), QString::fromUtf8(kUserAgent))
        .toUtf8();
}

QString entryHeaders(const PlaylistEntry& entry) {
    // Gives "address|referrer|user agent|origin", so an entry without headers reads as its address
    // and three bars. A fifth part follows only when there are further headers.
    QStringList parts{entry.address, entry.headers.referrer, entry.headers.userAgent,
                      entry.headers.origin};
    // The further headers come one a line; joined by "; " they fit on the one line of an expected
    // value, as in "X-Token: c; Cookie: k=v".
    if (!entry.headers.further.isEmpty())
        parts << FurtherHeadersText(entry.headers.further).replace('\n', "; ");
    return parts.join('|');
}

// Lets a test row name only the headers it is about. The order of the arguments is that of the
// fields of StreamHeaders.
StreamHeaders Headers(const QString& referrer = {}, const QString& userAgent = {},
                      const QString& origin = {}, const QList<FurtherHeader>& further = {}) {
    return {referrer, userAgent, origin, further};
}

// A viewer with a folder for playlists, on a database as the shipped one.
class TvViewer : public ViewerFixture {
public:
    // The rows are SQL statements run into the new database; without any, it holds no stations of
    // the test's own.
    explicit TvViewer(const QStringList& rows = {}) {
        MakeEncipheredDatabaseFromSql(datPath(), rows);
    }
    // Returns the full path, ready for an import. The file lives as long as this viewer object,
    // because the folder goes with it.
    QString write(const QString& name, const QByteArray& bytes) {
        WriteWholeFile(m_lists.filePath(name), bytes);
        return m_lists.filePath(name);
    }
    // Names a file without making it, for an export to write to.
    QString path(const QString& name) const { return m_lists.filePath(name); }

private:
    QTemporaryDir m_lists;
};

// Gives null when no entry has the name. A station listed under several genres or countries has
// several entries, and the first one found is returned.
QTreeWidgetItem* stationNode(QTreeWidget* tree, const QString& name) {
    return tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

// The handlers are called directly and are given no item, so the genre list must be showing and
// the current item set before them.
void playStation(TfrmMain& window, const QString& name) {
    window.btnCategory->click();
    window.tvStations->setCurrentItem(stationNode(window.tvStations, name));
    window.lists().tvStationsClick();
    window.lists().tvStationsDblClick();
}

// A picture as a logo server sends it.
QByteArray pngOf(QColor colour, QSize size = {64, 48}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // image.save() needs a device that is open for writing; the bytes end up in the array behind
    // the buffer.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The CRC-32 that PNG asks for at the end of a chunk, worked out bit by bit without a table. It
// starts from all ones and the result is inverted, and a reader rejects a chunk when either step
// is left out.
quint32 crc32Of(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        // Where char is signed, 0x89 would widen to 0xFFFFFF89 and spoil the upper bits, so the
        // byte is made unsigned first.
        crc ^= quint8(byte);
        // The term 0 - (crc & 1) is all ones when the lowest bit is set and zero when it is not,
        // so the polynomial is applied only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A chunk is the length, the type, the data and the checksum. The length counts the data alone,
// while the checksum covers the type and the data. QDataStream writes big-endian numbers by
// default, as PNG wants them.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    // Appended to the array behind the stream's back. The stream's own position stays at 4, so it
    // must not be written to after this.
    chunk += type + data;
    QByteArray crc;
    QDataStream(&crc, QIODevice::WriteOnly) << crc32Of(type + data);
    return chunk + crc;
}

// A few hundred bytes that say 60000 x 60000 pixels: decoded, they would
// take gigabytes.
QByteArray decompressionBomb() {
    QByteArray header;
    // Width, height, 8 bits a sample and colour type 0, which is greyscale; the last three are the
    // compression, filter and interlace methods. Even at one byte a pixel the picture would need
    // 3.6 GB.
    QDataStream(&header, QIODevice::WriteOnly) << quint32(60000) << quint32(60000) << quint8(8)
                                               << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    // A row is one filter byte and 60000 pixels, so this is four rows of the 60000 the header
    // promises. The 240004 zeros shrink to almost nothing.
    const QByteArray zeros(60001 * 4, '\0');
    // qCompress() puts the unpacked length in four bytes of its own in front, which a PNG reader
    // would not understand.
    QByteArray compressed = qCompress(zeros).mid(4); // the zlib stream alone
    // The checksums and chunk order are right, so a reader gets as far as the size in the header
    // and does not stop at a broken file.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", compressed) + pngChunk("IEND", {});
}

// Copies of an icon share its cache key, so a key other than that of the entry picture means
// another icon was set. A missing entry counts as one without a logo, which lets the waiting
// checks poll while a list is being filled.
bool showsLogo(const QTreeWidgetItem* node, const TfrmMain& window) {
    return node && node->icon(0).cacheKey() != window.imglistIcons.value(0).cacheKey();
}

// The value under which the probe leaves its answer, "Yes" or "No". It outlasts the probe's
// process, so a test has to overwrite it before the next run.
QString verdict() {
    return PerUserStore().ReadString(kOrvantaKey, QStringLiteral("Valid"));
}

} // namespace

// The server is started once and keeps what a test puts on it, so each test that adds files uses a
// path of its own, such as /lists or /logos.
class TestTvPlaylists : public QObject {
    Q_OBJECT

    StreamServer m_server{QStringLiteral(ORVANTA_TEST_MEDIA_DIR)};
    // Shared by the two recording tests, which keep apart through the subfolders "viewer" and
    // "alone".
    QTemporaryDir m_recordings;

private slots:
    void initTestCase() {
        QVERIFY(m_server.start());
        m_server.guard(kReferrer, kUserAgent);
    }

    // Only values a header can carry are sent.
    void headerValuesAreChecked_data() {
        QTest::addColumn<StreamHeaders>("headers");
        QTest::addColumn<QString>("fault");
        QTest::newRow("none") << Headers() << "";
        QTest::newRow("plain") << Headers("https://a.test/", "Mozilla/5.0 (X11)", "https://a.test")
                               << "";
        // A tab is a control character as well, but HTTP allows it inside a header value, so it
        // must pass.
        QTest::newRow("tab") << Headers("", "a\tb", "") << "";
        // CR and LF are control characters too, but they are reported as a line break, the more
        // telling message.
        QTest::newRow("CR LF") << Headers("https://a.test/\r\nX-Injected: 1", "", "")
                               << "The referrer holds a line break";
        QTest::newRow("LF") << Headers("", "agent\nHost: other", "")
                            << "The user agent holds a line break";
        // The NUL is added as a QChar because a string literal would end at it and the value would
        // look harmless.
        QTest::newRow("NUL") << Headers("", "", QString("https://a.test") + QChar(0))
                             << "The origin holds a control character";
        QTest::newRow("escape") << Headers("", "\x1b[2J", "")
                                << "The user agent holds a control character";
        QTest::newRow("further") << Headers("", "", "", {{"X-Token", "a b"}, {"Cookie", "k=v"}})
                                 << "";
        // A name with a space is not a valid header name, and the message quotes it so that the
        // space can be seen.
        QTest::newRow("further, no name") << Headers("", "", "", {{"X Token", "1"}})
                                          << "The header \"X Token\" is no header name";
        // The value is fine here; the name alone is refused, because a second Content-Length would
        // contradict the one the player sends.
        QTest::newRow("further, the player's own")
            << Headers("", "", "", {{"Content-Length", "1"}})
            << "The header \"Content-Length\" is a header the player writes itself";
        QTest::newRow("further, line break")
            << Headers("", "", "", {{"X-Token", "a\r\nHost: other"}})
            << "The header X-Token holds a line break";
        // 65536 characters against a limit of 4096.
        QTest::newRow("64 KB") << Headers(QString(64 * 1024, 'r'), "", "")
                               << "The referrer is longer than 4096 characters";
    }
    void headerValuesAreChecked() {
        QFETCH(StreamHeaders, headers);
        QFETCH(QString, fault);
        QCOMPARE(StreamHeadersFault(headers), fault);
    }

    // The three forms of headers, and what is wrong with them: the channel
    // is kept, the header left out, and the summary says why.
    void theThreeFormsOfHeadersAreRead_data() {
        // The lines go to the parser as they are. The entry column is the first channel in the
        // form of entryHeaders, the notes are compared whole and in order, and skipped is the
        // number of skipped items.
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<int>("skipped");
        const QString u = "http://127.0.0.1:9/s.m3u8";
        QTest::newRow("attributes")
            << QStringList{"#EXTINF:-1 http-referrer=\"https://r.test/\" "
                           "http-user-agent=\"UA 1\" http-origin=\"https://o.test\",N",
                           u}
            << u + "|https://r.test/|UA 1|https://o.test" << QStringList{} << 0;
        QTest::newRow("options") << QStringList{"#EXTINF:-1,N",
                                                "#EXTVLCOPT:http-referrer=https://r.test/",
                                                "#EXTVLCOPT:http-user-agent=UA 2", u}
                                 << u + "|https://r.test/|UA 2|" << QStringList{} << 0;
        QTest::newRow("suffix") << QStringList{"#EXTINF:-1,N",
                                               u + "|Referer=\"https://r.test/\"|User-Agent=\"UA "
                                                   "3\"|Origin=\"https://o.test\""}
                                << u + "|https://r.test/|UA 3|https://o.test" << QStringList{} << 0;
        // No #EXTINF line is needed: an address alone makes an entry, and its options may stand
        // without quotes.
        QTest::newRow("suffix unquoted")
            << QStringList{u + "|User-Agent=UA4"} << u + "||UA4|" << QStringList{} << 0;
        // All three forms name a user agent, A, B and C, and the one written on the address itself
        // counts.
        QTest::newRow("the suffix wins")
            << QStringList{"#EXTINF:-1 http-user-agent=\"A\",N", "#EXTVLCOPT:http-user-agent=B",
                           u + "|User-Agent=\"C\""}
            << u + "||C|" << QStringList{} << 0;
        // The bar is cut off although no option follows it, or it would become part of the
        // address.
        QTest::newRow("nothing after the bar")
            << QStringList{u + "|"} << u + "|||" << QStringList{} << 0;
        // A PLS takes the suffix too, so its export reads back the same.
        QTest::newRow("suffix in a PLS")
            << QStringList{"[playlist]", "File1=" + u + "|User-Agent=\"UA 5\"", "NumberOfEntries=1"}
            << u + "||UA 5|" << QStringList{} << 0;
        // As media centres' add-ons write it: values percent-encoded, joined by "&".
        QTest::newRow("suffix joined by &")
            << QStringList{u + "|Referer=http%3A%2F%2Ftv.example%2F&User-Agent=OrvTestAgent%2F1.0"}
            << u + "|http://tv.example/|OrvTestAgent/1.0|" << QStringList{} << 0;
        // The value is decoded before it is checked: %0D%0A becomes a real line break, so the
        // referrer is dropped, while the user agent beside it is kept.
        QTest::newRow("encoded line break")
            << QStringList{u + "|User-Agent=UA&Referer=https%3A%2F%2Fr.test%2F%0D%0AX-Injected%3A1"}
            << u + "||UA|"
            << QStringList{"Line 1: the referrer was left out: it holds a line break"} << 0;
        // Headers the player has no name for are kept and sent as written.
        QTest::newRow("further headers")
            << QStringList{u + "|Referer=\"https://r.test/\"|X-Forwarded-For=\"10.0.0.1\""}
            << u + "|https://r.test/|||X-Forwarded-For: 10.0.0.1" << QStringList{} << 0;
        // Names are compared without regard to case. The x-token at the end replaces the value "a
        // b" of X-Token but keeps the first one's place and spelling, so the result is X-Token: c
        // ahead of Cookie. Only the first "=" separates, and %3D in the value becomes "=".
        QTest::newRow("further headers joined by &, the last of a name")
            << QStringList{u + "|User-Agent=UA&X-Token=a%20b&Cookie=k%3Dv&x-token=c"}
            << u + "||UA||X-Token: c; Cookie: k=v" << QStringList{} << 0;
        // Four options fail for three reasons: Host and Content-Length belong to the player, X:Y
        // is no header name and so counts as an unknown option, and the X-Token value decodes to a
        // line break. Each gets its own note, in the order written.
        QTest::newRow("further headers the player writes, or no header")
            << QStringList{u + "|Host=other.test&Content-Length=0&X:Y=1&X-Token=a%0D%0AX: 1"}
            << u + "|||"
            << QStringList{"Line 1: the header \"Host\" was left out: it is a header the player "
                           "writes itself",
                           "Line 1: the header \"Content-Length\" was left out: it is a header "
                           "the player writes itself",
                           "Line 1: address option ignored: X:Y=1",
                           "Line 1: the header \"X-Token\" was left out: it holds a line break"}
            << 0;
        // The bar ends the broken option even though its quote is still open, so the user agent
        // after it is read.
        QTest::newRow("unbalanced quotes")
            << QStringList{u + "|Referer=\"https://r.test/|User-Agent=\"UA\""} << u + "||UA|"
            << QStringList{"Line 1: address option with unbalanced quotes ignored: "
                           "Referer=\"https://r.test/"}
            << 0;
        QTest::newRow("other options, each kind once")
            << QStringList{"#EXTVLCOPT:network-caching=1000", u, "#EXTVLCOPT:network-caching=2",
                           "#EXTVLCOPT:http-reconnect=true", u + "/2"}
            << u + "|||"
            << QStringList{"Line 1: #EXTVLCOPT:network-caching ignored (and any further ones)",
                           "Line 4: #EXTVLCOPT:http-reconnect ignored (and any further ones)"}
            << 0;
        // A value that is only too long costs the header and gives a note. The two rows after this
        // one differ: a raw control character costs the whole line, which then counts as skipped
        // and gives no note.
        QTest::newRow("64 KB value")
            << QStringList{"#EXTINF:-1,N", "#EXTVLCOPT:http-user-agent=" + QString(60000, 'a'), u}
            << u + "|||"
            << QStringList{"Line 2: the user agent was left out: it is longer than 4096 "
                           "characters"}
            << 0;
        // The lone CR stays inside one element of the list, since the lines reach the parser
        // already split. The #EXTVLCOPT line is skipped, and the address after it still makes a
        // channel, without a referrer.
        QTest::newRow("line break in a value")
            << QStringList{"#EXTINF:-1,N",
                           "#EXTVLCOPT:http-referrer=https://r.test/\rX-Injected: 1", u}
            << u + "|||" << QStringList{} << 1;
        QTest::newRow("NUL in an attribute")
            << QStringList{"#EXTINF:-1 http-user-agent=\"A" + QString(QChar(0)) + "B\",N", u}
            << u + "|||" << QStringList{} << 1;
    }
    void theThreeFormsOfHeadersAreRead() {
        QFETCH(QStringList, lines);
        QFETCH(QString, entry);
        QFETCH(QStringList, notes);
        QFETCH(int, skipped);
        // The lines are passed in, so the file need not exist. The name ends in .m3u for the PLS
        // row too, so there the [playlist] line has to tell the format.
        const Playlist playlist = ParsePlaylist(lines, "/l/tv.m3u");
        // Checked first, because first() must not be called on an empty list.
        QVERIFY(!playlist.entries.isEmpty());
        QCOMPARE(entryHeaders(playlist.entries.first()), entry);
        QCOMPARE(playlist.notes, notes);
        QCOMPARE(playlist.skipped.size(), skipped);
    }

    // A published list through File > Import Playlist: both groups, both
    // countries, headers, logo and guide ids stored, the lists show them,
    // and an export imports back to the same channels.
    void aPublishedListImportsWholeAndExportsBack() {
        TvViewer viewer;
        const QString list =
            viewer.write("index.m3u", publishedList(m_server.guardedUrl("/live.mp3")));
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(list);
        // Counts the entries of the playlist, not the rows stored: these four channels make nine
        // rows.
        QCOMPARE(viewer.dialogs.texts(),
                 QStringList{"4 channels added, 0 already listed, 0 skipped"});
        QCOMPARE(viewer.dialogs.reportDetails,
                 QStringList{"Line 5: #EXTVLCOPT:network-caching ignored (and any further ones)\n"
                             "Line 13: #EXTVLCOPT:http-reconnect ignored (and any further ones)"});
        // The guides of the three header attributes in the order written, with the repeated
        // guide.xml.gz kept once.
        const QString guides =
            "http://127.0.0.1:9/guide.xml.gz,http://127.0.0.1:9/b.xml,http://127.0.0.1:9/c.xml";
        const QString erste = "Das Erste HD|" + m_server.guardedUrl("/live.mp3") + "|";
        // The part of a row after the country: referrer, user agent, an empty origin, logo, guide
        // id and guides. It starts with the bar that ends the country column.
        const QString erstesExtras =
            "|" + QString::fromUtf8(kReferrer) + "|" + QString::fromUtf8(kUserAgent) +
            "||http://127.0.0.1:9/logos/daserste.png|DasErste.de|" + guides;
        const QStringList stored = QueryRows(window, kStationsWithExtras);
        // A channel is stored once for each genre, with no country, and once for each country,
        // with no genre. "General;News" with "DE;AT" therefore makes four rows for Das Erste HD,
        // each with the same extras. The rows without a genre sort first.
        QCOMPARE(
            stored,
            (QStringList{"Arte|http://127.0.0.1:9/arte/index.m3u8||France|https://www.arte.test/|"
                         "Mozilla/5.0 Arte|||Arte.fr|" +
                             guides,
                         "Arte|http://127.0.0.1:9/arte/index.m3u8|Culture||https://www.arte.test/|"
                         "Mozilla/5.0 Arte|||Arte.fr|" +
                             guides,
                         erste + "|Austria" + erstesExtras, erste + "|Germany" + erstesExtras,
                         erste + "General|" + erstesExtras, erste + "News|" + erstesExtras,
                         "Plain|http://127.0.0.1:9/plain.mp3|Music|||||||" + guides,
                         "Rai 1|http://127.0.0.1:9/rai1.m3u8||Italy|https://www.rai.test/|"
                         "Mozilla/5.0 Rai|https://www.rai.test||Rai1.it|" +
                             guides,
                         "Rai 1|http://127.0.0.1:9/rai1.m3u8|General||https://www.rai.test/|"
                         "Mozilla/5.0 Rai|https://www.rai.test||Rai1.it|" +
                             guides}));
        // The first entry found may be under either country, so both are accepted; the counts
        // below make sure there are two.
        QVERIFY(
            stationNode(window.channelsCountry, "Das Erste HD")->parent()->text(0) == "Austria" ||
            stationNode(window.channelsCountry, "Das Erste HD")->parent()->text(0) == "Germany");
        QCOMPARE(window.tvStations->findItems("Das Erste HD", Qt::MatchExactly | Qt::MatchRecursive)
                     .size(),
                 2);
        QCOMPARE(
            window.channelsCountry->findItems("Das Erste HD", Qt::MatchExactly | Qt::MatchRecursive)
                .size(),
            2);

        // Exported and imported into an empty database: the same channels.
        const QString exported = viewer.path("all.m3u8");
        // Stands in for the user in the export dialog: it picks all stations and returns the
        // result the dialog would end with.
        viewer.dialogs.modals << [](QDialog& dialog) {
            static_cast<ExportScopeDialog&>(dialog).rbAll->setChecked(true);
            return int(QDialog::Accepted);
        };
        // The answer to the file dialog, which also has to be queued before exportPlaylist() runs.
        viewer.dialogs.files << exported;
        window.playlists().exportPlaylist();
        QVERIFY(ReadWholeFile(exported).contains("#EXTVLCOPT:http-referrer=" + kReferrer + "\n"));
        // A header without an option of its own goes after the address.
        QVERIFY(ReadWholeFile(exported).contains("rai1.m3u8|X-Token=r%201\n"));
        viewer.stop();
        TvViewer target;
        TfrmMain& empty = target.start();
        // The channel under two genres and two countries is two entries now.
        empty.playlists().importFrom(exported);
        // Arte, Rai 1 and Plain are one entry each. Das Erste HD takes two, one for each pair of a
        // genre and a country, which makes five.
        QCOMPARE(target.dialogs.texts(),
                 QStringList{"5 channels added, 0 already listed, 0 skipped"});
        // The five entries still have to come out as the same nine rows, so splitting a channel in
        // the export loses nothing.
        QCOMPARE(QueryRows(empty, kStationsWithExtras), stored);
        // The further headers are not among the columns compared above. Rai 1 has two rows with
        // the same header, which "distinct" folds into one, and the %20 of the export is a space
        // again.
        QCOMPARE(QueryRows(empty, kFurtherHeaders), (QStringList{"Rai 1|X-Token: r 1"}));
        target.stop();
    }

    // A database from before the extras opens and works as before; the
    // table is made; a deleted station leaves nothing behind, whichever
    // command deletes it.
    void anOldDatabaseWorksAndDeletionsLeaveNothing() {
        // The station is under the genre News and has 0 for its country, so it belongs to no
        // country and the deletion of Germany below must spare it.
        TvViewer viewer(
            QStringList{"insert into real_categories (rc_id, rc_name) values (1, 'News')",
                        "insert into categories (c_id, c_name) values (1, 'Germany')",
                        "insert into stations (s_id, s_name, s_url, c_id, rc_id) values "
                        "(1, 'Old', 'http://127.0.0.1:9/old', 0, 1)"});
        // Makes sure of the starting point: a database that already had the table would prove
        // nothing.
        QVERIFY(!QueryEncipheredDatabase(viewer.datPath(),
                                         "select count(*) from sqlite_master where name = "
                                         "'station_extras'")
                     .contains("1"));
        TfrmMain& window = viewer.start();
        QVERIFY(stationNode(window.tvStations, "Old"));
        // Opening it changes nothing in it.
        QCOMPARE(QueryRows(window, "select count(*) from sqlite_master where name = "
                                   "'station_extras'"),
                 QStringList{"0"});
        const QString list = viewer.write(
            "de.m3u", "#EXTM3U\n#EXTINF:-1 tvg-country=\"DE\" group-title=\"News\" "
                      "http-user-agent=\"UA\" tvg-logo=\"http://127.0.0.1:9/l.png\",New\n"
                      "http://127.0.0.1:9/new\n");
        window.playlists().importFrom(list);
        // One channel makes two stations, under News and under Germany, each with a row of extras.
        // The old station has none.
        QCOMPARE(QueryRows(window, "select count(*) from station_extras"), QStringList{"2"});
        // The Edit menu's Delete on the station under the genre, then the
        // whole country.
        window.btnCategory->click();
        window.tvStations->setCurrentItem(stationNode(window.tvStations, "New"));
        // Answers the question that comes before the deletion; queued first, as the command waits
        // for it.
        viewer.dialogs.answers << true;
        window.editing().actDeleteStationExecute();
        // Only the station under the genre is gone. The one of the same name under Germany is a
        // row of its own and keeps its extras.
        QCOMPARE(QueryRows(window, "select count(*) from station_extras"), QStringList{"1"});
        window.btnCountry->click();
        // The country itself is selected, not a station in it, so the command deletes everything
        // below.
        window.channelsCountry->setCurrentItem(window.channelsCountry->topLevelItem(0));
        viewer.dialogs.answers << true;
        window.editing().actDeleteCategoryExecute();
        // What remains is the old station.
        QCOMPARE(QueryRows(window, "select count(*) from stations"), QStringList{"1"});
        QCOMPARE(QueryRows(window, "select count(*) from station_extras"), QStringList{"0"});
        viewer.stop();
    }

    // The Edit Station dialog shows the headers and the logo in its
    // Advanced part, refuses a value that could carry a header of its own,
    // and stores what it is given; Add Channel stores them too.
    void theStationEditorEditsTheHeaders() {
        TvViewer viewer;
        const QString list = viewer.write(
            "tv.m3u",
            "#EXTM3U\n#EXTINF:-1 group-title=\"TV\" tvg-id=\"One.de\" "
            "tvg-logo=\"http://127.0.0.1:9/one.png\" http-referrer=\"https://r.test/\",One\n"
            "http://127.0.0.1:9/one\n");
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(list);
        window.btnCategory->click();
        window.tvStations->setCurrentItem(stationNode(window.tvStations, "One"));
        // Filled from inside the dialog and compared after it has closed, since the editor's
        // fields can no longer be read then.
        QString shown, refusal;
        // Runs while the dialog is open, in place of the user. First it notes what is shown, then
        // tries a value with a line break, and then a good one.
        viewer.dialogs.modals << [&](QDialog& dialog) {
            auto& editor = static_cast<TfrmEditStation&>(dialog);
            shown = QStringList{editor.txtReferrer->text(), editor.txtUserAgent->text(),
                                editor.txtOrigin->text(), editor.txtLogo->text(),
                                editor.pnlAdvanced->isVisibleTo(&editor) ? "shown" : "folded"}
                        .join('|');
            editor.txtUserAgent->setText("Agent\r\nX-Injected: 1");
            editor.cmdOK->click();
            refusal = editor.lblAdvancedFault->text();
            // The result stays 0 while the dialog is open. Anything else means OK took the bad
            // value and closed it; returning here leaves the comparisons below to fail.
            if (editor.result() != 0)
                return editor.result();
            editor.txtUserAgent->setText("Agent/2");
            editor.txtOrigin->setText("https://o.test");
            editor.cmdOK->click();
            return editor.result();
        };
        // Made before the command, as the signal could otherwise come before anyone counts it.
        QSignalSpy filled(&window.lists(), &StationLists::filled);
        window.editing().actEditStationExecute();
        QTRY_COMPARE(filled.count(), 1); // the lists read again before the next command
        QCOMPARE(shown, "https://r.test/|||http://127.0.0.1:9/one.png|shown");
        QCOMPARE(refusal, "The user agent holds a line break: it cannot be sent.");
        // The referrer, the logo and the guide id were not touched in the dialog, and storing the
        // new user agent and origin must not empty them.
        QCOMPARE(QueryRows(window, "select x_referrer, x_user_agent, x_origin, x_logo, x_guide_id "
                                   "from station_extras"),
                 QStringList{"https://r.test/|Agent/2|https://o.test|http://127.0.0.1:9/one.png|"
                             "One.de"});
        QVERIFY(window.database().changed());

        viewer.dialogs.modals << [](QDialog& dialog) {
            auto& editor = static_cast<TfrmEditStation&>(dialog);
            editor.cbCateg->setCurrentIndex(1);
            editor.txtName->setText("Two");
            editor.txtURL->setText("http://127.0.0.1:9/two");
            // The Advanced part is opened by its button here; for the station above, which had a
            // referrer, it was already open.
            editor.btnAdvanced->click();
            editor.txtReferrer->setText("https://two.test/");
            editor.cmdOK->click();
            return editor.result();
        };
        window.editing().actAddStationExecute();
        QCOMPARE(QueryRows(window, "select s.s_name, x.x_referrer from stations s join "
                                   "station_extras x on x.s_id = s.s_id where s.s_name = 'Two'"),
                 QStringList{"Two|https://two.test/"});
        viewer.stop();
    }

    // A downloaded playlist names guides on the network only; a local one may
    // name a guide file too.
    void onlyALocalPlaylistNamesALocalGuide() {
        // The same bytes are imported twice, first from the server and then from a file, so only
        // where the list comes from can make the difference.
        const QByteArray list =
            "#EXTM3U x-tvg-url=\"/etc/passwd,file:///proc/self/environ,"
            "http://127.0.0.1:9/g.xml\"\n#EXTINF:-1,One\nhttp://127.0.0.1:9/one\n";
        m_server.setFile("/lists/guides.m3u", "audio/x-mpegurl", list);
        TvViewer viewer;
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(m_server.url("/lists/guides.m3u"));
        const QString guides = "select x_guide_urls from station_extras";
        // The plain path and the file: address are both dropped, and the channel itself is still
        // added.
        QCOMPARE(QueryRows(window, guides), QStringList{"http://127.0.0.1:9/g.xml"});
        QVERIFY2(viewer.dialogs.reportDetails.join('\n').contains(
                     "Line 1: a downloaded playlist may name a guide only on the network: "
                     "/etc/passwd"),
                 qPrintable(viewer.dialogs.reportDetails.join('\n')));

        // The channel has to go, or the second import would find it already listed. Its extras
        // must go with it even though this is plain SQL: the query below expects a single row.
        RunSql(window.database().sql(), "delete from stations");
        window.playlists().importFrom(viewer.write("guides.m3u", list));
        QCOMPARE(QueryRows(window, guides),
                 QStringList{"/etc/passwd,file:///proc/self/environ,http://127.0.0.1:9/g.xml"});
        viewer.stop();
    }

    // The guarded server refuses anyone without the exact headers: the
    // imported channel plays in the viewer, with and without them.
    void aChannelThatNeedsHeadersPlays() {
        TvViewer viewer;
        // "?bare" makes a second address for the same stream, so both channels can be in the list,
        // and only the headers tell them apart.
        const QString list = viewer.write(
            "tv.m3u",
            QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"TV\",Guarded\n"
                           "#EXTVLCOPT:http-referrer=%2\n#EXTVLCOPT:http-user-agent=%3\n%1\n"
                           "#EXTINF:-1 group-title=\"TV\",Bare\n%1?bare\n")
                .arg(m_server.guardedUrl("/live.mp3"), QString::fromUtf8(kReferrer),
                     QString::fromUtf8(kUserAgent))
                .toUtf8());
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(list);
        // The same stream without the headers.
        playStation(window, "Bare");
        // The refused channel comes first and must end in the message. A server that let everyone
        // in would fail here and not pass unnoticed with the guarded one.
        QTRY_COMPARE_WITH_TIMEOUT(
            window.lblStatus->text(),
            "This channel is currently not available, please try again later.", kWait);
        playStation(window, "Guarded");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        // Compares the whole set, so an origin or further header that was not in the list would be
        // noticed too.
        QCOMPARE(window.playback().playingHeaders(),
                 Headers(QString::fromUtf8(kReferrer), QString::fromUtf8(kUserAgent)));

        // The recorder records it with the same headers.
        viewer.installRecorder(kRecorder);
        const QString into = m_recordings.filePath("viewer");
        QDir().mkpath(into);
        ChooseRecordingFolder(window, viewer.dialogs, into);
        window.btnRecordShow->click();
        QVERIFY(window.recording().isRecording());
        // Leaves time for enough sound to reach the file for the probe below to find a stream in
        // it.
        QTest::qWait(3000);
        // The same button starts and stops the recording.
        window.btnRecordShow->click();
        QVERIFY(!window.recording().isRecording());
        const QStringList files = QDir(into).entryList({"*.asf"}, QDir::Files);
        QCOMPARE(files.size(), 1);
        // The file existing is not enough: a recorder refused by the server might leave one
        // without sound.
        QCOMPARE(Probe(into + '/' + files.first()).audioStreams, 1);
        viewer.stop();
    }

    // The probe, started as the scanner starts it and through its server,
    // says "Yes" with the headers and "No" without them; one whose value
    // could carry a header of its own says "No".
    void theProbeSendsTheHeaders_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QStringList{"--referrer", kReferrer, "--user-agent", kUserAgent}
                              << "Yes";
        QTest::newRow("none") << QStringList{} << "No";
        // One header of the two is not enough for the server.
        QTest::newRow("referrer only") << QStringList{"--referrer", kReferrer} << "No";
        QTest::newRow("a line break") << QStringList{"--referrer", kReferrer + "\r\nX-Injected: 1",
                                                     "--user-agent", kUserAgent}
                                      << "No";
        // Both rows below carry the full pair, so the further header alone decides between "Yes"
        // and "No".
        const QStringList both{"--referrer", kReferrer, "--user-agent", kUserAgent};
        // "--address" is an option of this test and not of the probe: it names the path to ask for
        // and is taken out before the start. The path /token/t1/ is the one that wants the header
        // X-Token: t1.
        QTest::newRow("a further header")
            << both + QStringList{"--header", "X-Token: t1", "--address", "/token/t1/good.mp3"}
            << "Yes";
        QTest::newRow("without the further header")
            << both + QStringList{"--address", "/token/t1/good.mp3"} << "No";
    }
    void theProbeSendsTheHeaders() {
        QFETCH(QStringList, options);
        QFETCH(QString, expected);
        // Overwrites the verdict of the row before, so a probe that writes nothing cannot pass
        // with an old "Yes" or "No".
        PerUserStore().WriteString(kOrvantaKey, "Valid", "Before");
        // The path asked for, when a row names one: the rest are the probe's.
        QString path = "/good.mp3";
        if (const qsizetype at = options.indexOf("--address"); at >= 0) {
            path = options.value(at + 1);
            // Removes the option together with its value.
            options.remove(at, 2);
        }
        QProcess probe;
        probe.start(kProber, QStringList{m_server.guardedUrl(path)} + options);
        // The verdict is read only after the probe has ended, as it may be written at any time
        // until then.
        QVERIFY(probe.waitForFinished(kWait + 5000));
        QCOMPARE(verdict(), expected);
    }

    // A channel whose server asks for a header the player has no name for:
    // the viewer plays it, and "sweeper --scan" keeps it live with its
    // headers, several probes at once or one alone; the same address without
    // them is marked dead, as before.
    void theScannerKeepsChannelsThatNeedHeaders_data() {
        QTest::addColumn<int>("parallel");
        QTest::addColumn<QString>("suffix"); // the headers after the address's bar
        const auto encoded = [](const QByteArray& value) {
            return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(value)));
        };
        QTest::newRow("one at a time, quoted")
            << 1
            << QStringLiteral("Referer=\"%1\"|User-Agent=\"%2\"|X-Token=\"t1\"")
                   .arg(QString::fromUtf8(kReferrer), QString::fromUtf8(kUserAgent));
        // The encoded values hold sequences such as %2F, which a second arg() call would take for
        // the placeholder %2. Passing both values in one call avoids that.
        QTest::newRow("several at once, encoded and joined by &")
            << 4
            << QStringLiteral("Referer=%1&User-Agent=%2&X-Token=t1")
                   .arg(encoded(kReferrer), encoded(kUserAgent));
    }
    void theScannerKeepsChannelsThatNeedHeaders() {
        QFETCH(int, parallel);
        QFETCH(QString, suffix);
        TvViewer viewer;
        // Again one arg() call for all three values, because the suffix may be full of percent
        // signs. "?bare" gives the channel without headers an address of its own.
        const QString list =
            viewer.write("tv.m3u", QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"TV\",Guarded\n"
                                                  "%1|%2\n"
                                                  "#EXTINF:-1 group-title=\"TV\",Bare\n%3\n")
                                       .arg(m_server.guardedUrl("/token/t1/good.mp3"), suffix,
                                            m_server.guardedUrl("/token/t1/good.mp3?bare"))
                                       .toUtf8());
        TfrmMain& window = viewer.start();
        window.playlists().importFrom(list);
        // The viewer plays it with every header, the one it has no name for too.
        playStation(window, "Guarded");
        QTRY_COMPARE_WITH_TIMEOUT(window.playback().model().state(), MpvPlayer::State::Playing,
                                  kWait);
        // The token is kept apart from the referrer and the user agent, which have fields of their
        // own.
        QCOMPARE(window.playback().playingHeaders().further,
                 (QList<FurtherHeader>{{"X-Token", "t1"}}));
        viewer.stop();

        // The scanner gets a copy and not a link: Linux knows a running program by the file behind
        // a link, so a linked one would appear to be in the build folder and not beside this
        // test's data.
        QFile::link(kProber, viewer.programFolder() + "prober");
        QFile::copy(ORVANTA_PROGRAM_DIR "/sweeper", viewer.programFolder() + "sweeper");
        // A settings folder of its own, so that the number of probes can be set without touching
        // the user's settings. It has to exist until the scanner has ended.
        QTemporaryDir config;
        QDir().mkpath(config.filePath("Orvanta"));
        WriteWholeFile(config.filePath("Orvanta/Orvanta.conf"),
                       QStringLiteral("[Scan]\nParallelProbes=%1\n").arg(parallel).toUtf8());
        QProcess sweeper;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", "");
        env.insert("TMPDIR", viewer.tempFolder());
        // Without a platform name or an X display in the environment, the scan has to do without
        // the help the tests' own settings would give it.
        env.remove("QT_QPA_PLATFORM");
        env.remove("DISPLAY");
        sweeper.setProcessEnvironment(env);
        sweeper.start(viewer.programFolder() + "sweeper", {"--scan"});
        QVERIFY(sweeper.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(sweeper.readAllStandardOutput());
        // Shows the scanner's output on a failure, which tells more than the marks alone.
        QVERIFY2(out.contains("live") && out.contains("dead"), qPrintable(out));
        // The mark is "0" for a live station and "1" for a dead one. Both have the same stream
        // behind them, so only the headers can explain the difference.
        QCOMPARE(ReadStationMarks(viewer.datPath()),
                 (QMap<QString, QString>{{"Guarded", "0"}, {"Bare", "1"}}));
    }

    // Logos from a local server appear in the lists, the favourites and,
    // large, in the station panel, beside the station's name, genre and bit
    // rate; what is no logo keeps the entry picture; the second start
    // fetches none.
    void logosAreFetchedOnceAndShown() {
        QTemporaryDir cache;
        // Set before the first start, so that the logos go into a folder that is empty now and is
        // still there for the second start.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        const auto logoUrl = [this](const char* name) {
            return m_server.url("/logos/" + QString(name));
        };
        m_server.setFile("/logos/a.png", "image/png", pngOf(Qt::red));
        m_server.setFile("/logos/b.png", "image/png", pngOf(Qt::blue, {800, 600}));
        m_server.setFile("/logos/page.png", "text/html", "<html><body>Not a picture</body></html>");
        // A good picture with 50 MB of filler after it. Its picture could be decoded, so it has to
        // be turned down for its size.
        m_server.setFile("/logos/huge.png", "image/png",
                         pngOf(Qt::green) + QByteArray(50 << 20, 'x'));
        m_server.setFile("/logos/bomb.png", "image/png", decompressionBomb());
        // Leads back to itself, so the fetch ends only if redirects are limited.
        m_server.setRedirect("/logos/loop.png", logoUrl("loop.png"));
        // Vector pictures are no logos: one may name a file of this computer,
        // and a pipe nobody writes would hold its reader for good.
        QTemporaryDir local;
        const QString pipe = local.filePath("pipe");
        // A pipe can be seen from outside to have been opened, which a plain file cannot; the
        // picture below names it.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        m_server.setFile("/logos/plain.svg", "image/svg+xml",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\">"
                         "<rect width=\"64\" height=\"48\" fill=\"red\"/></svg>");
        m_server.setFile("/logos/pipe.svg", "image/svg+xml",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"64\" "
                         "height=\"48\"><image width=\"64\" height=\"48\" xlink:href=\"" +
                             pipe.toUtf8() + "\"/></svg>");
        QByteArray list = "#EXTM3U\n";
        // Two good logos and nine bad ones. Seven of the bad ones are on the server; Local and
        // Inline name addresses that never lead to it.
        const QList<std::pair<QString, QString>> channels{
            {"Red", logoUrl("a.png")},
            {"Blue", logoUrl("b.png")},
            {"Missing", logoUrl("missing.png")},
            {"Page", logoUrl("page.png")},
            {"Huge", logoUrl("huge.png")},
            {"Bomb", logoUrl("bomb.png")},
            {"Loop", logoUrl("loop.png")},
            {"Vector", logoUrl("plain.svg")},
            {"Pipe", logoUrl("pipe.svg")},
            {"Local", "file:///etc/hostname"},
            {"Inline", "data:image/png;base64," + pngOf(Qt::red).toBase64()}};
        // The name is also the end of the address, so every channel has its own and none counts as
        // already listed.
        for (const auto& [name, logo] : channels)
            list += QStringLiteral("#EXTINF:-1 tvg-logo=\"%1\" group-title=\"TV\",%2\n"
                                   "http://127.0.0.1:9/%2\n")
                        .arg(logo, name)
                        .toUtf8();
        TvViewer viewer;
        const QString file = viewer.write("logos.m3u", list);
        {
            TfrmMain& window = viewer.start();
            window.playlists().importFrom(file);
            RunSql(window.database().sql(),
                   "update stations set s_bitrate = '128' where s_name = 'Red'");
            // The bit rate was written straight into the database, so the lists must read it again
            // before the panel can show it.
            window.lists().LoadStations(false);
            window.btnCategory->click();
            window.tvStations->setCurrentItem(stationNode(window.tvStations, "Red"));
            window.editing().actFavoriteExecute();
            // The entry is looked up again at each try, because a list that is filled anew
            // replaces its entries.
            QTRY_VERIFY_WITH_TIMEOUT(showsLogo(stationNode(window.tvStations, "Red"), window),
                                     kWait);
            QTRY_VERIFY_WITH_TIMEOUT(showsLogo(stationNode(window.tvStations, "Blue"), window),
                                     kWait);
            QTRY_VERIFY_WITH_TIMEOUT(window.lsvFavorites->count() == 1 &&
                                         window.lsvFavorites->item(0)->icon().cacheKey() !=
                                             window.imglistIcons.value(0).cacheKey(),
                                     kWait);
            // Each bad one was tried once and is marked, so no start tries it again.
            QTRY_COMPARE_WITH_TIMEOUT(
                QDir(cache.filePath("Orvanta/logos")).entryList(QDir::Files).size(), 9, 30000);
            // Nine files in all: the two pictures of Red and Blue, and one mark for each of the
            // seven bad logos on the server. Local and Inline leave nothing.
            QCOMPARE(QDir(cache.filePath("Orvanta/logos")).entryList({"*.png"}, QDir::Files).size(),
                     2);
            for (const char* name :
                 {"Missing", "Page", "Huge", "Bomb", "Loop", "Local", "Inline", "Vector", "Pipe"})
                QVERIFY2(!showsLogo(stationNode(window.tvStations, name), window), name);
            // Nothing opened the pipe: a writer finds no reader.
            const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            // Kept at once, since close() or the checks that follow may change errno.
            const int error = errno;
            if (writer >= 0)
                close(writer); // lets a reader go, so the test can end
            QCOMPARE(writer, -1);
            QCOMPARE(error, ENXIO);

            window.tvStations->setCurrentItem(stationNode(window.tvStations, "Red"));
            window.lists().tvStationsClick();
            QCOMPARE(window.lblName->text(), "Red");
            QCOMPARE(window.lblCategory->text(), "TV");
            QCOMPARE(window.lblBitrate->text(), "128");
            QVERIFY(window.lblName->isVisibleTo(window.pnlStationInfo));
            // One pixel from the middle is enough to tell, as the logo is a single colour and
            // scaling does not change it there.
            QCOMPARE(
                window.GIF->pixmap().toImage().pixelColor(window.GIF->pixmap().rect().center()),
                QColor(Qt::red));
            window.tvStations->setCurrentItem(stationNode(window.tvStations, "Page"));
            window.lists().tvStationsClick();
            // A station without a usable logo must also clear the one of the station before, here
            // the red one.
            QVERIFY(window.GIF->pixmap().isNull());

            // A logo that comes while the lists are filled again (the fill
            // lets events through) reaches only the entries made anew.
            QImage blue(24, 24, QImage::Format_RGB32);
            blue.fill(Qt::blue);
            // Queued, so it does not run now but when events are next handled, which is in the
            // middle of the fill started below. The picture comes under the address of Red's logo.
            QMetaObject::invokeMethod(
                &window.lists(),
                [&window, logo = logoUrl("a.png"), blue] {
                    window.lists().showLogos({{logo, blue}});
                },
                Qt::QueuedConnection);
            // Has to listen before the fill starts, as the end of it is what the test waits for.
            QSignalSpy filled(&window.lists(), &StationLists::filled);
            window.lists().LoadStations(true);
            QTRY_COMPARE(filled.count(), 1);
            QVERIFY(showsLogo(stationNode(window.tvStations, "Red"), window));
            viewer.stop();
        }
        // Counted after the viewer has stopped, so no request is still under way. The loop is left
        // out because one fetch of it takes several requests; it has only an upper limit.
        QMap<QString, int> asked;
        for (const char* name : {"a.png", "b.png", "missing.png", "page.png", "huge.png",
                                 "bomb.png", "plain.svg", "pipe.svg"})
            asked.insert(name, m_server.requestCount("/logos/" + QString(name)));
        QCOMPARE(asked.value("a.png"), 1);
        QVERIFY(m_server.requestCount("/logos/loop.png") <= 6);

        // The same viewer object again, with the same database and the cache of the first start.
        TfrmMain& again = viewer.start();
        QTRY_VERIFY_WITH_TIMEOUT(showsLogo(stationNode(again.tvStations, "Red"), again), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(showsLogo(stationNode(again.tvStations, "Blue"), again), kWait);
        // That something is not requested cannot be waited for, so stray requests get half a
        // second to arrive.
        QTest::qWait(500);
        // The bad logos count as well: their marks must keep them from being asked for again, not
        // only the pictures of the good ones.
        for (auto name = asked.cbegin(); name != asked.cend(); ++name)
            QCOMPARE(m_server.requestCount("/logos/" + name.key()), name.value());
        viewer.stop();
        // The cache folder is deleted with this test, so later code must not be pointed at it.
        qunsetenv("XDG_CACHE_HOME");
    }

    // The recorder program alone: records with the headers, is refused
    // without them, and refuses a value that could carry a header.
    void theRecorderSendsTheHeaders() {
        const QString into = m_recordings.filePath("alone");
        QDir().mkpath(into);
        // Records for three seconds under the given name and returns the exit code and the error
        // output. A recorder that gives up early has ended by the time it is told to stop, and its
        // own exit code is what comes back.
        const auto record = [&](const QString& name, const QStringList& options) {
            QProcess recorder;
            recorder.start(kRecorder, QStringList{m_server.guardedUrl("/live.mp3"),
                                                  "--sout=#std{access=file,mux=asf,dst=" + into +
                                                      '/' + name + "}"} +
                                          options);
            recorder.waitForStarted();
            QTest::qWait(3000);
            // Sends SIGTERM, which the recorder has to handle itself: the first call below expects
            // exit code 0 and a file that can be read.
            recorder.terminate();
            // The file may be looked at only after this, when the recorder has finished writing
            // it.
            recorder.waitForFinished(15000);
            return std::pair{recorder.exitCode(),
                             QString::fromLocal8Bit(recorder.readAllStandardError())};
        };
        const auto [withCode, withErrors] =
            record("with.asf", {"--http-referrer=" + kReferrer, "--http-user-agent=" + kUserAgent});
        QCOMPARE(withCode, 0);
        QCOMPARE(Probe(into + "/with.asf").audioStreams, 1);
        const auto [withoutCode, withoutErrors] = record("without.asf", {});
        QVERIFY(withoutCode != 0);
        // Either is fine: no file at all, or one without sound in it.
        QVERIFY(!QFileInfo(into + "/without.asf").exists() ||
                Probe(into + "/without.asf").audioStreams == 0);
        // Both headers the server wants are there, so the line break in the referrer is the only
        // reason to refuse.
        const auto [badCode, badErrors] =
            record("bad.asf", {"--http-referrer=" + kReferrer + "\nX-Injected: 1",
                               "--http-user-agent=" + kUserAgent});
        QVERIFY(badCode != 0);
        // The exit code alone could come from any failure; the message proves that the value was
        // checked. It is the wording StreamHeadersFault gives in the first test.
        QVERIFY2(badErrors.contains("The referrer holds a line break"), qPrintable(badErrors));
    }
};

ORVANTA_TEST_MAIN(TestTvPlaylists)
#include "test_tv_playlists.moc"
