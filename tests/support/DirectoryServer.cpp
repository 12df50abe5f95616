/*
 * Serves made-up radio station records over plain HTTP on the loopback address, from sockets that
 * live in a thread of their own. start() puts a Worker into that thread and has it listen. Each
 * connection is read to the end of its request head, logged, given a mode by its path, and then
 * answered once and closed, or left hanging. The test's thread and the worker meet in one Shared
 * object with a mutex. A request works on a copy of the stations taken as it arrives, so a change
 * shows from the next request on. setMode() needs start() first, as it runs code in the worker's
 * thread.
 */
#include "DirectoryServer.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtEndian>
#include <algorithm>

namespace testsupport {

namespace {

constexpr qint64 kOversize = 50LL * 1024 * 1024;

struct Place {
    const char* country;
    const char* code;
    const char* state;
    const char* language;
    const char* languageCodes;
};
constexpr Place kPlaces[] = {
    {"Germany", "DE", "Berlin", "german", "de"},
    {"France", "FR", "Paris", "french", "fr"},
    {"Austria", "AT", "Vienna", "german", "de"},
    {"Australia", "AU", "Victoria", "english", "en"},
    {"The United Kingdom Of Great Britain And Northern Ireland", "GB", "London", "english", "en"}};
// This table has five entries like kPlaces and kWords, so n % 5 picks a place, tags and a word
// that always go together. Changing the length of one table would break up those sets.
constexpr const char* kTags[] = {"jazz,smooth jazz", "rock,classic rock,80s", "news,talk",
                                 "pop,top 40", "classical"};
constexpr const char* kWords[] = {"Jazz", "Rock", "News", "Pop", "Classic"};

QString UuidOf(int n) {
    return QStringLiteral("960e57c5-0601-11e8-ae97-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// A negative length leaves Content-Length out, and then only the closing of the connection marks
// the end of the body. Truncated and Oversized rely on this.
QByteArray Head(const QByteArray& status, const QByteArray& type, qint64 length) {
    QByteArray head =
        "HTTP/1.0 " + status + "\r\nConnection: close\r\nContent-Type: " + type + "\r\n";
    if (length >= 0)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    return head + "\r\n";
}

// A record's logo path made an address on the server at `base`.
QJsonObject WithLogoAt(const QString& base, QJsonObject station) {
    // A logo that already has its base no longer begins with /logos/, so going over a record twice
    // changes nothing. A null or missing favicon reads as empty text and is left alone too.
    const QString favicon = station.value(QLatin1String("favicon")).toString();
    if (favicon.startsWith(u"/logos/"))
        station.insert(QStringLiteral("favicon"), base + favicon);
    return station;
}

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast comes first because char may be signed, and a byte such as 0x89 would otherwise
        // spread ones over the upper bits.
        crc ^= quint8(byte);
        // The subtraction makes a mask without a branch: 0 - 1 is all ones and applies the
        // polynomial, 0 - 0 is zero and leaves only the shift.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray BigEndian(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data, so the empty IEND
// chunk is 12 bytes long with a length of 0.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
    return BigEndian(quint32(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// Going through QVariant lets a number read as its digits, where toString() on the JSON value
// would give empty text. Null and missing fields read as empty.
QString Text(const QJsonObject& station, const char* key) {
    return station.value(QLatin1String(key)).toVariant().toString();
}

// Numbers and numbers written as text both work, so "4242" gives 4242. Null and missing fields
// give 0, so a caller that must tell them from a real 0 has to check first.
int Number(const QJsonObject& station, const char* key) {
    return station.value(QLatin1String(key)).toVariant().toInt();
}

} // namespace

// Everything derives from n, so a number gives the same record each time. Station 1 takes the
// second entry of each table and becomes "Rock Radio 001" in Paris, with 37 votes, MP3 at 128 and
// a click trend of 11 - 40 = -29. The live address goes into url_resolved, the other one into url.
QJsonObject DirectoryServer::station(int n, const QString& liveUrl, const QString& otherUrl) {
    const Place& place = kPlaces[n % std::size(kPlaces)];
    const char* tags = kTags[n % std::size(kTags)];
    const QString name = QStringLiteral("%1 Radio %2")
                             .arg(QLatin1String(kWords[n % std::size(kWords)]))
                             .arg(n, 3, 10, QLatin1Char('0'));
    // The fields and their forms as the directory's documented example has them.
    return QJsonObject{
        {"changeuuid",
         QStringLiteral("610cafba-71d8-40fc-bf68-%1").arg(n, 12, 10, QLatin1Char('0'))},
        {"stationuuid", UuidOf(n)},
        {"serveruuid", QJsonValue::Null},
        {"name", name},
        {"url", otherUrl},
        {"url_resolved", liveUrl},
        {"homepage", QStringLiteral("https://radio%1.example.org/").arg(n)},
        // Made an address of this server's own when it starts.
        {"favicon", QStringLiteral("/logos/%1.png").arg(n)},
        {"tags", QLatin1String(tags)},
        {"country", QLatin1String(place.country)},
        {"countrycode", QLatin1String(place.code)},
        {"iso_3166_2", QJsonValue::Null},
        {"state", QLatin1String(place.state)},
        {"language", QLatin1String(place.language)},
        {"languagecodes", QLatin1String(place.languageCodes)},
        {"votes", (n * 37) % 1000},
        {"lastchangetime", "2023-05-02 14:38:49"},
        {"lastchangetime_iso8601", "2023-05-02T14:38:49Z"},
        {"codec", n % 3 == 0 ? "AAC" : "MP3"},
        {"bitrate", QJsonArray{64, 128, 192, 320}[n % 4]},
        {"hls", 0},
        {"lastcheckok", 1},
        {"lastchecktime", "2024-01-20 08:10:12"},
        {"lastchecktime_iso8601", "2024-01-20T08:10:12Z"},
        {"lastcheckoktime", "2024-01-20 08:10:12"},
        {"lastcheckoktime_iso8601", "2024-01-20T08:10:12Z"},
        {"lastlocalchecktime", "2024-01-20 01:04:52"},
        {"lastlocalchecktime_iso8601", "2024-01-20T01:04:52Z"},
        {"clicktimestamp", "2024-01-20 09:41:03"},
        {"clicktimestamp_iso8601", "2024-01-20T09:41:03Z"},
        {"clickcount", (n * 53) % 5000},
        {"clicktrend", (n * 11) % 97 - 40},
        {"ssl_error", 0},
        {"geo_lat", 52.52},
        {"geo_long", 13.405},
        {"has_extended_info", false},
    };
}

// Numbers 1 to 250 are ordinary, and 251 to 263 are the odd records in the order written below.
// Their ids follow from that order, so a record added in the middle shifts the ids of those after
// it.
QList<QJsonObject> DirectoryServer::stations(const QString& liveUrl, const QString& otherUrl) {
    QList<QJsonObject> all;
    for (int n = 1; n <= kOrdinaryStations; ++n)
        all << station(n, liveUrl, otherUrl);
    int n = kOrdinaryStations;
    // Starts from an ordinary record of the next number, so a field that the call doesn't name
    // stays as station() made it.
    const auto special = [&](const QJsonObject& fields) {
        QJsonObject record = station(++n, liveUrl, otherUrl);
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            if (field.value().isUndefined())
                record.remove(field.key());
            else
                record.insert(field.key(), field.value());
        }
        all << record;
    };
    // As written by many hands: nulls, fields left out, fields we do not
    // know, numbers as text, markup and control characters in names, and
    // addresses no player may open.
    special({{"name", "Nullwelle"},
             {"url_resolved", QJsonValue::Null},
             {"url", liveUrl},
             {"tags", QJsonValue::Null},
             {"country", QJsonValue::Null},
             {"countrycode", QJsonValue::Null},
             {"codec", QJsonValue::Null},
             {"bitrate", QJsonValue::Null},
             {"votes", QJsonValue::Null},
             {"homepage", QJsonValue::Null},
             {"favicon", QJsonValue::Null}});
    // Built by hand rather than by special(), so that it holds just an id, a name and url. Having
    // no lastcheckok, it still passes the hidebroken filter in search().
    QJsonObject sparse{{"stationuuid", UuidOf(++n)}, {"name", "Sparse FM"}, {"url", liveUrl}};
    all << sparse;
    special({{"name", "Extrawelle"},
             {"geo_distance", 1234.5},
             {"future_field", QJsonObject{{"nested", QJsonArray{1, 2}}}},
             {"votes", "4242"},
             {"bitrate", "96"},
             {"clickcount", "17"},
             {"lastcheckok", "1"}});
    special({{"name", "<b>Markup</b> &amp; <i>Radio</i>"}, {"tags", "<script>x</script>,news"}});
    special({{"name", QStringLiteral("Control\u0007Bell\nRadio\r\t")},
             {"tags", QStringLiteral("a\u0001b,c")}});
    special({{"name", "Pipe Radio"}, {"url_resolved", "fd://0"}});
    special({{"name", "Local File Radio"}, {"url_resolved", ""}, {"url", "/etc/passwd"}});
    special({{"name", "Page Radio"}, {"url_resolved", "<html><body>page</body></html>"}});
    special({{"name", "Broken Radio"}, {"lastcheckok", 0}});
    // Filed under no country, language or tag, so the lists' counts stay.
    const auto unfiled = [&special](QJsonObject fields) {
        // list() skips empty text, and no country, language or tag asked for in search() matches
        // it.
        for (const char* key : {"country", "countrycode", "language", "tags"})
            fields.insert(QLatin1String(key), "");
        fields.insert("codec", "MP3");
        fields.insert("bitrate", 128);
        special(fields);
    };
    unfiled({{"name", QString(100000, u'X')}});
    unfiled({{"name", QStringLiteral("RTL \u202EMF olleh\u202C FM")}});
    // Counts no whole number holds.
    unfiled({{"name", "Huge Votes"}, {"votes", 1e308}});
    unfiled({{"name", "Sunken Votes"}, {"votes", "-1e400"}});
    return all;
}

// Worker holds a reference to this, so it must outlive the thread. The destructor sees to that by
// waiting.
struct DirectoryServer::Shared {
    QString liveUrl;
    QString otherUrl;
    QString base; // this server's address, once it listens
    QMutex mutex; // guards what follows
    QList<QJsonObject> stations;
    // Path prefixes with their modes, in the order they were set; the last match wins.
    QList<std::pair<QString, Mode>> modes;
    int flood = 0;
    QList<Logged> log;
    QSet<QString> voted; // station ids voted for since the stations were reset
};

// Owns the listening socket and answers the requests. Once start() has moved it, its methods run
// in the server's thread, and the test's thread reaches them through blocking queued calls.
class DirectoryServer::Worker : public QObject {
public:
    explicit Worker(Shared& shared) : m_shared(shared) {
        connect(m_server, &QTcpServer::newConnection, this, &Worker::accept);
    }

    bool listen(quint16 port) { return m_server->listen(QHostAddress::LocalHost, port); }
    void close() { m_server->close(); }
    quint16 port() const { return m_server->serverPort(); }

private:
    void accept() {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // A request may come in several pieces, so each socket's closure collects its own head
            // until the empty line arrives.
            connect(socket, &QTcpSocket::readyRead, socket,
                    [this, socket, head = QByteArray()]() mutable {
                        head += socket->readAll();
                        const qsizetype end = head.indexOf("\r\n\r\n");
                        // At 16 KiB the wait ends, and a head without an empty line is served from
                        // what has come.
                        if (end < 0 && head.size() < 16 * 1024)
                            return;
                        // Data that comes later must not start a second answer on the same socket.
                        disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
                        serve(socket, head.first(end < 0 ? head.size() : end));
                    });
        }
    }

    // Logs the request whatever the mode. Logos are answered before the mode is looked at, so they
    // still work while the JSON paths hang or fail.
    void serve(QTcpSocket* socket, const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        const QUrl target(QString::fromUtf8(first.value(1)));
        // The logged query is fully decoded for reading. The filters are parsed further down from
        // a form in which an escaped & stays escaped and can't pass for a separator.
        Logged logged{target.path(), target.query(QUrl::FullyDecoded), {}};
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                logged.userAgent = line.sliced(11).trimmed();
        }
        Mode mode = Mode::Answer;
        int flood = 0;
        {
            // Held only for the log entry and the copies. It must be free again before answer(),
            // which locks the same non-recursive mutex for votes.
            QMutexLocker lock(&m_shared.mutex);
            m_shared.log << logged;
            // There is no break, so a later entry overrides an earlier one: after Hang for
            // everything and then Answer for /json/url/, that path is answered while the searches
            // hang.
            for (const auto& [prefix, given] : m_shared.modes) {
                if (logged.path.startsWith(prefix))
                    mode = given;
            }
            flood = m_shared.flood;
            m_stations = m_shared.stations;
        }
        if (logged.path.startsWith(u"/logos/")) {
            sendLogo(socket, logged.path);
            return;
        }
        switch (mode) {
        case Mode::Refuse:
        case Mode::Hang:
            return; // an unanswered connection, kept open
        case Mode::Unavailable:
            send(socket, Head("503 Service Unavailable", "text/plain", 20),
                 "Service Unavailable\n");
            return;
        case Mode::Html: {
            const QByteArray page = "<!DOCTYPE html><html><head><title>Maintenance</title></head>"
                                    "<body><h1>Back soon</h1></body></html>";
            send(socket, Head("200 OK", "text/html; charset=utf-8", page.size()), page);
            return;
        }
        case Mode::Oversized:
            sendOversized(socket);
            return;
        case Mode::Truncated:
        case Mode::Answer:
            break;
        }
        QByteArray body = answer(logged.path, QUrlQuery(target.query()), flood);
        // Null stands for a path that answer() doesn't know. A search without results is "[]",
        // which isn't null.
        if (body.isNull()) {
            send(socket, Head("404 Not Found", "text/plain", 10), "Not found\n");
            return;
        }
        if (mode == Mode::Truncated) {
            // Cut where a record is half sent; no length, so only the JSON shows it.
            body.truncate(body.size() / 2);
            send(socket, Head("200 OK", "application/json", -1), body);
            return;
        }
        send(socket, Head("200 OK", "application/json", body.size()), body);
    }

    // "/logos/N.png": a picture of its own colour for each station.
    static void sendLogo(QTcpSocket* socket, const QString& path) {
        // For /logos/7.png the first section() leaves 7.png and the second leaves 7.
        const QByteArray png =
            DirectoryServer::logo(path.section(u'/', 2).section(u'.', 0, 0).toInt());
        send(socket, Head("200 OK", "image/png", png.size()), png);
    }

    // disconnectFromHost() waits until the written bytes have gone out, so it may follow the
    // writes at once.
    static void send(QTcpSocket* socket, const QByteArray& head, const QByteArray& body) {
        socket->write(head);
        socket->write(body);
        socket->disconnectFromHost();
    }

    // 50 MB of station records, written as the client takes them, with no
    // length said before, so only counting what comes shows the size.
    static void sendOversized(QTcpSocket* socket) {
        socket->write(Head("200 OK", "application/json", -1));
        QByteArray chunk = "[";
        const QByteArray record =
            QJsonDocument(station(1, QStringLiteral("http://127.0.0.1:9/a"), QString()))
                .toJson(QJsonDocument::Compact) +
            ',';
        while (chunk.size() < 256 * 1024)
            chunk += record;
        // The connection keeps its own copy of the closure, so the total is shared: the direct
        // call of more() and the later ones by signal must add to the same count.
        auto sent = std::make_shared<qint64>(0);
        const auto more = [socket, chunk, sent] {
            // Tops the socket up to about 1 MiB and leaves the rest to the next bytesWritten, so
            // the 50 MB never sit in memory together.
            while (socket->bytesToWrite() < 1024 * 1024 && *sent < kOversize) {
                socket->write(chunk);
                *sent += chunk.size();
            }
            if (*sent >= kOversize && socket->bytesToWrite() == 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    // Turns a path into its JSON body. The records come from m_stations, which serve() has just
    // filled, except in a flood, which makes them afresh.
    QByteArray answer(const QString& path, const QUrlQuery& query, int flood) {
        const auto json = [](const QJsonArray& array) {
            return QJsonDocument(array).toJson(QJsonDocument::Compact);
        };
        if (path == u"/json/stations/search") {
            // Filters, changes and removals have no effect here, and the numbers above 250 are
            // ordinary records, not the odd ones.
            if (flood > 0) {
                QJsonArray all;
                for (int n = 1; n <= flood; ++n)
                    all << WithLogoAt(m_shared.base,
                                      station(n, m_shared.liveUrl, m_shared.otherUrl));
                return json(all);
            }
            return json(search(query));
        }
        if (path == u"/json/countries" || path == u"/json/languages" || path == u"/json/tags")
            return json(list(path));
        if (path.startsWith(u"/json/vote/")) {
            // As the directory answers: one vote for a station from one
            // address in ten minutes.
            const QString uuid = path.mid(11);
            const auto answer = [](bool ok, const char* message) {
                return QJsonDocument(QJsonObject{{"ok", ok}, {"message", message}})
                    .toJson(QJsonDocument::Compact);
            };
            if (std::none_of(m_stations.cbegin(), m_stations.cend(),
                             [&uuid](const QJsonObject& station) {
                                 return Text(station, "stationuuid") == uuid;
                             }))
                return answer(false, "VoteError 'could not find station with matching id'");
            // A vote counts until resetStations(), however much time passes, and leaves the
            // record's votes field as it was.
            QMutexLocker lock(&m_shared.mutex);
            if (m_shared.voted.contains(uuid))
                return answer(false, "VoteError 'you are voting for the same station too often'");
            m_shared.voted.insert(uuid);
            return answer(true, "voted for station successfully");
        }
        // Nullwelle's url comes back as null, and Sparse FM's is left out, since a QJsonObject
        // drops an undefined value.
        if (path.startsWith(u"/json/url/")) {
            const QString uuid = path.mid(10);
            for (const QJsonObject& station : m_stations) {
                if (Text(station, "stationuuid") == uuid)
                    return QJsonDocument(QJsonObject{{"ok", "true"},
                                                     {"message", "retrieved station url"},
                                                     {"stationuuid", uuid},
                                                     {"name", station.value("name")},
                                                     {"url", station.value("url_resolved")}})
                        .toJson(QJsonDocument::Compact);
            }
            return QJsonDocument(QJsonObject{{"ok", "false"}, {"message", "station not found"}})
                .toJson(QJsonDocument::Compact);
        }
        if (path == u"/json/stations/byuuid") {
            const QStringList uuids = query.queryItemValue(QStringLiteral("uuids")).split(u',');
            // The result follows the order of the server's list, not of the ids asked for, and
            // unknown ids are left out.
            QJsonArray found;
            for (const QJsonObject& station : m_stations) {
                if (uuids.contains(Text(station, "stationuuid")))
                    found << station;
            }
            return json(found);
        }
        return {};
    }

    // Filters, then orders, then cuts out the page, so offset and limit count matching records in
    // their final order. A filter left out or empty lets everything through.
    QJsonArray search(const QUrlQuery& query) const {
        const auto value = [&query](const char* key) {
            return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
        };
        const auto exact = [&value](const char* key) { return value(key) == u"true"; };
        QList<QJsonObject> found;
        for (const QJsonObject& station : m_stations) {
            const auto matches = [&](const char* field, const char* key, bool whole) {
                const QString wanted = value(key);
                const QString text = Text(station, field);
                return wanted.isEmpty() || (whole ? text.compare(wanted, Qt::CaseInsensitive) == 0
                                                  : text.contains(wanted, Qt::CaseInsensitive));
            };
            const QString tag = value("tag");
            const QStringList tags = Text(station, "tags").split(u',');
            // An exact tag must equal one of the comma-separated ones; otherwise a part of the
            // text is enough. So "classic" finds both "classic rock" and "classical", but with
            // tagExact it finds neither.
            const bool tagMatches =
                tag.isEmpty() ||
                (exact("tagExact") ? tags.contains(tag, Qt::CaseInsensitive)
                                   : Text(station, "tags").contains(tag, Qt::CaseInsensitive));
            if (!matches("name", "name", exact("nameExact")) ||
                !matches("country", "country", exact("countryExact")) ||
                !matches("language", "language", exact("languageExact")) || !tagMatches)
                continue;
            // A missing lastcheckok would read as 0, that is as broken, so its presence is checked
            // first.
            if (value("hidebroken") == u"true" && station.contains("lastcheckok") &&
                Number(station, "lastcheckok") == 0)
                continue;
            found << station;
        }
        const QString order = value("order");
        const bool reverse = value("reverse") == u"true";
        // The sort is stable, so equal records keep the list's order and the pages of one search
        // fit together across requests.
        std::stable_sort(found.begin(), found.end(),
                         [&order, reverse](const QJsonObject& a, const QJsonObject& b) {
                             // Reversing swaps the operands. Negating the result instead would put
                             // equal records before each other, which std::stable_sort doesn't
                             // allow.
                             if (order == u"name")
                                 return reverse ? Text(b, "name") < Text(a, "name")
                                                : Text(a, "name") < Text(b, "name");
                             if (order.isEmpty())
                                 return false;
                             const QByteArray key = order.toLatin1();
                             return reverse ? Number(b, key) < Number(a, key)
                                            : Number(a, key) < Number(b, key);
                         });
        const int offset = value("offset").toInt();
        const int limit = query.hasQueryItem("limit") ? value("limit").toInt() : 100000;
        QJsonArray page;
        // With all 263 records found, an offset of 250 and a limit of 100 give the last 13. An
        // offset past the end gives an empty page.
        for (qsizetype i = offset; i < found.size() && page.size() < limit; ++i)
            page << found[i];
        return page;
    }

    QJsonArray list(const QString& path) const {
        // Maps a name to its country code and count; the code stays empty for languages and tags.
        // QMap keeps the names sorted, which sets the order of the answer.
        QMap<QString, std::pair<QString, int>> counts;
        for (const QJsonObject& station : m_stations) {
            if (path == u"/json/countries") {
                if (!Text(station, "country").isEmpty())
                    ++counts[Text(station, "country")].second,
                        counts[Text(station, "country")].first = Text(station, "countrycode");
            } else if (path == u"/json/languages") {
                if (!Text(station, "language").isEmpty())
                    ++counts[Text(station, "language")].second;
            } else {
                for (const QString& tag : Text(station, "tags").split(u',', Qt::SkipEmptyParts))
                    ++counts[tag].second;
            }
        }
        QJsonArray entries;
        // With the stations as first made, Australia goes out as the number 52, Austria as the
        // text "51" and France as the number 51.
        bool asText = false;
        for (auto entry = counts.begin(); entry != counts.end(); ++entry) {
            QJsonObject record{{"name", entry.key()}};
            if (path == u"/json/countries")
                record.insert("iso_3166_1", entry->first);
            else if (path == u"/json/languages")
                record.insert("iso_639", QJsonValue::Null);
            // Every other count as text, as some servers send it.
            record.insert("stationcount", asText ? QJsonValue(QString::number(entry->second))
                                                 : QJsonValue(entry->second));
            asText = !asText;
            entries << record;
        }
        return entries;
    }

    Shared& m_shared;
    QList<QJsonObject> m_stations; // as they were when the request came
    // Being a child of the worker, it moves along in moveToThread() and is deleted with it.
    QTcpServer* m_server = new QTcpServer(this);
};

// No lock is needed, as the thread isn't running yet. Logos are still bare paths here, because the
// port is known only after start().
DirectoryServer::DirectoryServer(const QString& liveUrl, const QString& otherUrl)
    : m_shared(std::make_unique<Shared>()) {
    m_shared->liveUrl = liveUrl;
    m_shared->otherUrl = otherUrl;
    m_shared->stations = stations(liveUrl, otherUrl);
}

// The wait must be over before m_shared goes, as the worker uses it until the thread ends.
DirectoryServer::~DirectoryServer() {
    m_thread.quit();
    m_thread.wait();
}

// Returns whether the server listens. The blocking call waits for the worker's attempt, so m_port
// is set and baseUrl() can be used afterwards. Port 0 lets the system pick a free one.
bool DirectoryServer::start() {
    m_worker = new Worker(*m_shared);
    m_worker->moveToThread(&m_thread);
    // Has the worker deleted in the thread that its sockets belong to.
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    bool listening = false;
    QMetaObject::invokeMethod(
        m_worker,
        [this, &listening] {
            listening = m_worker->listen(0);
            m_port = m_worker->port();
        },
        Qt::BlockingQueuedConnection);
    QMutexLocker lock(&m_shared->mutex);
    m_shared->base = baseUrl();
    for (QJsonObject& station : m_shared->stations)
        station = WithLogoAt(m_shared->base, station);
    return listening;
}

QString DirectoryServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// An empty prefix replaces all earlier modes; any other is added after them and so takes
// precedence for its paths.
void DirectoryServer::setMode(Mode mode, const QString& pathPrefix) {
    {
        // Released before the blocking call below. The worker may be waiting for this lock in
        // serve(), and the two threads would then wait for each other.
        QMutexLocker lock(&m_shared->mutex);
        if (pathPrefix.isEmpty())
            m_shared->modes.clear();
        m_shared->modes.append({pathPrefix, mode});
    }
    // Refusing is a closed port; any other mode listens on it again.
    const bool refuse = mode == Mode::Refuse && pathPrefix.isEmpty();
    // Sockets may be used only in their own thread, so closing and listening happen there.
    // Listening takes the old m_port again, which keeps baseUrl() true.
    QMetaObject::invokeMethod(
        m_worker,
        [this, refuse] {
            if (refuse)
                m_worker->close();
            else if (!m_worker->port())
                m_worker->listen(m_port);
        },
        Qt::BlockingQueuedConnection);
}

void DirectoryServer::setFlood(int count) {
    QMutexLocker lock(&m_shared->mutex);
    m_shared->flood = count;
}

QList<DirectoryServer::Logged> DirectoryServer::requests() const {
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->log;
}

QList<DirectoryServer::Logged> DirectoryServer::requests(const QString& prefix) const {
    QList<Logged> found;
    // requests() gives a copy and has let go of the lock again, so the filtering doesn't hold up
    // the worker.
    for (const Logged& logged : requests()) {
        if (logged.path.startsWith(prefix))
            found << logged;
    }
    return found;
}

void DirectoryServer::clearLog() {
    QMutexLocker lock(&m_shared->mutex);
    m_shared->log.clear();
}

// Each channel lies between 40 and 239. Station 1 gives 107, 171 and 69, and so does 201, as the
// colours repeat after 200 numbers.
std::array<quint8, 3> DirectoryServer::logoColour(int n) {
    return {quint8(40 + (n * 67) % 200), quint8(40 + (n * 131) % 200), quint8(40 + (n * 29) % 200)};
}

// The pixel data is 48 rows of 145 bytes, one filter byte and 48 times three channels, 6960 bytes
// before compression.
QByteArray DirectoryServer::logo(int n) {
    constexpr int kSide = 48;
    const auto [red, green, blue] = logoColour(n);
    QByteArray rows;
    for (int y = 0; y < kSide; ++y) {
        rows += '\0'; // no filter
        for (int x = 0; x < kSide; ++x)
            rows.append(char(red)).append(char(green)).append(char(blue));
    }
    // Width, height, 8 bits a sample, true colour, the standard methods.
    const QByteArray header = BigEndian(kSide) + BigEndian(kSide) + QByteArray("\x08\x02\0\0\0", 5);
    // qCompress is a zlib stream behind a four-byte length.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", qCompress(rows).mid(4)) + PngChunk("IEND", {});
}

QString DirectoryServer::uuid(int n) {
    return UuidOf(n);
}

// An unknown uuid changes nothing. The values go out as given, so a new logo needs its full
// address here.
void DirectoryServer::changeStation(const QString& uuid, const QJsonObject& fields) {
    QMutexLocker lock(&m_shared->mutex);
    for (QJsonObject& station : m_shared->stations) {
        if (Text(station, "stationuuid") != uuid)
            continue;
        for (auto field = fields.begin(); field != fields.end(); ++field)
            station.insert(field.key(), field.value());
    }
}

// Modes, flood and log stay as they are. The new records have bare logo paths again, so they need
// the base put in front once more.
void DirectoryServer::resetStations() {
    QMutexLocker lock(&m_shared->mutex);
    m_shared->voted.clear();
    m_shared->stations.clear();
    for (const QJsonObject& station : stations(m_shared->liveUrl, m_shared->otherUrl))
        m_shared->stations << WithLogoAt(m_shared->base, station);
}

// A vote for a removed station is answered as for an unknown id, until resetStations() brings it
// back.
void DirectoryServer::removeStation(const QString& uuid) {
    QMutexLocker lock(&m_shared->mutex);
    m_shared->stations.removeIf(
        [&uuid](const QJsonObject& station) { return Text(station, "stationuuid") == uuid; });
}

} // namespace testsupport
