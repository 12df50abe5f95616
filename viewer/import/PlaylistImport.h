#pragma once

#include "PlaylistParser.h"

#include <QList>
#include <QString>

class ChannelImport;
class PlaylistText;

// "1 channel", "2 channels", "0 channels".
QString ChannelCount(qsizetype count);

// How many of the lines left out a summary names; the rest are counted.
inline constexpr qsizetype kNamedSkippedLines = 1000;

// What an import did, for the user: the channels added, those that were
// listed already, and the lines left out with their reasons.
struct PlaylistSummary {
    int added = 0;              // entries that gave at least one new station
    int listed = 0;             // entries filed under their genre and country already
    QList<SkippedLine> skipped; // the first kNamedSkippedLines
    int moreSkipped = 0;        // left out beyond those
    // What was left out of channels that were kept (see Playlist::notes),
    // as many as the lines named, and how many more.
    QStringList notes;
    int moreNotes = 0;

    int skippedCount() const { return int(skipped.size()) + moreSkipped; }
    // "N channels added, M already listed, K skipped"
    QString text() const;
    // One line per named skipped line: "Line N: reason: text", and how many
    // more there were, then the notes; empty when none.
    QString details() const;
};

// Files each entry of `playlist` as it is read, as MapPlaylistEntries says,
// with the text import's duplicate rule, in one transaction: an error
// stores nothing and is thrown.
PlaylistSummary ImportPlaylist(ChannelImport& import, const PlaylistText& playlist,
                               const QString& playlistGenre);
// The same for a playlist taken apart already.
PlaylistSummary StorePlaylist(ChannelImport& import, const Playlist& playlist,
                              const QString& playlistGenre);
