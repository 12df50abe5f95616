#pragma once

#include "DatabaseError.h"

#include <QSqlDatabase>

// One transaction for an import run, as a commit per row would cost a
// journal write each. What was stored is committed however the run ends, so
// nothing stored before an error is lost. Inside a transaction that is
// already open it does nothing.
class ImportTransaction {
public:
    explicit ImportTransaction(QSqlDatabase db) : m_db(std::move(db)), m_own(m_db.transaction()) {}
    ~ImportTransaction() {
        if (m_own)
            m_db.commit();
    }
    ImportTransaction(const ImportTransaction&) = delete;
    ImportTransaction& operator=(const ImportTransaction&) = delete;

    // At the end of a run that went well: a failing commit is an error.
    void commit() {
        if (!m_own)
            return;
        m_own = false;
        if (!m_db.commit())
            throw DatabaseError(m_db.lastError());
    }

private:
    QSqlDatabase m_db;
    bool m_own;
};
