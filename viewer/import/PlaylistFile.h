#pragma once

#include "PlaylistDownload.h"
#include "PlaylistParser.h"
#include "TextLineReader.h"

#include <QByteArray>
#include <QString>

// A playlist read from where it lies: the bytes decoded as the text lists
// are (UTF-8 with or without a byte-order mark, Latin-1 when not valid
// UTF-8; any line ends), then taken apart.

// A playlist ready to be taken apart: a file checked, or a downloaded body.
// Opening reads no more than the checks need; reading takes the playlist
// apart a piece at a time, so a large file is never held whole.
class PlaylistText {
public:
    // The file at `path` (made absolute). Throws FileError when it cannot be
    // read or is no text (NUL bytes), and std::runtime_error saying so when
    // it holds nothing but blanks or is a web page, XML or JSON rather than
    // a playlist.
    static PlaylistText file(const QString& path);
    // Downloaded bytes from `source`; throws as file() does.
    static PlaylistText bytes(QByteArray bytes, const QString& source);
    // A file, or one downloaded from an "http://" or "https://" address
    // within `limits`; throws as file() and DownloadPlaylist do.
    static PlaylistText open(const QString& fileOrAddress, const DownloadLimits& limits,
                             const DownloadProgress& progress = {});

    const QString& source() const { return m_source; }

    struct Skips {
        QList<SkippedLine> kept; // in line order
        int more = 0;            // left out beyond those kept
        // What was left out of entries handed on, bounded the same way.
        QStringList notes;
        int moreNotes = 0;
    };
    // Hands each entry to `entry` as it is read; of the lines left out, the
    // first `keptSkips` are kept. Throws FileError when the file cannot be
    // read.
    Skips read(const PlaylistReader::EntrySink& entry, qsizetype keptSkips) const;

private:
    PlaylistText(TextLineReader lines, QString source);

    TextLineReader m_lines;
    QString m_source;
};

// The whole playlist at once, for small ones: every entry and every line
// left out. Throw as PlaylistText does.
Playlist DecodePlaylist(const QByteArray& bytes, const QString& source);
Playlist ReadPlaylistFile(const QString& path);
Playlist LoadPlaylist(const QString& fileOrAddress, const DownloadLimits& limits,
                      const DownloadProgress& progress = {});
