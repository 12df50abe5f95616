/*
 * Reads one of two database tables into a list of names and ids for a dialog, with a placeholder
 * entry put first.
 */
#include "ChoiceLists.h"

#include "Sql.h"
#include "uEditStation.h"

#include <QSqlRecord>

QList<Choice> ReadChoices(const QSqlDatabase& db, ChoiceKind kind) {
    const bool countries = kind == ChoiceKind::Countries;
    QSqlQuery query =
        RunSql(db, countries ? QStringLiteral("select * from categories order by c_name")
                             : QStringLiteral("select * from real_categories order by rc_name"));
    // Columns are looked up by name, because "select *" returns them in whatever order the table
    // has.
    const int id =
        query.record().indexOf(countries ? QStringLiteral("c_id") : QStringLiteral("rc_id"));
    const int name =
        query.record().indexOf(countries ? QStringLiteral("c_name") : QStringLiteral("rc_name"));
    QList<Choice> choices{{QLatin1String(kDoNotAdd), -1}};
    while (query.next())
        choices.append({query.value(name).toString(), query.value(id).toInt()});
    return choices;
}
