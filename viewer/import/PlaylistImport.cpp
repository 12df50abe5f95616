#include "PlaylistImport.h"

#include "ChannelImport.h"
#include "DatabaseError.h"
#include "PlaylistMapping.h"

#include <QSqlDatabase>

QString ChannelCount(qsizetype count) {
    return count == 1 ? QStringLiteral("1 channel") : QStringLiteral("%1 channels").arg(count);
}

QString PlaylistSummary::text() const {
    return QStringLiteral("%1 added, %2 already listed, %3 skipped")
        .arg(ChannelCount(added))
        .arg(listed)
        .arg(skipped.size());
}

QString PlaylistSummary::details() const {
    QStringList lines;
    for (const SkippedLine& line : skipped)
        lines << QStringLiteral("Line %1: %2: %3").arg(line.line).arg(line.reason, line.text);
    return (lines + notes).join(u'\n');
}

PlaylistSummary StorePlaylist(ChannelImport& import, const Playlist& playlist,
                              const QString& playlistGenre) {
    PlaylistSummary summary;
    summary.skipped = playlist.skipped;
    summary.notes = playlist.notes;
    QSqlDatabase db = import.database();
    // Inside a transaction that is open already the caller decides.
    const bool own = db.transaction();
    try {
        // Nothing else runs until the import ends.
        import.knowStoredAddresses();
        for (const PlaylistEntry& entry : playlist.entries) {
            int rows = 0;
            for (const PlaylistChannel& channel : MapPlaylistEntries(entry, playlistGenre))
                rows += import.ImportChannel(channel.name, channel.address, channel.genre,
                                             channel.country, channel.extras);
            if (rows > 0)
                ++summary.added;
            else
                ++summary.listed;
        }
        if (own && !db.commit())
            throw DatabaseError(db.lastError());
    } catch (...) {
        if (own)
            db.rollback();
        // The kept lists may hold groups the rollback took back.
        import.reloadLists();
        throw;
    }
    return summary;
}
