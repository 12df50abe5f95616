#pragma once

#include <QList>
#include <QString>
#include <functional>

class IniFile;
class QAbstractButton;
class QLineEdit;

// Where the two recording windows keep their values: one key per control,
// named after the control and its property ("FixedEdit_Text",
// "radioSameFile_Checked"), in the section "Settings".

// "Orvanta.ini" in the per-user config folder.
QString RecordingSettingsPath();

inline const QString kRecordingSection = QStringLiteral("Settings");

// Texts are kept trimmed; truth values as "True"/"False".
void StoreText(IniFile& ini, const QString& key, const QString& text);
void StoreChecked(IniFile& ini, const QString& key, bool checked);
// `fallback` when the key is missing; the text is trimmed.
QString StoredText(const IniFile& ini, const QString& key, const QString& fallback);
// `fallback` when the key is missing or holds no truth value; any letter case.
bool StoredChecked(const IniFile& ini, const QString& key, bool fallback);

// The same for a control, under its object name.
void SaveText(IniFile& ini, const QLineEdit* edit);
void SaveChecked(IniFile& ini, const QAbstractButton* button);
// A missing key leaves the control as it is.
void LoadText(const IniFile& ini, QLineEdit* edit);
void LoadChecked(const IniFile& ini, QAbstractButton* button);
// Checks the one of a group of exclusive `choices` that the file chose: the
// last stored as checked; without one, the only ones not stored as
// unchecked, `fallback` first among them; with none of those, `fallback`.
void LoadChoice(const IniFile& ini, const QList<QAbstractButton*>& choices,
                QAbstractButton* fallback);

// After a recording window closes: `store` its values when it closed with OK,
// then `restore` the stored ones either way, also when storing failed (the
// error is passed on).
void StoreOrRestore(bool accepted, const std::function<void()>& store,
                    const std::function<void()>& restore);
