/*
 * Runs a playlist import inside one database transaction and words the result for the user. Both
 * public import functions give Store a feed, which pushes entries one at a time into a callback;
 * the callback maps an entry to its genre and country pairings and files each of them. A playlist
 * read in pieces and one parsed beforehand thus share the same counting, commit and error
 * handling. The feed also copies the skipped lines and notes into the summary.
 */
#include "PlaylistImport.h"

#include "ChannelImport.h"
#include "ImportTransaction.h"
#include "PlaylistFile.h"
#include "PlaylistMapping.h"

#include <QCoreApplication>
#include <functional>

namespace {

using EntryStore = std::function<void(const PlaylistEntry&)>;

// Runs `feed`, which hands the entries to the store it is given, in one
// transaction.
PlaylistSummary Store(ChannelImport& import, const QString& playlistGenre,
                      const std::function<void(PlaylistSummary&, const EntryStore&)>& feed) {
    PlaylistSummary summary;
    try {
        // Declared inside the try block, so an exception destroys the transaction before the
        // handler below reloads the lists.
        ImportTransaction transaction(import.database());
        // Nothing else runs until the import ends.
        import.knowStoredAddresses();
        feed(summary, [&](const PlaylistEntry& entry) {
            // An entry counts once however many pairings it has: with three pairings of which two
            // add a row, rows ends at 2 and added rises by 1.
            int rows = 0;
            for (const PlaylistChannel& channel : MapPlaylistEntries(entry, playlistGenre))
                rows += import.ImportChannel(channel.name, channel.address, channel.genre,
                                             channel.country, channel.extras);
            if (rows > 0)
                ++summary.added;
            else
                ++summary.listed;
        });
        // Reached only when the feed has returned, so a read error halfway through a file commits
        // none of the entries before it.
        transaction.commit();
    } catch (...) {
        // The kept lists may hold groups the rollback took back.
        import.reloadLists();
        throw;
    }
    return summary;
}

} // namespace

QString ChannelCount(qsizetype count) {
    return count == 1 ? QCoreApplication::translate("PlaylistImport", "1 channel")
                      : QCoreApplication::translate("PlaylistImport", "%1 channels").arg(count);
}

QString PlaylistSummary::text() const {
    return QCoreApplication::translate("PlaylistImport", "%1 added, %2 already listed, %3 skipped")
        .arg(ChannelCount(added))
        .arg(listed)
        .arg(skippedCount());
}

QString PlaylistSummary::details() const {
    QStringList lines;
    // Reason and text go into one arg() call, which fills both markers in a single pass; chained
    // calls could take a percent sign and digit inside the reason for a marker.
    for (const SkippedLine& line : skipped)
        lines << QCoreApplication::translate("PlaylistImport", "Line %1: %2: %3")
                     .arg(line.line)
                     .arg(line.reason, line.text);
    if (moreSkipped > 0)
        lines << QCoreApplication::translate("PlaylistImport", "... and %1 more lines skipped")
                     .arg(moreSkipped);
    lines << notes;
    if (moreNotes > 0)
        lines << QCoreApplication::translate("PlaylistImport", "... and %1 more notes")
                     .arg(moreNotes);
    return lines.join(u'\n');
}

PlaylistSummary ImportPlaylist(ChannelImport& import, const PlaylistText& playlist,
                               const QString& playlistGenre) {
    return Store(import, playlistGenre, [&](PlaylistSummary& summary, const EntryStore& store) {
        // The skips are known only once the whole playlist has been read, so they are copied after
        // the last entry was stored.
        const PlaylistText::Skips skips =
            playlist.read([&store](PlaylistEntry&& entry) { store(entry); }, kNamedSkippedLines);
        summary.skipped = skips.kept;
        summary.moreSkipped = skips.more;
        summary.notes = skips.notes;
        summary.moreNotes = skips.moreNotes;
    });
}

PlaylistSummary StorePlaylist(ChannelImport& import, const Playlist& playlist,
                              const QString& playlistGenre) {
    return Store(import, playlistGenre, [&](PlaylistSummary& summary, const EntryStore& store) {
        for (const PlaylistEntry& entry : playlist.entries)
            store(entry);
        // A parsed playlist holds its complete lists, so moreSkipped and moreNotes stay 0.
        summary.skipped = playlist.skipped;
        summary.notes = playlist.notes;
    });
}
