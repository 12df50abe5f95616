/*
 * Builds the window that sets the recording folder and the way files are named, and turns its
 * controls into RecordingOptions. The controls hold the state: FormShow() loads the stored values
 * and puts the default folder into an empty field, and options() reads them back at any time.
 * Configure() refreshes the controls, shows the window, then saves on OK or reloads. The folder
 * text is tidied by DestFolderChange(), which the field's signals call and which runs once more
 * just before saving.
 */
#include "uRecordSettings.h"

#include "DialogParts.h"
#include "Dialogs.h"
#include "FolderText.h"
#include "IniFile.h"
#include "RecordingStore.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A function, so the text is translated once the translator is installed.
QString FolderPrompt() {
    // A free function has no tr() of its own, so the class name is given as the context to find
    // the text among the window's other translations.
    return QCoreApplication::translate("TfrmRecordSettings",
                                       "Please select destination folder for recordings:");
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& caption, const QString& text) {
    auto* result = NamedControl<QLineEdit>(parent, name, caption);
    result->setText(text);
    return result;
}

} // namespace

TfrmRecordSettings::TfrmRecordSettings(QString iniPath, QString defaultFolder, QWidget* owner,
                                       QLocale locale)
    : QDialog(owner), m_iniPath(std::move(iniPath)), m_defaultFolder(std::move(defaultFolder)),
      m_locale(std::move(locale)) {
    setObjectName(QStringLiteral("frmRecordSettings"));
    setWindowTitle(tr("Record Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setStyleSheet(DialogStyleSheet());

    auto* heading = CaptionedControl<QLabel>(this, "lblHeading", tr("Change Recording Settings"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* folderPrompt = CaptionedControl<QLabel>(this, "lblDestFolder", FolderPrompt());
    // Starts empty so that FormShow() can tell that no folder was stored and put in the default.
    DestFolder = edit(this, "DestFolder", FolderPrompt(), QString());
    DestFolder->setMinimumWidth(360);
    folderPrompt->setBuddy(DestFolder);
    cmdBrowse = CaptionedControl<QPushButton>(this, "cmdBrowse", QStringLiteral("..."));
    // Read out as what it does, not as its caption.
    cmdBrowse->setAccessibleName(tr("Choose a folder"));
    cmdBrowse->setToolTip(cmdBrowse->accessibleName());
    // Push buttons in a dialog are auto-default and take over the Enter key while focused; without
    // this line Enter on this button would open the chooser instead of confirming with OK.
    cmdBrowse->setAutoDefault(false);
    cmdBrowse->setFixedWidth(cmdBrowse->fontMetrics().horizontalAdvance(cmdBrowse->text()) + 24);

    auto* namingPrompt = CaptionedControl<QLabel>(
        this, "lblNaming", tr("Please select how to name files with the recordings:"));
    const QString sameCaption = tr("Always save the recording to the same video file");
    const QString progressiveCaption =
        tr("Create progressive filenames (e.g. file001.asf, file002.asf, etc.)");
    const QString dateTimeCaption =
        tr("Based on current date and time (e.g. AVI 10-03-2008 at 22-45.asf, etc.)");
    radioSameFile = CaptionedControl<QRadioButton>(this, "radioSameFile", sameCaption);
    // The names given here are starting values. The %NUMBER%, %DATE% and %TIME% marks are not
    // filled in by this window; Naming() hands the patterns on as typed.
    FixedEdit = edit(this, "FixedEdit", sameCaption, QStringLiteral("Recording.asf"));
    radioProgressive = CaptionedControl<QRadioButton>(this, "radioProgressive", progressiveCaption);
    ProgressiveEdit =
        edit(this, "ProgressiveEdit", progressiveCaption, QStringLiteral("Recording %NUMBER%.asf"));
    radioDateTime = CaptionedControl<QRadioButton>(this, "radioDateTime", dateTimeCaption);
    DateTimeEdit = edit(this, "DateTimeEdit", dateTimeCaption,
                        QStringLiteral("Recording from %DATE% at %TIME%.asf"));
    // The group makes the three ways exclude each other. None is checked here: LoadSettings()
    // settles the choice, with the date and time as the fallback.
    auto* naming = new QButtonGroup(this);
    naming->setObjectName(QStringLiteral("namingGroup"));
    for (QRadioButton* way : {radioSameFile, radioProgressive, radioDateTime})
        naming->addButton(way);

    cmdOK = CaptionedControl<QPushButton>(this, "cmdOK", tr("OK"));
    cmdOK->setDefault(true);
    cmdCancel = CaptionedControl<QPushButton>(this, "cmdCancel", tr("Cancel"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdBrowse, &QPushButton::clicked, this, &TfrmRecordSettings::cmdBrowseClick);
    // Text set by the window is tidied at once; typed text once the typing
    // is done, or a blank or separator typed at the end would vanish under
    // the fingers.
    connect(DestFolder, &QLineEdit::textChanged, this, [this] {
        // Tidying sets the text again and so comes back through this signal; DestFolderChange()
        // stops once the text no longer changes.
        if (!DestFolder->hasFocus())
            DestFolderChange();
    });
    connect(DestFolder, &QLineEdit::editingFinished, this, &TfrmRecordSettings::DestFolderChange);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(DestFolder);
    folderRow->addWidget(cmdBrowse);
    auto* ways = new QGridLayout;
    // The empty 20 pixels of column 0 indent each name field under its radio button, which spans
    // both columns.
    ways->setColumnMinimumWidth(0, 20);
    int row = 0;
    for (const auto& [way, name] :
         {std::pair{radioSameFile, FixedEdit}, std::pair{radioProgressive, ProgressiveEdit},
          std::pair{radioDateTime, DateTimeEdit}}) {
        // The row advances twice for each pair, so the radio buttons land in rows 0, 2 and 4 and
        // their fields in rows 1, 3 and 5.
        ways->addWidget(way, row++, 0, 1, 2);
        ways->addWidget(name, row++, 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addSpacing(8);
    layout->addWidget(folderPrompt);
    layout->addLayout(folderRow);
    layout->addSpacing(8);
    layout->addWidget(namingPrompt);
    layout->addLayout(ways);
    layout->addSpacing(8);
    layout->addLayout(ButtonRow(cmdOK, cmdCancel));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Without this a recording before the first opening would ignore the
    // stored settings and, with no folder, go to the root folder.
    FormShow();
}

// After a cancelled window this runs without the rest of FormShow(), so a folder stored as empty
// stays empty in the field; options() then supplies the default.
void TfrmRecordSettings::LoadSettings() {
    const IniFile ini(m_iniPath);
    for (QLineEdit* text : {DestFolder, FixedEdit, ProgressiveEdit, DateTimeEdit})
        LoadText(ini, text);
    // Each recording in a file of its own unless the user chose one name.
    LoadChoice(ini, {radioSameFile, radioProgressive, radioDateTime}, radioDateTime);
}

void TfrmRecordSettings::SaveSettings() const {
    IniFile ini(m_iniPath);
    for (const QLineEdit* text : {DestFolder, FixedEdit, ProgressiveEdit, DateTimeEdit})
        SaveText(ini, text);
    // The choice is stored as three separate flags, of which the button group leaves one set.
    for (const QRadioButton* way : {radioSameFile, radioProgressive, radioDateTime})
        SaveChecked(ini, way);
}

void TfrmRecordSettings::FormShow() {
    LoadSettings();
    // A folder of blanks counts as none. The default goes only into the field here and reaches the
    // file when the user confirms with OK.
    if (DestFolder->text().trimmed().isEmpty())
        DestFolder->setText(DefaultFolderText());
}

void TfrmRecordSettings::DestFolderChange() {
    const QString tidy = TidyFolderText(DestFolder->text());
    // The comparison ends the recursion that setText() starts through textChanged. It relies on
    // TidyFolderText() returning an already tidied text unchanged.
    if (tidy != DestFolder->text())
        DestFolder->setText(tidy);
}

void TfrmRecordSettings::cmdBrowseClick() {
    // There is no service until the first Configure(), so a click before that uses the default
    // one.
    Dialogs& dialogs = m_dialogs ? *m_dialogs : DefaultDialogs();
    const QString chosen = dialogs.chooseFolder(this, FolderPrompt(), DestFolder->text());
    // An empty answer means no folder was chosen, and the field keeps its text.
    if (!chosen.isEmpty())
        DestFolder->setText(chosen);
}

void TfrmRecordSettings::Configure(Dialogs& dialogs) {
    // Set before the window is shown, because the browse button needs it while the window is open.
    // The pointer is kept afterwards, so the service must outlive later clicks.
    m_dialogs = &dialogs;
    FormShow();
    StoreOrRestore(
        dialogs.showModal(*this) == QDialog::Accepted,
        [this] {
            // While the field has focus its changes are not tidied, so this makes sure the tidy
            // form is stored however OK was reached.
            DestFolderChange();
            SaveSettings();
        },
        [this] { LoadSettings(); });
}

// All three names are passed on, not just the chosen one; the flags tell which applies.
RecordingNaming TfrmRecordSettings::Naming() const {
    RecordingNaming naming;
    naming.sameFile = radioSameFile->isChecked();
    naming.fixedName = FixedEdit->text();
    naming.progressive = radioProgressive->isChecked();
    naming.progressivePattern = ProgressiveEdit->text();
    naming.dateTime = radioDateTime->isChecked();
    naming.dateTimePattern = DateTimeEdit->text();
    return naming;
}

// The default gets the same tidying as a typed folder, so both reach the options in one form.
QString TfrmRecordSettings::DefaultFolderText() const {
    return TidyFolderText(m_defaultFolder);
}

// Returns a copy, so later edits in the window do not touch options already handed out. Blanks
// only decide whether the default is used; any other folder text is passed on as it stands.
RecordingOptions TfrmRecordSettings::options() const {
    // Emptied and stored by the user: the default folder, as when showing.
    const QString folder =
        DestFolder->text().trimmed().isEmpty() ? DefaultFolderText() : DestFolder->text();
    return {folder, Naming(), RecordingStampOf(m_locale)};
}

// Recordings calls the same RecordingPathFor() with its confirmed copy of the options, so the two
// can differ while the window holds unconfirmed edits.
QString TfrmRecordSettings::RecordingPath(const QDateTime& now) const {
    return RecordingPathFor(options(), now);
}
