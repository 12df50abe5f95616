#pragma once

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Writes the scan's marks as verdicts arrive, a few at a time in one
// transaction, so a long scan does not pay a commit per address and a stop
// or a halt loses nothing: whatever was marked is committed by flush() or
// at the latest when the batch goes.
class MarkBatch {
public:
    explicit MarkBatch(const QSqlDatabase& db);
    ~MarkBatch();
    MarkBatch(const MarkBatch&) = delete;
    MarkBatch& operator=(const MarkBatch&) = delete;

    // Marks every station with this address, letter case ignored by the
    // column. Throws DatabaseError.
    void mark(const QString& address, bool opening);
    // Commits what is marked. Throws DatabaseError.
    void flush();

private:
    QSqlDatabase m_db;
    QSqlQuery m_update;
    QElapsedTimer m_open; // since the transaction began; invalid when none
    int m_pending = 0;
};
