#pragma once

#include "TItem.h"

#include <QListWidgetItem>
#include <QTreeWidgetItem>

// List entries that carry a station record (or, for a genre or country row,
// a record holding only its id). The record belongs to the lists'
// fill, not to the entry. Each also knows whether the channel filter leaves
// it out.
class StationNode : public QTreeWidgetItem {
public:
    StationNode(const QString& text, const QIcon& picture, TItem* record)
        : QTreeWidgetItem(QStringList{text}, UserType), record(record) {
        setIcon(0, picture);
    }
    TItem* const record;
    bool filteredOut = false;
};

class FavouriteEntry : public QListWidgetItem {
public:
    FavouriteEntry(const QString& text, const QIcon& picture, TItem* record)
        : QListWidgetItem(picture, text, nullptr, UserType), record(record) {}
    TItem* const record;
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
