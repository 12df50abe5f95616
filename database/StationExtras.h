#pragma once

#include "StationAddress.h"
#include "StreamHeaders.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <map>

// What a station carries beyond the columns of `stations`: the headers its
// server demands, its logo's address and its guide ids. They live in a table
// of their own, keyed by station id, so a database from before it opens and
// works as before; a deleted station takes its row along (a trigger of the
// database does it, whichever command deletes).
struct StationExtras {
    StreamHeaders headers;
    QString logo;           // the logo's address
    QString guideId;        // "tvg-id"
    QString guideName;      // "tvg-name"
    QString guideAddresses; // the playlist's guide addresses, comma-separated
    QString directoryId;    // the station directory's id of a station kept from it
    // The guide channel the user chose for it: empty, the one the guide
    // matches; kNoGuideChannel, none.
    QString guideChannel;

    bool isEmpty() const {
        return headers.isEmpty() && logo.isEmpty() && guideId.isEmpty() && guideName.isEmpty() &&
               guideAddresses.isEmpty() && directoryId.isEmpty() && guideChannel.isEmpty();
    }
    bool operator==(const StationExtras&) const = default;
};

// The guide channel of a station that is to show no guide.
inline constexpr const char* kNoGuideChannel = "-";

// Creates the table and its trigger when they are missing. Throws
// DatabaseError. Made on the first write, so opening a database from before
// them changes nothing in it.
void CreateStationExtras(const QSqlDatabase& db);
// The table's columns after s_id, comma-separated, for statements that
// copy a row.
QString StationExtrasColumns();
// Whether the database has the table.
bool HasStationExtras(const QSqlDatabase& db);

// The extras of one station; empty ones when it has none or the database
// has no table for them. Throws DatabaseError.
StationExtras ReadStationExtras(const QSqlDatabase& db, int stationId);
// Every station's extras by station id; none without the table.
QHash<int, StationExtras> ReadAllStationExtras(const QSqlDatabase& db);

// The headers each address is played with: those of the first station of
// the address (in id order) that has any; addresses compare as everywhere.
using HeadersByAddress = std::map<QString, StreamHeaders, AddressLess>;
HeadersByAddress ReadHeadersByAddress(const QSqlDatabase& db);
StreamHeaders HeadersOf(const HeadersByAddress& headers, const QString& address);

// Stores the extras of one station (see StationExtrasWriter), making the
// table first when they are not empty.
void StoreStationExtras(const QSqlDatabase& db, int stationId, const StationExtras& extras);

// Stores extras of stations, many in a row: the statement is prepared once.
// Empty extras remove the station's row. The table must exist.
class StationExtrasWriter {
public:
    explicit StationExtrasWriter(const QSqlDatabase& db);
    void write(int stationId, const StationExtras& extras);

private:
    QSqlQuery m_store;
    QSqlQuery m_remove;
};
