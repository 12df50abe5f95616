/*
 * Builds the window that says when and how long to record, and turns its controls into a
 * RecordingSchedule. The controls hold the state: LoadSettings() fills them from the ini file, and
 * schedule() and the getters read them afresh on each call. The constructor ends with a load, so
 * those answers follow the stored values before the window is first shown. Configure() shows the
 * window, then corrects and saves the entries on OK or loads the stored ones back. While the
 * window is open the getters see edits that are not yet confirmed.
 */
#include "uRecordScheduler.h"

#include "Contrast.h"
#include "DialogParts.h"
#include "Dialogs.h"
#include "IniFile.h"
#include "LocaleFormats.h"
#include "RecordSchedule.h"
#include "RecordingStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The date edit is not a QLineEdit like the fields LoadText() and SaveText() take, so its text
// goes under a key of its own.
const QString kDateKey = QStringLiteral("RecordDate_Text");

// A field of two-digit groups; blanks where nothing is typed.
QLineEdit* masked(QWidget* parent, const char* name, const QString& caption, const QString& mask,
                  const QString& text) {
    auto* edit = NamedControl<QLineEdit>(parent, name, caption);
    // The mask comes before the text, so the text is fitted into it. A 9 in the mask takes a digit
    // or a blank and checks no range: 75 can be typed as minutes, and a field can be left half
    // filled.
    edit->setInputMask(mask);
    edit->setText(text);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(mask) + 16);
    return edit;
}

} // namespace

TfrmRecordScheduler::TfrmRecordScheduler(QString iniPath, QWidget* owner, QLocale locale,
                                         const QDate& today)
    : QDialog(owner), m_iniPath(std::move(iniPath)), m_locale(std::move(locale)) {
    setObjectName(QStringLiteral("frmRecordScheduler"));
    setWindowTitle(tr("Record Scheduler"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(DialogStyleSheet());

    auto* heading =
        CaptionedControl<QLabel>(this, "lblHeading", tr("Configure Recording Schedule"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* explanation = CaptionedControl<QLabel>(
        this, "lblExplanation",
        tr("The scheduler will automatically record your currently playing channel "
           "at the time interval you specify, using the recording settings "
           "configured."));
    explanation->setWordWrap(true);
    // The height of a wrapped label depends on its width, so the fixed-size layout needs this
    // width settled.
    explanation->setFixedWidth(380);

    chkEnableScheduler =
        CaptionedControl<QCheckBox>(this, "chkEnableScheduler", tr("Enable scheduled recordings"));
    auto* startOn = CaptionedControl<QLabel>(this, "lblStartOn", tr("Start recording on:"));
    radioEachDay = CaptionedControl<QRadioButton>(this, "radioEachDay", tr("each day"));
    radioOnlyOn = NamedControl<QRadioButton>(this, "radioOnlyOn", tr("only on"));
    RecordDate = NamedControl<QDateEdit>(this, "RecordDate", tr("only on"));
    // The same locale and format serve the display here and the stored text in DateText().
    RecordDate->setLocale(m_locale);
    RecordDate->setDisplayFormat(RecordingDateFormat(m_locale));
    // Must come before the next line: calendarWidget() gives a null pointer while the popup is
    // off, and its result is dereferenced there.
    RecordDate->setCalendarPopup(true);
    MakeWeekendsReadable(*RecordDate->calendarWidget());
    RecordDate->setDate(today);
    auto* days = new QButtonGroup(this);
    days->setObjectName(QStringLiteral("dayGroup"));
    days->addButton(radioEachDay);
    days->addButton(radioOnlyOn);
    // An exclusive group does not let a click clear its checked button, so with one checked from
    // the start there is a choice of days.
    radioEachDay->setChecked(true);

    auto* at = CaptionedControl<QLabel>(this, "lblAt", tr("at:"));
    editTimeStart =
        masked(this, "editTimeStart", at->text(), QStringLiteral("99:99"), QStringLiteral("00:00"));
    at->setBuddy(editTimeStart);
    auto* recordFor = CaptionedControl<QLabel>(this, "lblRecordFor", tr("and record for:"));
    // The initial 01, 00 and 00 stand for one hour, 3,600,000 ms, the same length DurationMs()
    // promises when all three are zero.
    editHoursEnd =
        masked(this, "editHoursEnd", tr("hours, "), QStringLiteral("99"), QStringLiteral("01"));
    auto* hours = CaptionedControl<QLabel>(this, "lblHours", tr("hours, "));
    editMinutesEnd = masked(this, "editMinutesEnd", tr("minutes and"), QStringLiteral("99"),
                            QStringLiteral("00"));
    auto* minutes = CaptionedControl<QLabel>(this, "lblMinutes", tr("minutes and"));
    editSecondsEnd =
        masked(this, "editSecondsEnd", tr("seconds"), QStringLiteral("99"), QStringLiteral("00"));
    auto* seconds = CaptionedControl<QLabel>(this, "lblSeconds", tr("seconds"));
    recordFor->setBuddy(editHoursEnd);

    cmdOK = CaptionedControl<QPushButton>(this, "cmdOK", tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = CaptionedControl<QPushButton>(this, "cmdCancel", tr("Cancel"));
    // The buttons only close the window with a result. Storing waits for Configure(), which sees
    // the result after the window has closed; Escape counts as a rejection too.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* when = new QGridLayout;
    when->addWidget(startOn, 0, 0);
    when->addWidget(radioEachDay, 0, 1, 1, 2);
    when->addWidget(radioOnlyOn, 1, 1);
    when->addWidget(RecordDate, 1, 2);
    when->addWidget(at, 2, 0);
    when->addWidget(editTimeStart, 2, 1, 1, 2, Qt::AlignLeft);
    // Column 3 holds nothing and takes up the spare width, which keeps the other columns together
    // on the left.
    when->setColumnStretch(3, 1);
    auto* length = new QHBoxLayout;
    for (QWidget* part : std::initializer_list<QWidget*>{
             recordFor, editHoursEnd, hours, editMinutesEnd, minutes, editSecondsEnd, seconds})
        length->addWidget(part);
    length->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(explanation);
    layout->addSpacing(8);
    layout->addWidget(chkEnableScheduler);
    layout->addLayout(when);
    layout->addLayout(length);
    layout->addSpacing(8);
    layout->addLayout(ButtonRow(cmdOK, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The saved schedule from the start: the initial values would be
    // stored over it by OK.
    LoadSettings();
}

// LoadSettings() parses with the same locale and format. Change them in both places, or dates
// already stored can no longer be read back.
QString TfrmRecordScheduler::DateText() const {
    return m_locale.toString(RecordDate->date(), RecordingDateFormat(m_locale));
}

void TfrmRecordScheduler::LoadSettings() {
    const IniFile ini(m_iniPath);
    LoadChecked(ini, chkEnableScheduler);
    LoadChecked(ini, radioEachDay);
    LoadChecked(ini, radioOnlyOn);
    // A date edit cannot hold an unreadable text, so such a date leaves it
    // as it is, like a missing one.
    const QDate date =
        m_locale.toDate(StoredText(ini, kDateKey, QString()), RecordingDateFormat(m_locale));
    if (date.isValid())
        RecordDate->setDate(date);
    for (QLineEdit* text : {editTimeStart, editHoursEnd, editMinutesEnd, editSecondsEnd})
        LoadText(ini, text);
}

// Covers the same controls as LoadSettings(). A control added to only one of the two would lose
// its value at the next restore.
void TfrmRecordScheduler::SaveSettings() const {
    IniFile ini(m_iniPath);
    SaveChecked(ini, chkEnableScheduler);
    SaveChecked(ini, radioEachDay);
    SaveChecked(ini, radioOnlyOn);
    StoreText(ini, kDateKey, DateText());
    for (const QLineEdit* text : {editTimeStart, editHoursEnd, editMinutesEnd, editSecondsEnd})
        SaveText(ini, text);
}

// The hours are left as typed, since any count from 00 to 99 makes sense, while the masks let
// minutes, seconds and the start time run past their ranges.
void TfrmRecordScheduler::CorrectEntries() {
    editTimeStart->setText(CorrectedStartTime(editTimeStart->text()));
    editSecondsEnd->setText(CorrectedMinutesOrSeconds(editSecondsEnd->text()));
    editMinutesEnd->setText(CorrectedMinutesOrSeconds(editMinutesEnd->text()));
}

void TfrmRecordScheduler::Configure(Dialogs& dialogs) {
    // The window has been shown and closed before StoreOrRestore() is entered, because its
    // arguments are evaluated first. Correcting before saving keeps the controls and the file on
    // the same text.
    StoreOrRestore(
        dialogs.showModal(*this) == QDialog::Accepted,
        [this] {
            CorrectEntries();
            SaveSettings();
        },
        [this] { LoadSettings(); });
}

RecordingSchedule TfrmRecordScheduler::schedule() const {
    RecordingSchedule schedule;
    schedule.enabled = SchedulerEnabled();
    schedule.eachDay = EachDay();
    schedule.onlyOn = OnlyOn();
    // A null fallback keeps the day of this call out of the schedule, which Recordings holds on to
    // for later days. The current day is passed to times() and isDue() at each call instead.
    schedule.date = ScheduledDate(QDate());
    schedule.startTime = StartTime();
    schedule.durationMs = DurationMs();
    return schedule;
}

bool TfrmRecordScheduler::SchedulerEnabled() const {
    return chkEnableScheduler->isChecked();
}

// Two digits in each field bound the result: even 99, 99 and 99 make 362,439,000 ms, which fits
// the int that Recordings casts it to for its timer.
qint64 TfrmRecordScheduler::DurationMs() const {
    return RecordingDurationMs(editHoursEnd->text(), editMinutesEnd->text(),
                               editSecondsEnd->text());
}

bool TfrmRecordScheduler::EachDay() const {
    return radioEachDay->isChecked();
}

bool TfrmRecordScheduler::OnlyOn() const {
    return radioOnlyOn->isChecked();
}

// Reads the date through its text and not from the date edit directly, so the answer rests on the
// same form that is stored.
QDate TfrmRecordScheduler::ScheduledDate(const QDate& today) const {
    return ReadScheduleDate(DateText(), m_locale, today);
}

// Under the mask an emptied field reads as ":" and not as an empty string.
QTime TfrmRecordScheduler::StartTime() const {
    return StartTimeOrMidnight(editTimeStart->text());
}

ScheduleTimes TfrmRecordScheduler::Times(const QDate& today) const {
    return schedule().times(today);
}

// Takes a new snapshot of the controls, unlike the copy Recordings keeps from the last confirmed
// schedule, so edits in an open window count here at once.
bool TfrmRecordScheduler::IsDue(const QDateTime& now, const QDateTime& lastScheduledStart,
                                bool recording) const {
    return schedule().isDue(now, lastScheduledStart, recording);
}
