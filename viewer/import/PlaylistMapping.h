#pragma once

#include "StationExtras.h"

#include <QList>
#include <QString>

struct PlaylistEntry;

// What a playlist entry becomes in the channel lists: a name, an address,
// the genre and the country it is filed under (an empty one: none).
struct PlaylistChannel {
    QString name;
    QString address;
    QString genre;
    QString country;
    StationExtras extras; // headers, logo, guide ids
};

// The genre of entries that name none: the playlist's file name without its
// extension (the last part of an address's path for a downloaded one).
QString PlaylistGenre(const QString& source);

// Name: the title, else "tvg-name", else the address. Genre: the first of
// the ";"-separated "group-title" values, else "#EXTGRP", else
// `playlistGenre`; an entry that says group-title="" and names a country
// is filed under the country alone, so an exported channel without a genre
// comes back without one. Country: the English name of the first
// "tvg-country" code, an unknown code as written.
PlaylistChannel MapPlaylistEntry(const PlaylistEntry& entry, const QString& playlistGenre);
// The same for every genre of "group-title" and every code of
// "tvg-country": one channel per pairing, the first genre with the first
// country and so on, as an export writes a channel filed under several. An
// entry without a genre gives the first pairing alone. Each carries the
// entry's extras.
QList<PlaylistChannel> MapPlaylistEntries(const PlaylistEntry& entry, const QString& playlistGenre);

// The English name of a two-letter ISO country code, letter case ignored
// ("UK" is the United Kingdom); `code` as written when it is none.
QString CountryName(const QString& code);
// The code whose English name is exactly `name`; empty when there is none.
QString CountryCode(const QString& name);
