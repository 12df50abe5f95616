#pragma once

#include <QListWidget>
#include <QStringList>
#include <QTreeWidget>

// What a channel list shows, as text a test can compare: "root[child,child]"
// for each root of a tree, the captions of a flat list.
inline QStringList describe(const QTreeWidget* tree) {
    QStringList result;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* root = tree->topLevelItem(i);
        QStringList children;
        for (int j = 0; j < root->childCount(); ++j)
            children << root->child(j)->text(0);
        result << root->text(0) + '[' + children.join(',') + ']';
    }
    return result;
}

inline QStringList describe(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i)
        result << list->item(i)->text();
    return result;
}
