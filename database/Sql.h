#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Runs one statement, its values bound (never spliced into the text), and
// returns the query positioned before its first row; throws DatabaseError
// with the engine's message when the statement fails.
QSqlQuery RunSql(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
