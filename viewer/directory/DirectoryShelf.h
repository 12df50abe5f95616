#pragma once

#include "DirectoryRecords.h"
#include "StationExtras.h"
#include "StationForm.h"

#include <QString>
#include <QStringList>
#include <vector>

class ChannelDatabase;
class Clock;

// What of a directory station is kept in the channel database: the fields
// of a station row, the genre (its first tag) and country (its code's
// English name, as the imports name countries) it is filed under, and its
// directory id and logo beside it.
struct KeptStation {
    StationFields fields;
    QString genre;
    QString country;
    StationExtras extras;
};
KeptStation StationToKeep(const DirectoryStation& station);

// The outcome of "Add to My Channels" or "Add to Favourites", said to the
// user as it stands.
struct KeepOutcome {
    enum class Kind { Added, AlreadyStored, Refused } kind;
    QString message;
};

// What "Update from Directory" found for the stations kept from it.
struct DirectoryUpdate {
    int checked = 0;
    QStringList readdressed; // a new address replaced the old one
    QStringList gone;        // the directory no longer has them
    QStringList broken;      // the directory marks them broken
    QStringList refused;     // the new address is none a player may open
    // One paragraph for the user.
    QString text() const;
};

// The stations kept from the directory, in the channel database.
class DirectoryShelf {
public:
    DirectoryShelf(ChannelDatabase& database, const Clock& clock);

    // Stores `station` under its genre and country, marked a favourite when
    // asked; a station whose address is stored already is stored nothing
    // twice (a favourite asked for marks the stored one).
    KeepOutcome keep(const DirectoryStation& station, bool favourite);

    // The directory ids of the stations kept, each once.
    QStringList keptIds() const;
    // Brings the kept stations up to date with what the directory answered
    // for `asked` ids: a new address replaces the old; a station missing
    // from the answer or marked broken is reported, never deleted.
    DirectoryUpdate update(const QStringList& asked, const std::vector<DirectoryStation>& answered);

private:
    ChannelDatabase& m_database;
    const Clock& m_clock;
};
