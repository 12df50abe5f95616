/*
 * Finds which translations a folder holds, picks the one that suits the user and loads it into the
 * running application. InstallTranslations runs the chain: the listed languages go to
 * ChosenLanguage, and its answer names the files to load. The translators become children of the
 * application object, so that object has to exist before the call.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kPrefix = QStringLiteral("orvanta_");

} // namespace

QStringList ShippedLanguages(const QString& folder) {
    QStringList languages;
    // "orvanta_de.qm" gives "de": completeBaseName drops the last suffix and mid cuts off the
    // prefix.
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({kPrefix + QStringLiteral("*.qm")}, QDir::Files))
        languages << file.completeBaseName().mid(kPrefix.size());
    return languages;
}

QString ChosenLanguage(const QStringList& uiLanguages, const QStringList& shipped) {
    for (const QString& wanted : uiLanguages) {
        // Both "de-AT" and "de_AT" become "de". With "en" before "de" the answer is empty even
        // where "de" is shipped.
        const QString language =
            wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {}; // English is what the programs speak already
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QString InstallTranslations(const QString& folder, const QLocale& locale) {
    const QString language = ChosenLanguage(locale.uiLanguages(), ShippedLanguages(folder));
    if (language.isEmpty())
        return {};
    auto* own = new QTranslator(QCoreApplication::instance());
    if (!own->load(kPrefix + language, folder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    // The buttons and boxes Qt draws itself, where Debian's Qt translations
    // are installed.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
