#pragma once

#include "RecordingOptions.h"
#include "StreamHeaders.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class Clock;
class Dialogs;
class QTimer;
class QWidget;
class RecorderProcess;
class TfrmRecordScheduler;
class TfrmRecordSettings;

// Recording what plays: the recorder program, the two recording windows,
// what they last confirmed (the options and the schedule, which recording
// follows), and the schedule that starts and stops recordings by itself. It
// asks what plays through the functions it is given and says what the status
// line shows and whether it records.
class Recordings : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QWidget* window = nullptr; // owns the two recording windows
    };
    // What plays: the media player's address (empty while it plays
    // nothing), the name the status line gives the recording, and the
    // headers the address is played with.
    struct Source {
        std::function<QString()> playingAddress;
        std::function<QString()> stationName;
        std::function<StreamHeaders()> playingHeaders = {};
    };

    Recordings(const Widgets& widgets, Source source, Dialogs& dialogs, const Clock& clock,
               const QString& programFolder, QObject* parent = nullptr);

    void RecordNow1Click();
    void StopRecording1Click();
    void btnRecordShowClick();
    void ConfigureSettings1Click();
    void RecordScheduler1Click();
    void ScheduleTimerTimer();
    void RecordTimerTimer();
    // Starts the recorder program with `arguments`; false, after saying why,
    // when it cannot be started.
    bool StartRecorder(const QStringList& arguments);
    // The saved schedule takes effect, as at start-up.
    void resumeSchedule();

    bool isRecording() const { return Recording; }
    bool scheduledRecording() const { return ScheduledRecording; }
    const QDateTime& lastScheduledStart() const { return LastScheduledStart; }
    const RecordingOptions& options() const { return m_options; }
    const RecordingSchedule& schedule() const { return m_schedule; }
    TfrmRecordSettings* settings() const { return frmRecordSettings; }
    TfrmRecordScheduler* scheduler() const { return frmRecordScheduler; }
    QTimer* scheduleTimer() const { return ScheduleTimer; }
    QTimer* recordTimer() const { return RecordTimer; }

signals:
    // The status line's new text.
    void statusChanged(const QString& text);
    // A recording started or ended.
    void recordingChanged(bool recording);

private:
    // Back to not recording: status line, button and timers.
    void endRecording();
    // The schedule timer runs exactly while scheduled recordings are enabled.
    void armSchedule();
    void recorderEnded(int exitCode, const QString& reason);
    void setRecording(bool recording);

    Widgets m_widgets;
    Source m_source;
    RecordingOptions m_options;
    RecordingSchedule m_schedule;
    Dialogs& m_dialogs;
    const Clock& m_clock;
    TfrmRecordSettings* frmRecordSettings = nullptr;
    TfrmRecordScheduler* frmRecordScheduler = nullptr;
    QTimer* ScheduleTimer = nullptr;
    QTimer* RecordTimer = nullptr;
    RecorderProcess* Recorder = nullptr;
    bool Recording = false;
    bool ScheduledRecording = false;
    QDateTime LastScheduledStart;
};
