#pragma once

#include "ChannelFilter.h"
#include "TItem.h"

#include <QListWidgetItem>
#include <QTreeWidgetItem>

// List entries that carry a station record (or, for a genre or country row,
// a record holding only its id). The record belongs to the window's list
// fill, not to the entry. Each also carries its name folded for the channel
// filter, made once with the entry, and whether the filter leaves it out.
class StationNode : public QTreeWidgetItem {
public:
    StationNode(const QString& text, const QIcon& picture, TItem* record, const QString& matchText)
        : QTreeWidgetItem(QStringList{text}, UserType), record(record), matchText(matchText) {
        setIcon(0, picture);
    }
    StationNode(const QString& text, const QIcon& picture, TItem* record)
        : StationNode(text, picture, record, FoldForMatching(text)) {}
    TItem* const record;
    const QString matchText;
    bool filteredOut = false;
};

class FavouriteEntry : public QListWidgetItem {
public:
    FavouriteEntry(const QString& text, const QIcon& picture, TItem* record,
                   const QString& matchText)
        : QListWidgetItem(picture, text, nullptr, UserType), record(record), matchText(matchText) {}
    FavouriteEntry(const QString& text, const QIcon& picture, TItem* record)
        : FavouriteEntry(text, picture, record, FoldForMatching(text)) {}
    TItem* const record;
    const QString matchText;
    bool filteredOut = false;
};

// The record of an entry; none for no entry.
inline TItem* RecordOf(const QTreeWidgetItem* node) {
    return node && node->type() == QTreeWidgetItem::UserType
               ? static_cast<const StationNode*>(node)->record
               : nullptr;
}
inline TItem* RecordOf(const QListWidgetItem* entry) {
    return entry && entry->type() == QListWidgetItem::UserType
               ? static_cast<const FavouriteEntry*>(entry)->record
               : nullptr;
}

// Whether the channel filter leaves the entry shown; every entry is shown
// while no filter is set.
inline bool IsShown(const QTreeWidgetItem* node) {
    return !(node && node->type() == QTreeWidgetItem::UserType &&
             static_cast<const StationNode*>(node)->filteredOut);
}
inline bool IsShown(const QListWidgetItem* entry) {
    return !(entry && entry->type() == QListWidgetItem::UserType &&
             static_cast<const FavouriteEntry*>(entry)->filteredOut);
}
