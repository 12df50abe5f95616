#pragma once

#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Connection;

// A table object: rows are appended by setting columns by name and posting.
// Column names match without regard to letter case; values are always bound.
class Table {
public:
    Table(const Connection& connection, QString tableName);

    // Activating checks that the table exists with its columns.
    void Open();
    void Close();
    bool Active() const { return m_active; }

    void Append();
    void SetField(const QString& column, const QVariant& value);
    // Inserts the appended row and returns its generated id.
    qint64 Post();

private:
    QString columnName(const QString& column) const;

    const Connection& m_connection;
    QString m_table;
    QSqlRecord m_columns;
    QSqlRecord m_row;
    bool m_active = false;
    bool m_appending = false;
};
