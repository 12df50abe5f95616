#pragma once

#include "StreamHeaders.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>

// The station record attached to every entry of the channel lists. A root
// carries only its own id; every other field stays zero, empty or false.
struct TItem {
    qint32 StationID = 0;
    qint32 CountryID = 0;
    qint32 CategoryID = 0;
    QString Name;
    QString CategoryName; // the list fill names the genre (or country) here
    QString URL;
    QString Website;
    QString Bitrate;
    QString Comment;
    QString Created;
    QString Played;
    bool Favorite = false;
    // From the station's extras: what its server demands, and its logo.
    StreamHeaders Headers;
    QString Logo;
    // Which channel of the TV guide it is: its guide id and name, and the
    // channel the user chose (see StationExtras::guideChannel).
    QString GuideId;
    QString GuideName;
    QString GuideChannel;
};

// Builds a station record from a row of `stations`; throws DatabaseError when
// the row lacks a column of the record.
TItem StationItemFromRecord(const QSqlRecord& record);
