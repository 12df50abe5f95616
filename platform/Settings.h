#pragma once

#include <QString>
#include <QStringList>

// The system's own settings, shared by the three programs: "Orvanta.conf" in
// the per-user config folder. Every value has a built-in default, so the file
// need not exist.
//
//   [Database]  CipherKey        three 16-bit words, "0x6A3F,0x2B71,0xC5E9"
//   [Web]       StartPageUrl, OnDemandPageUrl, PictureClickUrl,
//               BonusSoftwareUrl, UpdatesPageUrl
//   [Scan]      ParallelProbes   how many probes the scanner runs at once, 8
//   [Import]    ImportFolder     where the text lists are read, "~/! TO ADD"
//               PageFolder       the folder of saved pages beside the program,
//                                "SavedPages"
//   [Directory] Servers          the station directory's servers, a comma-
//                                separated list of base addresses; empty:
//                                found through DNS
class Settings {
public:
    // The pages shipped in `programFolder` are the defaults of the addresses.
    explicit Settings(QString programFolder);

    static QString filePath();

    // Throws FileError when the file is there but no regular file of a
    // settings file's size: the key must never silently fall back.
    static QString cipherKey();
    // A whole number from 1 to 64; otherwise the default 8, and `problem`
    // says why.
    static int parallelProbes(QString* problem = nullptr);
    // Both end with a separator.
    static QString importFolder();
    static QString pageFolder();
    // The base addresses of [Directory] Servers, in the order written.
    static QStringList directoryServers();
    // Where "Search the Web" looks a song up: [Web] SongSearchUrl, whose
    // "%1" takes the quoted song, percent-encoded.
    static QString songSearchUrl();
    QString startPageUrl() const;
    QString onDemandPageUrl() const;
    QString pictureClickUrl() const;
    QString bonusSoftwareUrl() const;
    QString updatesPageUrl() const;

private:
    static QString value(const QString& key, const QString& defaultValue);
    static QString folderValue(const QString& key, const QString& defaultValue);
    QString programPage(const QString& fileName) const;

    QString m_programFolder;
};
