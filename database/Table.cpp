/*
 * Writes single rows of one table: Open learns the column names, Append or Edit starts a row,
 * SetField gathers columns in m_row, and Post turns them into an INSERT or UPDATE. The mode
 * decides which calls are allowed, and starting another row drops what was gathered but not
 * posted. The connection is held by reference and must outlive the table.
 */
#include "Table.h"

#include "Connection.h"
#include "DatabaseError.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

Table::Table(const Connection& connection, QString tableName)
    : m_connection(connection), m_table(std::move(tableName)) {}

void Table::Open() {
    QSqlDatabase db = m_connection.database();
    if (!db.isOpen())
        throw DatabaseError(QCoreApplication::translate("Table", "Connection is not open"));
    // LIMIT 0 fetches no rows, yet the result still describes the columns, and the statement fails
    // if the table does not exist.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(m_table)))
        throw DatabaseError(query.lastError());
    m_columns = query.record();
    m_active = true;
}

void Table::Close() {
    m_insert.reset();
    m_insertSql.clear();
    m_active = false;
    m_mode = Mode::Browse;
}

void Table::requireActive() const {
    if (!m_active)
        throw DatabaseError(
            QCoreApplication::translate("Table", "Table %1 is not active").arg(m_table));
}

void Table::Append() {
    requireActive();
    // Columns left unset stay out of the INSERT, so the database fills in their defaults.
    m_row = QSqlRecord();
    m_mode = Mode::Insert;
}

bool Table::Edit(const QString& keyColumn, const QVariant& key) {
    requireActive();
    // Leaving the old mode first means that a failed or empty lookup cannot leave an earlier row
    // to be posted.
    m_mode = Mode::Browse;
    const QString name = columnName(keyColumn);
    QSqlQuery query(m_connection.database());
    if (!query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(m_table, name)))
        throw DatabaseError(query.lastError());
    query.addBindValue(key);
    if (!query.exec())
        throw DatabaseError(query.lastError());
    if (!query.next())
        return false;
    m_current = query.record();
    m_row = QSqlRecord();
    m_keyColumn = name;
    m_key = key;
    m_mode = Mode::Edit;
    return true;
}

QVariant Table::FieldByName(const QString& column) const {
    if (m_mode != Mode::Edit)
        throw DatabaseError(
            QCoreApplication::translate("Table", "Table %1 is not in edit mode").arg(m_table));
    // Gives the value Edit read; a later SetField does not show here.
    return m_current.value(columnName(column));
}

QString Table::columnName(const QString& column) const {
    const int index = m_columns.indexOf(column);
    if (index < 0)
        throw DatabaseError(QCoreApplication::translate("Table", "Field '%1' not found in %2")
                                .arg(column, m_table));
    // The table's own spelling is returned, so "name" and "NAME" land on one entry of m_row and
    // give the same SQL.
    return m_columns.fieldName(index);
}

void Table::SetField(const QString& column, const QVariant& value) {
    if (m_mode == Mode::Browse)
        throw DatabaseError(
            QCoreApplication::translate("Table", "Table %1 is not in insert or edit mode")
                .arg(m_table));
    const QString name = columnName(column);
    const int existing = m_row.indexOf(name);
    // A column set twice keeps its last value and appears once in the statement.
    if (existing >= 0) {
        m_row.setValue(existing, value);
        return;
    }
    QSqlField field(name);
    field.setValue(value);
    m_row.append(field);
}

qint64 Table::Post() {
    switch (m_mode) {
    case Mode::Insert:
        return postInsert();
    case Mode::Edit:
        return postEdit();
    case Mode::Browse:
        break;
    }
    throw DatabaseError(
        QCoreApplication::translate("Table", "Table %1 is not in insert or edit mode")
            .arg(m_table));
}

qint64 Table::postInsert() {
    QStringList names;
    QStringList marks;
    for (int i = 0; i < m_row.count(); ++i) {
        names << m_row.fieldName(i);
        marks << QStringLiteral("?");
    }
    // Name and URL set in that order give "(Name,URL) VALUES (?,?)"; another order is another text
    // and is prepared anew.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(m_table, names.join(','), marks.join(','));
    // Rows appended one after another set the same columns: the statement is
    // prepared once for them.
    if (!m_insert || m_insertSql != sql) {
        m_insert.emplace(m_connection.database());
        // Stays empty if prepare throws, so the next Post does not take the failed statement for a
        // ready one.
        m_insertSql.clear();
        if (!m_insert->prepare(sql))
            throw DatabaseError(m_insert->lastError());
        m_insertSql = sql;
    }
    QSqlQuery& query = *m_insert;
    for (int i = 0; i < m_row.count(); ++i)
        query.bindValue(i, m_row.value(i));
    if (!query.exec())
        throw DatabaseError(query.lastError());
    // Reached only on success: after a failed insert the mode and m_row remain, and Post can be
    // called again.
    m_mode = Mode::Browse;
    // The id is read before finish(), which makes the query inactive but keeps it prepared.
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    return id;
}

qint64 Table::postEdit() {
    // With no column set, the UPDATE would have an empty SET list, which is not valid SQL.
    if (m_row.isEmpty()) {
        m_mode = Mode::Browse;
        return m_key.toLongLong();
    }
    QStringList assignments;
    for (int i = 0; i < m_row.count(); ++i)
        assignments << m_row.fieldName(i) + QStringLiteral(" = ?");
    QSqlQuery query(m_connection.database());
    if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(m_table, assignments.join(','), m_keyColumn)))
        throw DatabaseError(query.lastError());
    for (int i = 0; i < m_row.count(); ++i)
        query.addBindValue(m_row.value(i));
    // Marks are filled from left to right, so the key comes last: with two columns set, it is the
    // third value.
    query.addBindValue(m_key);
    if (!query.exec())
        throw DatabaseError(query.lastError());
    m_mode = Mode::Browse;
    return m_key.toLongLong();
}
