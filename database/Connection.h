#pragma once

#include <QSqlDatabase>
#include <QString>

// The one database connection of a program, on the working copy.
class Connection {
public:
    explicit Connection(QString name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file and checks that it is a channel database; throws
    // DatabaseError with the engine's message when it is not.
    void open(const QString& path);
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;

private:
    QString m_name;
};
