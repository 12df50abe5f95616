/*
 * Builds a database of made-up stations with plain SQL inserts, then enciphers the finished file
 * to the path asked for. WriteLargeChannelDatabase owns a temporary folder and passes a path in it
 * to writePlain, which creates the schema and fills genres, countries and stations in one
 * transaction. The shape argument runs both ways: its row counts are read, and its totals and
 * plain size are filled in.
 */
#include "LargeChannelDatabase.h"

#include "BenchRandom.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "DatabaseError.h"
#include "Schema.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <stdexcept>

namespace {

constexpr std::array<const char*, 24> kStyles{
    "Jazz",      "Rock",   "Pop",   "Blues",  "Soul",    "Country", "Folk",   "Reggae",
    "Classical", "Techno", "House", "Trance", "Ambient", "Hip Hop", "Gospel", "Latin",
    "Metal",     "Punk",   "Disco", "Funk",   "News",    "Talk",    "Sports", "Oldies"};
constexpr std::array<const char*, 10> kStyleKinds{"Classic", "Smooth", "Modern", "Underground",
                                                  "Easy",    "Hard",   "Local",  "World",
                                                  "Indie",   "Live"};
constexpr std::array<const char*, 28> kSyllables{"an",  "bel", "cor",  "dra", "el",  "fen", "gar",
                                                 "hal", "is",  "jor",  "kan", "lir", "mor", "nav",
                                                 "or",  "pel", "quin", "ros", "sul", "tar", "ur",
                                                 "val", "wen", "xa",   "yor", "zan", "ri",  "to"};
constexpr std::array<const char*, 20> kBrands{
    "Radio", "Kiss",  "Energy",  "Sky",     "Star", "Nova", "Metro", "Capital", "Heart", "Planet",
    "Wave",  "Pulse", "Sunrise", "Horizon", "Echo", "Vibe", "Coast", "Lounge",  "Urban", "Retro"};
constexpr std::array<const char*, 16> kTaglines{"the best music all day long",
                                                "hits around the clock",
                                                "your city, your sound",
                                                "non-stop classics",
                                                "news, talk and weather",
                                                "the sound of the weekend",
                                                "live from the studio",
                                                "fresh tracks every hour",
                                                "the station that plays it all",
                                                "late night grooves",
                                                "music for the road",
                                                "requests and dedications",
                                                "the home of good music",
                                                "all the greatest hits",
                                                "breakfast show and more",
                                                "quiet hours"};
constexpr std::array<const char*, 6> kBitrates{"32", "64", "96", "128", "192", "320"};
constexpr std::array<const char*, 4> kExtensions{"mp3", "aac", "ogg", "m3u"};

QString capitalised(QString word) {
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

// A name made of two or three syllables, unique among `taken`.
QString inventedName(BenchRandom& random, QSet<QString>& taken) {
    // Draws again until a name is new, so it would not end once every name was taken. 28 syllables
    // give at most 28 * 28 + 28 * 28 * 28 = 22,736 names, far above the 400 cities and 250 default
    // countries asked for.
    for (;;) {
        QString name;
        const int syllables = 2 + random.below(2);
        for (int i = 0; i < syllables; ++i)
            name += QLatin1String(random.pick(kSyllables));
        name = capitalised(name);
        if (!taken.contains(name)) {
            taken.insert(name);
            return name;
        }
    }
}

QStringList genreNames(int count) {
    QStringList names;
    // Goes through all 24 styles before moving to the next kind, so names do not repeat: 0 is
    // "Classic Jazz", 24 is "Smooth Jazz", 199 is "Indie Reggae". From 240 on the ten kinds are
    // used up and the round number takes over, as in "Jazz 10".
    for (int i = 0; names.size() < count; ++i) {
        const QString style = QLatin1String(kStyles[std::size_t(i) % kStyles.size()]);
        const std::size_t round = std::size_t(i) / kStyles.size();
        names << (round < kStyleKinds.size() ? QLatin1String(kStyleKinds[round]) + ' ' + style
                                             : QStringLiteral("%1 %2").arg(style).arg(round));
    }
    return names;
}

// "Nova Belcor 101.5 FM - hits around the clock (Valmor)", 30 to 60 characters.
QString stationName(BenchRandom& random, const QStringList& cities) {
    // The frequency runs from 87.0 to 107.9. The two cities are drawn independently, so they can
    // be the same one.
    QString name =
        QStringLiteral("%1 %2 %3.%4 FM - %5 (%6)")
            .arg(QLatin1String(random.pick(kBrands)), cities[random.below(cities.size())])
            .arg(87 + random.below(21))
            .arg(random.below(10))
            .arg(QLatin1String(random.pick(kTaglines)), cities[random.below(cities.size())]);
    // The cut can fall just after a space, which trimming removes.
    if (name.size() > 60)
        name = name.left(60).trimmed();
    return name;
}

QString streamAddress(BenchRandom& random, const QString& name, int index) {
    // The first two words become the host label: "Nova Belcor 101.5 FM ..." gives "nova-belcor".
    // The station's index in the path keeps addresses distinct even where names repeat.
    QString host = name.section(' ', 0, 1).toLower();
    host.replace(' ', '-');
    return QStringLiteral("http://stream%1.%2.example.net:%3/live/%4.%5")
        .arg(random.below(40))
        .arg(host)
        .arg(8000 + random.below(100))
        .arg(index)
        .arg(QLatin1String(random.pick(kExtensions)));
}

void writePlain(const QString& path, LargeChannelDatabase& shape) {
    const QString connectionName = QStringLiteral("largechanneldb");
    {
        // The inner block ends the lives of the handle and its query before removeDatabase is
        // called below; Qt warns that a connection is still in use if either outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        if (!db.open())
            throw DatabaseError(db.lastError());
        CreateSchema(db);
        // Without a surrounding transaction SQLite would commit each insert on its own, which is
        // far slower for this many rows.
        if (!db.transaction())
            throw DatabaseError(db.lastError());

        // Every random value below comes from this one generator, so adding, dropping or moving a
        // draw shifts all the data that follows it.
        BenchRandom random(0x2545F4914F6CDD1Dull);
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("insert into real_categories (rc_name) values (?)")))
            throw DatabaseError(query.lastError());
        for (const QString& genre : genreNames(shape.genres)) {
            query.bindValue(0, genre);
            if (!query.exec())
                throw DatabaseError(query.lastError());
        }
        // Shared by cities and countries, so no country bears the name of a city.
        QSet<QString> taken;
        QStringList cities;
        for (int i = 0; i < 400; ++i)
            cities << inventedName(random, taken);
        if (!query.prepare(QStringLiteral("insert into categories (c_name) values (?)")))
            throw DatabaseError(query.lastError());
        for (int i = 0; i < shape.countries; ++i) {
            query.bindValue(0, inventedName(random, taken));
            if (!query.exec())
                throw DatabaseError(query.lastError());
        }

        if (!query.prepare(QStringLiteral(
                "insert into stations (s_name, s_url, s_website, s_comment, s_bitrate, s_format,"
                " s_language, s_created, s_played, s_favorite, c_id, rc_id)"
                " values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            throw DatabaseError(query.lastError());
        const QDateTime origin(QDate(2015, 1, 1), QTime(0, 0));
        // A null value that still has the date type; it is bound as SQL NULL for stations that
        // were never played.
        const QVariant never(QMetaType::fromType<QDateTime>());
        // Counted afresh, so a shape that is used twice does not add up both runs.
        shape.listed = shape.favourites = 0;
        for (int i = 0; i < shape.stations; ++i) {
            const QString name = stationName(random, cities);
            const bool byCountry = i % 2 == 0;
            const bool favourite = random.below(50) == 0;
            const bool hidden = random.below(100) == 0;
            // Up to 3000 days after the origin, so into March 2023. The bound is 259,200,000
            // seconds, which still fits an int.
            const QDateTime created = origin.addSecs(qint64(random.below(3600 * 24 * 3000)));
            query.bindValue(0, name);
            query.bindValue(1, streamAddress(random, name, i));
            query.bindValue(2, QStringLiteral("http://www.%1.example.com/")
                                   .arg(name.section(' ', 0, 0).toLower()));
            query.bindValue(3, random.below(3) == 0 ? QString()
                                                    : QLatin1String(random.pick(kTaglines)));
            query.bindValue(4, QLatin1String(random.pick(kBitrates)));
            query.bindValue(5, random.below(2));
            // The hidden mark is kept in s_language: "1" for about one station in a hundred.
            query.bindValue(6, hidden ? QStringLiteral("1") : QString(""));
            query.bindValue(7, created);
            // About a quarter were never played; the rest were last played within 400 days of
            // being created, never before it.
            query.bindValue(8, random.below(4) == 0
                                   ? never
                                   : QVariant(created.addSecs(random.below(3600 * 24 * 400))));
            query.bindValue(9, favourite ? 1 : 0);
            // Even stations get a country and odd ones a genre, with 0 in the other column. The
            // ids drawn run from 1 to the count, which relies on the tables above numbering their
            // rows from 1. Both counts must be above zero once there are two stations, since
            // below() divides by them.
            query.bindValue(10, byCountry ? 1 + random.below(shape.countries) : 0);
            query.bindValue(11, byCountry ? 0 : 1 + random.below(shape.genres));
            if (!query.exec())
                throw DatabaseError(query.lastError());
            // A favourite that is also hidden is left out of both totals. With the default 100,000
            // stations, about 99,000 are listed and 1,980 of those are favourites.
            if (!hidden) {
                ++shape.listed;
                if (favourite)
                    ++shape.favourites;
            }
        }
        query.finish();
        if (!db.commit())
            throw DatabaseError(db.lastError());
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

} // namespace

void WriteLargeChannelDatabase(const QString& datPath, LargeChannelDatabase& shape) {
    // Deletes the folder and the plain database in it when the function is left, by return or by
    // exception.
    QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    const QString plain = work.filePath(QStringLiteral("plain.db"));
    writePlain(plain, shape);
    // Taken once writePlain has committed and closed the database, so the size is that of the
    // finished file.
    shape.plainBytes = QFileInfo(plain).size();
    if (!EncryptToFile(plain, datPath, ConfiguredCryptKey()))
        throw std::runtime_error("cannot encipher " + datPath.toStdString());
}
