#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Runs one statement, its values bound (never spliced into the text), and
// returns the query positioned before its first row; throws DatabaseError
// with the engine's message when the statement fails.
QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});

// For a statement run many times: prepares it once (throws DatabaseError when
// it cannot be), then each run binds `values` by position and executes it.
QSqlQuery PrepareSql(const QSqlDatabase& db, const QString& sql);
void ExecSql(QSqlQuery& query, const QVariantList& values);
