// Marking stations as favourites and taking the mark away.
#include "Sql.h"
#include "StationEntries.h"
#include "TAction.h"
#include "uMain.h"

#include <QListWidget>
#include <QTreeWidget>

void TfrmMain::actFavoriteUpdate() {
    if (!shownTree())
        return; // the Favourites page leaves the state as it was
    const TItem* station = RecordOf(selectedStationNode());
    actFavorite->setEnabled(station && !station->Favorite);
}

void TfrmMain::actFavoriteExecute() {
    const QTreeWidgetItem* node = selectedStationNode();
    TItem* station = RecordOf(node);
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
