#include "Table.h"

#include "Connection.h"
#include "DatabaseError.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QStringList>

Table::Table(const Connection& connection, QString tableName)
    : m_connection(connection), m_table(std::move(tableName)) {}

void Table::Open() {
    QSqlDatabase db = m_connection.database();
    if (!db.isOpen())
        throw DatabaseError(QStringLiteral("Connection is not open"));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(m_table)))
        throw DatabaseError(query.lastError());
    m_columns = query.record();
    m_active = true;
}

void Table::Close() {
    m_active = false;
    m_appending = false;
}

void Table::Append() {
    if (!m_active)
        throw DatabaseError(QStringLiteral("Table %1 is not active").arg(m_table));
    m_row = QSqlRecord();
    m_appending = true;
}

QString Table::columnName(const QString& column) const {
    const int index = m_columns.indexOf(column);
    if (index < 0)
        throw DatabaseError(QStringLiteral("Field '%1' not found in %2").arg(column, m_table));
    return m_columns.fieldName(index);
}

void Table::SetField(const QString& column, const QVariant& value) {
    if (!m_appending)
        throw DatabaseError(QStringLiteral("Table %1 is not in insert mode").arg(m_table));
    const QString name = columnName(column);
    const int existing = m_row.indexOf(name);
    if (existing >= 0) {
        m_row.setValue(existing, value);
        return;
    }
    QSqlField field(name);
    field.setValue(value);
    m_row.append(field);
}

qint64 Table::Post() {
    if (!m_appending)
        throw DatabaseError(QStringLiteral("Table %1 is not in insert mode").arg(m_table));
    QStringList names;
    QStringList marks;
    for (int i = 0; i < m_row.count(); ++i) {
        names << m_row.fieldName(i);
        marks << QStringLiteral("?");
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table)
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(m_table, names.join(','), marks.join(','));
    QSqlQuery query(m_connection.database());
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    for (int i = 0; i < m_row.count(); ++i)
        query.addBindValue(m_row.value(i));
    if (!query.exec())
        throw DatabaseError(query.lastError());
    m_appending = false;
    return query.lastInsertId().toLongLong();
}
