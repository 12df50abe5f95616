// Adding, editing and deleting stations through the Edit Station dialog.
#include "Dialogs.h"
#include "Sql.h"
#include "StationEntries.h"
#include "StationForm.h"
#include "TAction.h"
#include "uEditStation.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QComboBox>
#include <QTreeWidget>

void TfrmMain::actAddStationExecute() {
    if (tvStations->topLevelItemCount() == 0) {
        ShowInfo(QStringLiteral("Add a station category first."));
        return;
    }
    TfrmEditStation dialog(ADOConnection, this);
    dialog.setWindowTitle(QStringLiteral("Add New Channel"));
    if (m_services.dialogs.showModal(dialog) != TfrmEditStation::mrRetry)
        return;
    const StationFields fields = FieldsOf(dialog);
    const QDateTime now = QDateTime::currentDateTime();
    const bool toCountry = dialog.cbCategory->currentIndex() > 0;
    const bool toCategory = dialog.cbCateg->currentIndex() > 0;
    if (toCountry) {
        AppendStation(tblStations, fields, dialog.chosenCountryId(), 0, now);
        DatabaseChanged = true;
    }
    if (toCategory) {
        AppendStation(tblStations, fields, 0, dialog.chosenCategoryId(), now);
        DatabaseChanged = true;
    }
    if (!toCountry && !toCategory) {
        ShowMessage(QStringLiteral(
            "You must select either a country, either a category, or both, to insert a new "
            "channel! You currently did not select anything."));
        return;
    }
    LoadStations(true);
}

void TfrmMain::actEditStationUpdate() {
    const QTreeWidgetItem* node = tvStations->selectedItems().value(0);
    actEditStation->setEnabled(node && node->parent());
}

void TfrmMain::actEditStationExecute() {
    const TItem* station = SelectedStation();
    if (!station || !tblStations.Edit(QStringLiteral("s_id"), station->StationID))
        return;
    TfrmEditStation dialog(ADOConnection, this);
    dialog.selectCountry(tblStations.FieldByName(QStringLiteral("c_id")).toInt());
    const auto column = [this](const char* name) {
        return tblStations.FieldByName(QLatin1String(name));
    };
    ShowFields(dialog, {column("s_name").toString(), column("s_url").toString(),
                        column("s_website").toString(), column("s_comment").toString(),
                        column("s_bitrate").toString(), column("s_format").toInt(),
                        column("s_language").toString()});
    dialog.setWindowTitle(QStringLiteral("Edit Station"));
    if (m_services.dialogs.showModal(dialog) != TfrmEditStation::mrRetry) {
        tblStations.Cancel();
        return;
    }
    PostStationEdit(tblStations, FieldsOf(dialog), qMax(0, dialog.chosenCountryId()));
    DatabaseChanged = true;
    LoadStations(true);
}

void TfrmMain::actDeleteStationUpdate() {
    if (shownTree()) // the Favourites page leaves the state as it was
        actDeleteStation->setEnabled(selectedStationNode() != nullptr);
}

void TfrmMain::actDeleteStationExecute() {
    if (!AskConfirm(QStringLiteral("Are you sure you want to delete this station?")))
        return;
    QTreeWidgetItem* node = selectedStationNode();
    const TItem* station = RecordOf(node);
    if (!station)
        return;
    RunSql(ADOConnection.database(), QStringLiteral("delete from stations where s_id = ?"),
           {station->StationID});
    DatabaseChanged = true;
    delete node;
}
