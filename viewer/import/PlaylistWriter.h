#pragma once

#include "PlaylistMapping.h"

#include <QByteArray>
#include <QList>

// An M3U8 file of `channels`: UTF-8, "#EXTM3U", then per channel
// "#EXTINF:-1 tvg-name="..." group-title="..." tvg-country="..." ,name"
// and the address. A genre that an attribute cannot hold whole (it holds
// a quote or a ";") goes into "#EXTGRP" instead; a channel without a genre
// says group-title="", without a country it has no tvg-country. A country
// goes as its ISO code where its name is one's English name. A channel's
// guide id, guide name and logo go as "tvg-id", "tvg-name" and "tvg-logo",
// its headers as "#EXTVLCOPT" lines, and the guide addresses of all
// channels as the header's "x-tvg-url".
QByteArray WritePlaylist(const QList<PlaylistChannel>& channels);
