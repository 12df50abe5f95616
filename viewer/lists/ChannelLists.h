#pragma once

#include "StationExtras.h"
#include "StationRowReader.h"
#include "TItem.h"

#include <QHash>
#include <QSqlQuery>

#include <QSqlDatabase>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// What the three channel lists show, read from the database before any
// widget is touched. Entries point into `records`, which owns every record of
// one fill; a favourite points at the same record as its tree entry.
struct ChannelLists {
    // The picture of genre and country rows.
    static constexpr int RootPicture = 4;

    struct Entry {
        QString text;
        int picture = 0;
        TItem* record = nullptr;
    };
    // A top-level node of a tree: a genre or country row, or a station whose
    // genre or country does not exist (it has no children, so it goes with
    // the empty rows).
    struct Node {
        Entry entry;
        std::vector<Entry> children;
    };

    std::deque<TItem> records; // a deque: adding never moves a record
    std::vector<Node> categoryTree;
    std::vector<Node> countryTree;
    std::vector<Entry> favourites;
};

// Fills `lists` from the database: genres, countries, then the listed
// stations in name order, each under its country when it has one, otherwise
// under its genre; each record names its genre (or, filed under a country
// alone, its country) in `CategoryName` and carries its headers and logo
// from the station extras. `onStation` is called with the running count before each
// station is added. Throws at the first database error; what was read before
// it stays in `lists`, and the empty rows are not yet removed.
void FillChannelLists(const QSqlDatabase& db, ChannelLists& lists,
                      const std::function<void(int count)>& onStation = {});

// The same fill a piece at a time, for a fill the event loop drives.
class ChannelListsReader {
public:
    // Reads the genres, the countries and the extras into `lists` and starts
    // reading the stations. Throws at a database error.
    ChannelListsReader(const QSqlDatabase& db, ChannelLists& lists);
    ~ChannelListsReader();
    ChannelListsReader(const ChannelListsReader&) = delete;
    ChannelListsReader& operator=(const ChannelListsReader&) = delete;

    // Adds the next stations as FillChannelLists does; `onStation` is called
    // with the running count before each, and false from it pauses once that
    // station is added. True once every station is read. Throws at a
    // database error; what was read before it stays in `lists`.
    bool readStations(const std::function<bool(int count)>& onStation);

private:
    ChannelLists& m_lists;
    QHash<int, size_t> m_categoryRoots;
    QHash<int, size_t> m_countryRoots;
    QHash<int, StationExtras> m_extras;
    QSqlQuery m_query;
    std::optional<StationRowReader> m_reader;
    int m_count = 0;
};

// Removes the top-level nodes without children.
void RemoveEmptyRoots(std::vector<ChannelLists::Node>& tree);
