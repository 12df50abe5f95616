#pragma once

#include "LocaleFormats.h"
#include "RecordSchedule.h"
#include "RecordingFileName.h"

#include <QDateTime>
#include <QString>

// What the next recording uses, as last confirmed in the Record Settings
// window: where it goes and how its file is named.
struct RecordingOptions {
    QString folder; // the default folder when the user set none
    RecordingNaming naming;
    RecordingStamp stamp;
};

// The file the next recording goes to.
QString RecordingPathFor(const RecordingOptions& options, const QDateTime& now);

// When scheduled recordings start and how long they run, as last confirmed
// in the Record Scheduler window.
struct RecordingSchedule {
    bool enabled = false;
    bool eachDay = true;
    bool onlyOn = false;
    QDate date; // null when its text could not be read: then today
    QTime startTime;
    qint64 durationMs = kDefaultRecordingMs;

    ScheduleTimes times(const QDate& today) const;
    // IsRecordingDue() with these choices.
    bool isDue(const QDateTime& now, const QDateTime& lastScheduledStart, bool recording) const;
};
