// Filling the three channel lists and switching between their pages.
#include "ChannelLists.h"
#include "FramePacer.h"
#include "StationEntries.h"
#include "TCIPYButton.h"
#include "uGlobals.h"
#include "uLoadStations.h"
#include "uMain.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <QTreeWidget>
#include <memory>

namespace {

// A picture number outside the list gives an empty icon, so a station's number need not be checked
// before.
QIcon pictureOf(const QList<QIcon>& pictures, int index) {
    return index >= 0 && index < pictures.size() ? pictures[index] : QIcon();
}

// Builds every node with its children first and hands them over in one call, so the tree handles
// one insertion instead of one for each row. The tree then owns the nodes, but not the records
// they point at.
void showTree(QTreeWidget* tree, const std::vector<ChannelLists::Node>& nodes,
              const QList<QIcon>& pictures) {
    QList<QTreeWidgetItem*> topLevel;
    topLevel.reserve(qsizetype(nodes.size()));
    for (const ChannelLists::Node& node : nodes) {
        auto* item = new StationNode(node.entry.text, pictureOf(pictures, node.entry.picture),
                                     node.entry.record);
        QList<QTreeWidgetItem*> children;
        children.reserve(qsizetype(node.children.size()));
        for (const ChannelLists::Entry& child : node.children)
            children << new StationNode(child.text, pictureOf(pictures, child.picture),
                                        child.record);
        item->addChildren(children);
        topLevel << item;
    }
    tree->addTopLevelItems(topLevel);
}

void showFavourites(QListWidget* list, const std::vector<ChannelLists::Entry>& entries,
                    const QList<QIcon>& pictures) {
    for (const ChannelLists::Entry& entry : entries)
        list->addItem(
            new FavouriteEntry(entry.text, pictureOf(pictures, entry.picture), entry.record));
}

// The first top-level node, in display order, whose record has `id`.
QTreeWidgetItem* firstRootWith(const QTreeWidget* tree, qint32 TItem::*field, int id) {
    // Looks at top-level rows alone. The id is compared in the field passed in, so one search
    // serves genres and countries; null when no row has it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = tree->topLevelItem(i);
        if (const TItem* record = RecordOf(node); record && record->*field == id)
            return node;
    }
    return nullptr;
}

} // namespace

// Clears the lists, reads everything in one blocking loop, then fills the widgets from what was
// read. The old records stay in m_listRecords until the new entries are in place.
void TfrmMain::LoadStations(bool ShowProgress) {
    tvStations->clear();
    lsvFavorites->clear();
    channelsCountry->clear();

    // The entries made below point into `lists.records`. Moving the deque into m_listRecords at
    // the end leaves its elements where they are, so the pointers outlast this local.
    ChannelLists lists;
    std::unique_ptr<TfrmLoadStations> progress;
    if (ShowProgress) {
        progress = std::make_unique<TfrmLoadStations>(this);
        progress->show();
    }
    // Kept until the lists are filled, so the message comes up over what could be read.
    QString failure;
    try {
        FramePacer frames;
        FillChannelLists(ADOConnection.database(), lists, [&](int count) {
            if (!progress)
                return;
            // The count is drawn only when a frame is due, while events are let through at every
            // station.
            if (frames.due())
                progress->ShowCount(count);
            // Keeps the window alive during the loop. It can also run commands that add entries,
            // which is why the widgets are cleared again further down.
            QCoreApplication::processEvents();
        });
        // An error skips this step, so after a failed read the empty genre and country rows stay
        // visible.
        RemoveEmptyRoots(lists.categoryTree);
        RemoveEmptyRoots(lists.countryTree);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (progress)
        progress->hide();
    progress.reset();

    // What was read before an error stays shown. A fill run by a command
    // while this one let events through has left its entries: they go
    // before the records they point at.
    tvStations->clear();
    lsvFavorites->clear();
    channelsCountry->clear();
    showTree(tvStations, lists.categoryTree, imglistIcons);
    showTree(channelsCountry, lists.countryTree, imglistIcons);
    showFavourites(lsvFavorites, lists.favourites, imglistIcons);
    // The old records go all together, once no entry points at them.
    m_listRecords = std::move(lists.records);

    if (!failure.isEmpty())
        ShowError(failure);
}

QTreeWidgetItem* TfrmMain::FindCountryNode(int id) const {
    return firstRootWith(channelsCountry, &TItem::CountryID, id);
}

QTreeWidgetItem* TfrmMain::FindCategoryNode(int id) const {
    return firstRootWith(tvStations, &TItem::CategoryID, id);
}

// Exactly one of the three buttons stays down. The page number must match the order of the stack:
// 0 for genres, 1 for countries, 2 for favourites.
void TfrmMain::showListPage(TCIPYButton* pressed, int page) {
    for (TCIPYButton* button : {btnCategory, btnCountry, btnFavorites}) {
        button->setStaysDown(button == pressed);
        // Paints at once instead of waiting for the event loop, so the button changes before the
        // page does.
        button->repaint();
    }
    Notebook->setCurrentIndex(page);
}

void TfrmMain::btnCategoryClick() {
    showListPage(btnCategory, 0);
}

void TfrmMain::btnCountryClick() {
    showListPage(btnCountry, 1);
}

void TfrmMain::btnFavoritesClick() {
    showListPage(btnFavorites, 2);
}
