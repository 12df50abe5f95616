#pragma once

#include "TItem.h"

#include <QSqlDatabase>
#include <QString>
#include <deque>
#include <functional>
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

// Removes the top-level nodes without children.
void RemoveEmptyRoots(std::vector<ChannelLists::Node>& tree);
