/*
 * Reads database values as Qt types, giving a fallback where a value is missing or unreadable. The
 * readers by name fetch through valueOf, which returns an invalid QVariant for an unknown column,
 * and the conversions turn that into the fallback. The rules for booleans and dates sit in
 * functions that take a bare value, so values fetched by position follow them too.
 */
#include "FieldReader.h"

#include <QVariant>

namespace {

QVariant valueOf(const QSqlRecord& record, const QString& column) {
    // QSqlRecord looks names up without regard to letter case.
    const int index = record.indexOf(column);
    return index < 0 ? QVariant() : record.value(index);
}

} // namespace

qint32 ReadInteger(const QSqlRecord& record, const QString& column) {
    return valueOf(record, column).toInt();
}

QString ReadText(const QSqlRecord& record, const QString& column) {
    return valueOf(record, column).toString();
}

bool ReadBoolean(const QSqlRecord& record, const QString& column) {
    return BooleanValue(valueOf(record, column));
}

bool BooleanValue(const QVariant& value) {
    if (value.isNull())
        return false;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is no number converts to 0, so "1" and "-1" are true while "0", "false" and "yes"
    // are false.
    return text.toLongLong() != 0;
}

QDateTime ZeroDateTime() {
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime ReadDateTime(const QSqlRecord& record, const QString& column) {
    return DateTimeValue(valueOf(record, column));
}

QDateTime DateTimeValue(const QVariant& value) {
    if (value.isNull() || value.toString().isEmpty())
        return ZeroDateTime();
    QDateTime moment = value.toDateTime();
    if (!moment.isValid())
        moment = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return moment.isValid() ? moment : ZeroDateTime();
}

QDate DateValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        const QDate day = QDate::fromString(QStringView(text).left(10), Qt::ISODate);
        // The date must stand alone or be followed by a time: "2024-03-05 10:00" gives 5 March
        // 2024 from its first ten characters. Other text goes the long way through DateTimeValue.
        // text[10] is read only when more than ten characters are there.
        if (day.isValid() && (text.size() == 10 || text[10] == 'T' || text[10] == ' '))
            return day;
    }
    return DateTimeValue(value).date();
}
