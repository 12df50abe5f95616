#pragma once

#include <QSqlDatabase>

// Creates the three tables of the channel database and the indexes the lists,
// the editing commands and the scanner query by. Text columns compare and sort
// without regard to letter case. Throws DatabaseError on failure.
void CreateSchema(QSqlDatabase& db);
