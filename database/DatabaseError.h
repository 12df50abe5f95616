#pragma once

#include <QSqlError>
#include <stdexcept>

// A failed database operation, carrying the engine's message text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit DatabaseError(const QSqlError& error)
        : DatabaseError(error.text().trimmed().isEmpty() ? QStringLiteral("Database error")
                                                         : error.text().trimmed()) {}
};
