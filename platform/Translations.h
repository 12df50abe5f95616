#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages `folder` holds a translation of ("orvanta_<language>.qm"),
// besides English, which the programs speak already.
QStringList ShippedLanguages(const QString& folder);

// The one of `shipped` to show for a user whose languages are `uiLanguages`
// in order of preference ("de-AT", "fr", as QLocale::uiLanguages gives
// them); empty for English: nothing matches, or English comes first.
QString ChosenLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// Installs the programs' translation for `locale` from `folder` (where the
// build puts "orvanta_<language>.qm"), and Qt's own texts in that language;
// nothing for English. Returns the language installed, or an empty text.
QString InstallTranslations(const QString& folder, const QLocale& locale = QLocale::system());
