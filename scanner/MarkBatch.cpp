/*
 * Updates stations through one prepared statement, inside transactions that the first mark opens
 * and flush() commits; a valid m_open means one is open.
 */
#include "MarkBatch.h"

#include "DatabaseError.h"
#include "ScanRules.h"

#include <QSqlError>

namespace {

constexpr int kMarksPerCommit = 64;
constexpr qint64 kMillisecondsPerCommit = 1000;

} // namespace

MarkBatch::MarkBatch(const QSqlDatabase& db) : m_db(db), m_update(db) {
    if (!m_update.prepare(QStringLiteral("update stations set s_language = ? where s_url = ?")))
        throw DatabaseError(m_update.lastError());
}

MarkBatch::~MarkBatch() {
    try {
        flush();
    } catch (const DatabaseError&) {
        // Reported by the flush the scan makes itself; nothing more to do.
    }
}

void MarkBatch::mark(const QString& address, bool opening) {
    if (!m_open.isValid()) {
        if (!m_db.transaction())
            throw DatabaseError(m_db.lastError());
        m_open.start();
    }
    m_update.addBindValue(opening ? MarkOpening : MarkFailing);
    m_update.addBindValue(address);
    if (!m_update.exec()) {
        // Copied first, since flush() calls finish() on this same query.
        const QSqlError error = m_update.lastError();
        flush(); // the marks before this one stay
        throw DatabaseError(error);
    }
    // The age is checked only when a mark arrives: with marks 400 ms apart, the fourth, at 1200
    // ms, commits all four.
    if (++m_pending >= kMarksPerCommit || m_open.elapsed() >= kMillisecondsPerCommit)
        flush();
}

void MarkBatch::flush() {
    if (!m_open.isValid())
        return;
    // Reset before the commit, so that after a failed one the destructor's flush() returns at
    // once.
    m_open.invalidate();
    m_pending = 0;
    m_update.finish();
    if (!m_db.commit())
        throw DatabaseError(m_db.lastError());
}
