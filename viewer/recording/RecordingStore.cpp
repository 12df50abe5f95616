/*
 * Keeps the values of the recording windows' controls in an ini file. The Save and Load functions
 * derive a key from the control's object name and leave the reading and writing to the Store and
 * Stored functions, which work on plain values. StoreOrRestore sets the order in which a closing
 * window saves and reloads.
 */
#include "RecordingStore.h"

#include "IniFile.h"
#include "Paths.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// Renaming a control changes its key, and the value stored under the old name is no longer found.
QString TextKey(const QObject* control) {
    return control->objectName() + QStringLiteral("_Text");
}

QString CheckedKey(const QObject* control) {
    return control->objectName() + QStringLiteral("_Checked");
}

} // namespace

QString RecordingSettingsPath() {
    return ConfigFolder() + QStringLiteral("Orvanta.ini");
}

void StoreText(IniFile& ini, const QString& key, const QString& text) {
    ini.WriteString(kRecordingSection, key, text.trimmed());
}

void StoreChecked(IniFile& ini, const QString& key, bool checked) {
    ini.WriteString(kRecordingSection, key,
                    checked ? QStringLiteral("True") : QStringLiteral("False"));
}

QString StoredText(const IniFile& ini, const QString& key, const QString& fallback) {
    // A line break cannot be part of a stored value, so it marks a missing key.
    const QString missing = QStringLiteral("\n");
    const QString text = ini.ReadString(kRecordingSection, key, missing);
    return text == missing ? fallback : text.trimmed();
}

bool StoredChecked(const IniFile& ini, const QString& key, bool fallback) {
    return ini.ReadBool(kRecordingSection, key, fallback);
}

void SaveText(IniFile& ini, const QLineEdit* edit) {
    StoreText(ini, TextKey(edit), edit->text());
}

void SaveChecked(IniFile& ini, const QAbstractButton* button) {
    StoreChecked(ini, CheckedKey(button), button->isChecked());
}

void LoadText(const IniFile& ini, QLineEdit* edit) {
    const QString text = StoredText(ini, TextKey(edit), edit->text());
    // setText() moves the cursor and clears the undo history even for equal text, so it is called
    // only for a different one.
    if (text != edit->text())
        edit->setText(text);
}

void LoadChecked(const IniFile& ini, QAbstractButton* button) {
    button->setChecked(StoredChecked(ini, CheckedKey(button), button->isChecked()));
}

void LoadChoice(const IniFile& ini, const QList<QAbstractButton*>& choices,
                QAbstractButton* fallback) {
    QAbstractButton* chosen = nullptr;
    QList<QAbstractButton*> open;
    for (QAbstractButton* choice : choices) {
        // Asking with both fallbacks tells three cases apart: a stored "True" gives true at once,
        // a stored "False" gives false twice, and a missing key gives false, then true.
        if (StoredChecked(ini, CheckedKey(choice), false))
            chosen = choice;
        else if (StoredChecked(ini, CheckedKey(choice), true))
            open << choice; // not stored at all
    }
    // With A stored as unchecked and B and C missing, a fallback of C gives C, but a fallback of A
    // gives B.
    if (!chosen)
        chosen = open.isEmpty() || open.contains(fallback) ? fallback : open.first();
    chosen->setChecked(true);
}

void StoreOrRestore(bool accepted, const std::function<void()>& store,
                    const std::function<void()>& restore) {
    if (accepted) {
        try {
            store();
        } catch (...) {
            // The rethrow skips the restore at the end, so the values are restored here. The error
            // from `store` is passed on only if this does not throw as well.
            restore();
            throw;
        }
    }
    restore();
}
