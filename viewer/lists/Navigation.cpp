// Next, previous and a channel by chance, in the list shown: rows the channel
// filter leaves out are passed over.
#include "StationEntries.h"
#include "StationLists.h"
#include "TreeOrder.h"

#include <QListWidget>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Every shown row of the tree in tree order that has shown rows under it.
QList<QTreeWidgetItem*> RowsWithChildren(QTreeWidget* tree) {
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (IsShown(*it) && FirstShownStation(*it))
            rows << *it;
    }
    return rows;
}

// Selects the shown row `step` rows away from the selected one (the first
// row for a step forward from nothing); false when that row does not exist.
bool StepInList(QListWidget& list, int step) {
    const QListWidgetItem* entry = list.selectedItems().value(0);
    int target = (entry ? list.row(entry) : -1) + step;
    while (target >= 0 && target < list.count() && !IsShown(list.item(target)))
        target += step;
    if (target < 0 || target >= list.count())
        return false;
    list.setCurrentRow(target);
    return true;
}

void SelectNode(QTreeWidgetItem* node) {
    QTreeWidget* tree = node->treeWidget();
    tree->setCurrentItem(node);
    tree->scrollToItem(node); // opens its group, so the user sees where it is
}

} // namespace

void StationLists::playSelection() {
    tvStationsClick();
    tvStationsDblClick();
}

void StationLists::Button1Click() {
    if (const QTreeWidget* tree = shownTree()) {
        QTreeWidgetItem* node = tree->selectedItems().value(0);
        if (!node)
            return;
        do {
            node = NextChannelStep(node);
            if (!node)
                return; // the selection stays where the steps left it
            SelectNode(node);
        } while (!SelectedStation());
        SelectNode(node);
        playSelection();
        return;
    }
    if (StepInList(*m_widgets.lsvFavorites, 1))
        playSelection();
}

void StationLists::Button2Click() {
    if (const QTreeWidget* tree = shownTree()) {
        QTreeWidgetItem* node = tree->selectedItems().value(0);
        if (!node)
            return;
        if (QTreeWidgetItem* previous = TreePredecessor(node))
            SelectNode(previous);
        playSelection();
        return;
    }
    if (StepInList(*m_widgets.lsvFavorites, -1))
        playSelection();
}

void StationLists::Button3Click() {
    // A uniform draw among the groups, which is what drawing among all rows
    // until one has rows under it comes to, but it ends on any tree.
    const QList<QTreeWidgetItem*> groups = RowsWithChildren(m_widgets.tvStations);
    if (groups.isEmpty())
        return;
    SelectNode(FirstShownStation(groups[QRandomGenerator::global()->bounded(groups.size())]));
    playSelection();
}

bool StationLists::selectFirstStation() {
    if (const QTreeWidget* tree = shownTree()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (QTreeWidgetItem* station = FirstShownStation(tree->topLevelItem(i))) {
                SelectNode(station);
                return true;
            }
        }
        return false;
    }
    return StepInList(*m_widgets.lsvFavorites, 1);
}

void StationLists::playSelectedOrFirst() {
    if (SelectedStation() || selectFirstStation())
        playSelection();
}

void StationLists::openOrPlay() {
    // What a double click does: a station plays, a group opens or closes.
    if (QTreeWidget* tree = shownTree()) {
        QTreeWidgetItem* node = tree->currentItem();
        if (node && node->childCount() > 0)
            node->setExpanded(!node->isExpanded());
    }
    playSelection();
}
