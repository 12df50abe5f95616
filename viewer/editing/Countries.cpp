// Adding, renaming and deleting countries (the rows of `categories`). The
// target is the selected root of the Country list, which carries a country
// id; the genre roots of the Category list carry none.
#include "ChannelDatabase.h"
#include "Dialogs.h"
#include "Editing.h"
#include "MessageBoxes.h"
#include "Sql.h"
#include "StationEntries.h"
#include "StationLists.h"
#include "TAction.h"

#include <QSqlQuery>
#include <QTreeWidget>

void Editing::actAddCategoryExecute() {
    QString name;
    if (!m_dialogs.input(tr("New Category"), tr("Please enter a name for the new category"),
                         name) ||
        name.isEmpty())
        return;
    m_database.categories().Append();
    m_database.categories().SetField(QStringLiteral("c_name"), name);
    m_database.categories().Post();
    m_database.markChanged();
    m_lists.LoadStations(true);
}

void Editing::actEditCategoryUpdate() {
    m_actions.actEditCategory->setEnabled(m_lists.countryTarget() != nullptr);
}

void Editing::actEditCategoryExecute() {
    QTreeWidgetItem* node = m_lists.countryTarget();
    if (!node)
        return;
    QString name = node->text(0);
    if (!m_dialogs.input(tr("Edit Category"), tr("Enter the new name of the category"), name))
        return;
    RunSql(m_database.sql(), QStringLiteral("update categories set c_name = ? where c_id = ?"),
           {name, RecordOf(node)->CountryID});
    m_database.markChanged();
    m_lists.renameGroup(node, name);
}

void Editing::actDeleteCategoryUpdate() {
    m_actions.actDeleteCategory->setEnabled(m_lists.countryTarget() != nullptr);
}

void Editing::actDeleteCategoryExecute() {
    QTreeWidgetItem* node = m_lists.countryTarget();
    if (!node || !AskConfirm(m_dialogs, tr("Are you sure you want to delete this category?")))
        return;
    const int id = RecordOf(node)->CountryID;
    QList<int> stations;
    for (QSqlQuery filed = RunSql(m_database.sql(),
                                  QStringLiteral("select s_id from stations where c_id = ?"), {id});
         filed.next();)
        stations << filed.value(0).toInt();
    emit stationsDeleting(stations);
    // Stations first, then the country, each on its own: if the second
    // fails, the country stays and the error is reported.
    RunSql(m_database.sql(), QStringLiteral("delete from stations where c_id = ?"), {id});
    m_database.markChanged();
    RunSql(m_database.sql(), QStringLiteral("delete from categories where c_id = ?"), {id});
    m_lists.removeEntry(node);
}
