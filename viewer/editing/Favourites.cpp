// Marking stations as favourites and taking the mark away.
#include "ChannelDatabase.h"
#include "Editing.h"
#include "Sql.h"
#include "StationEntries.h"
#include "StationLists.h"
#include "TAction.h"

#include <QListWidget>
#include <QTreeWidget>

void Editing::actFavoriteUpdate() {
    if (!m_lists.shownTree())
        return; // the Favourites page leaves the state as it was
    const TItem* station = RecordOf(m_lists.selectedStationNode());
    // A station already marked cannot be marked again, so the command is offered just for an
    // unmarked one.
    m_actions.actFavorite->setEnabled(station && !station->Favorite);
}

void Editing::actFavoriteExecute() {
    const QTreeWidgetItem* node = m_lists.selectedStationNode();
    TItem* station = RecordOf(node);
    if (!station)
        return;
    RunSql(m_database.sql(), QStringLiteral("update stations set s_favorite = true where s_id = ?"),
           {station->StationID});
    m_database.markChanged();
    // The loaded record is changed along with the row, as the lists are not reloaded here.
    // actFavoriteUpdate reads this flag, so a stale one would leave the command enabled.
    station->Favorite = true;
    m_lists.addFavourite(node, station);
}

void Editing::actDeleteFavoriteUpdate() {
    m_actions.actDeleteFavorite->setEnabled(m_lists.selectedFavourite() != nullptr);
}

void Editing::actDeleteFavoriteExecute() {
    QListWidgetItem* entry = m_lists.selectedFavourite();
    TItem* station = RecordOf(entry);
    if (!station)
        return;
    RunSql(m_database.sql(),
           QStringLiteral("update stations set s_favorite = false where s_id = ?"),
           {station->StationID});
    m_database.markChanged();
    // Cleared while the entry still exists, since the record was reached through it. The station
    // itself stays in the database.
    station->Favorite = false;
    m_lists.removeFavourite(entry);
}
