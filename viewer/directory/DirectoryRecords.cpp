#include "DirectoryRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringView>

namespace {

// A number, also when sent as text; anything else is 0.
int NumberOf(const QJsonValue& value) {
    if (value.isDouble())
        return int(value.toDouble());
    if (value.isString())
        return int(value.toString().trimmed().toDouble());
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return 0;
}

QString TextOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    return {};
}

bool FlagOf(const QJsonValue& value, bool missing) {
    if (value.isUndefined() || value.isNull())
        return missing;
    return NumberOf(value) != 0 ||
           value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

std::optional<QJsonArray> ArrayOf(const QByteArray& json, QString* problem) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        if (problem)
            *problem = QStringLiteral("the answer is no readable list (%1 at byte %2)")
                           .arg(error.errorString())
                           .arg(error.offset);
        return std::nullopt;
    }
    if (!document.isArray()) {
        if (problem)
            *problem = QStringLiteral("the answer is no list");
        return std::nullopt;
    }
    return document.array();
}

// Reads one station in a single walk over its fields: a directory record
// has some thirty of them, and looking each up by name would walk them again
// and again.
DirectoryStation StationOf(const QJsonObject& record) {
    DirectoryStation station;
    for (auto field = record.begin(); field != record.end(); ++field) {
        const QString key = field.key();
        const QJsonValue value = field.value();
        if (key == QLatin1String("stationuuid"))
            station.uuid = TextOf(value);
        else if (key == QLatin1String("name"))
            station.name = PlainLine(TextOf(value));
        else if (key == QLatin1String("url"))
            station.url = TextOf(value).trimmed();
        else if (key == QLatin1String("url_resolved"))
            station.urlResolved = TextOf(value).trimmed();
        else if (key == QLatin1String("homepage"))
            station.homepage = TextOf(value).trimmed();
        else if (key == QLatin1String("favicon"))
            station.favicon = TextOf(value).trimmed();
        else if (key == QLatin1String("tags"))
            station.tags = PlainLine(TextOf(value));
        else if (key == QLatin1String("country"))
            station.country = PlainLine(TextOf(value));
        else if (key == QLatin1String("countrycode"))
            station.countryCode = PlainLine(TextOf(value));
        else if (key == QLatin1String("language"))
            station.language = PlainLine(TextOf(value));
        else if (key == QLatin1String("codec"))
            station.codec = PlainLine(TextOf(value));
        else if (key == QLatin1String("bitrate"))
            station.bitrate = NumberOf(value);
        else if (key == QLatin1String("votes"))
            station.votes = NumberOf(value);
        else if (key == QLatin1String("clickcount"))
            station.clickCount = NumberOf(value);
        else if (key == QLatin1String("clicktrend"))
            station.clickTrend = NumberOf(value);
        else if (key == QLatin1String("lastcheckok"))
            station.lastCheckOk = FlagOf(value, true);
        else if (key == QLatin1String("hls"))
            station.hls = FlagOf(value, false);
    }
    return station;
}

} // namespace

QString PlainLine(const QString& text) {
    bool plain = true;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            plain = false;
            break;
        }
    }
    if (plain && text.trimmed().size() == text.size() && !text.contains(QLatin1String("  ")))
        return text;
    QString line = text;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line.simplified();
}

std::optional<std::vector<DirectoryStation>> ParseStations(const QByteArray& json,
                                                           QString* problem) {
    const std::optional<QJsonArray> records = ArrayOf(json, problem);
    if (!records)
        return std::nullopt;
    std::vector<DirectoryStation> stations;
    stations.reserve(size_t(records->size()));
    for (const QJsonValue& record : *records) {
        if (record.isObject())
            stations.push_back(StationOf(record.toObject()));
    }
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
                                 NumberOf(record.value(QLatin1String("stationcount")))};
        if (!entry.name.isEmpty())
            entries.push_back(std::move(entry));
    }
    return entries;
}
