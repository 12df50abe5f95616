#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The scheduler's rules, on the texts of its window.

// How long a scheduled recording runs when the window asks for nothing.
inline constexpr qint64 kDefaultRecordingMs = 3'600'000;

// A 24-hour "hh:mm" time (one digit each allowed, as a half-filled input
// mask leaves them); nothing when it is not one.
std::optional<QTime> ReadStartTime(const QString& text);
// Unreadable counts as midnight.
QTime StartTimeOrMidnight(const QString& text);

// A duration field as a whole number; blank (an untouched input mask) or
// unreadable counts as 0.
int ReadDurationField(const QString& text);
// Hours, minutes and seconds in ms; all zero means an hour.
qint64 RecordingDurationMs(const QString& hours, const QString& minutes, const QString& seconds);

// What OK makes of the entries: an unreadable start time becomes "00:00",
// minutes or seconds of 60 and more become "00"; the rest stays.
QString CorrectedStartTime(const QString& text);
QString CorrectedMinutesOrSeconds(const QString& text);

// The date as the window writes it: the locale's short date with a
// four-digit year. Empty or unreadable is `today`.
QDate ReadScheduleDate(const QString& text, const QLocale& locale, const QDate& today);

// When a schedule starts recording, as its window sets it. Another value is
// another schedule, which is due at its own time even on a day an earlier
// one already started.
struct ScheduleTimes {
    bool enabled = false;
    bool eachDay = false;
    bool onlyOn = false;
    QDate date;
    QTime startTime;
    bool operator==(const ScheduleTimes&) const = default;
};

// Whether a scheduled recording starts now. Never during a recording, nor
// within a day of the last scheduled start (a null start is long ago); then
// each day from `startTime` on, or only on `date` from `startTime` on.
bool IsRecordingDue(const QDateTime& now, const QDateTime& lastScheduledStart, bool recording,
                    bool eachDay, bool onlyOn, const QDate& date, const QTime& startTime);
