#pragma once

#include "PlaylistDownload.h"
#include "PlaylistParser.h"

#include <QByteArray>
#include <QString>

// A playlist read from where it lies: the bytes decoded as the text lists
// are (UTF-8 with or without a byte-order mark, Latin-1 when not valid
// UTF-8; any line ends), then taken apart.

// Throws FileError when the bytes are no text (NUL bytes), and
// std::runtime_error saying so when they hold nothing but blanks or are a
// web page, XML or JSON rather than a playlist.
Playlist DecodePlaylist(const QByteArray& bytes, const QString& source);

// The playlist file at `path` (made absolute). Throws FileError when it
// cannot be read, and as DecodePlaylist does.
Playlist ReadPlaylistFile(const QString& path);

// A playlist file, or one downloaded from an "http://" or "https://"
// address within `limits`. Throws as ReadPlaylistFile, DownloadPlaylist and
// DecodePlaylist do.
Playlist LoadPlaylist(const QString& fileOrAddress, const DownloadLimits& limits,
                      const DownloadProgress& progress = {});
