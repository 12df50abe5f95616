#pragma once

#include <QSqlError>
#include <stdexcept>

// A failed database operation. One raised from the engine's error says in
// words what failed, with the engine's own text as the detail.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit DatabaseError(const QSqlError& error) : DatabaseError(Describe(error)) {}

    static QString Describe(const QSqlError& error);
};
