#include "ChannelImport.h"

#include "ChannelLine.h"
#include "Clock.h"
#include "Connection.h"
#include "DatabaseError.h"
#include "FramePacer.h"
#include "ImportTransaction.h"
#include "StationForm.h"

namespace {

QSqlQuery prepared(const Connection& connection, const QString& sql) {
    QSqlQuery query(connection.database());
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    return query;
}

} // namespace

ChannelImport::ChannelImport(const Connection& connection, Table& stations, const Clock& clock)
    : m_connection(connection), m_stations(stations), m_clock(clock),
      m_genres(connection, ChoiceKind::Genres), m_countries(connection, ChoiceKind::Countries),
      m_underGenre(prepared(connection, QStringLiteral("select s_id from stations where s_url = ? "
                                                       "and rc_id = ? limit 1"))),
      m_underCountry(prepared(connection, QStringLiteral("select s_id from stations where s_url "
                                                         "= ? and c_id = ? limit 1"))) {}

QSqlDatabase ChannelImport::database() const {
    return m_connection.database();
}

void ChannelImport::reloadLists() {
    m_genres.reload();
    m_countries.reload();
}

bool ChannelImport::filedAlready(QSqlQuery& test, const QString& address, int id) {
    test.bindValue(0, address);
    test.bindValue(1, id);
    if (!test.exec())
        throw DatabaseError(test.lastError());
    const bool found = test.next();
    test.finish();
    return found;
}

void ChannelImport::ImportLine(const QString& line) {
    const ChannelLine channel = SplitChannelLine(line);
    if (!channel.genre.trimmed().isEmpty()) {
        const std::optional<int> genre = m_genres.find(channel.genre);
        // A match of the placeholder (-1) is added without a duplicate test.
        if (!genre || *genre == -1 || !filedAlready(m_underGenre, channel.address, *genre))
            AddGenreStation(channel.name, channel.address, channel.genre);
    }
    if (!channel.country.trimmed().isEmpty()) {
        const std::optional<int> country = m_countries.find(channel.country);
        if (!country || *country == -1 || !filedAlready(m_underCountry, channel.address, *country))
            AddCountryStation(channel.name, channel.address, channel.country);
    }
}

int ChannelImport::idOf(ChoiceLookup& list, const QString& name) {
    if (const std::optional<int> id = list.find(name))
        return *id;
    const int id = list.create(name);
    m_wrote = true;
    return id;
}

void ChannelImport::AddGenreStation(const QString& name, const QString& address,
                                    const QString& genre) {
    countStation();
    InsertStation(name, address, 0, idOf(m_genres, genre));
}

void ChannelImport::AddCountryStation(const QString& name, const QString& address,
                                      const QString& country) {
    countStation();
    InsertStation(name, address, idOf(m_countries, country), 0);
}

void ChannelImport::InsertStation(const QString& name, const QString& address, int countryId,
                                  int genreId) {
    StationFields fields;
    fields.name = name;
    fields.url = address;
    AppendStation(m_stations, fields, countryId, genreId, m_clock.now());
    m_wrote = true;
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
            pause(i, lines[i]);
            import.reloadLists(); // others may have written meanwhile
        }
        import.ImportLine(lines[i]);
    }
    transaction.commit();
    if (!lines.isEmpty())
        pause(int(lines.size()) - 1, lines.last());
}
