/*
 * Walks a list tree row by row in the order shown with every group open, passing over rows for
 * which IsShown is false. The public steps rest on one scan, ShownFrom, which runs forwards or
 * backwards over a single level; Sibling applies it beside a row, FirstShownChild and
 * LastShownChild to a row's children. Nothing is stored between calls, so each step reads the tree
 * as it then stands.
 */
#include "TreeOrder.h"

#include "StationEntries.h"

#include <QTreeWidget>

namespace {

// The first row shown from position `at` on among the children of `parent`
// (the top level for none), going by `step`; none when there is none.
QTreeWidgetItem* ShownFrom(QTreeWidget* tree, QTreeWidgetItem* parent, int at, int step) {
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (; at >= 0 && at < count; at += step) {
        QTreeWidgetItem* row = parent ? parent->child(at) : tree->topLevelItem(at);
        if (IsShown(row))
            return row;
    }
    return nullptr;
}

// The shown sibling `step` places on (or the neighbouring top-level row).
QTreeWidgetItem* Sibling(QTreeWidgetItem* node, int step) {
    if (QTreeWidgetItem* parent = node->parent())
        return ShownFrom(nullptr, parent, parent->indexOfChild(node) + step, step);
    QTreeWidget* tree = node->treeWidget();
    if (!tree)
        return nullptr;
    return ShownFrom(tree, nullptr, tree->indexOfTopLevelItem(node) + step, step);
}

QTreeWidgetItem* FirstShownChild(QTreeWidgetItem* node) {
    return ShownFrom(nullptr, node, 0, 1);
}

QTreeWidgetItem* LastShownChild(QTreeWidgetItem* node) {
    return ShownFrom(nullptr, node, node->childCount() - 1, -1);
}

} // namespace

QTreeWidgetItem* TreeSuccessor(QTreeWidgetItem* node) {
    if (QTreeWidgetItem* child = FirstShownChild(node))
        return child;
    // Climbs through the ancestors: when the last row of a group has no shown sibling after it,
    // the group's own next shown sibling is taken.
    for (QTreeWidgetItem* at = node; at; at = at->parent()) {
        if (QTreeWidgetItem* next = Sibling(at, 1))
            return next;
    }
    return nullptr;
}

QTreeWidgetItem* TreePredecessor(QTreeWidgetItem* node) {
    QTreeWidgetItem* previous = Sibling(node, -1);
    if (!previous)
        return node->parent();
    while (QTreeWidgetItem* last = LastShownChild(previous))
        previous = last;
    return previous;
}

QTreeWidgetItem* NextChannelStep(QTreeWidgetItem* node) {
    if (QTreeWidgetItem* child = FirstShownChild(node))
        return child;
    QTreeWidgetItem* next = TreeSuccessor(node);
    // With nothing after the node, the parent's successor is its first shown child, which makes
    // the step wrap within the group.
    if (!next && node->parent())
        return TreeSuccessor(node->parent());
    return next;
}

QTreeWidgetItem* FirstShownStation(QTreeWidgetItem* group) {
    return FirstShownChild(group);
}
