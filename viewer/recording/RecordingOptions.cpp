/*
 * Joins the confirmed choices to the functions that name the file and judge whether a recording is
 * due.
 */
#include "RecordingOptions.h"

QString RecordingPathFor(const RecordingOptions& options, const QDateTime& now) {
    // The name is appended to the folder as it stands, so "/music" needs a "/" and "/" does not.
    const QString separator =
        options.folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return MakeRecordingFileName(options.folder + separator, options.naming, now, options.stamp);
}

ScheduleTimes RecordingSchedule::times(const QDate& today) const {
    return {enabled, eachDay, onlyOn, date.isValid() ? date : today, startTime};
}

// `enabled` is not looked at here; the caller must check it.
bool RecordingSchedule::isDue(const QDateTime& now, const QDateTime& lastScheduledStart,
                              bool recording) const {
    const ScheduleTimes when = times(now.date());
    return IsRecordingDue(now, lastScheduledStart, recording, when.eachDay, when.onlyOn, when.date,
                          when.startTime);
}
