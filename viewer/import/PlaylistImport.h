#pragma once

#include "PlaylistParser.h"

#include <QList>
#include <QString>

class ChannelImport;

// "1 channel", "2 channels", "0 channels".
QString ChannelCount(qsizetype count);

// What an import did, for the user: the channels added, those that were
// listed already, and each line left out with its reason.
struct PlaylistSummary {
    int added = 0;  // entries that gave at least one new station
    int listed = 0; // entries filed under their genre and country already
    QList<SkippedLine> skipped;
    // What was left out of channels that were kept (see Playlist::notes).
    QStringList notes;

    // "N channels added, M already listed, K skipped"
    QString text() const;
    // One line per skipped line: "Line N: reason: text", then the notes;
    // empty when there are none.
    QString details() const;
};

// Files each entry of `playlist` as MapPlaylistEntry says, with the text
// import's duplicate rule, in one transaction: an error stores nothing and
// is thrown.
PlaylistSummary StorePlaylist(ChannelImport& import, const Playlist& playlist,
                              const QString& playlistGenre);
