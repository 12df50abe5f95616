#pragma once

#include "ChoiceLists.h"
#include "ListWrites.h"

#include <QHash>
#include <memory>
#include <optional>

class Connection;
class Table;

// Finds a genre or country by name in the list the Edit Station dialog
// offers, with the result of reading that list afresh: the list is read once
// and then kept, with the rows this look-up creates added. It is read again
// only when something else has written to its table since, so a long import
// that lets events through reads it once, however many groups it creates.
class ChoiceLookup {
public:
    ChoiceLookup(const Connection& connection, ChoiceKind kind);
    ~ChoiceLookup();

    // The id of the first entry whose whole text equals `name`, letter case
    // ignored; the placeholder text gives -1. None when nothing matches.
    std::optional<int> find(const QString& name);
    // Appends a row named `name` and returns its id.
    int create(const QString& name);
    // To be called when others may have written: the kept list is dropped
    // when they did.
    void refresh();
    // Drops the kept list, written or not.
    void reload() { m_loaded = false; }
    // How often the whole list was read.
    int reads() const { return m_reads; }

private:
    void load();
    void remember(const QString& name, int id);

    const Connection& m_connection;
    ChoiceKind m_kind;
    ListWrites m_writes;
    std::unique_ptr<Table> m_table;
    qint64 m_writesSeen = 0;   // the table's writes the kept list reflects
    QHash<QString, int> m_ids; // by case-folded name; the first entry wins
    bool m_loaded = false;
    int m_reads = 0;
};
