// Recording the playing channel through the recorder program, and the
// schedule that starts and stops recordings by itself.
#include "Recordings.h"

#include "Clock.h"
#include "MessageBoxes.h"
#include "Paths.h"
#include "RecorderChain.h"
#include "RecorderProcess.h"
#include "RecordingStore.h"
#include "uRecordScheduler.h"
#include "uRecordSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int kScheduleTickMs = 1000;
constexpr int kFirstDurationMs = 60000;

} // namespace

Recordings::Recordings(const Widgets& widgets, Source source, Dialogs& dialogs, const Clock& clock,
                       const QString& programFolder, QObject* parent)
    : QObject(parent), m_widgets(widgets), m_source(std::move(source)), m_dialogs(dialogs),
      m_clock(clock) {
    frmRecordSettings = new TfrmRecordSettings(
        RecordingSettingsPath(), DefaultRecordingFolder(programFolder), m_widgets.window);
    frmRecordScheduler = new TfrmRecordScheduler(RecordingSettingsPath(), m_widgets.window,
                                                 QLocale::system(), m_clock.now().date());

    ScheduleTimer = new QTimer(this);
    ScheduleTimer->setObjectName(QStringLiteral("ScheduleTimer"));
    ScheduleTimer->setInterval(kScheduleTickMs);
    connect(ScheduleTimer, &QTimer::timeout, this, &Recordings::ScheduleTimerTimer);
    RecordTimer = new QTimer(this);
    RecordTimer->setObjectName(QStringLiteral("RecordTimer"));
    RecordTimer->setInterval(kFirstDurationMs);
    connect(RecordTimer, &QTimer::timeout, this, &Recordings::RecordTimerTimer);

    m_options = frmRecordSettings->options();
    m_schedule = frmRecordScheduler->schedule();

    Recorder = new RecorderProcess(programFolder + QStringLiteral("Plugins/vlc"), this);
    connect(Recorder, &RecorderProcess::endedByItself, this, &Recordings::recorderEnded);
}

void Recordings::setRecording(bool recording) {
    Recording = recording;
    emit recordingChanged(recording);
}

void Recordings::RecordNow1Click() {
    const QString address = m_source.playingAddress();
    if (address.isEmpty()) {
        ShowMessage(m_dialogs,
                    tr("You cannot record a show until you open a channel and view it!"));
        return;
    }
    if (Recording) {
        ShowMessage(m_dialogs, tr("You are already recording! Stop your current recording before "
                                  "making another one."));
        return;
    }
    // The address and the file come first, so a start that cannot go ahead
    // leaves the viewer as it was.
    const QString path = RecordingPathFor(m_options, m_clock.now());
    if (!CanRecordTo(path)) {
        ShowMessage(m_dialogs, tr("The recording cannot be saved as \"%1\". Choose another "
                                  "file name in Configure Settings.")
                                   .arg(path));
        return;
    }
    // The default folder in the music folder is made when first used.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QStringList arguments{address, QStringLiteral("--sout=") + RecordingChain(path)};
    // The server of the channel may refuse the recorder without them.
    const StreamHeaders headers =
        m_source.playingHeaders ? m_source.playingHeaders() : StreamHeaders{};
    if (!headers.referrer.isEmpty())
        arguments << QStringLiteral("--http-referrer=") + headers.referrer;
    if (!headers.userAgent.isEmpty())
        arguments << QStringLiteral("--http-user-agent=") + headers.userAgent;
    if (!StartRecorder(arguments))
        return;
    ScheduleTimer->stop();
    setRecording(true);
    if (ScheduledRecording)
        RecordTimer->start();
    emit statusChanged(m_source.stationName() + tr(" (Recording...)"));
}

bool Recordings::StartRecorder(const QStringList& arguments) {
    if (Recorder->start(arguments))
        return true;
    ShowMessage(m_dialogs, tr("The recorder could not be started (%1): %2")
                               .arg(Recorder->program(), Recorder->error()));
    return false;
}

void Recordings::StopRecording1Click() {
    if (!Recording) {
        ShowMessage(m_dialogs, tr("You have not started to record yet. Start recording a show, "
                                  "then use this command."));
        return;
    }
    Recorder->stop();
    endRecording();
}

void Recordings::endRecording() {
    emit statusChanged(m_source.stationName());
    setRecording(false);
    ScheduledRecording = false;
    RecordTimer->stop();
    armSchedule();
}

void Recordings::resumeSchedule() {
    RecordTimer->setInterval(int(m_schedule.durationMs));
    const QDateTime now = m_clock.now();
    // A start time that passed before the viewer started is not made up
    // for: that day counts as recorded, and the next start is on time.
    if (m_schedule.enabled && m_schedule.isDue(now, {}, false))
        LastScheduledStart = QDateTime(now.date(), m_schedule.startTime);
    armSchedule();
}

void Recordings::armSchedule() {
    if (m_schedule.enabled)
        ScheduleTimer->start();
    else
        ScheduleTimer->stop();
}

void Recordings::recorderEnded(int exitCode, const QString& reason) {
    if (!Recording)
        return;
    endRecording();
    const QString why = reason.isEmpty() ? tr("the channel's stream ended") : reason;
    ShowMessage(m_dialogs, exitCode == 0 ? tr("The recording has ended: %1.").arg(why)
                                         : tr("The recording has stopped: %1").arg(why));
}

void Recordings::btnRecordShowClick() {
    if (Recording)
        StopRecording1Click();
    else
        RecordNow1Click();
}

void Recordings::ConfigureSettings1Click() {
    // The window holds the stored options again also when storing failed.
    const auto confirmed = qScopeGuard([this] { m_options = frmRecordSettings->options(); });
    frmRecordSettings->Configure(m_dialogs);
}

void Recordings::RecordScheduler1Click() {
    const QDate today = m_clock.now().date();
    const ScheduleTimes before = m_schedule.times(today);
    {
        // The window holds the stored schedule again also when storing failed.
        const auto confirmed = qScopeGuard([this] { m_schedule = frmRecordScheduler->schedule(); });
        frmRecordScheduler->Configure(m_dialogs);
    }
    // A changed schedule is a new one: what an earlier start held back for
    // the day does not hold it back.
    if (m_schedule.times(today) != before)
        LastScheduledStart = QDateTime();
    // A new duration restarts a running count; the same one leaves it be.
    const qint64 duration = m_schedule.durationMs;
    if (RecordTimer->interval() != duration)
        RecordTimer->setInterval(int(duration));
    armSchedule();
}

void Recordings::ScheduleTimerTimer() {
    const QDateTime now = m_clock.now();
    if (!m_schedule.isDue(now, LastScheduledStart, Recording))
        return;
    ScheduledRecording = true;
    LastScheduledStart = now;
    RecordNow1Click();
    // A refused start leaves no mark behind, or a later start by hand would
    // run under the scheduled duration. The start time still holds the next
    // try back for a day, so the refusal is not repeated every second.
    if (!Recording)
        ScheduledRecording = false;
}

void Recordings::RecordTimerTimer() {
    RecordTimer->stop();
    if (Recording && ScheduledRecording)
        StopRecording1Click();
}
