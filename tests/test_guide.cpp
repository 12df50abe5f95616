// The TV guide's rules without a window: XMLTV times, and which guide
// channel a station is.
#include "GuideDownload.h"
#include "GuideLoad.h"
#include "GuideMatching.h"
#include "GuideRefresh.h"
#include "GuideSchema.h"
#include "GuideStore.h"
#include "GzipBytes.h"
#include "SettableClock.h"
#include "TestMain.h"
#include "XmltvReader.h"
#include "XmltvTime.h"

#include <QBuffer>
#include <QDir>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimeZone>
#include <QTimer>
#include <functional>

namespace {

// The shape of the public guides (a channel with display names and an
// icon, programmes with titles and descriptions in several languages).
const QByteArray kGuide =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
    "<tv generator-info-name=\"epg-grabber\">\n"
    "  <channel id=\"DasErste.de\">\n"
    "    <display-name lang=\"de\">Das Erste</display-name>\n"
    "    <display-name>ARD</display-name>\n"
    "    <icon src=\"https://127.0.0.1:9/daserste.png\"/>\n"
    "  </channel>\n"
    "  <channel id=\"BBCOne.uk\"><display-name>BBC One</display-name></channel>\n"
    "  <programme start=\"20240315201500 +0100\" stop=\"20240315211500 +0100\" "
    "channel=\"DasErste.de\">\n"
    "    <title lang=\"de\">Tagesschau &amp; Wetter</title>\n"
    "    <title lang=\"en\">News</title>\n"
    "    <desc lang=\"de\">Nachrichten <b>aus</b> aller Welt</desc>\n"
    "    <category>News</category>\n"
    "  </programme>\n"
    "  <programme start=\"20240315211500 +0100\" channel=\"DasErste.de\">\n"
    "    <title><![CDATA[Tatort <Krimi>]]></title>\n"
    "  </programme>\n"
    "  <programme start=\"tonight\" channel=\"BBCOne.uk\"><title>No start</title></programme>\n"
    "  <programme start=\"20240315200000\" channel=\"BBCOne.uk\"></programme>\n"
    "</tv>\n";

// Keeps what ReadXmltv returned apart from the programmes it handed over one by one, so a test can
// see both when a guide fails halfway: outcome.problem is set and the programmes read before the
// failure are still in the list.
struct Read {
    XmltvOutcome outcome;
    QList<GuideProgramme> programmes;
};

// The callback appends to the local `read`, so the list holds what came during the call, in the
// guide's order. The default limit of 1 << 20 bytes is what the "unpacks to more than 1 MB" rows
// run into; a test with a larger guide has to pass its own.
Read ReadBytes(const QByteArray& bytes, qint64 limit = 1 << 20) {
    QBuffer buffer;
    // The bytes go in before the open: QBuffer ignores setData once it is open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    read.outcome = ReadXmltv(
        buffer, [&read](GuideProgramme&& programme) { read.programmes << programme; }, limit);
    return read;
}

// A day of one channel in the shape of the public guides, around 12:00 UTC
// on 15 March 2024: one programme without a stop, one given twice, two
// that overlap, one that ended two days before.
const QByteArray kDay =
    "<tv><channel id=\"One.uk\"><display-name>One</display-name></channel>\n"
    "<channel id=\"Two.uk\"><display-name>Two</display-name></channel>\n"
    "<programme start=\"20240313080000 +0000\" stop=\"20240313090000 +0000\" "
    "channel=\"One.uk\"><title>Long gone</title></programme>\n"
    "<programme start=\"20240315100000 +0000\" channel=\"One.uk\"><title>Morning</title>"
    "</programme>\n"
    "<programme start=\"20240315113000 +0000\" stop=\"20240315123000 +0000\" "
    "channel=\"One.uk\"><title>Noon</title><desc>At noon</desc></programme>\n"
    "<programme start=\"20240315113000 +0000\" stop=\"20240315123000 +0000\" "
    "channel=\"One.uk\"><title>Noon</title><desc>At noon</desc></programme>\n"
    "<programme start=\"20240315120000 +0000\" stop=\"20240315121500 +0000\" "
    "channel=\"One.uk\"><title>Flash</title></programme>\n"
    "<programme start=\"20240315123000 +0000\" stop=\"20240315140000 +0000\" "
    "channel=\"One.uk\"><title>Afternoon</title></programme>\n"
    "<programme start=\"20240315120000 +0000\" stop=\"20240315130000 +0000\" "
    "channel=\"Two.uk\"><title>Other</title></programme>\n"
    "</tv>\n";

// The text must end in Z. Without it Qt reads the time as local, and the tests would depend on the
// machine's zone. A text that is no ISO time gives an invalid QDateTime, not an error.
QDateTime Utc(const char* text) {
    return QDateTime::fromString(QLatin1String(text), Qt::ISODate);
}

// Loads as if it were 12:05 UTC on 15 March 2024, whatever the real time, so which programmes of
// kDay count as long past stays the same. The limit is 1 MB, as in ReadBytes. `stop` may be null;
// when given, it has to outlive the call.
GuideLoadOutcome LoadBytes(const QString& store, const QString& source, const QByteArray& bytes,
                           const std::atomic_bool* stop = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadGuide(store, source, buffer, Utc("2024-03-15T12:05:00Z"), 1 << 20, stop);
}

// A guide made as it is read: a head, then parts made one after another
// until `size` bytes came, then a tail; never held whole.
class GeneratedGuide : public QIODevice {
public:
    using Part = std::function<QByteArray(qint64 index)>;
    // The head becomes the first part to hand out, so it needs no case of its own in readData. The
    // device opens itself here, and a test can pass it on at once.
    GeneratedGuide(QByteArray head, Part part, qint64 size, QByteArray tail)
        : m_part(std::move(head)), m_make(std::move(part)), m_size(size), m_tail(std::move(tail)) {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so a reader can neither seek nor ask for the whole size and has to take the
    // bytes as they come, much as from a stream.
    bool isSequential() const override { return true; }

protected:
    // Fills the request from the current part and makes the next one only when that part is used
    // up, so about one part is held at a time. A request may span several parts, and a part may
    // serve several requests. A part must not be empty while `m_size` is not reached: the loop
    // would then never move on.
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 given = 0;
        while (given < maxSize) {
            // Reached when the head or a part has been handed out whole. The order of the branches
            // gives the order of the guide: parts until the size is reached, then the tail once,
            // then the end.
            if (m_part.isEmpty()) {
                if (m_made < m_size)
                    m_part = m_make(m_count++);
                else if (!m_tail.isEmpty())
                    m_part = std::exchange(m_tail, {});
                else
                    break;
                // Counts the parts but not the head, which was set in the constructor. Parts are
                // not split to fit, so the total can go past `m_size`: blocks of 1048575 bytes
                // fall 16 bytes short of 16 MB after sixteen, and a seventeenth is made.
                m_made += m_part.size();
            }
            const qint64 step = std::min<qint64>(maxSize - given, m_part.size());
            memcpy(data + given, m_part.constData(), size_t(step));
            // The part may share its bytes with the block kept in the function made by Repeated;
            // QByteArray copies before it changes shared bytes, so that block stays whole for the
            // next part.
            m_part.remove(0, step);
            given += step;
        }
        // Whatever was copied is returned first, even when the end was met on the way. The next
        // call finds nothing left and gives -1, which tells QIODevice that no more will come.
        return given == 0 ? -1 : given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Bytes made but not yet handed out; the head at first.
    QByteArray m_part;
    Part m_make;
    // How many bytes the parts together must reach, without head and tail.
    qint64 m_size;
    QByteArray m_tail;
    // Bytes made so far, compared with `m_size` to decide whether another part is due.
    qint64 m_made = 0;
    // The index given to the next part, from 0 up, so that a part can differ from the one before,
    // as the numbered channel ids do.
    qint64 m_count = 0;
};

// What runs on the day the tests ask about.
const QByteArray kLastProgramme =
    "<programme start=\"20240315120000 +0000\" stop=\"20240315130000 +0000\" "
    "channel=\"Big.tv\"><title>Last</title></programme>";

// A megabyte of the same bytes, to repeat.
GeneratedGuide::Part Repeated(const QByteArray& bytes) {
    // Whole repeats only, rounded down, so a block never ends inside the repeated bytes: three
    // bytes give 349525 repeats, 1048575 bytes in all. `bytes` must not be empty, which would
    // divide by zero, nor longer than a megabyte, which would give an empty block. The block is
    // built once and returned for each index.
    return [block = bytes.repeated((1 << 20) / bytes.size())](qint64) { return block; };
}

// AddressSanitizer keeps freed memory aside for a while: resident memory
// says nothing of the code's own then.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryTells = false;
#else
// Where this is false the checks on memory pass whatever was measured, and the tests still check
// what the load reports and stores.
constexpr bool kResidentMemoryTells = true;
#endif

// The peak of the process's resident memory, in bytes, since the last
// reset; the reset makes the current size the peak.
qint64 PeakMemory() {
    // The kernel writes the line as a name, blanks, a number and "kB", so the number is cut out
    // and multiplied by 1024. Where the file or the line is missing this gives -1 both before and
    // after a load, and the growth comes out as 0.
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
// Without this, the peak of an earlier and larger test would hide the growth of a later one: a
// peak only rises, so the difference would be 0. Writing "5" is Linux's way to reset it; where the
// file cannot be opened nothing happens.
void ResetPeakMemory() {
    QFile reset("/proc/self/clear_refs");
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
}

// Keeps the order of the list, so comparing the result checks the order of the programmes as well
// as which ones there are.
QStringList Titles(const QList<GuideProgramme>& programmes) {
    QStringList titles;
    for (const GuideProgramme& programme : programmes)
        titles << programme.title;
    return titles;
}

} // namespace

// Needed for a function to be a column of test data, as QtTest stores the values by their meta
// type. It stands outside the unnamed namespace because the macro specialises a template of Qt's.
Q_DECLARE_METATYPE(GeneratedGuide::Part)

class TestGuide : public QObject {
    Q_OBJECT

private slots:
    // Times with a zone offset, without one (UTC), and shorter; anything
    // else is no time.
    void xmltvTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("utc"); // ISO, or empty for none
        // The offset is what the written time is ahead of UTC, so it is taken off: 20:15 at +0100
        // is 19:15.
        QTest::newRow("offset") << "20240315201500 +0100"
                                << "2024-03-15T19:15:00Z";
        // A negative offset is added: 20:15 and 5:30 make 25:45, which is 01:45 on the next day.
        QTest::newRow("offset without blank") << "20240315201500-0530"
                                              << "2024-03-16T01:45:00Z";
        QTest::newRow("no zone is UTC") << "20240315201500"
                                        << "2024-03-15T20:15:00Z";
        QTest::newRow("no seconds") << "202403152015 +0000"
                                    << "2024-03-15T20:15:00Z";
        QTest::newRow("a day") << "20240315"
                               << "2024-03-15T00:00:00Z";
        // 23:30 and one hour pass midnight, and here the day, the month and the year change with
        // it.
        QTest::newRow("across midnight") << "20231231233000 -0100"
                                         << "2024-01-01T00:30:00Z";
        QTest::newRow("blanks around") << "  20240315201500 +0200 "
                                       << "2024-03-15T18:15:00Z";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("words") << "tonight"
                               << "";
        // Thirteen digits: more than a time to the minute (twelve) and fewer than one to the
        // second (fourteen). It is refused, not cut to the shorter form.
        QTest::newRow("odd digits") << "2024031520150"
                                    << "";
        QTest::newRow("no month 13") << "20241315201500 +0000"
                                     << "";
        QTest::newRow("no hour 25") << "20240315251500"
                                    << "";
        // Named zones, as the format's own example writes them.
        QTest::newRow("named zone") << "20000728173300 BST"
                                    << "2000-07-28T16:33:00Z";
        // CET is an hour ahead of UTC, so the result is that of the +0100 row.
        QTest::newRow("named zones, any case") << "20240315201500 cet"
                                               << "2024-03-15T19:15:00Z";
        QTest::newRow("GMT") << "20240315201500 GMT"
                             << "2024-03-15T20:15:00Z";
        // EDT is four hours behind UTC: 20:15 becomes 00:15 on the next day.
        QTest::newRow("EDT") << "20240715201500 EDT"
                             << "2024-07-16T00:15:00Z";
        QTest::newRow("PST") << "20240115201500 PST"
                             << "2024-01-16T04:15:00Z";
        // A zone that cannot be read makes the whole time unreadable. Taking it as UTC would put
        // the programme at a wrong hour without a word.
        QTest::newRow("zone not known") << "20240315201500 XYZ"
                                        << "";
        QTest::newRow("zone too far") << "20240315201500 +2500"
                                      << "";
        // Full-width digits count as digits in Unicode, so a test such as QChar::isDigit would let
        // them through. Only a check for ASCII digits refuses them.
        QTest::newRow("other digits") << "２０２４０３１５２０１５００"
                                      << "";
    }
    void xmltvTimes() {
        QFETCH(QString, text);
        QFETCH(QString, utc);
        QString unknownZone;
        const std::optional<QDateTime> time = ReadXmltvTime(text, &unknownZone);
        // An empty `utc` column stands for "no time", so one comparison covers both the rows that
        // must be read and those that must be refused.
        QCOMPARE(time.has_value(), !utc.isEmpty());
        // The zone is reported in one row alone. The other refused texts, "+2500" among them, must
        // leave it empty, as a load names this zone in its message when a guide's times cannot be
        // read.
        QCOMPARE(unknownZone, QTest::currentDataTag() == QLatin1String("zone not known")
                                  ? QStringLiteral("XYZ")
                                  : QString());
        if (time) {
            // Checked apart from the text, since the time has to be held in UTC and not merely
            // name the right moment in some other zone.
            QCOMPARE(time->timeSpec(), Qt::UTC);
            QCOMPARE(time->toString(Qt::ISODate), utc);
        }
    }

    void nameKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("quality marks") << "Das Erste HD"
                                       << "das erste";
        // The brackets go along with the mark inside them, and no blank is left at the end of the
        // key.
        QTest::newRow("in brackets") << "BBC One (1080p)"
                                     << "bbc one";
        QTest::newRow("several") << "ZDF FHD 720p"
                                 << "zdf";
        // Accents are dropped from their letters and the hyphen becomes a blank, so "Télé-Québec"
        // and "Tele Quebec" would share a key.
        QTest::newRow("accents") << "Télé-Québec"
                                 << "tele quebec";
        // Marks are taken off as whole words: the HD at the start of "HDTV" is part of a longer
        // word and stays.
        QTest::newRow("a mark in a word stays") << "HDTV Sports"
                                                << "hdtv sports";
        // A name made of nothing but marks leaves an empty key, so code that uses the key must be
        // ready for one.
        QTest::newRow("only marks") << "HD"
                                    << "";
    }
    void nameKeys() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QCOMPARE(GuideNameKey(name), key);
    }

    // Ids as the public playlists and guides write them; the rules in their
    // order, the first that matches wins.
    void stationsMatchGuideChannels_data() {
        // The first three columns are what a station carries: its guide id, its guide name and its
        // own name. The last is the id of the guide channel expected for it, empty where none may
        // match.
        QTest::addColumn<QString>("guideId");
        QTest::addColumn<QString>("guideName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("channel");
        QTest::newRow("id") << "DasErste.de"
                            << ""
                            << "Anything"
                            << "DasErste.de";
        // The answer is the id as the guide spells it, not as the station does, so it can be used
        // to look up programmes in the store.
        QTest::newRow("id, letter case") << "bbcone.uk"
                                         << ""
                                         << ""
                                         << "BBCOne.uk";
        // The guide below has no "DasErste.de@HD", though it has "DasErste.de@SD". What follows
        // the @ is left out for the second try, and the plain id is found, not the other feed.
        QTest::newRow("id with a feed") << "DasErste.de@HD"
                                        << ""
                                        << ""
                                        << "DasErste.de";
        // Both names point to Das Erste, yet the id decides, because names are tried only when the
        // id finds nothing.
        QTest::newRow("id matched before the name") << "ZDF.de"
                                                    << "Das Erste"
                                                    << "Das Erste HD"
                                                    << "ZDF.de";
        // The id is in no guide channel, so the search goes on to the guide name instead of ending
        // there.
        QTest::newRow("guide name") << "Unknown.xx"
                                    << "France 24 English"
                                    << ""
                                    << "France24English.fr";
        QTest::newRow("station name") << ""
                                      << ""
                                      << "Télé-Québec (720p)"
                                      << "TeleQuebec.ca";
        QTest::newRow("station name, marks") << ""
                                             << ""
                                             << "BBC ONE FHD"
                                             << "BBCOne.uk";
        // "CNN" is close to nothing in the guide, and no match is better than a near one: the
        // answer is empty.
        QTest::newRow("none") << "CNN.us"
                              << "CNN"
                              << "CNN International"
                              << "";
        QTest::newRow("nothing given") << ""
                                       << ""
                                       << ""
                                       << "";
    }
    void stationsMatchGuideChannels() {
        QFETCH(QString, guideId);
        QFETCH(QString, guideName);
        QFETCH(QString, name);
        QFETCH(QString, channel);
        const GuideMatcher matcher({{"DasErste.de", {"Das Erste"}},
                                    {"DasErste.de@SD", {"Das Erste SD"}},
                                    {"ZDF.de", {"ZDF"}},
                                    {"BBCOne.uk", {"BBC One", "BBC One HD"}},
                                    {"France24English.fr", {"France 24 English"}},
                                    {"TeleQuebec.ca", {"Télé-Québec"}}});
        // Id, guide name, station name: the order in the braces is also the order in which they
        // are tried.
        QCOMPARE(matcher.match({guideId, guideName, name}), channel);
    }

    // The same guide plain and packed: channels, programmes with their
    // texts plain (entities, CDATA and markup read as text), times in UTC,
    // programmes without a start or a title left out and counted.
    void guidesAreReadPlainOrPacked_data() {
        QTest::addColumn<bool>("packed");
        QTest::newRow("plain") << false;
        QTest::newRow("gzip") << true;
    }
    void guidesAreReadPlainOrPacked() {
        QFETCH(bool, packed);
        // Nothing tells the reader which form it is given; it has to find out from the bytes, and
        // the checks below are the same for both.
        const Read read = ReadBytes(packed ? GzipBytes(kGuide) : kGuide);
        QCOMPARE(read.outcome.problem, QString());
        QCOMPARE(read.outcome.channels.size(), 2);
        QCOMPARE(read.outcome.channels[0].id, "DasErste.de");
        QCOMPARE(read.outcome.channels[0].names, (QStringList{"Das Erste", "ARD"}));
        // Of the four programmes in kGuide, the first two are handed over. The one starting
        // "tonight" has no readable time and the last has no title, which makes two skipped.
        QCOMPARE(read.outcome.programmes, 2);
        QCOMPARE(read.outcome.skipped, 2);
        // Of several titles the first is taken, here the German one and not "News", and `&amp;` is
        // read as a plain ampersand.
        QCOMPARE(read.programmes[0].title, "Tagesschau & Wetter");
        // The `<b>` tags go but the text between them stays in its place.
        QCOMPARE(read.programmes[0].description, "Nachrichten aus aller Welt");
        QCOMPARE(read.programmes[0].category, "News");
        QCOMPARE(read.programmes[0].start.toString(Qt::ISODate), "2024-03-15T19:15:00Z");
        QCOMPARE(read.programmes[0].stop.toString(Qt::ISODate), "2024-03-15T20:15:00Z");
        // Inside CDATA `<Krimi>` is text and not a tag, so unlike the `<b>` above it is kept.
        QCOMPARE(read.programmes[1].title, "Tatort <Krimi>");
        // The reader leaves a missing stop invalid and does not guess one. Filling it in is left
        // to the store, which sees the programme that follows.
        QVERIFY(!read.programmes[1].stop.isValid());
    }

    // Guides that give programmes of channels they describe nowhere: those
    // channels are the guide's too, after the ones described, each once.
    void programmesNameTheirChannels() {
        // Bare.uk has two programmes and no channel element, so it must be added once. Unread.uk
        // has one programme whose start cannot be read; that programme is passed over and its
        // channel is not added.
        const Read read = ReadBytes(
            "<tv><channel id=\"One.uk\"><display-name>One</display-name></channel>"
            "<programme start=\"20240315120000\" channel=\"Bare.uk\"><title>A</title></programme>"
            "<programme start=\"20240315130000\" channel=\"Bare.uk\"><title>B</title></programme>"
            "<programme start=\"20240315120000\" channel=\"One.uk\"><title>C</title></programme>"
            "<programme start=\"never\" channel=\"Unread.uk\"><title>D</title></programme>"
            "</tv>");
        QCOMPARE(read.outcome.problem, QString());
        QCOMPARE(read.outcome.channels.size(), 2);
        QCOMPARE(read.outcome.channels[0].id, "One.uk");
        QCOMPARE(read.outcome.channels[1].id, "Bare.uk");
        QVERIFY(read.outcome.channels[1].names.isEmpty());
        QCOMPARE(read.programmes.size(), 3);
    }

    // Direction controls in a guide's texts go; their letters stay.
    void directionControlsLeaveTheTexts() {
        // The controls are written as escapes because they would not show in the source, and could
        // turn the line around in an editor.
        const Read read =
            ReadBytes(QStringLiteral("<tv><channel id=\"A\"><display-name>\u2067One\u2069"
                                     "</display-name></channel><programme start=\"20240315120000\" "
                                     "channel=\"A\"><title>RTL \u202EMF olleh\u202C FM</title>"
                                     "<desc>\u202Dx</desc></programme></tv>")
                          .toUtf8());
        // value(0) gives an empty channel when nothing was read, so a failure shows as a
        // comparison that does not hold and not as a read past the end.
        QCOMPARE(read.outcome.channels.value(0).names, QStringList{"One"});
        // The letters stay in the order in which they were sent: "MF olleh" is not turned round,
        // though the control before it would have had it shown from right to left.
        QCOMPARE(read.programmes.value(0).title, "RTL MF olleh FM");
        QCOMPARE(read.programmes.value(0).description, "x");
    }

    // A guide that is cut short, damaged, a bomb, or no guide: what was read
    // is handed on and the reason said.
    void badGuidesSayWhy_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<int>("programmes");
        // Cut just before the second programme, so the first is complete and has been handed on by
        // the time the end is missed.
        QTest::newRow("cut short")
            << kGuide.left(kGuide.indexOf("<programme start=\"20240315211500"))
            << "the guide is cut short" << 1;
        QTest::newRow("packed, cut short") << GzipBytes(kGuide).left(GzipBytes(kGuide).size() / 2)
                                           << "the packed guide is cut short" << 0;
        // This is well-formed XML, so the parser has nothing to complain of; what gives it away is
        // a root element other than `tv`.
        QTest::newRow("a page") << QByteArray("<html><body>Not found</body></html>")
                                << "it is no XMLTV guide" << 0;
        QTest::newRow("not XML")
            << QByteArray("{\"tv\": []}")
            << "the guide cannot be read as XML (line 1: not well-formed (invalid token))" << 0;
        // 64 MB of blanks packed into some 64 KB.
        QTest::newRow("gzip bomb") << GzipBytes("<tv>" + QByteArray(64 << 20, ' '))
                                   << "the guide unpacks to more than 1 MB" << 0;
    }
    void badGuidesSayWhy() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QFETCH(int, programmes);
        const Read read = ReadBytes(bytes);
        QCOMPARE(read.outcome.problem, problem);
        QCOMPARE(read.programmes.size(), programmes);
    }

    // A DOCTYPE naming an external entity: nothing is fetched (a listening
    // port sees no connection) and the reference is not expanded.
    void externalEntitiesAreNeverFetched() {
        // Listening on a port the system picks; the entity below names that port, so a fetch would
        // show up here as a connection.
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        const QByteArray guide =
            "<?xml version=\"1.0\"?>\n<!DOCTYPE tv [<!ENTITY ext SYSTEM \"http://127.0.0.1:" +
            QByteArray::number(listener.serverPort()) +
            "/secret\">]>\n<tv><programme start=\"20240315201500\" channel=\"A\">"
            "<title>Show &ext;</title></programme></tv>";
        const Read read = ReadBytes(guide);
        // Runs the event loop for a moment. A connection is noticed only there, so without the
        // wait the next check would pass even if one had been made.
        QTest::qWait(200);
        QVERIFY(!listener.hasPendingConnections());
        // Passes whether the programme is kept without the reference or not handed over at all.
        // The word "secret" stands only in the entity's address, so it must not turn up in a
        // title.
        for (const GuideProgramme& programme : read.programmes)
            QVERIFY(!programme.title.contains("secret"));
    }

    // A server that drips its answer, a byte now and then, is never silent;
    // the download ends all the same, saying why, and leaves no file.
    void aDrippingServerIsLeft_data() {
        QTest::addColumn<bool>("head"); // the answer's head comes whole first
        QTest::newRow("dripped body") << true;
        QTest::newRow("dripped head") << false;
    }
    void aDrippingServerIsLeft() {
        QFETCH(bool, head);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QTimer drip;
        // Turns null when the socket is deleted, which the timer's function checks before it
        // writes.
        QPointer<QTcpSocket> client;
        // The head promises 100000 bytes. At one byte every 100 ms that would take close to three
        // hours, so the download cannot end by being complete.
        const QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<tv>";
        // How far into `answer` the server has come. Once the whole of it is sent, the timer goes
        // on with blanks, which keep the body growing without ending it.
        qsizetype sent = 0;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
            client = server.nextPendingConnection();
            if (head)
                sent = client->write(answer);
            drip.start(100);
        });
        QObject::connect(&drip, &QTimer::timeout, &server, [&] {
            if (client)
                client->write(sent < answer.size() ? answer.mid(sent++, 1) : QByteArray(" "));
        });
        QNetworkAccessManager network;
        const QString file = QDir::temp().filePath("guide-dripped.xml");
        GuideSourceState known;
        known.address = QStringLiteral("http://127.0.0.1:%1/guide.xml").arg(server.serverPort());
        GuideDownload download(network, known, file, nullptr, {500, 1024, 60000});
        std::optional<GuideDownloadResult> result;
        QObject::connect(&download, &GuideDownload::finished,
                         [&result](const GuideDownloadResult& ended) { result = ended; });
        // Server and download live in the same thread, so the event loop has to run for either to
        // get on; this waits by running it, ten seconds at most.
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
        // With the head sent whole, the body is what takes too long; with the head dripped, no
        // answer has come at all. Only the start of the message is compared, as more may follow
        // it.
        QVERIFY2(result->problem.startsWith(head ? "the server sends too slowly"
                                                 : "the server did not answer within"),
                 qPrintable(result->problem));
        QVERIFY(!QFile::exists(file));
    }

    // A source whose server drips its answer holds back no other: the next
    // source is fetched and read meanwhile.
    void aSlowSourceHoldsBackNoOther() {
        // Sends its head and four bytes of the body, then leaves the connection open, so this
        // download is still under way when the other source is done.
        QTcpServer slow;
        QVERIFY(slow.listen(QHostAddress::LocalHost));
        QList<QPointer<QTcpSocket>> dripped;
        QObject::connect(&slow, &QTcpServer::newConnection, &slow, [&] {
            dripped << slow.nextPendingConnection();
            dripped.last()->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<tv>");
        });
        QTcpServer quick;
        QVERIFY(quick.listen(QHostAddress::LocalHost));
        QObject::connect(&quick, &QTcpServer::newConnection, &quick, [&] {
            QTcpSocket* client = quick.nextPendingConnection();
            // Answers once the blank line that ends a request's head has come, and ignores a read
            // without it.
            QObject::connect(client, &QTcpSocket::readyRead, client, [client] {
                if (!client->readAll().contains("\r\n\r\n"))
                    return;
                client->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                              QByteArray::number(kDay.size()) + "\r\n\r\n" + kDay);
                // Closes only after the bytes still waiting have been written, so the guide is not
                // cut off.
                client->disconnectFromHost();
            });
        });
        const QString path = QDir::temp().filePath("guide-parallel.sqlite");
        QFile::remove(path);
        GuideStore store(path);
        // Fixed inside the day that kDay describes. By the real clock its programmes would have
        // ended long ago and none would be stored.
        const SettableClock clock(Utc("2024-03-15T12:05:00Z"));
        GuideRefresh refresh(store, clock);
        const QString slowSource =
            QStringLiteral("http://127.0.0.1:%1/slow.xml").arg(slow.serverPort());
        const QString quickSource =
            QStringLiteral("http://127.0.0.1:%1/quick.xml").arg(quick.serverPort());
        refresh.refresh({slowSource, quickSource}, false);
        // A valid `loaded` time is the sign that the quick guide has been fetched, read and
        // stored, so the store can be asked from here on.
        QTRY_VERIFY_WITH_TIMEOUT(store.source(quickSource).loaded.isValid(), 10000);
        // At 12:20 Flash has been over for five minutes and Noon runs until 12:30.
        QCOMPARE(store.nowNext("One.uk", Utc("2024-03-15T12:20:00Z")).now->title, "Noon");
        // Still busy because of the slow source alone: the two checks together show that the quick
        // one did not wait for it.
        QVERIFY(refresh.busy());
        QVERIFY(!store.source(slowSource).checked.isValid());
        // Dropped, it stops and leaves no download behind.
        refresh.drop(slowSource);
        QVERIFY(!refresh.busy());
        // Downloads in progress lie beside the store under these names, so the store's own
        // directory is where a leftover would be found.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({"download-*.part"}).size(), 0);
    }

    // A guide stored: a programme without a stop ends when the next starts,
    // the same programme twice is one, of two that overlap the later one is
    // on now, and what ended over a day ago is gone.
    void aStoredGuideAnswersNowAndNext() {
        const QString path = QDir::temp().filePath("guide-store.sqlite");
        // A store from an earlier run would bring its own channels and programmes into the counts.
        QFile::remove(path);
        const GuideLoadOutcome outcome = LoadBytes(path, "http://127.0.0.1:9/a.xml", kDay);
        QCOMPARE(outcome.problem, QString());
        // kDay has seven programme elements. Five are stored; the repeated Noon and Long gone are
        // the other two, and just one of them is counted as skipped.
        QCOMPARE(outcome.programmes, 5);
        QCOMPARE(outcome.skipped, 1);

        GuideStore store(path);
        QCOMPARE(store.channels().size(), 2);
        QCOMPARE(store.channels()[0].names, QStringList{"One"});
        const QList<GuideProgramme> day =
            store.programmes("One.uk", Utc("2024-03-15T00:00:00Z"), Utc("2024-03-16T00:00:00Z"));
        QCOMPARE(Titles(day), (QStringList{"Morning", "Noon", "Flash", "Afternoon"}));
        // Morning was given no stop, so it ends at 11:30, when Noon starts.
        QCOMPARE(day[0].stop, Utc("2024-03-15T11:30:00Z"));
        QCOMPARE(day[1].description, "At noon");

        // Both Noon (11:30 to 12:30) and Flash (12:00 to 12:15) run at 12:05. Flash started later
        // and wins; next is what starts after this moment, not the rest of Noon.
        const NowNext at1205 = store.nowNext("One.uk", Utc("2024-03-15T12:05:00Z"));
        QCOMPARE(at1205.now->title, "Flash");
        QCOMPARE(at1205.next->title, "Afternoon");
        const NowNext at1220 = store.nowNext("One.uk", Utc("2024-03-15T12:20:00Z"));
        // Once Flash is over Noon is on again, with its own stop at 12:30: an overlapping
        // programme does not shorten the one it covers.
        QCOMPARE(at1220.now->title, "Noon");
        QCOMPARE(at1220.now->stop, Utc("2024-03-15T12:30:00Z"));
        // Afternoon, the last of the day, ended at 14:00, so nothing is on. The same answer comes
        // for a channel the store does not know, with no error for either.
        QVERIFY(!store.nowNext("One.uk", Utc("2024-03-15T15:00:00Z")).now);
        QVERIFY(!store.nowNext("Three.uk", Utc("2024-03-15T12:00:00Z")).now);
        // The next change of either channel: Flash ends.
        QCOMPARE(store.nextChange({"One.uk", "Two.uk"}, Utc("2024-03-15T12:05:00Z")),
                 Utc("2024-03-15T12:15:00Z"));
    }

    // A guide that fails leaves the one stored before it, whole; one that
    // loads replaces only its own source's programmes.
    void aFailedLoadKeepsThePreviousGuide_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("stopped"); // as when the viewer goes
        QTest::newRow("stopped") << kDay << "reading was stopped" << true;
        // Several good programmes come before the cut, so this row shows that what was already
        // read is taken back when the load fails.
        QTest::newRow("cut short") << kDay.left(kDay.indexOf("<programme start=\"20240315123000"))
                                   << "the guide is cut short" << false;
        QTest::newRow("gzip bomb") << GzipBytes("<tv>" + QByteArray(64 << 20, ' '))
                                   << "the guide unpacks to more than 1 MB" << false;
        QTest::newRow("malformed")
            << QByteArray("<tv><programme start=\"20240315120000\" "
                          "channel=\"One.uk\"><title>X</tv>")
            << "the guide cannot be read as XML (line 1: mismatched tag)" << false;
        // This guide is well formed and would otherwise load, but with no time that can be read it
        // would replace a good guide with an empty one. It is treated as failed instead, and the
        // zone is named.
        QTest::newRow("every zone unknown")
            << QByteArray("<tv><programme start=\"20240315120000 XYZ\" channel=\"One.uk\">"
                          "<title>X</title></programme></tv>")
            << "its times are in a zone that is not known (\"XYZ\")" << false;
    }
    void aFailedLoadKeepsThePreviousGuide() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        QFETCH(bool, stopped);
        const QString path = QDir::temp().filePath("guide-kept.sqlite");
        QFile::remove(path);
        QCOMPARE(LoadBytes(path, "a", kDay).problem, QString());
        // A second source in the same store. Loading it must leave "a" alone, and the failed load
        // of "a" further down must leave this one alone.
        QCOMPARE(LoadBytes(path, "b",
                           "<tv><programme start=\"20240315120000\" stop=\"20240315130000\" "
                           "channel=\"B.uk\"><title>From b</title></programme></tv>")
                     .problem,
                 QString());
        // In the stopped row the flag is set before the load begins, so the result does not hang
        // on timing.
        const std::atomic_bool stop(stopped);
        const GuideLoadOutcome failed = LoadBytes(path, "a", bytes, &stop);
        QCOMPARE(failed.problem, problem);
        // Nothing counts as loaded after a failure, even where programmes were read before it.
        QCOMPARE(failed.programmes, 0);
        GuideStore store(path);
        QCOMPARE(store.nowNext("One.uk", Utc("2024-03-15T12:20:00Z")).now->title, "Noon");
        QCOMPARE(store.nowNext("B.uk", Utc("2024-03-15T12:20:00Z")).now->title, "From b");
    }

    // A store left damaged (by a crash, a full disk) is made again, empty.
    void aDamagedStoreIsMadeAgain() {
        const QString path = QDir::temp().filePath("guide-damaged.sqlite");
        QFile::remove(path);
        QCOMPARE(LoadBytes(path, "a", kDay).problem, QString());
        CheckpointGuide(path); // as the viewer does after a load
        QFile file(path);
        // ReadWrite keeps the file as it is, where WriteOnly would empty it. The write lands on
        // the first 4096 bytes, which hold SQLite's header, so the file is no longer taken for a
        // database though the rest is unchanged.
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.write(QByteArray(4096, 'x'));
        file.close();
        GuideStore store(path);
        QVERIFY(store.channels().isEmpty());
        // Loads into the file made anew. The store opened before this load then sees both
        // channels, without being opened again.
        QCOMPARE(LoadBytes(path, "a", kDay).problem, QString());
        QCOMPARE(store.channels().size(), 2);
    }

    // A store written before a guide's channels were bounded (or by hand)
    // gives at most the bound from each source, the first source's first;
    // one made before programmes had a category gains it and loads.
    void oldStoresAreReadWithinTheBounds() {
        const QString path = QDir::temp().filePath("guide-old.sqlite");
        QFile::remove(path);
        QCOMPARE(LoadBytes(path, "a", kDay).problem, QString());
        {
            // The inner block ends the connection and the query before removeDatabase below; Qt
            // warns of a connection still in use otherwise. The connection has its own name so
            // that it does not replace the default one.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // One transaction for the many inserts, as SQLite would otherwise commit each row by
            // itself, which is far slower.
            QVERIFY(db.transaction());
            QSqlQuery insert(db);
            QVERIFY(insert.exec("insert into sources (id, address) values (9, 'big')"));
            QVERIFY(insert.prepare("insert into channels (source, id, names) values (9, ?, 'N')"));
            // Fifty more than a source may have. They are inserted by hand because a load applies
            // the bound itself and would not store them.
            for (qsizetype i = 0; i < kMostGuideChannels + 50; ++i) {
                insert.addBindValue(QStringLiteral("c%1").arg(i));
                QVERIFY(insert.exec());
            }
            // As an older store had it: no category.
            QVERIFY(insert.exec("alter table programmes drop column category"));
            QVERIFY(db.commit());
            db.close();
        }
        QSqlDatabase::removeDatabase("old");
        GuideStore store(path);
        const QList<GuideChannel> channels = store.channels();
        // Two channels from "a" and the full bound from "big": the bound holds for each source,
        // not for the store as a whole.
        QCOMPARE(channels.size(), 2 + kMostGuideChannels);
        QCOMPARE(channels.first().id, "One.uk");
        // Counted from c0, the last one kept is the bound less one, so the fifty too many are
        // dropped from the end.
        QCOMPARE(channels.last().id, QStringLiteral("c%1").arg(kMostGuideChannels - 1));
        // Loads over the store that lost its category column, under the address "a", so it
        // replaces kDay. The check below then reads a category back: Tagesschau runs from 19:15 to
        // 20:15 UTC.
        QCOMPARE(LoadBytes(path, "a", kGuide).problem, QString());
        QCOMPARE(store.nowNext("DasErste.de", Utc("2024-03-15T19:20:00Z")).now->category, "News");
    }

    // Guides made to take memory: what one text, tag, nesting, channel id
    // and guide may hold is bounded, so the load's memory stays within its
    // goal whatever the guide holds; a text is cut and the cut counted.
    void hostileGuidesLoadInBoundedMemory_data() {
        // The first four columns make a GeneratedGuide: head, part, bytes of parts, tail. The
        // others are what the load must report, and `channels` is how many the store must hold
        // afterwards, looked at only where no problem is expected.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<GeneratedGuide::Part>("part");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("beyondBound");
        QTest::addColumn<qint64>("textsCut");
        QTest::addColumn<int>("channels");
        // A programme that runs at the time of the load, left open so that a row can put its own
        // title into it.
        const QByteArray running =
            "<programme start=\"20240315120000 +0000\" stop=\"20240315130000 "
            "+0000\" channel=\"Big.tv\">";
        const qint64 mb = 1 << 20;
        const QString tooLong = "the guide holds a tag or comment longer than 1 MB";
        // The one programme is at the very end, so the row passes only if the blanks were read
        // through. Big.tv has no channel element and counts as a channel through its programme.
        QTest::newRow("blanks between elements")
            << QByteArray("<tv>") << Repeated(" \n\t") << 256 * mb << kLastProgramme + "</tv>"
            << QString() << qint64(1) << qint64(0) << qint64(0) << 1;
        // The title is cut, but the elements after it must still be read: the description "Short"
        // is checked in the test.
        QTest::newRow("a long title")
            << "<tv>" + running + "<title>" << Repeated("Long title ") << 256 * mb
            << QByteArray("</title><desc>Short</desc></programme></tv>") << QString() << qint64(1)
            << qint64(0) << qint64(1) << 1;
        QTest::newRow("a long tag")
            << QByteArray("<tv><programme channel=\"") << Repeated("x") << 16 * mb
            << QByteArray("\"/></tv>") << tooLong << qint64(0) << qint64(0) << qint64(0) << 0;
        QTest::newRow("a long comment")
            << QByteArray("<tv><!--") << Repeated("x ") << 16 * mb << QByteArray("--></tv>")
            << tooLong << qint64(0) << qint64(0) << qint64(0) << 0;
        // No closing tags and no tail: the reading ends at the bound on depth, long before the end
        // of the input is met.
        QTest::newRow("deep nesting")
            << QByteArray("<tv>") << Repeated("<a>") << 16 * mb << QByteArray()
            << QString("the guide nests its elements more than 64 deep") << qint64(0) << qint64(0)
            << qint64(0) << 0;
        // Each id is new, so none can be passed over as a repeat. At some 64 bytes each, 160 MB
        // hold more than two million channels; those beyond the bound are left out without making
        // the load fail.
        const GeneratedGuide::Part channel = [](qint64 index) {
            return "<channel id=\"c" + QByteArray::number(index) +
                   "\"><display-name>C</display-name></channel>\n";
        };
        QTest::newRow("many channels")
            << QByteArray("<tv>") << channel << 160 * mb << QByteArray("</tv>") << QString()
            << qint64(0) << qint64(0) << qint64(0) << int(kMostGuideChannels);
        // One byte over the bound, in a channel element and in a programme, because a channel can
        // enter the guide by either way. Neither adds a channel, and the programme is not counted
        // in `beyondBound`.
        const QByteArray longId = "<channel id=\"" + QByteArray(kMostGuideIdLength + 1, 'x') +
                                  "\"/><programme start=\"20240315120000\" channel=\"" +
                                  QByteArray(kMostGuideIdLength + 1, 'x') +
                                  "\"><title>T</title></programme>";
        QTest::newRow("channel ids too long")
            << QByteArray("<tv>") << Repeated(longId) << 4 * mb << kLastProgramme + "</tv>"
            << QString() << qint64(1) << qint64(0) << qint64(0) << 1;
        // Old programmes, so the store passes over them: the reading counts.
        const QByteArray old = "<programme start=\"20240301120000\" stop=\"20240301130000\" "
                               "channel=\"Big.tv\"><title>T</title></programme>";
        // The size is an exact multiple of one programme, so exactly ten more come than are kept,
        // and `beyondBound` must be 10. None is stored, being two weeks old, yet their channel is.
        QTest::newRow("more programmes than kept")
            << QByteArray("<tv>") << GeneratedGuide::Part([old](qint64) { return old; })
            << (kMostGuideProgrammes + 10) * old.size() << QByteArray("</tv>") << QString()
            << qint64(0) << qint64(10) << qint64(0) << 1;
    }
    void hostileGuidesLoadInBoundedMemory() {
        QFETCH(QByteArray, head);
        QFETCH(GeneratedGuide::Part, part);
        QFETCH(qint64, size);
        QFETCH(QByteArray, tail);
        QFETCH(QString, problem);
        QFETCH(qint64, stored);
        QFETCH(qint64, beyondBound);
        QFETCH(qint64, textsCut);
        QFETCH(int, channels);
        const QString path = QDir::temp().filePath("guide-hostile.sqlite");
        QFile::remove(path);
        GeneratedGuide guide(head, part, size, tail);
        // Done after the guide is made and just before the load, so what the test itself holds is
        // part of the starting value and not of the growth.
        ResetPeakMemory();
        const qint64 before = PeakMemory();
        const GuideLoadOutcome outcome =
            LoadGuide(path, "hostile", guide, Utc("2024-03-15T12:05:00Z"), qint64(4) << 30);
        const qint64 grown = PeakMemory() - before;
        // The bound of 150 MB is less than the 256 MB of the largest rows, which would break it if
        // their input were held.
        QVERIFY2(!kResidentMemoryTells || grown < (qint64(150) << 20),
                 qPrintable(QString::number(grown >> 20) + " MB"));
        QCOMPARE(outcome.problem, problem);
        QCOMPARE(outcome.beyondBound, beyondBound);
        QCOMPARE(outcome.textsCut, textsCut);
        // A guide that failed stores nothing, so there is nothing further to ask the store.
        if (!problem.isEmpty())
            return;
        QCOMPARE(outcome.programmes, stored);
        GuideStore store(path);
        QCOMPARE(store.channels().size(), channels);
        if (stored == 0)
            return;
        const std::optional<GuideProgramme> now =
            store.nowNext("Big.tv", Utc("2024-03-15T12:05:00Z")).now;
        // Checked before it is used below, so a missing programme fails the test and does not
        // crash it.
        QVERIFY(now);
        if (textsCut == 0)
            return;
        // Cut on a whole word's letters, and said to go on.
        QVERIFY(now->title.startsWith("Long title Long title"));
        QVERIFY(now->title.endsWith(QChar(0x2026)));
        // The bound counts bytes of UTF-8, not letters. The ellipsis is added after the cut and
        // takes three bytes in UTF-8, hence the 3.
        QVERIFY(now->title.toUtf8().size() <= kMostGuideTextBytes + 3);
        QCOMPARE(now->description, "Short");
    }

    // A guide of a gigabyte is read through as it comes: the memory it
    // takes does not grow with it, and what runs now is stored.
    void aGigabyteGuideLoadsInBoundedMemory() {
        const QString path = QDir::temp().filePath("guide-large.sqlite");
        QFile::remove(path);
        // One programme takes 486 bytes, so a part holds 2157 of them and about 2.2 million come
        // in all, ended two weeks before the load. The single one that runs now comes after them,
        // so it is found only by reading to the end.
        GeneratedGuide guide(
            "<tv><channel id=\"Big.tv\"><display-name>Big</display-name></channel>",
            Repeated("<programme start=\"20240301120000 +0000\" stop=\"20240301130000 +0000\" "
                     "channel=\"Big.tv\"><title lang=\"en\">An old programme</title><desc "
                     "lang=\"en\">" +
                     QByteArray(300, 'x') + "</desc><category>Old</category></programme>\n"),
            qint64(1) << 30, kLastProgramme + "</tv>");
        ResetPeakMemory();
        const qint64 before = PeakMemory();
        // The limit of 2 GB leaves room for the gigabyte and its tail, so the size bound is not
        // what is tested here.
        const GuideLoadOutcome outcome =
            LoadGuide(path, "large", guide, Utc("2024-03-15T12:05:00Z"), qint64(2) << 30);
        const qint64 grown = PeakMemory() - before;
        QCOMPARE(outcome.problem, QString());
        QCOMPARE(outcome.programmes, 1);
        // The old programmes are read and counted though not stored, which shows that the guide
        // was gone through and not given up early.
        QVERIFY(outcome.skipped > 2'000'000);
        // Far below the guide's size: a reading that held it would fail here.
        QVERIFY2(!kResidentMemoryTells || grown < (qint64(256) << 20),
                 qPrintable(QString::number(grown >> 20) + " MB"));
        QCOMPARE(GuideStore(path).nowNext("Big.tv", Utc("2024-03-15T12:05:00Z")).now->title,
                 "Last");
    }
};

ORVANTA_TEST_MAIN(TestGuide)
#include "test_guide.moc"
