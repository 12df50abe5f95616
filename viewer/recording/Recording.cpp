// Recording the playing channel through the recorder program, and the
// schedule that starts and stops recordings by itself.
#include "Clock.h"
#include "Paths.h"
#include "RecorderChain.h"
#include "RecorderProcess.h"
#include "RecordingStore.h"
#include "TCIPYButton.h"
#include "WindowsMediaPlayer.h"
#include "uGlobals.h"
#include "uMain.h"
#include "uRecordScheduler.h"
#include "uRecordSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

constexpr int kScheduleTickMs = 1000;
constexpr int kFirstDurationMs = 60000;

} // namespace

void TfrmMain::buildRecording() {
    frmRecordSettings = new TfrmRecordSettings(
        RecordingSettingsPath(), DefaultRecordingFolder(m_services.programFolder), this);
    frmRecordScheduler = new TfrmRecordScheduler(RecordingSettingsPath(), this);

    ScheduleTimer = new QTimer(this);
    ScheduleTimer->setObjectName(QStringLiteral("ScheduleTimer"));
    ScheduleTimer->setInterval(kScheduleTickMs);
    connect(ScheduleTimer, &QTimer::timeout, this, &TfrmMain::ScheduleTimerTimer);
    RecordTimer = new QTimer(this);
    RecordTimer->setObjectName(QStringLiteral("RecordTimer"));
    RecordTimer->setInterval(kFirstDurationMs);
    connect(RecordTimer, &QTimer::timeout, this, &TfrmMain::RecordTimerTimer);

    Recorder = new RecorderProcess(m_services.programFolder + QStringLiteral("Plugins/vlc"), this);
    connect(Recorder, &RecorderProcess::endedByItself, this, &TfrmMain::recorderEnded);
}

QString TfrmMain::recordingName() const {
    const TItem* station = SelectedStation();
    return station ? station->Name : QStringLiteral("Channel is playing...");
}

void TfrmMain::StationsMenuPopup() {
    if (PlayerKind != PlayerWmp)
        return;
    if (auto* Record1 = StationsMenu->findChild<QMenu*>(QStringLiteral("Record1")))
        Record1->setEnabled(btnStop->isEnabled());
}

void TfrmMain::RecordNow1Click() {
    const QString status = MediaPlayer ? MediaPlayer->status() : QString();
    if (!status.toLower().contains(QLatin1String("playing"))) {
        ShowMessage(
            QStringLiteral("You cannot record a show until you open a channel and view it!"));
        return;
    }
    if (Recording) {
        ShowMessage(QStringLiteral(
            "You are already recording! Stop your current recording before making another one."));
        return;
    }
    // The address and the file come first, so a start that cannot go ahead
    // leaves the viewer as it was.
    const QString address = MediaPlayer->currentMediaSourceURL();
    const QString path = frmRecordSettings->RecordingPath(clock().now());
    if (!CanRecordTo(path)) {
        ShowMessage(QStringLiteral("The recording cannot be saved as \"%1\". Choose another "
                                   "file name in Configure Settings.")
                        .arg(path));
        return;
    }
    // The default folder in the music folder is made when first used.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!StartRecorder({address, QStringLiteral("--sout=") + RecordingChain(path)}))
        return;
    ScheduleTimer->stop();
    Recording = true;
    if (ScheduledRecording)
        RecordTimer->start();
    btnRecordShow->setStaysDown(true);
    btnRecordShow->repaint();
    lblStatus->setText(recordingName() + QStringLiteral(" (Recording...)"));
}

bool TfrmMain::StartRecorder(const QStringList& arguments) {
    if (Recorder->start(arguments))
        return true;
    ShowMessage(QStringLiteral("The recorder could not be started (%1): %2")
                    .arg(Recorder->program(), Recorder->error()));
    return false;
}

void TfrmMain::StopRecording1Click() {
    if (!Recording) {
        ShowMessage(QStringLiteral(
            "You have not started to record yet. Start recording a show, then use this command."));
        return;
    }
    Recorder->stop();
    endRecording();
}

void TfrmMain::endRecording() {
    lblStatus->setText(recordingName());
    btnRecordShow->setStaysDown(false);
    btnRecordShow->repaint();
    Recording = false;
    ScheduledRecording = false;
    RecordTimer->stop();
    armSchedule();
}

void TfrmMain::resumeSchedule() {
    RecordTimer->setInterval(int(frmRecordScheduler->DurationMs()));
    const QDateTime now = clock().now();
    // A start time that passed before the viewer started is not made up
    // for: that day counts as recorded, and the next start is on time.
    if (frmRecordScheduler->SchedulerEnabled() && frmRecordScheduler->IsDue(now, {}, false))
        LastScheduledStart = QDateTime(now.date(), frmRecordScheduler->StartTime());
    armSchedule();
}

void TfrmMain::armSchedule() {
    if (frmRecordScheduler->SchedulerEnabled())
        ScheduleTimer->start();
    else
        ScheduleTimer->stop();
}

void TfrmMain::recorderEnded(int exitCode, const QString& reason) {
    if (!Recording)
        return;
    endRecording();
    const QString why = reason.isEmpty() ? QStringLiteral("the channel's stream ended") : reason;
    ShowMessage(exitCode == 0 ? QStringLiteral("The recording has ended: %1.").arg(why)
                              : QStringLiteral("The recording has stopped: %1").arg(why));
}

void TfrmMain::btnRecordShowClick() {
    if (Recording)
        StopRecording1Click();
    else
        RecordNow1Click();
}

void TfrmMain::ConfigureSettings1Click() {
    frmRecordSettings->Configure(m_services.dialogs);
}

void TfrmMain::RecordScheduler1Click() {
    frmRecordScheduler->Configure(m_services.dialogs);
    // A new duration restarts a running count; the same one leaves it be.
    const qint64 duration = frmRecordScheduler->DurationMs();
    if (RecordTimer->interval() != duration)
        RecordTimer->setInterval(int(duration));
    armSchedule();
}

void TfrmMain::ScheduleTimerTimer() {
    const QDateTime now = clock().now();
    if (!frmRecordScheduler->IsDue(now, LastScheduledStart, Recording))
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

void TfrmMain::RecordTimerTimer() {
    RecordTimer->stop();
    if (Recording && ScheduledRecording)
        StopRecording1Click();
}
