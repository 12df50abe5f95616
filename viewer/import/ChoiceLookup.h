#pragma once

#include "ChoiceLists.h"

#include <QHash>
#include <optional>

class Connection;

// Finds a genre or country by name in the list the Edit Station dialog
// offers, with the result of reading that list afresh: the list is read once
// and then kept, with the rows this look-up creates added, until `reload`
// says that something else may have written to the tables.
class ChoiceLookup {
public:
    ChoiceLookup(const Connection& connection, ChoiceKind kind);

    // The id of the first entry whose whole text equals `name`, letter case
    // ignored; the placeholder text gives -1. None when nothing matches.
    std::optional<int> find(const QString& name);
    // Appends a row named `name` and returns its id.
    int create(const QString& name);
    void reload() { m_loaded = false; }

private:
    void load();
    void remember(const QString& name, int id);

    const Connection& m_connection;
    ChoiceKind m_kind;
    QHash<QString, int> m_ids; // by case-folded name; the first entry wins
    bool m_loaded = false;
};
