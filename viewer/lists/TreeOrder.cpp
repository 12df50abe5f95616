#include "TreeOrder.h"

#include <QTreeWidget>

namespace {

// The sibling `offset` places away (or the neighbouring top-level row).
QTreeWidgetItem* Sibling(QTreeWidgetItem* node, int offset) {
    if (QTreeWidgetItem* parent = node->parent())
        return parent->child(parent->indexOfChild(node) + offset);
    QTreeWidget* tree = node->treeWidget();
    if (!tree)
        return nullptr;
    return tree->topLevelItem(tree->indexOfTopLevelItem(node) + offset);
}

} // namespace

QTreeWidgetItem* TreeSuccessor(QTreeWidgetItem* node) {
    if (node->childCount() > 0)
        return node->child(0);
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
    while (previous->childCount() > 0)
        previous = previous->child(previous->childCount() - 1);
    return previous;
}

QTreeWidgetItem* NextChannelStep(QTreeWidgetItem* node) {
    if (node->childCount() > 0)
        return node->child(0);
    QTreeWidgetItem* next = TreeSuccessor(node);
    if (!next && node->parent())
        return TreeSuccessor(node->parent());
    return next;
}
