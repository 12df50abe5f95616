// Adding, renaming and deleting countries (the rows of `categories`). The
// target is the selected root of the Country list, which carries a country
// id; the genre roots of the Category list carry none.
#include "Dialogs.h"
#include "Sql.h"
#include "StationEntries.h"
#include "TAction.h"
#include "uGlobals.h"
#include "uMain.h"

#include <QStackedWidget>
#include <QTreeWidget>

QTreeWidgetItem* TfrmMain::countryTarget() const {
    if (Notebook->currentIndex() != 1)
        return nullptr;
    QTreeWidgetItem* node = channelsCountry->selectedItems().value(0);
    return node && !node->parent() && RecordOf(node) ? node : nullptr;
}

void TfrmMain::actAddCategoryExecute() {
    QString name;
    if (!m_services.dialogs.input(QStringLiteral("New Category"),
                                  QStringLiteral("Please enter a name for the new category"),
                                  name) ||
        name.isEmpty())
        return;
    tblCategories.Append();
    tblCategories.SetField(QStringLiteral("c_name"), name);
    tblCategories.Post();
    DatabaseChanged = true;
    LoadStations(true);
}

void TfrmMain::actEditCategoryUpdate() {
    actEditCategory->setEnabled(countryTarget() != nullptr);
}

void TfrmMain::actEditCategoryExecute() {
    QTreeWidgetItem* node = countryTarget();
    if (!node)
        return;
    QString name = node->text(0);
    if (!m_services.dialogs.input(QStringLiteral("Edit Category"),
                                  QStringLiteral("Enter the new name of the category"), name))
        return;
    RunSql(ADOConnection.database(),
           QStringLiteral("update categories set c_name = ? where c_id = ?"),
           {name, RecordOf(node)->CountryID});
    DatabaseChanged = true;
    node->setText(0, name);
}

void TfrmMain::actDeleteCategoryUpdate() {
    actDeleteCategory->setEnabled(countryTarget() != nullptr);
}

void TfrmMain::actDeleteCategoryExecute() {
    QTreeWidgetItem* node = countryTarget();
    if (!node || !AskConfirm(QStringLiteral("Are you sure you want to delete this category?")))
        return;
    const int id = RecordOf(node)->CountryID;
    // Stations first, then the country, each on its own: if the second
    // fails, the country stays and the error is reported.
    RunSql(ADOConnection.database(), QStringLiteral("delete from stations where c_id = ?"), {id});
    DatabaseChanged = true;
    RunSql(ADOConnection.database(), QStringLiteral("delete from categories where c_id = ?"), {id});
    delete node;
}
