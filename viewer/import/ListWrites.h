#pragma once

#include "ChoiceLists.h"

#include <QSqlDatabase>
#include <QSqlQuery>

// Counts the rows written to the genre or the country table through a
// connection, by any statement, so that a copy of the list kept in memory
// can tell at the cost of one small query whether it is still current.
// The counting lives in temporary triggers of the connection: nothing of it
// reaches the database file, and it lasts as long as the connection.
class ListWrites {
public:
    // Sets the counting up on the connection unless it is there already.
    // Throws DatabaseError.
    ListWrites(const QSqlDatabase& db, ChoiceKind kind);

    // The rows inserted, updated or deleted so far. Throws DatabaseError.
    qint64 count();

private:
    QString m_table;
    QSqlQuery m_count;
};
