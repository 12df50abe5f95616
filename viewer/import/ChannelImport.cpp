/*
 * Stores imported stations in the database, up to one row for the genre and one for the country of
 * a channel. A line is split, each group name is looked up, needsRow decides whether the address
 * is already filed there, and InsertStation writes the row, after the group where that is new.
 * ImportChannelList runs this for a whole list in one transaction and lets events through between
 * lines, after which the lists have to be refreshed. Calling knowStoredAddresses before a run
 * replaces database checks with look-ups of hashes where these settle the question.
 */
#include "ChannelImport.h"

#include "ChannelLine.h"
#include "Clock.h"
#include "Connection.h"
#include "FramePacer.h"
#include "ImportTransaction.h"
#include "Sql.h"
#include "StationForm.h"

// rc_id holds a station's genre and c_id its country. Both queries are prepared once and run with
// new values for each check.
ChannelImport::ChannelImport(const Connection& connection, Table& stations, const Clock& clock)
    : m_connection(connection), m_stations(stations), m_clock(clock),
      m_genres(connection, ChoiceKind::Genres), m_countries(connection, ChoiceKind::Countries),
      m_underGenre(PrepareSql(connection.database(),
                              QStringLiteral("select s_id from stations where s_url = ? and "
                                             "rc_id = ? limit 1"))),
      m_underCountry(PrepareSql(connection.database(),
                                QStringLiteral("select s_id from stations where s_url = ? and "
                                               "c_id = ? limit 1"))) {}

QSqlDatabase ChannelImport::database() const {
    return m_connection.database();
}

void ChannelImport::refreshLists() {
    m_genres.refresh();
    m_countries.refresh();
}

void ChannelImport::reloadLists() {
    m_genres.reload();
    m_countries.reload();
}

namespace {

// As the address column compares: ASCII letters without regard to case.
QString addressKey(const QString& address) {
    // Two addresses the column holds equal must give the same key. Were the key stricter, needsRow
    // could take a stored address for a new one and add it twice. "Radio.Ä" becomes "radio.Ä", the
    // umlaut untouched.
    QString key = address;
    for (QChar& c : key)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return key;
}

size_t addressHash(const QString& address) {
    return qHash(addressKey(address));
}

} // namespace

// The set holds what is stored at this moment, so the record of rows filed earlier starts empty;
// InsertStation adds the later ones to it.
void ChannelImport::knowStoredAddresses() {
    QSet<size_t> stored;
    QSqlQuery rows = RunSql(database(), QStringLiteral("select distinct s_url from stations"));
    while (rows.next())
        stored.insert(addressHash(rows.value(0).toString()));
    m_storedAddresses = std::move(stored);
    m_filed.clear();
}

// The kind keeps genre 5 and country 5 apart, as each list numbers its own rows.
size_t ChannelImport::filedKey(char kind, int id, const QString& address) {
    return qHashMulti(0, kind, id, addressHash(address));
}

bool ChannelImport::needsRow(ChoiceLookup& list, QSqlQuery& filedUnder, const QString& group,
                             const QString& address) {
    if (group.trimmed().isEmpty())
        return false;
    const std::optional<int> id = list.find(group);
    // A new group, or a match of the placeholder (-1), gets a row untested.
    if (!id || *id == -1)
        return true;
    // Only hashes are kept, so a large import stays small: a hash met before
    // is asked of the database, which knows for sure.
    if (m_storedAddresses && !m_storedAddresses->contains(addressHash(address)) &&
        !m_filed.contains(filedKey(&list == &m_genres ? 'g' : 'c', *id, address)))
        return true;
    ExecSql(filedUnder, {address, *id});
    const bool filed = filedUnder.next();
    filedUnder.finish();
    return !filed;
}

void ChannelImport::ImportLine(const QString& line) {
    const ChannelLine channel = SplitChannelLine(line);
    ImportChannel(channel.name, channel.address, channel.genre, channel.country);
}

int ChannelImport::ImportChannel(const QString& name, const QString& address, const QString& genre,
                                 const QString& country, const StationExtras& extras) {
    int rows = 0;
    if (needsRow(m_genres, m_underGenre, genre, address)) {
        AddGenreStation(name, address, genre, extras);
        ++rows;
    }
    if (needsRow(m_countries, m_underCountry, country, address)) {
        AddCountryStation(name, address, country, extras);
        ++rows;
    }
    return rows;
}

int ChannelImport::idOf(ChoiceLookup& list, const QString& name) {
    if (const std::optional<int> id = list.find(name))
        return *id;
    const int id = list.create(name);
    // A created group counts as written at once, even if no station row follows.
    m_wrote = true;
    return id;
}

void ChannelImport::AddGenreStation(const QString& name, const QString& address,
                                    const QString& genre, const StationExtras& extras) {
    countStation();
    // idOf may have to store the genre, which happens first, since the station row needs its id.
    // The 0 means no country.
    InsertStation(name, address, 0, idOf(m_genres, genre), extras);
}

void ChannelImport::AddCountryStation(const QString& name, const QString& address,
                                      const QString& country, const StationExtras& extras) {
    countStation();
    InsertStation(name, address, idOf(m_countries, country), 0, extras);
}

void ChannelImport::InsertStation(const QString& name, const QString& address, int countryId,
                                  int genreId, const StationExtras& extras) {
    // Bound directly rather than through the table object, which builds its
    // statement anew for every row: an import stores up to two rows per line.
    // The columns and values are those AppendStation stores.
    if (!m_insertStation)
        m_insertStation = PrepareSql(
            database(), QStringLiteral("insert into stations (s_created, s_name, c_id, s_url, "
                                       "s_website, s_comment, s_bitrate, s_format, s_language, "
                                       "rc_id) values (?, ?, ?, ?, '', '', '', 0, '', ?)"));
    // A null QString would be bound as SQL NULL; the columns get an empty text instead.
    const auto stored = [](const QString& text) { return text.isNull() ? QString("") : text; };
    ExecSql(*m_insertStation, {m_clock.now(), stored(name), countryId, stored(address), genreId});
    const int stationId = m_insertStation->lastInsertId().toInt();
    m_insertStation->finish();
    m_wrote = true;
    if (!extras.isEmpty()) {
        if (!m_extras) {
            CreateStationExtras(database());
            m_extras.emplace(database());
        }
        m_extras->write(stationId, extras);
    }
    // The stored set is not extended during the run, so these keys catch repeats. When a list has
    // an address twice under genre 7, the first row adds its key; the second line finds it, asks
    // the database and adds nothing.
    if (m_storedAddresses) {
        if (genreId != 0)
            m_filed.insert(filedKey('g', genreId, address));
        if (countryId != 0)
            m_filed.insert(filedKey('c', countryId, address));
    }
}

int ChannelImport::CountryId(const QString& country) {
    return idOf(m_countries, country);
}

void ChannelImport::InsertPageStation(const StationFields& station, int countryId) {
    AppendStation(m_stations, station, countryId, 0, m_clock.now());
    m_wrote = true;
}

void ImportChannelList(ChannelImport& import, const QStringList& lines,
                       const std::function<void(int position, const QString& line)>& pause) {
    // Commands run while events go through write into the same transaction.
    ImportTransaction transaction(import.database());
    FramePacer frames;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (frames.due()) {
            // The line is shown before it is imported, and the refresh must come before
            // ImportLine, or an id from an outdated list could be used.
            pause(i, lines[i]);
            import.refreshLists(); // others may have written meanwhile
        }
        import.ImportLine(lines[i]);
    }
    // Committed before the last pause, so commands run by its events no longer write into this
    // transaction.
    transaction.commit();
    if (!lines.isEmpty())
        pause(int(lines.size()) - 1, lines.last());
}
