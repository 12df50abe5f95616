#pragma once

#include <QList>
#include <QString>

class QSqlDatabase;

// The two lists the Edit Station dialog offers, as read from the database:
// the placeholder "[Do not add to this list]" with id -1 first, then every
// row of the table by name.
struct Choice {
    QString name;
    int id = -1;
};

enum class ChoiceKind { Countries, Genres };

// Throws DatabaseError.
QList<Choice> ReadChoices(const QSqlDatabase& db, ChoiceKind kind);
