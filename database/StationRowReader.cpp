/*
 * Turns rows of a station query into TItem records. The constructor looks up the position of each
 * column once and throws when one is missing, so reading a row needs no lookup by name. A reader
 * therefore fits only rows with the column order of the record it was built from. One template
 * serves records and queries alike, as both offer value() by position. The station's format is not
 * put into the item and is asked for separately.
 */
#include "StationRowReader.h"

#include "DatabaseError.h"
#include "FieldReader.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

int column(const QSqlRecord& columns, const char* name) {
    const int index = columns.indexOf(QLatin1String(name));
    if (index < 0)
        throw DatabaseError(QCoreApplication::translate("StationRowReader", "Field '%1' not found")
                                .arg(QLatin1String(name)));
    return index;
}

// The system's date separator, which takes the place of each "/" of
// "MM/dd/yyyy".
QChar systemDateSeparator() {
    const QString shortFormat = QLocale::system().dateFormat(QLocale::ShortFormat);
    // The first character that is not a letter counts as the separator: "dd.MM.yyyy" gives '.',
    // and "M/d/yy" gives '/'.
    for (const QChar c : shortFormat) {
        if (!c.isLetter())
            return c;
    }
    return '/';
}

QString formatItemDate(const QDate& day, QChar separator) {
    // Only the separator follows the system; the month stays first. With '.', 5 March 2024 becomes
    // 03.05.2024.
    return day.toString(QStringLiteral("MM/dd/yyyy")).replace('/', separator);
}

} // namespace

// All these columns must be in the query's result, even those a caller has no use for, or column()
// throws a DatabaseError naming the absent one.
StationRowReader::StationRowReader(const QSqlRecord& columns)
    : m_id(column(columns, "s_id")), m_country(column(columns, "c_id")),
      m_category(column(columns, "rc_id")), m_name(column(columns, "s_name")),
      m_url(column(columns, "s_url")), m_website(column(columns, "s_website")),
      m_bitrate(column(columns, "s_bitrate")), m_comment(column(columns, "s_comment")),
      m_created(column(columns, "s_created")), m_played(column(columns, "s_played")),
      m_favorite(column(columns, "s_favorite")), m_format(column(columns, "s_format")),
      m_dateSeparator(systemDateSeparator()) {}

template <typename Row> TItem StationRowReader::readRow(const Row& row) const {
    TItem item;
    item.StationID = row.value(m_id).toInt();
    item.CountryID = row.value(m_country).toInt();
    item.CategoryID = row.value(m_category).toInt();
    item.Name = row.value(m_name).toString();
    item.URL = row.value(m_url).toString();
    item.Website = row.value(m_website).toString();
    item.Bitrate = row.value(m_bitrate).toString();
    item.Comment = row.value(m_comment).toString();
    // DateValue gives the zero date for a missing value, so a station without a creation date gets
    // 12/30/1899 here and not an empty text. The same holds for the date it was played.
    item.Created = formatItemDate(DateValue(row.value(m_created)), m_dateSeparator);
    item.Played = formatItemDate(DateValue(row.value(m_played)), m_dateSeparator);
    item.Favorite = BooleanValue(row.value(m_favorite));
    return item;
}

TItem StationRowReader::read(const QSqlRecord& row) const {
    return readRow(row);
}

TItem StationRowReader::read(const QSqlQuery& row) const {
    return readRow(row);
}

int StationRowReader::format(const QSqlQuery& row) const {
    return row.value(m_format).toInt();
}
