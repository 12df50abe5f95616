#pragma once

#include "PlaylistMapping.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>

// Which channels File > "Export Playlist..." writes.
enum class ExportScope {
    Favourites, // the Favourites page
    Genres,     // the genre list, as shown
    Countries,  // the country list, as shown
    All,        // every station, hidden ones too
};

// The channels of `scope` in the order they were stored. The stations of
// one name and address (one under a genre, one under a country, as an
// import files them) are one channel; one filed under more genres or
// countries than that gives a channel for each further pairing, so an
// import of the result files it under each again.
QList<PlaylistChannel> ChannelsToExport(const QSqlDatabase& db, ExportScope scope);
