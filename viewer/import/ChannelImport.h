#pragma once

#include "ChoiceLookup.h"
#include "StationExtras.h"

#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Clock;
class Connection;
class Table;
struct StationFields;

// Adds imported stations, each filed under a genre or a country that is
// found by name in the Edit Station dialog's lists, or created there, and
// counts the stations added.
class ChannelImport {
public:
    ChannelImport(const Connection& connection, Table& stations, const Clock& clock);

    // One line of a text list, "name;;genre;;address;;country": a station
    // under the genre and one under the country, where the field is not
    // blank and the same address is not filed there already.
    void ImportLine(const QString& line);
    // The same for a channel already taken apart; the rows added (0 to 2),
    // each with `extras` where there are any.
    int ImportChannel(const QString& name, const QString& address, const QString& genre,
                      const QString& country, const StationExtras& extras = {});
    void AddGenreStation(const QString& name, const QString& address, const QString& genre,
                         const StationExtras& extras = {});
    void AddCountryStation(const QString& name, const QString& address, const QString& country,
                           const StationExtras& extras = {});
    void InsertStation(const QString& name, const QString& address, int countryId, int genreId,
                       const StationExtras& extras = {});

    // For a run that nothing else writes to meanwhile: the addresses stored
    // before it are read once, so an address none of them has is known not
    // to be filed without a query for each group.
    void knowStoredAddresses();

    // The id of a country, created when it is missing.
    int CountryId(const QString& country);
    // A station of a saved page, under a country.
    void InsertPageStation(const StationFields& station, int countryId);

    // Counts AddGenreStation and AddCountryStation calls.
    int count() const { return m_count; }
    void countStation() { ++m_count; }
    // Whether any row was stored.
    bool wroteAnything() const { return m_wrote; }
    // To be called when something else may have written to the lists: they
    // are read again if it did.
    void refreshLists();
    // Reads the lists again on their next use, written or not.
    void reloadLists();
    // How often the genre and the country list were read as a whole.
    int listReads() const { return m_genres.reads() + m_countries.reads(); }
    QSqlDatabase database() const;

private:
    int idOf(ChoiceLookup& list, const QString& name);
    // Whether a line's genre or country field asks for a row: not blank,
    // and `address` not filed under that group already.
    bool needsRow(ChoiceLookup& list, QSqlQuery& filedUnder, const QString& group,
                  const QString& address);
    // The hash of a row's key among those this run filed: 'g' or 'c', the
    // group's id and the address as the column compares it.
    static size_t filedKey(char kind, int id, const QString& address);

    const Connection& m_connection;
    Table& m_stations;
    const Clock& m_clock;
    ChoiceLookup m_genres;
    ChoiceLookup m_countries;
    QSqlQuery m_underGenre;
    QSqlQuery m_underCountry;
    std::optional<QSqlQuery> m_insertStation;    // prepared on first use
    std::optional<StationExtrasWriter> m_extras; // made with the first extras
    int m_count = 0;
    bool m_wrote = false;
    // Set by knowStoredAddresses: the hashes of the addresses stored before
    // the run, and of the rows the run filed since.
    std::optional<QSet<size_t>> m_storedAddresses;
    QSet<size_t> m_filed;
};

// Imports `lines` in file order, in one transaction. Once per frame, and
// after the last line, `pause` shows the line at that position and lets
// events through. An error stores nothing of the list.
void ImportChannelList(ChannelImport& import, const QStringList& lines,
                       const std::function<void(int position, const QString& line)>& pause);
