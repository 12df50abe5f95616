#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// What the station directory answers, read as records. The directory is
// written by many hands: a field may be missing, null, a number sent as
// text, or one we do not know; a record is read as far as it goes and never
// rejected for that. Names and tags are plain text with control characters
// taken out.

// A count the directory sent as no number that fits: shown as nothing.
inline constexpr int kUnknownCount = -1;

struct DirectoryStation {
    QString uuid; // stationuuid
    QString name;
    QString url;
    QString urlResolved;
    QString homepage;
    QString favicon;
    QString tags; // comma-separated, as the directory sends them
    QString country;
    QString countryCode;
    QString language;
    QString codec;
    int bitrate = 0;
    int votes = 0; // kUnknownCount when the directory sent no number that fits
    int clickCount = 0;
    int clickTrend = 0;
    bool lastCheckOk = true;
    bool hls = false;
};

// One entry of the directory's country, language or tag lists.
struct DirectoryListEntry {
    QString name;
    QString code; // iso_3166_1 for a country, else empty
    int stationCount = 0;
};

// Each returns nothing and says why in `problem` when the bytes are no JSON
// list; entries of the list that are no objects are left out.
std::optional<std::vector<DirectoryStation>> ParseStations(const QByteArray& json,
                                                           QString* problem);
std::optional<std::vector<DirectoryListEntry>> ParseListEntries(const QByteArray& json,
                                                                QString* problem);

// The directory's answer to a vote: whether it was counted, and its words.
struct DirectoryVoteAnswer {
    bool counted = false;
    QString message; // one plain line, cut to a sentence's length
};
// Nothing, saying why in `problem`, when the bytes are no JSON object.
std::optional<DirectoryVoteAnswer> ParseVoteAnswer(const QByteArray& json, QString* problem);

// Text from outside as one plain line: control characters become spaces,
// runs of white space one space; direction controls go.
QString PlainLine(const QString& text);
