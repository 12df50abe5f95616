/*
 * Turns the scheduler's texts into times, dates and durations, and decides whether a recording is
 * due. The readers that return an optional give nothing for unreadable text, and the functions
 * built on them put a usable value in its place. Nothing is remembered between calls, so the
 * caller must keep the last scheduled start and pass it in.
 */
#include "RecordSchedule.h"

#include "LocaleFormats.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kDayMs = 86'400'000;

// Whole number or nothing.
std::optional<int> ReadWholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The wall-clock moment, so a day is 24 hours on the clock even across a
// change to or from summer time.
QDateTime WallClock(const QDateTime& moment) {
    return QDateTime(moment.date(), moment.time(), Qt::UTC);
}

} // namespace

std::optional<QTime> ReadStartTime(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([0-9]{1,2})\\s*:\\s*([0-9]{1,2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern lets "24:00" and "12:75" through; QTime finds them invalid.
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

QTime StartTimeOrMidnight(const QString& text) {
    return ReadStartTime(text).value_or(QTime(0, 0));
}

int ReadDurationField(const QString& text) {
    return ReadWholeNumber(text).value_or(0);
}

qint64 RecordingDurationMs(const QString& hours, const QString& minutes, const QString& seconds) {
    // The factors are 64-bit because 600 hours are 2,160,000,000 ms, more than an int holds.
    const qint64 ms = ReadDurationField(hours) * qint64(3'600'000) +
                      ReadDurationField(minutes) * qint64(60'000) +
                      ReadDurationField(seconds) * qint64(1'000);
    return ms == 0 ? kDefaultRecordingMs : ms;
}

QString CorrectedStartTime(const QString& text) {
    return ReadStartTime(text) ? text : QStringLiteral("00:00");
}

QString CorrectedMinutesOrSeconds(const QString& text) {
    const std::optional<int> value = ReadWholeNumber(text);
    // Unreadable text is returned as typed; ReadDurationField counts it as 0 later.
    return value && *value >= 60 ? QStringLiteral("00") : text;
}

QDate ReadScheduleDate(const QString& text, const QLocale& locale, const QDate& today) {
    const QDate date = locale.toDate(text.trimmed(), RecordingDateFormat(locale));
    return date.isValid() ? date : today;
}

bool IsRecordingDue(const QDateTime& now, const QDateTime& lastScheduledStart, bool recording,
                    bool eachDay, bool onlyOn, const QDate& date, const QTime& startTime) {
    if (recording)
        return false;
    // Whole division makes a gap of 23:59:59 count as 0 days, which holds the start back, and one
    // of exactly 24 hours as 1, which does not. qAbs treats a last start ahead of `now`, as after
    // the clock was set back, the same way.
    if (lastScheduledStart.isValid() &&
        qAbs(WallClock(lastScheduledStart).msecsTo(WallClock(now))) / kDayMs == 0)
        return false;
    // There is no end to the window but midnight, so a check that comes late still starts. With
    // both flags set, this one wins and `date` is ignored.
    if (eachDay)
        return now.time() >= startTime;
    if (onlyOn)
        return now.date() == date && now.time() >= startTime;
    return false;
}
