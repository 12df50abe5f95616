#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules that take saved web pages apart: the two channel-directory list
// layouts, the index of a folder of pages, and a page that embeds a player.

// One channel of a directory page.
struct DirectoryEntry {
    QString address;
    QString bitrate; // with " Kbits" behind it
    QString website;
    QString name;
    QString country;
    QString type;
    QString comment;

    // "Media" exactly is the media player's format (0); any other type is 1.
    int format() const { return type == QLatin1String("Media") ? 0 : 1; }
};

// The two layouts: which lines list a channel, and how one is cut apart.
enum class DirectoryLayout { Table, Links };

bool ListsChannel(DirectoryLayout layout, const QString& line);
// Missing markers do not stop the cuts: later fields come out empty or
// shifted, as the cuts leave them.
DirectoryEntry CutDirectoryLine(DirectoryLayout layout, const QString& line);

// The index of a folder of pages, one link per page.
// The position of the first line that links `fileName`; none when none does.
std::optional<qsizetype> IndexLineOf(const QStringList& index, const QString& fileName);
// The channel name the link of an index line shows.
QString IndexedName(const QString& line);
// The country heading above index line `line`: the nearest line before it
// holding "<h3>"; none when no line does.
std::optional<QString> CountryHeading(const QStringList& index, qsizetype line);

// A page that embeds a player, as a web-page channel's address: the page
// from the line holding its first "<iframe", or else "<object", or else
// "<script" (letter case ignored), its lines joined by blanks, between
// "<html>" and "</html>".
QString EmbeddedPageAddress(const QStringList& lines);
