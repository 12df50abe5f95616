/*
 * Prepares, binds and executes SQL statements, and throws DatabaseError when preparing or
 * executing fails. RunSql is the two steps in one; a caller that repeats a statement keeps the
 * prepared query and calls ExecSql alone.
 */
#include "Sql.h"

#include "DatabaseError.h"

QSqlQuery PrepareSql(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    // Has to be set before the query is executed. Rows can then only be walked forward, which
    // spares the driver from caching them.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    return query;
}

void ExecSql(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < int(values.size()); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        throw DatabaseError(query.lastError());
}

QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query = PrepareSql(db, sql);
    ExecSql(query, values);
    return query;
}
