#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

class Connection;

// A table object: rows are appended, or one row found by a key is edited, by
// setting columns by name and posting. Column names match without regard to
// letter case; values are always bound.
class Table {
public:
    Table(const Connection& connection, QString tableName);

    // Activating checks that the table exists with its columns.
    void Open();
    void Close();
    bool Active() const { return m_active; }

    void Append();
    // Finds the row whose `keyColumn` equals `key` and puts it into edit
    // mode; false, and no edit, when there is none.
    bool Edit(const QString& keyColumn, const QVariant& key);
    // Leaves insert or edit mode without writing.
    void Cancel() { m_mode = Mode::Browse; }
    // A column of the row being edited, as stored.
    QVariant FieldByName(const QString& column) const;
    void SetField(const QString& column, const QVariant& value);
    // Inserts the appended row and returns its generated id, or writes the
    // changed columns of the edited row and returns its key.
    qint64 Post();

private:
    enum class Mode { Browse, Insert, Edit };

    QString columnName(const QString& column) const;
    void requireActive() const;
    qint64 postInsert();
    qint64 postEdit();

    const Connection& m_connection;
    QString m_table;
    QSqlRecord m_columns;
    QSqlRecord m_row;     // the columns set since Append or Edit
    QSqlRecord m_current; // the edited row as read
    QString m_keyColumn;
    QVariant m_key;
    std::optional<QSqlQuery> m_insert; // the last insert statement, prepared
    QString m_insertSql;
    bool m_active = false;
    Mode m_mode = Mode::Browse;
};
