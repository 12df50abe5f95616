/*
 * Turns stored stations into the channels a playlist lists. The query gives one row per station,
 * and rows that share a name and address are gathered into one record with all their genres and
 * countries. Each record is then spread over as many channels as it takes to name them all.
 * Records keep the order of their first station.
 */
#include "PlaylistExport.h"

#include "Sql.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>

namespace {

QString filterOf(ExportScope scope) {
    switch (scope) {
    case ExportScope::Favourites:
        return QStringLiteral("s.s_favorite <> 0 and s.s_language <> '1'");
    case ExportScope::Genres:
        return QStringLiteral("s.rc_id > 0 and s.s_language <> '1'");
    case ExportScope::Countries:
        return QStringLiteral("s.c_id > 0 and s.s_language <> '1'");
    case ExportScope::All:
        break;
    }
    // No condition at all: only this scope includes stations whose s_language is '1', which the
    // other three leave out.
    return QStringLiteral("1");
}

} // namespace

QList<PlaylistChannel> ChannelsToExport(const QSqlDatabase& db, ExportScope scope) {
    struct Filed {
        QString name, address;
        QStringList genres, countries;
        StationExtras extras;
    };
    // A database from before the extras has none to write.
    const QHash<int, StationExtras> extras = ReadAllStationExtras(db);
    QList<Filed> filed;
    QHash<QString, qsizetype> byKey; // name and address, as the columns compare
    // Left joins, because a station without a genre or a country must still come out; its missing
    // name reads as an empty string.
    QSqlQuery rows = RunSql(
        db, QStringLiteral("select s.s_name, s.s_url, g.rc_name, c.c_name, s.s_id from stations s "
                           "left join real_categories g on g.rc_id = s.rc_id and s.rc_id > 0 "
                           "left join categories c on c.c_id = s.c_id and s.c_id > 0 "
                           "where %1 order by s.s_id")
                .arg(filterOf(scope)));
    while (rows.next()) {
        const QString name = rows.value(0).toString();
        const QString address = rows.value(1).toString();
        if (address.trimmed().isEmpty())
            continue; // nothing a playlist could list
        // The line break keeps the parts apart: "ab" with "c" and "a" with "bc" get different
        // keys. Names that differ only in case fall together, under the spelling stored first.
        const QString key = name.toLower() + u'\n' + address.toLower();
        auto found = byKey.constFind(key);
        if (found == byKey.constEnd()) {
            // The position is stored rather than a pointer, since the list may move its elements
            // as it grows.
            found = byKey.insert(key, filed.size());
            filed << Filed{name, address, {}, {}, {}};
        }
        // Valid only until the next record is appended, so it is fetched anew for each row.
        Filed& channel = filed[*found];
        // The first station of the channel that has extras speaks for it.
        if (channel.extras.isEmpty())
            channel.extras = extras.value(rows.value(4).toInt());
        const QString genre = rows.value(2).toString();
        const QString country = rows.value(3).toString();
        if (!genre.isEmpty() && !channel.genres.contains(genre, Qt::CaseInsensitive))
            channel.genres << genre;
        if (!country.isEmpty() && !channel.countries.contains(country, Qt::CaseInsensitive))
            channel.countries << country;
    }
    QList<PlaylistChannel> channels;
    for (const Filed& one : filed) {
        // Genres Jazz and Blues with country Norway give two channels: Jazz with Norway, then
        // Blues with no country, as value() is empty past the end. A record with neither still
        // gives one channel, because of the 1.
        const qsizetype lines =
            std::max<qsizetype>({one.genres.size(), one.countries.size(), qsizetype(1)});
        for (qsizetype i = 0; i < lines; ++i)
            channels << PlaylistChannel{one.name, one.address, one.genres.value(i),
                                        one.countries.value(i), one.extras};
    }
    return channels;
}
