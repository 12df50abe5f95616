#pragma once

#include <QLocale>
#include <QString>

// The date and time formats the recording windows write: the locale's own,
// but with room for the whole year and without a time zone.

// "yy" widened to "yyyy" unless the format already has a four-digit year.
QString WithFourDigitYear(const QString& dateFormat);
// The format with its time-zone fields ("t"), and brackets left empty by
// them, removed.
QString WithoutTimeZone(const QString& timeFormat);

// The locale's short date format with a four-digit year.
QString RecordingDateFormat(const QLocale& locale);
// The locale's long time format without the time zone.
QString RecordingTimeFormat(const QLocale& locale);

// How the moment is written into a file name.
struct RecordingStamp {
    QLocale locale; // for the AM/PM texts and month names
    QString dateFormat;
    QString timeFormat;
};

RecordingStamp RecordingStampOf(const QLocale& locale);
