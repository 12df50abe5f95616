#include "Settings.h"

#include "Paths.h"

#include <QSettings>
#include <QUrl>

Settings::Settings() : m_path(filePath()) {}

QString Settings::filePath() {
    return ConfigFolder() + QStringLiteral("Orvanta.conf");
}

QString Settings::value(const QString& key, const QString& defaultValue) const {
    return QSettings(m_path, QSettings::IniFormat).value(key, defaultValue).toString();
}

// The pages we ship beside the programs stand in for a vendor's web site.
QString Settings::programPage(const QString& fileName) const {
    return QUrl::fromLocalFile(ProgramFolder() + fileName).toString();
}

QString Settings::cipherKey() const {
    return value(QStringLiteral("Database/CipherKey"), QString());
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
