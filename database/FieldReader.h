#pragma once

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Reading columns by name, without regard to letter case; a missing value
// reads as 0, empty text, false or the zero date.
qint32 ReadInteger(const QSqlRecord& record, const QString& column);
QString ReadText(const QSqlRecord& record, const QString& column);
bool ReadBoolean(const QSqlRecord& record, const QString& column);
QDateTime ReadDateTime(const QSqlRecord& record, const QString& column);

// The same rules for a value already read.
bool BooleanValue(const QVariant& value);
QDateTime DateTimeValue(const QVariant& value);
// The day of a date/time value, read straight from stored ISO text when it
// can be (no time zone work for a value whose time is not needed).
QDate DateValue(const QVariant& value);

// The zero date of the date/time type: 30 December 1899, midnight.
QDateTime ZeroDateTime();
