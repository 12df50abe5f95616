#pragma once

#include <QString>

// The system's own settings, shared by the three programs: "Orvanta.conf" in
// the per-user config folder. Every value has a built-in default, so the file
// need not exist.
//
//   [Database]  CipherKey        three 16-bit words, "0x6A3F,0x2B71,0xC5E9"
//   [Web]       StartPageUrl, OnDemandPageUrl, PictureClickUrl,
//               BonusSoftwareUrl, UpdatesPageUrl
class Settings {
public:
    Settings();

    static QString filePath();

    QString cipherKey() const;
    QString startPageUrl() const;
    QString onDemandPageUrl() const;
    QString pictureClickUrl() const;
    QString bonusSoftwareUrl() const;
    QString updatesPageUrl() const;

private:
    QString value(const QString& key, const QString& defaultValue) const;
    QString programPage(const QString& fileName) const;

    QString m_path;
};
