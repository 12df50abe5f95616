#include "TItem.h"

#include "FieldReader.h"

#include <QLocale>

namespace {

// "MM/dd/yyyy" with the system's date separator in place of each "/".
QString formatItemDate(const QDateTime& moment) {
    const QString shortFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    QChar separator = '/';
    for (const QChar c : shortFormat) {
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    }
    return moment.date().toString(QStringLiteral("MM/dd/yyyy")).replace('/', separator);
}

} // namespace

TItem StationItemFromRecord(const QSqlRecord& record) {
    TItem item;
    item.StationID = ReadInteger(record, "s_id");
    item.CountryID = ReadInteger(record, "c_id");
    item.CategoryID = ReadInteger(record, "rc_id");
    item.Name = ReadText(record, "s_name");
    item.URL = ReadText(record, "s_url");
    item.Website = ReadText(record, "s_website");
    item.Bitrate = ReadText(record, "s_bitrate");
    item.Comment = ReadText(record, "s_comment");
    item.Created = formatItemDate(ReadDateTime(record, "s_created"));
    item.Played = formatItemDate(ReadDateTime(record, "s_played"));
    item.Favorite = ReadBoolean(record, "s_favorite");
    return item;
}
