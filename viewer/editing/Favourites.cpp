// Marking stations as favourites and taking the mark away.
#include "Sql.h"
#include "StationEntries.h"
#include "TAction.h"
#include "uMain.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTreeWidget>

void TfrmMain::actFavoriteUpdate() {
    const QTreeWidget* tree = shownTree();
    if (!tree)
        return; // the Favourites page leaves the state as it was
    const QTreeWidgetItem* node = tree->selectedItems().value(0);
    const TItem* station = node && node->parent() ? RecordOf(node) : nullptr;
    actFavorite->setEnabled(station && !station->Favorite);
}

void TfrmMain::actFavoriteExecute() {
    const QTreeWidget* tree = shownTree();
    const QTreeWidgetItem* node = tree ? tree->selectedItems().value(0) : nullptr;
    TItem* station = node && node->parent() ? RecordOf(node) : nullptr;
    if (!station)
        return;
    RunSql(ADOConnection.database(),
           QStringLiteral("update stations set s_favorite = true where s_id = ?"),
           {station->StationID});
    DatabaseChanged = true;
    station->Favorite = true;
    lsvFavorites->addItem(new FavouriteEntry(node->text(0), node->icon(0), station));
}

void TfrmMain::actDeleteFavoriteUpdate() {
    actDeleteFavorite->setEnabled(!lsvFavorites->selectedItems().isEmpty());
}

void TfrmMain::actDeleteFavoriteExecute() {
    QListWidgetItem* entry = lsvFavorites->selectedItems().value(0);
    TItem* station = RecordOf(entry);
    if (!station)
        return;
    RunSql(ADOConnection.database(),
           QStringLiteral("update stations set s_favorite = false where s_id = ?"),
           {station->StationID});
    DatabaseChanged = true;
    station->Favorite = false;
    delete entry;
}
