#pragma once

#include "StreamHeaders.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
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
    // From the "http-referrer", "http-user-agent" and "http-origin"
    // attributes, the "#EXTVLCOPT" lines of the same names, and the
    // address's "|Referer=...|User-Agent=...|Origin=..." suffix, in that
    // order, a later one replacing an earlier one.
    StreamHeaders headers;
    QString logo;           // "tvg-logo"
    QString guideId;        // "tvg-id"
    QString guideAddresses; // the playlist's "x-tvg-url" or "url-tvg"
    // What of the entry was left out, and why ("Line N: ..."); the entry
    // itself is kept.
    QStringList notes;
};

struct SkippedLine {
    int line = 0; // counted from 1
    QString text; // the line, shortened when long
    QString reason;
};

struct Playlist {
    QList<PlaylistEntry> entries;
    QList<SkippedLine> skipped;
    // What was left out of the entries kept: headers refused, options
    // ignored (each kind once).
    QStringList notes;
};

// Takes a playlist apart as its lines are read, so that a large one is
// never held whole: each entry goes to the sink once it is complete (an M3U
// entry at its address line, a PLS's at the end, as its numbered keys may
// come in any order). Of the lines left out, the first `keptSkips` are kept
// with their reasons and the rest only counted.
class PlaylistReader {
public:
    using EntrySink = std::function<void(PlaylistEntry&&)>;
    // `source` as for ParsePlaylist.
    PlaylistReader(const QString& source, EntrySink entry, qsizetype keptSkips);
    ~PlaylistReader();
    PlaylistReader(const PlaylistReader&) = delete;
    PlaylistReader& operator=(const PlaylistReader&) = delete;

    // The next line, counted from 1.
    void addLine(const QString& line);
    // After the last line.
    void finish();

    // The lines left out that were kept, in line order once finished.
    const QList<SkippedLine>& skipped() const;
    // How many more were left out.
    int moreSkipped() const;
    // What was left out of the entries handed on (headers refused, options
    // ignored: each kind once), as many as the skipped lines kept; and how
    // many more.
    const QStringList& notes() const;
    int moreNotes() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Fills `entry` from an "#EXTINF:<duration> key="value" ...,<title>" line:
// the title, "tvg-name", "group-title", "tvg-country", "tvg-logo", "tvg-id"
// and the header attributes, noting a header value that cannot be sent.
void ReadExtinf(const QString& line, PlaylistEntry& entry);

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
