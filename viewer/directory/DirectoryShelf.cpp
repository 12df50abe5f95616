/*
 * Copies directory stations into the channel database and later checks the kept ones against fresh
 * answers. keep() turns a record into row fields, refuses addresses that may not be played, and
 * files a new station in one row for its genre and one for its country. The directory id stored
 * beside each row is the link back: keptIds() collects the ids to ask for, and update() finds the
 * rows by them. update() changes nothing but addresses, and reports the rest by name.
 */
#include "DirectoryShelf.h"

#include "ChannelDatabase.h"
#include "ChoiceLookup.h"
#include "Clock.h"
#include "DatabaseError.h"
#include "DirectorySearch.h"
#include "PlaylistMapping.h"
#include "Sql.h"
#include "StationAddress.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>

namespace {

// The directory's tags are small letters ("classic rock"); the lists'
// genres begin with a capital.
QString GenreOf(const QString& tags) {
    // Only the text before the first comma counts: "classic rock,70s" gives "Classic rock". No
    // tags give an empty genre, which must not be indexed below.
    QString genre = PlainLine(tags.section(u',', 0, 0));
    if (!genre.isEmpty())
        genre[0] = genre[0].toUpper();
    return genre;
}

// The id of the list entry named `name` (letter case ignored), made when
// missing.
int IdOf(ChoiceLookup& list, const QString& name) {
    // An id of zero or less is taken as not found, because keep() passes 0 for the list a row does
    // not belong to.
    const std::optional<int> id = list.find(name);
    return id && *id > 0 ? *id : list.create(name);
}

QString NameList(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

} // namespace

KeptStation StationToKeep(const DirectoryStation& station) {
    KeptStation kept;
    kept.fields.name = PlainLine(station.name);
    kept.fields.url = PlayAddressOf(station);
    kept.fields.website = PlainLine(station.homepage);
    kept.fields.comment = PlainLine(station.tags);
    // An unknown bitrate leaves the field empty instead of storing "0".
    kept.fields.bitrate = station.bitrate > 0 ? QString::number(station.bitrate) : QString();
    kept.fields.language = PlainLine(station.language);
    kept.genre = GenreOf(station.tags);
    // The country code wins over the country's text, which is used only when there is no code.
    kept.country = station.countryCode.isEmpty() ? PlainLine(station.country)
                                                 : CountryName(station.countryCode.trimmed());
    kept.extras.logo = station.favicon.trimmed();
    kept.extras.directoryId = station.uuid;
    return kept;
}

QString DirectoryUpdate::text() const {
    // The count comes first, then one line for each list that has names. With 3 checked and one
    // gone, the text has two lines; the closing "up to date" line needs all four lists empty.
    QStringList lines{
        checked == 1
            ? QCoreApplication::translate("DirectoryShelf", "1 station from the directory checked.")
            : QCoreApplication::translate("DirectoryShelf",
                                          "%1 stations from the directory checked.")
                  .arg(checked)};
    if (!readdressed.isEmpty())
        lines << QCoreApplication::translate("DirectoryShelf", "New address: %1.")
                     .arg(NameList(readdressed));
    if (!gone.isEmpty())
        lines << QCoreApplication::translate(
                     "DirectoryShelf", "No longer in the directory (kept in your channels): %1.")
                     .arg(NameList(gone));
    if (!broken.isEmpty())
        lines << QCoreApplication::translate(
                     "DirectoryShelf",
                     "Marked broken by the directory (kept in your channels): %1.")
                     .arg(NameList(broken));
    if (!refused.isEmpty())
        lines << QCoreApplication::translate("DirectoryShelf",
                                             "New address refused, no player may open it (the old "
                                             "one is kept): %1.")
                     .arg(NameList(refused));
    if (readdressed.isEmpty() && gone.isEmpty() && broken.isEmpty() && refused.isEmpty())
        lines << QCoreApplication::translate("DirectoryShelf", "All are up to date.");
    return lines.join(u'\n');
}

DirectoryShelf::DirectoryShelf(ChannelDatabase& database, const Clock& clock)
    : m_database(database), m_clock(clock) {}

KeepOutcome DirectoryShelf::keep(const DirectoryStation& station, bool favourite) {
    const KeptStation kept = StationToKeep(station);
    const QString& name = kept.fields.name;
    // Refused before the database is touched, so a refusal leaves nothing behind.
    if (const QString refusal = PlayRefusal(kept.fields.url); !refusal.isEmpty())
        return {KeepOutcome::Kind::Refused,
                QCoreApplication::translate("DirectoryShelf", "\"%1\" cannot be kept: %2.")
                    .arg(name, refusal)};
    QSqlDatabase db = m_database.sql();
    // The address column compares as the imports do: letters in any case.
    QSqlQuery stored =
        RunSql(db, QStringLiteral("select s_id from stations where s_url = ?"), {kept.fields.url});
    if (stored.next()) {
        stored.finish();
        // Without a favourite asked for, nothing is written. Otherwise the update marks the row
        // with the lowest s_id, and only if no row of this address is a favourite yet: a station
        // filed under genre and country has two rows but gets one mark.
        if (!favourite)
            return {
                KeepOutcome::Kind::AlreadyStored,
                QCoreApplication::translate("DirectoryShelf", "\"%1\" is in your channels already.")
                    .arg(name)};
        // One favourite entry a station, as the Favourites command makes.
        RunSql(db,
               QStringLiteral("update stations set s_favorite = true where s_id = (select "
                              "min(s_id) from stations where s_url = ?) and not exists (select "
                              "1 from stations where s_url = ? and s_favorite)"),
               {kept.fields.url, kept.fields.url});
        m_database.markChanged();
        return {KeepOutcome::Kind::AlreadyStored,
                QCoreApplication::translate(
                    "DirectoryShelf", "\"%1\" is in your channels already; it is now a favourite.")
                    .arg(name)};
    }
    if (!db.transaction())
        throw DatabaseError(db.lastError());
    // Any failure from here to the commit lands in the catch below, which rolls back and passes
    // the error on to the caller.
    try {
        // Read once, so that the genre row and the country row carry the same time.
        const QDateTime now = m_clock.now();
        // A station with neither genre nor country would be in no list: it
        // goes under the genre "Radio".
        const QString genre =
            kept.genre.isEmpty() && kept.country.isEmpty() ? QStringLiteral("Radio") : kept.genre;
        // Never empty after the two blocks below, since the substitute genre steps in when both
        // names are missing; rows.first() relies on that. With both names present the genre row
        // comes first and takes the favourite mark.
        QList<qint64> rows;
        if (!genre.isEmpty()) {
            ChoiceLookup genres(m_database.connection(), ChoiceKind::Genres);
            rows << AppendStation(m_database.stations(), kept.fields, 0, IdOf(genres, genre), now);
        }
        if (!kept.country.isEmpty()) {
            ChoiceLookup countries(m_database.connection(), ChoiceKind::Countries);
            rows << AppendStation(m_database.stations(), kept.fields, IdOf(countries, kept.country),
                                  0, now);
        }
        for (const qint64 row : std::as_const(rows))
            StoreStationExtras(db, int(row), kept.extras);
        // One favourite entry a station, as the Favourites command makes.
        if (favourite)
            RunSql(db, QStringLiteral("update stations set s_favorite = true where s_id = ?"),
                   {rows.first()});
        if (!db.commit())
            throw DatabaseError(db.lastError());
    } catch (...) {
        db.rollback();
        throw;
    }
    // Reached only after a successful commit.
    m_database.markChanged();
    return {KeepOutcome::Kind::Added,
            favourite ? QCoreApplication::translate(
                            "DirectoryShelf", "\"%1\" was added to your channels and favourites.")
                            .arg(name)
                      : QCoreApplication::translate("DirectoryShelf",
                                                    "\"%1\" was added to your channels.")
                            .arg(name)};
}

QStringList DirectoryShelf::keptIds() const {
    const QSqlDatabase db = m_database.sql();
    if (!HasStationExtras(db))
        return {};
    QStringList ids;
    // A station's genre row and country row carry the same id, so repeats are skipped.
    for (const StationExtras& extras : ReadAllStationExtras(db))
        if (!extras.directoryId.isEmpty() && !ids.contains(extras.directoryId))
            ids << extras.directoryId;
    return ids;
}

DirectoryUpdate DirectoryShelf::update(const QStringList& asked,
                                       const std::vector<DirectoryStation>& answered) {
    // Holds pointers into `answered`, which must stay unchanged while this runs. The keys are in
    // small letters, as are the look-ups, so the letter case of an id does not matter.
    QHash<QString, const DirectoryStation*> byId;
    for (const DirectoryStation& station : answered)
        byId.insert(station.uuid.toLower(), &station);
    const QSqlDatabase db = m_database.sql();
    DirectoryUpdate update;
    const QHash<int, StationExtras> extras = ReadAllStationExtras(db);
    for (const QString& id : asked) {
        QList<int> rows;
        // Gathers all rows of the station, usually one for the genre and one for the country.
        for (auto kept = extras.begin(); kept != extras.end(); ++kept)
            if (kept->directoryId.compare(id, Qt::CaseInsensitive) == 0)
                rows << kept.key();
        // No row carries this id any more, for instance because the channel was deleted while the
        // directory was being asked; it is not counted as checked.
        if (rows.isEmpty())
            continue;
        ++update.checked;
        // The first row supplies the name and the old address for the whole station.
        QSqlQuery row =
            RunSql(db, QStringLiteral("select s_name, s_url from stations where s_id = ?"),
                   {rows.first()});
        if (!row.next())
            continue;
        const QString name = row.value(0).toString();
        const QString address = row.value(1).toString();
        row.finish();
        const DirectoryStation* station = byId.value(id.toLower());
        if (!station) {
            update.gone << name;
            continue;
        }
        // Tested before the address, so a station marked broken keeps its old address even if the
        // answer holds a new one.
        if (!station->lastCheckOk) {
            update.broken << name;
            continue;
        }
        const QString now = PlayAddressOf(*station);
        // An empty address never replaces a stored one, and an equal one needs no write.
        if (now.isEmpty() || CompareAddresses(now, address) == 0)
            continue;
        if (!PlayRefusal(now).isEmpty()) {
            update.refused << name;
            continue;
        }
        // Every row of the station gets the new address, so that its genre and country entries
        // stay alike.
        for (const int stationId : std::as_const(rows))
            RunSql(db, QStringLiteral("update stations set s_url = ? where s_id = ?"),
                   {now, stationId});
        m_database.markChanged();
        update.readdressed << name;
    }
    return update;
}
