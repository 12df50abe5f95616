#pragma once

#include <QDateTime>
#include <QString>

class Table;
class TfrmEditStation;

// What the Edit Station dialog holds for one station row.
struct StationFields {
    QString name;
    QString url;
    QString website;
    QString comment;
    QString bitrate;
    int format = 0;
    QString language;
};

StationFields FieldsOf(const TfrmEditStation& dialog);
void ShowFields(TfrmEditStation& dialog, const StationFields& fields);

// Appends and posts one station row: under a country (genre 0) or under a
// genre (country 0). Returns its id.
qint64 AppendStation(Table& stations, const StationFields& fields, int countryId, int categoryId,
                     const QDateTime& created);
// Writes the dialog's columns into the row `stations` edits and posts it;
// the genre is left as it was.
void PostStationEdit(Table& stations, const StationFields& fields, int countryId);
