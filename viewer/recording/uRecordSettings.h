#pragma once

#include "RecordingOptions.h"

#include <QDialog>
#include <QLocale>

class Dialogs;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Record Settings window: where recordings go and how their files are
// named. The main window keeps one for the whole run; its controls are what
// the next recording uses.
class TfrmRecordSettings : public QDialog {
    Q_OBJECT
public:
    // Restores the stored values at once, so a recording started before the
    // window is first opened follows them. `defaultFolder`, where recordings go
    // when no folder is set, ends with a separator (normally
    // DefaultRecordingFolder()); `iniPath` is normally RecordingSettingsPath().
    TfrmRecordSettings(QString iniPath, QString defaultFolder, QWidget* owner = nullptr,
                       QLocale locale = QLocale::system());

    // The stored values, and the default folder when no folder is set.
    void FormShow();
    // Tidies the folder text after each change (typed, restored or chosen).
    void DestFolderChange();
    // The "..." button: the folder chooser.
    void cmdBrowseClick();
    // "Configure Settings...": shows the window; OK stores the values. Either
    // way the controls then hold the stored values again. Throws
    // IniFileError when the values cannot be stored.
    void Configure(Dialogs& dialogs);

    // The naming as the controls stand.
    RecordingNaming Naming() const;
    // What the controls hold, as the next recording would use it.
    RecordingOptions options() const;
    // The file the next recording would go to.
    QString RecordingPath(const QDateTime& now) const;

    QLineEdit* DestFolder;
    QPushButton* cmdBrowse;
    QRadioButton* radioSameFile;
    QLineEdit* FixedEdit;
    QRadioButton* radioProgressive;
    QLineEdit* ProgressiveEdit;
    QRadioButton* radioDateTime;
    QLineEdit* DateTimeEdit;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void LoadSettings();
    void SaveSettings() const;
    QString DefaultFolderText() const;

    QString m_iniPath;
    QString m_defaultFolder;
    QLocale m_locale;
    Dialogs* m_dialogs = nullptr; // the service of the last Configure(), for the chooser
};
