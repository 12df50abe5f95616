/*
 * Looks settings up in one INI file, building a QSettings object for each lookup and keeping none
 * between calls. Most lookups go through value(), which falls back to the default when the file is
 * unusable. cipherKey() and directoryServers() check the file themselves, the first because it
 * must throw instead, and both read the raw variant because their values contain commas. The
 * program folder is the only state, used for the default page addresses.
 */
#include "Settings.h"

#include "FileError.h"
#include "Paths.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUrl>

Settings::Settings(QString programFolder) : m_programFolder(std::move(programFolder)) {}

QString Settings::filePath() {
    return ConfigFolder() + QStringLiteral("Orvanta.conf");
}

QString Settings::value(const QString& key, const QString& defaultValue) {
    // A pipe or device in the file's place would hold the program up.
    if (!RegularFileProblem(filePath(), kSettingsFileLimit).isEmpty())
        return defaultValue;
    // The default stands in only for a missing key; a key written with nothing after the "=" gives
    // an empty text.
    return QSettings(filePath(), QSettings::IniFormat).value(key, defaultValue).toString();
}

// The pages we ship beside the programs stand in for a vendor's web site.
QString Settings::programPage(const QString& fileName) const {
    // The two parts are joined as they are, so the folder passed to the constructor must end with
    // a separator.
    return QUrl::fromLocalFile(m_programFolder + fileName).toString();
}

QString Settings::cipherKey() {
    // Not left to value(), which would hide an unusable file behind a default. A missing file is
    // no problem here: it gives an empty key, as does a file without the entry.
    if (const QString problem = RegularFileProblem(filePath(), kSettingsFileLimit);
        !problem.isEmpty())
        throw FileError(FileError::CannotOpen, filePath(), problem);
    // Unquoted commas make the reader split the value into a list; the key
    // is one text, so it is put back together as written.
    const QVariant key = QSettings(filePath(), QSettings::IniFormat)
                             .value(QStringLiteral("Database/CipherKey"), QString());
    // "0x6A3F,0x2B71,0xC5E9" without quotes arrives as a list of three, and toString() on such a
    // list would give an empty text.
    if (key.typeId() == QMetaType::QStringList)
        return key.toStringList().join(QLatin1Char(','));
    return key.toString();
}

int Settings::parallelProbes(QString* problem) {
    constexpr int kDefault = 8;
    constexpr int kMost = 64;
    const QString text = value(QStringLiteral("Scan/ParallelProbes"), QString()).trimmed();
    // Unset or blank is no mistake, so the default is used without a report.
    if (text.isEmpty())
        return kDefault;
    bool ok = false;
    const int count = text.toInt(&ok);
    // "16" is taken; "0", "65", "8.5" and a number too large for an int go on to the report.
    if (ok && count >= 1 && count <= kMost)
        return count;
    // `problem` is written only here and not cleared on success, so a caller should pass in an
    // empty text.
    if (problem)
        *problem = QCoreApplication::translate(
                       "Settings", "The setting [Scan] ParallelProbes=%1 in %2 is not a whole "
                                   "number from 1 to %3; %4 probes run at once.")
                       .arg(text, filePath())
                       .arg(kMost)
                       .arg(kDefault);
    return kDefault;
}

QString Settings::songSearchUrl() {
    return value(QStringLiteral("Web/SongSearchUrl"),
                 QStringLiteral("https://duckduckgo.com/?q=%1"));
}

QStringList Settings::directoryServers() {
    if (!RegularFileProblem(filePath(), kSettingsFileLimit).isEmpty())
        return {};
    // Unquoted commas make the reader split the value into a list already.
    const QVariant value = QSettings(filePath(), QSettings::IniFormat)
                               .value(QStringLiteral("Directory/Servers"), QString());
    const QStringList given = value.typeId() == QMetaType::QStringList
                                  ? value.toStringList()
                                  : value.toString().split(QLatin1Char(','));
    QStringList servers;
    // Blank parts are dropped: "a, ,b" gives "a" and "b". An unset value splits into one empty
    // part and so ends as an empty list.
    for (const QString& server : given) {
        if (!server.trimmed().isEmpty())
            servers << server.trimmed();
    }
    return servers;
}

QString Settings::startPageUrl() const {
    return value(QStringLiteral("Web/StartPageUrl"), programPage("welcome.htm"));
}

QString Settings::onDemandPageUrl() const {
    return value(QStringLiteral("Web/OnDemandPageUrl"), programPage("welcome.htm"));
}

QString Settings::pictureClickUrl() const {
    return value(QStringLiteral("Web/PictureClickUrl"), programPage("updates.htm"));
}

QString Settings::bonusSoftwareUrl() const {
    return value(QStringLiteral("Web/BonusSoftwareUrl"), programPage("updates.htm"));
}

QString Settings::updatesPageUrl() const {
    return value(QStringLiteral("Web/UpdatesPageUrl"), programPage("updates.htm"));
}

// A folder setting; an empty value counts as unset, so it never means "/".
QString Settings::folderValue(const QString& key, const QString& defaultValue) {
    QString folder = value(key, defaultValue);
    // value() hands back an empty text for a key that is present but blank, so the default is
    // applied a second time here.
    if (folder.isEmpty())
        folder = defaultValue;
    return folder.endsWith('/') ? folder : folder + '/';
}

QString Settings::importFolder() {
    return folderValue(QStringLiteral("Import/ImportFolder"),
                       QDir::homePath() + QStringLiteral("/! TO ADD"));
}

// The default is relative and comes back as "SavedPages/"; nothing here resolves it against a
// folder.
QString Settings::pageFolder() {
    return folderValue(QStringLiteral("Import/PageFolder"), QStringLiteral("SavedPages"));
}
