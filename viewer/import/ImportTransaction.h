#pragma once

#include "DatabaseError.h"

#include <QSqlDatabase>

// One transaction for an import run, as a commit per row would cost a
// journal write each. An import is stored whole or not at all: a run that
// does not reach commit() is rolled back, and so is one whose commit fails
// (SQLite may have rolled the transaction back itself on a full disk, which
// a commit after it would hide). Inside a transaction that is already open
// it does nothing; the caller decides.
class ImportTransaction {
public:
    explicit ImportTransaction(QSqlDatabase db) : m_db(std::move(db)), m_own(m_db.transaction()) {}
    ~ImportTransaction() {
        if (m_own)
            m_db.rollback();
    }
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

    // At the end of a run that went well: a failing commit is an error, and
    // leaves nothing of the run stored.
    void commit() {
        if (!m_own)
            return;
        if (!m_db.commit()) {
            const QSqlError error = m_db.lastError();
            m_db.rollback();
            m_own = false;
            throw DatabaseError(error);
        }
        m_own = false;
    }

private:
    QSqlDatabase m_db;
    bool m_own;
};
