#pragma once

#include <QSqlError>
#include <stdexcept>

// A failed database operation. One raised from the engine's error says in
// words what failed, with the engine's own text as the detail.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit DatabaseError(const QSqlError& error)
        : std::runtime_error(Describe(error).toStdString()), m_error(error) {}

    // What failed, said of another database than the channel database,
    // named by `subject` ("The TV guide's store"); what() says it of the
    // channel database.
    QString textFor(const QString& subject) const;

    static QString Describe(const QSqlError& error, const QString& subject = {});

private:
    QSqlError m_error; // the engine's, when it raised it
};
