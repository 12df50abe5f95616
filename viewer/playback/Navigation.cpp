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

int SelectedRow(const QListWidget& list) {
    const QListWidgetItem* entry = list.selectedItems().value(0);
    return entry ? list.row(entry) : -1;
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
    const int page = Notebook->currentIndex();
    if (page == 0 || page == 1) {
        const QTreeWidget* tree = page == 0 ? tvStations : channelsCountry;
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
    const int row = SelectedRow(*lsvFavorites);
    if (row >= lsvFavorites->count() - 1)
        return;
    lsvFavorites->setCurrentRow(row + 1);
    playSelection();
}

void TfrmMain::Button2Click() {
    const int page = Notebook->currentIndex();
    if (page == 0 || page == 1) {
        const QTreeWidget* tree = page == 0 ? tvStations : channelsCountry;
        QTreeWidgetItem* node = tree->selectedItems().value(0);
        if (!node)
            return;
        if (QTreeWidgetItem* previous = TreePredecessor(node))
            SelectNode(previous);
        playSelection();
        return;
    }
    const int row = SelectedRow(*lsvFavorites);
    if (row <= 0)
        return;
    lsvFavorites->setCurrentRow(row - 1);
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
