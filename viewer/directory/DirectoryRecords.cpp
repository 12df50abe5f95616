/*
 * Turns the directory's JSON answers into typed records. Each parser first checks the outer shape,
 * a list or an object, and returns nothing with a reason when it is wrong. Inside that shape it is
 * lenient: small readers convert each value whatever its JSON type and fall back to a default, so
 * one odd field does not cost the record. Names and other display texts also pass through
 * PlainLine, while addresses are only trimmed. Large station lists are split into runs and
 * converted in parallel.
 */
#include "DirectoryRecords.h"

#include "DirectionControls.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringView>
#include <QtConcurrent>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// A whole number, also when sent as text; 0 for anything else; none for a
// number no int holds (1e308, infinity).
std::optional<int> NumberOf(const QJsonValue& value) {
    // Stays 0 for null, a missing field, a list or an object; text that is no number also converts
    // to 0.
    double number = 0;
    if (value.isDouble())
        number = value.toDouble();
    else if (value.isString())
        number = value.toString().trimmed().toDouble();
    else if (value.isBool())
        number = value.toBool() ? 1 : 0;
    // Checked before the cast, since converting a double outside the range of int is undefined
    // behaviour in C++.
    if (!std::isfinite(number) || number < double(std::numeric_limits<int>::min()) ||
        number > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    // The cast drops the fraction: 127.9 becomes 127.
    return int(number);
}

QString TextOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

// `missing` is the result for an absent or null field only. 1, "1", true and "TRUE" give true; 0,
// "no" and a number too large for int give false.
bool FlagOf(const QJsonValue& value, bool missing) {
    if (value.isUndefined() || value.isNull())
        return missing;
    return NumberOf(value).value_or(0) != 0 ||
           value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

std::optional<QJsonArray> ArrayOf(const QByteArray& json, QString* problem) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        if (problem)
            *problem = QCoreApplication::translate("DirectoryRecords",
                                                   "the answer is no readable list (%1 at byte %2)")
                           .arg(error.errorString())
                           .arg(error.offset);
        return std::nullopt;
    }
    // Valid JSON can still be the wrong shape, such as a single object, so this case has its own
    // message.
    if (!document.isArray()) {
        if (problem)
            *problem = QCoreApplication::translate("DirectoryRecords", "the answer is no list");
        return std::nullopt;
    }
    return document.array();
}

// Looked up in place: a key is compared where it lies, never copied out.
DirectoryStation StationOf(const QJsonObject& record) {
    // An absent key yields an undefined value, which the readers below turn into their defaults.
    const auto field = [&record](const char* key) { return record.value(QLatin1String(key)); };
    DirectoryStation station;
    station.uuid = TextOf(field("stationuuid"));
    station.name = PlainLine(TextOf(field("name")));
    station.url = TextOf(field("url")).trimmed();
    station.urlResolved = TextOf(field("url_resolved")).trimmed();
    station.homepage = TextOf(field("homepage")).trimmed();
    station.favicon = TextOf(field("favicon")).trimmed();
    station.tags = PlainLine(TextOf(field("tags")));
    station.country = PlainLine(TextOf(field("country")));
    station.countryCode = PlainLine(TextOf(field("countrycode")));
    station.language = PlainLine(TextOf(field("language")));
    station.codec = PlainLine(TextOf(field("codec")));
    station.bitrate = NumberOf(field("bitrate")).value_or(0);
    // An absent count reads as 0; one that no int holds, such as 1e308, becomes kUnknownCount, so
    // that it is not taken for a real zero.
    station.votes = NumberOf(field("votes")).value_or(kUnknownCount);
    station.clickCount = NumberOf(field("clickcount")).value_or(0);
    station.clickTrend = NumberOf(field("clicktrend")).value_or(0);
    // A station without this field counts as working; one without the hls field counts as no HLS
    // stream.
    station.lastCheckOk = FlagOf(field("lastcheckok"), true);
    station.hls = FlagOf(field("hls"), false);
    return station;
}

} // namespace

namespace {

// Tells which characters could break or disturb a single line. ASCII is decided by two
// comparisons; beyond it the Unicode category also catches controls such as U+0085.
bool IsBreaking(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u < 0x20 || u == 0x7F;
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

QString PlainLine(const QString& text) {
    // Most names are plain already: one look at each character, no copy.
    bool plain = text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
    // Stops at the first breaking character or second white space in a row. A single inner space
    // is allowed, so "Radio One" stays on the quick path and "Radio  One" does not.
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = !IsBreaking(text[i]) && !(text[i].isSpace() && i > 0 && text[i - 1].isSpace());
    if (plain)
        return WithoutDirectionControls(text);
    QString line = text;
    for (QChar& c : line) {
        if (IsBreaking(c))
            c = u' ';
    }
    return WithoutDirectionControls(line.simplified());
}

std::optional<std::vector<DirectoryStation>> ParseStations(const QByteArray& json,
                                                           QString* problem) {
    const std::optional<QJsonArray> records = ArrayOf(json, problem);
    if (!records)
        return std::nullopt;
    // A large answer is read on every core, in runs of records; the
    // document is only read meanwhile.
    constexpr qsizetype kRun = 250;
    const qsizetype count = records->size();
    // Sized in full before the threads start, so each record has its own slot, no insertion moves
    // the vector's storage, and the directory's order is kept whatever run ends first.
    std::vector<DirectoryStation> stations(static_cast<size_t>(count));
    // Chars, not vector<bool>: that packs flags into shared bits, and threads writing neighbouring
    // flags would race.
    std::vector<char> read(static_cast<size_t>(count), 0);
    const auto readRun = [&](qsizetype first) {
        for (qsizetype i = first; i < std::min(count, first + kRun); ++i) {
            const QJsonValue record = records->at(i);
            if (record.isObject()) {
                stations[size_t(i)] = StationOf(record.toObject());
                read[size_t(i)] = 1;
            }
        }
    };
    QList<qsizetype> runs;
    // 600 records give runs starting at 0, 250 and 500; std::min in readRun ends the last one at
    // 600.
    for (qsizetype first = 0; first < count; first += kRun)
        runs << first;
    // blockingMap returns when all runs are done, so the locals captured by reference outlive the
    // work. A single run is read on the calling thread, without the cost of handing it over.
    if (runs.size() > 1)
        QtConcurrent::blockingMap(runs, readRun);
    else if (!runs.isEmpty())
        readRun(0);
    // Entries that are no objects are left out.
    qsizetype kept = 0;
    // Closes the gaps in place. With flags 1, 0, 1 the third station moves to the second slot and
    // the vector is cut to 2. `kept` never passes `i`, so no unread station is overwritten.
    for (qsizetype i = 0; i < count; ++i)
        if (read[size_t(i)])
            stations[size_t(kept++)] = std::move(stations[size_t(i)]);
    stations.resize(size_t(kept));
    return stations;
}

std::optional<std::vector<DirectoryListEntry>> ParseListEntries(const QByteArray& json,
                                                                QString* problem) {
    const std::optional<QJsonArray> records = ArrayOf(json, problem);
    if (!records)
        return std::nullopt;
    std::vector<DirectoryListEntry> entries;
    entries.reserve(size_t(records->size()));
    for (const QJsonValue& value : *records) {
        if (!value.isObject())
            continue;
        const QJsonObject record = value.toObject();
        DirectoryListEntry entry{PlainLine(TextOf(record.value(QLatin1String("name")))),
                                 PlainLine(TextOf(record.value(QLatin1String("iso_3166_1")))),
                                 NumberOf(record.value(QLatin1String("stationcount"))).value_or(0)};
        // Tested after PlainLine, so a name of nothing but spaces is dropped as well.
        // ParseStations, by contrast, keeps a station without a name.
        if (!entry.name.isEmpty())
            entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<DirectoryVoteAnswer> ParseVoteAnswer(const QByteArray& json, QString* problem) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A list is refused here although it is valid JSON; both cases share one message.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        if (problem)
            *problem = QCoreApplication::translate("DirectoryRecords",
                                                   "the answer is no readable vote result");
        return std::nullopt;
    }
    const QJsonObject answer = document.object();
    // The directory has sent "ok" both as a truth value and as text.
    constexpr qsizetype kLongestMessage = 200;
    // Without an "ok" field the vote counts as not counted. The message is cut after PlainLine, so
    // the 200 characters are measured on the cleaned text.
    return DirectoryVoteAnswer{
        FlagOf(answer.value(QLatin1String("ok")), false),
        PlainLine(TextOf(answer.value(QLatin1String("message")))).left(kLongestMessage)};
}
