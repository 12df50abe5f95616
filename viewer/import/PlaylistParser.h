#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Playlists as other programs write them: extended M3U (with or without the
// "#EXTM3U" header), plain M3U (one address a line) and PLS ("[playlist]",
// "FileN=", "TitleN="). Plain functions: lines in, entries and the lines
// left out, each with its reason, out.

struct PlaylistEntry {
    int line = 0;    // of the address, counted from 1
    QString address; // resolved against the playlist's place
    QString title;   // after the comma of "#EXTINF", or "TitleN"
    QString tvgName;
    // The "group-title" attribute as written; none when the entry has none,
    // which differs from an empty one.
    std::optional<QString> groupTitle;
    QString extGroup; // "#EXTGRP:"
    QString country;  // the "tvg-country" attribute as written
};

struct SkippedLine {
    int line = 0; // counted from 1
    QString text; // the line, shortened when long
    QString reason;
};

struct Playlist {
    QList<PlaylistEntry> entries;
    QList<SkippedLine> skipped;
};

// Lines longer than this are no playlist entries; they are skipped, as a
// name or address of that size is garbage rather than a channel.
inline constexpr qsizetype kLongestPlaylistLine = 64 * 1024;

// Takes apart the lines of a playlist found at `source`: its absolute file
// path or its "http://" or "https://" address. Relative addresses are
// resolved against the file's folder or against that address. An address
// that has not the form of one a player may open (see
// `IsOpenableAddressForm`), a local file named by a
// downloaded playlist or lying in the system's own folders, the playlist
// itself, and an "#EXTINF" without an address after it are skipped, each
// with its reason. A PLS is recognised by its "[playlist]" section.
Playlist ParsePlaylist(const QStringList& lines, const QString& source);

// Whether `source` is a downloaded playlist's address rather than a file.
bool IsPlaylistAddress(const QString& source);
