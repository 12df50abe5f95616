// Next, previous and a channel by chance, in the list shown.
#include "TreeOrder.h"
#include "uMain.h"

#include <QListWidget>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// Every row of the tree in tree order that has rows under it.
QList<QTreeWidgetItem*> RowsWithChildren(QTreeWidget* tree) {
    QList<QTreeWidgetItem*> rows;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->childCount() > 0)
            rows << *it;
    }
    return rows;
}

// Selects the row `step` rows away from the selected one (the first row
// for a step forward from nothing); false when that row does not exist.
bool StepInList(QListWidget& list, int step) {
    const QListWidgetItem* entry = list.selectedItems().value(0);
    const int target = (entry ? list.row(entry) : -1) + step;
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
    SelectNode(groups[QRandomGenerator::global()->bounded(groups.size())]->child(0));
    playSelection();
}
