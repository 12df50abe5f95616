// Adding, editing and deleting stations through the Edit Station dialog.
#include "Editing.h"
#include "ChannelDatabase.h"
#include "Dialogs.h"
#include "MessageBoxes.h"
#include "Sql.h"
#include "StationEntries.h"
#include "StationExtras.h"
#include "StationForm.h"
#include "StationLists.h"
#include "TAction.h"
#include "uEditStation.h"

#include <QComboBox>
#include <QTreeWidget>

// The database, lists and dialogs are held by reference, so they must outlive this object, while
// the action pointers are copied. The guide choices start out unset, which is why the handlers
// test them before each call.
Editing::Editing(const Actions& actions, ChannelDatabase& database, StationLists& lists,
                 Dialogs& dialogs, QWidget* window, QObject* parent)
    : QObject(parent), m_actions(actions), m_database(database), m_lists(lists), m_dialogs(dialogs),
      m_window(window) {}

// One pass through the dialog can write two rows, because a station row posted here belongs to a
// country or to a genre, not to both. The dialog's values are read once and shared by both rows.
void Editing::actAddStationExecute() {
    if (!m_lists.hasGenres()) {
        ShowInfo(m_dialogs, tr("Add a station category first."));
        return;
    }
    TfrmEditStation dialog(m_database.connection(), m_window);
    if (m_guideChoices)
        dialog.showGuideChannels(m_guideChoices(TItem{}));
    dialog.setWindowTitle(tr("Add New Channel"));
    if (m_dialogs.showModal(dialog) != TfrmEditStation::mrRetry)
        return;
    const StationFields fields = FieldsOf(dialog);
    // Starts from empty extras, as a new station has no stored ones to keep.
    const StationExtras extras = dialog.extrasOver({});
    // Taken once, so that two rows from one entry carry the same creation time.
    const QDateTime now = QDateTime::currentDateTime();
    // Position 0 of either box is the placeholder, so a real choice starts at 1.
    const bool toCountry = dialog.cbCategory->currentIndex() > 0;
    const bool toCategory = dialog.cbCateg->currentIndex() > 0;
    // With country id 7 and genre id 3 chosen, this block posts c_id 7 with rc_id 0, and the next
    // one posts c_id 0 with rc_id 3. Each row gets its own copy of the extras under its own id.
    if (toCountry) {
        const qint64 id =
            AppendStation(m_database.stations(), fields, dialog.chosenCountryId(), 0, now);
        m_database.markChanged();
        StoreStationExtras(m_database.sql(), int(id), extras);
    }
    if (toCategory) {
        const qint64 id =
            AppendStation(m_database.stations(), fields, 0, dialog.chosenCategoryId(), now);
        m_database.markChanged();
        StoreStationExtras(m_database.sql(), int(id), extras);
    }
    if (!toCountry && !toCategory) {
        ShowMessage(
            m_dialogs,
            tr("You must select either a country, either a category, or both, to insert a new "
               "channel! You currently did not select anything."));
        return;
    }
    m_lists.LoadStations(true);
}

void Editing::actEditStationUpdate() {
    // Whatever page shows it: the command edits the selected station.
    m_actions.actEditStation->setEnabled(m_lists.SelectedStation() != nullptr);
}

void Editing::actEditStationExecute() {
    const TItem* station = m_lists.SelectedStation();
    // Opens the row for editing. From here each way out must end in Cancel or in the Post within
    // PostStationEdit.
    if (!station || !m_database.stations().Edit(QStringLiteral("s_id"), station->StationID))
        return;
    TfrmEditStation dialog(m_database.connection(), m_window);
    // When c_id matches no entry the box stays on the placeholder. Its id is -1, which the qMax
    // below turns into 0 on saving.
    dialog.selectCountry(m_database.stations().FieldByName(QStringLiteral("c_id")).toInt());
    const auto column = [this](const char* name) {
        return m_database.stations().FieldByName(QLatin1String(name));
    };
    // The values are matched by position, so their order must be that of the members of
    // StationFields.
    ShowFields(dialog, {column("s_name").toString(), column("s_url").toString(),
                        column("s_website").toString(), column("s_comment").toString(),
                        column("s_bitrate").toString(), column("s_format").toInt(),
                        column("s_language").toString()});
    const int id = station->StationID;
    const StationExtras extras = ReadStationExtras(m_database.sql(), id);
    if (m_guideChoices)
        dialog.showGuideChannels(m_guideChoices(*station));
    dialog.showExtras(extras);
    dialog.setWindowTitle(tr("Edit Station"));
    if (m_dialogs.showModal(dialog) != TfrmEditStation::mrRetry) {
        m_database.stations().Cancel();
        return;
    }
    PostStationEdit(m_database.stations(), FieldsOf(dialog), qMax(0, dialog.chosenCountryId()));
    m_database.markChanged();
    // Lays the dialog's values over the extras read earlier, so that parts the dialog has no
    // control for are kept.
    StoreStationExtras(m_database.sql(), id, dialog.extrasOver(extras));
    m_lists.LoadStations(true);
}

void Editing::actDeleteStationUpdate() {
    if (m_lists.shownTree()) // the Favourites page leaves the state as it was
        m_actions.actDeleteStation->setEnabled(m_lists.selectedStationNode() != nullptr);
}

void Editing::actDeleteStationExecute() {
    if (!AskConfirm(m_dialogs, tr("Are you sure you want to delete this station?")))
        return;
    // Read after the question is answered, so the selection at that moment decides. Without a
    // record behind it nothing is deleted.
    QTreeWidgetItem* node = m_lists.selectedStationNode();
    const TItem* station = RecordOf(node);
    if (!station)
        return;
    // Must come before the delete: directly connected slots finish before the statement runs.
    emit stationsDeleting({station->StationID});
    RunSql(m_database.sql(), QStringLiteral("delete from stations where s_id = ?"),
           {station->StationID});
    m_database.markChanged();
    // Last, because the record used above was reached through this node.
    m_lists.removeEntry(node);
}
