/*
 * Tallies row changes to the two list tables in a temporary table that triggers add to, so reading
 * a tally never scans the list itself. The constructor sets up both tables whichever kind it is
 * given, and count() reads back the row of its own table.
 */
#include "ListWrites.h"

#include "Sql.h"

namespace {

QString tableOf(ChoiceKind kind) {
    return kind == ChoiceKind::Countries ? QStringLiteral("categories")
                                         : QStringLiteral("real_categories");
}

void setUp(const QSqlDatabase& db) {
    RunSql(db, QStringLiteral("create temp table if not exists list_writes "
                              "(list text primary key, writes integer not null default 0)"));
    for (const ChoiceKind kind : {ChoiceKind::Countries, ChoiceKind::Genres}) {
        const QString table = tableOf(kind);
        // A second object on the same connection finds the row there; "or ignore" then keeps the
        // tally reached so far instead of failing or starting again.
        RunSql(db, QStringLiteral("insert or ignore into temp.list_writes (list) values (?)"),
               {table});
        // Three triggers per table. SQLite fires them for each row, so one delete of five rows
        // adds 5.
        for (const char* change : {"insert", "update", "delete"})
            RunSql(db, QStringLiteral("create temp trigger if not exists %1_%2_counted after %2 "
                                      "on %1 begin update list_writes set writes = writes + 1 "
                                      "where list = '%1'; end")
                           .arg(table, QLatin1String(change)));
    }
}

} // namespace

ListWrites::ListWrites(const QSqlDatabase& db, ChoiceKind kind) : m_table(tableOf(kind)) {
    setUp(db);
    m_count = PrepareSql(db, QStringLiteral("select writes from temp.list_writes where list = ?"));
}

qint64 ListWrites::count() {
    ExecSql(m_count, {m_table});
    const qint64 writes = m_count.next() ? m_count.value(0).toLongLong() : 0;
    // Resets the prepared query, so no read stays open on the connection between calls.
    m_count.finish();
    return writes;
}
