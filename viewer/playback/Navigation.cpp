// Next, previous and a channel by chance, in the list shown: rows the channel
// filter leaves out are passed over.
#include "StationEntries.h"
#include "TreeOrder.h"
#include "uMain.h"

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

void TfrmMain::playSelection() {
    tvStationsClick();
    tvStationsDblClick();
}

void TfrmMain::Button1Click() {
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
    if (StepInList(*lsvFavorites, 1))
        playSelection();
}

void TfrmMain::Button2Click() {
    if (const QTreeWidget* tree = shownTree()) {
        QTreeWidgetItem* node = tree->selectedItems().value(0);
        if (!node)
            return;
        if (QTreeWidgetItem* previous = TreePredecessor(node))
            SelectNode(previous);
        playSelection();
        return;
    }
    if (StepInList(*lsvFavorites, -1))
        playSelection();
}

void TfrmMain::Button3Click() {
    // A uniform draw among the groups, which is what drawing among all rows
    // until one has rows under it comes to, but it ends on any tree.
    const QList<QTreeWidgetItem*> groups = RowsWithChildren(tvStations);
    if (groups.isEmpty())
        return;
    SelectNode(FirstShownStation(groups[QRandomGenerator::global()->bounded(groups.size())]));
    playSelection();
}

bool TfrmMain::selectFirstStation() {
    if (const QTreeWidget* tree = shownTree()) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (QTreeWidgetItem* station = FirstShownStation(tree->topLevelItem(i))) {
                SelectNode(station);
                return true;
            }
        }
        return false;
    }
    return StepInList(*lsvFavorites, 1);
}
