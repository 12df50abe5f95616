#pragma once

#include "RecordingOptions.h"

#include <QDateTime>
#include <QDialog>
#include <QLocale>

class Dialogs;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Record Scheduler window: when to record the playing channel and for
// how long. The main window keeps one for the whole run and asks it, on its
// timer, whether a recording is due.
class TfrmRecordScheduler : public QDialog {
    Q_OBJECT
public:
    // Starts with the stored values, where there are any, else on `today`.
    // `iniPath` is normally RecordingSettingsPath().
    explicit TfrmRecordScheduler(QString iniPath, QWidget* owner = nullptr,
                                 QLocale locale = QLocale::system(),
                                 const QDate& today = QDate::currentDate());

    // "Record Scheduler...": shows the window; OK corrects the entries and
    // stores the values. Either way the controls then hold the stored values
    // again. Throws IniFileError when the values cannot be stored.
    void Configure(Dialogs& dialogs);

    // What the controls hold.
    RecordingSchedule schedule() const;

    bool SchedulerEnabled() const;
    // Hours, minutes and seconds in ms; an hour when all are zero.
    qint64 DurationMs() const;
    bool EachDay() const;
    bool OnlyOn() const;
    // The chosen date; `today` when its text cannot be read.
    QDate ScheduledDate(const QDate& today) const;
    // Midnight when the text cannot be read.
    QTime StartTime() const;
    // The window's choices of when to record.
    ScheduleTimes Times(const QDate& today) const;
    // IsRecordingDue() with the window's choices.
    bool IsDue(const QDateTime& now, const QDateTime& lastScheduledStart, bool recording) const;

    QCheckBox* chkEnableScheduler;
    QRadioButton* radioEachDay;
    QRadioButton* radioOnlyOn;
    QDateEdit* RecordDate;
    QLineEdit* editTimeStart;
    QLineEdit* editHoursEnd;
    QLineEdit* editMinutesEnd;
    QLineEdit* editSecondsEnd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void CorrectEntries();
    void LoadSettings();
    void SaveSettings() const;
    QString DateText() const;

    QString m_iniPath;
    QLocale m_locale;
};
