#include "ChoiceLookup.h"

#include "Connection.h"
#include "Table.h"

ChoiceLookup::ChoiceLookup(const Connection& connection, ChoiceKind kind)
    : m_connection(connection), m_kind(kind), m_writes(connection.database(), kind) {}

ChoiceLookup::~ChoiceLookup() = default;

void ChoiceLookup::load() {
    m_writesSeen = m_writes.count();
    m_ids.clear();
    for (const Choice& choice : ReadChoices(m_connection.database(), m_kind))
        remember(choice.name, choice.id);
    m_loaded = true;
    ++m_reads;
}

void ChoiceLookup::refresh() {
    if (m_loaded && m_writes.count() != m_writesSeen)
        m_loaded = false;
}

void ChoiceLookup::remember(const QString& name, int id) {
    const QString key = name.toCaseFolded();
    if (!m_ids.contains(key))
        m_ids.insert(key, id);
}

std::optional<int> ChoiceLookup::find(const QString& name) {
    if (!m_loaded)
        load();
    if (const auto found = m_ids.constFind(name.toCaseFolded()); found != m_ids.constEnd())
        return *found;
    return std::nullopt;
}

int ChoiceLookup::create(const QString& name) {
    const bool countries = m_kind == ChoiceKind::Countries;
    if (!m_table) {
        // Kept, so its insert statement is prepared once for all new groups.
        m_table =
            std::make_unique<Table>(m_connection, countries ? QStringLiteral("categories")
                                                            : QStringLiteral("real_categories"));
        m_table->Open();
    }
    m_table->Append();
    m_table->SetField(countries ? QStringLiteral("c_name") : QStringLiteral("rc_name"), name);
    const int id = int(m_table->Post());
    if (m_loaded) {
        remember(name, id);
        // The row just stored is one write; any other, such as a trigger's,
        // still makes the next refresh read the list again.
        ++m_writesSeen;
    }
    return id;
}
