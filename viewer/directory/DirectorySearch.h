#pragma once

#include "DirectoryRecords.h"

#include <QString>
#include <QStringList>
#include <QUrlQuery>

struct TItem;

// A search of the directory as the user sets it, and how it is asked.
struct DirectorySearch {
    enum class Order { Votes, ListenedNow, Name, Bitrate };

    QString name;
    QString country; // the directory's country name; empty: any
    QString language;
    QString tag;
    Order order = Order::Votes;
};

constexpr int kDirectoryPageSize = 100;
// The results one search shows at most, page after page.
constexpr int kMostDirectoryResults = 10000;

// The captions of the orders, in the order of `DirectorySearch::Order`.
QStringList DirectoryOrderCaptions();

// The query of `/json/stations/search` for the page from `offset`: only
// working stations, at most a page.
QUrlQuery SearchQuery(const DirectorySearch& search, int offset);

// The query of a country, language or tag list: by name, with working
// stations only; the tags the most used first, as there are many thousands.
QUrlQuery ListQuery(bool tags);

// The address a directory station is played from: the one the directory
// resolved, else the one it was given.
QString PlayAddressOf(const DirectoryStation& station);
// Why the address may not be played; empty when it may. Only network
// streams are played from the directory: no file of this computer, no
// page text, nothing the players may not open.
QString PlayRefusal(const QString& address);
// The station as the players and the status line take a channel.
TItem DirectoryChannel(const DirectoryStation& station);

// "MP3 128 kbit/s", "AAC", "" as the table shows a station's sound.
QString SoundText(const DirectoryStation& station);
// "Germany (2,345)" for an entry of a filter list.
QString ListEntryText(const DirectoryListEntry& entry);
