/*
 * Turns the genre, country and station tables into two trees and a list of favourites held in
 * memory. Constructing the reader loads both sets of roots and the station extras and opens the
 * station query; readStations then walks that query and files each station under a root found
 * through an id-to-position hash. FillChannelLists drives the same reader to its end in one call.
 * The reader keeps a reference to the lists, so they must outlive it. Positions in the hashes stay
 * right only while roots keep their places, so RemoveEmptyRoots belongs after the last station.
 */
#include "ChannelLists.h"

#include "DatabaseError.h"
#include "Sql.h"
#include "StationExtras.h"
#include "StationRowReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>

namespace {

// Reads the genre or country rows as roots, each carrying only its id.
// Returns the position of the first root of each id, as a search from the
// top would find it.
QHash<int, size_t> readRoots(const QSqlDatabase& db, ChannelLists& lists,
                             std::vector<ChannelLists::Node>& tree, const QString& sql,
                             const char* idColumn, const char* nameColumn, qint32 TItem::*idField) {
    QSqlQuery query = RunSql(db, sql);
    // indexOf gives -1 for a missing column, so a table of another shape is reported by column
    // name here instead of yielding empty values below.
    const int id = query.record().indexOf(QLatin1String(idColumn));
    const int name = query.record().indexOf(QLatin1String(nameColumn));
    if (id < 0 || name < 0)
        throw DatabaseError(QCoreApplication::translate("ChannelLists", "Field '%1' not found")
                                .arg(QLatin1String(id < 0 ? idColumn : nameColumn)));
    QHash<int, size_t> positions;
    while (query.next()) {
        TItem& record = lists.records.emplace_back();
        record.*idField = query.value(id).toInt();
        // When two rows share an id, the first in name order keeps the position; the later one
        // still becomes a root but never gets a child.
        if (!positions.contains(record.*idField))
            positions.insert(record.*idField, tree.size());
        tree.push_back({{query.value(name).toString(), ChannelLists::RootPicture, &record}, {}});
    }
    // next() returns false at the end of the rows and on an error alike; only lastError tells them
    // apart.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    return positions;
}

} // namespace

ChannelListsReader::ChannelListsReader(const QSqlDatabase& db, ChannelLists& lists)
    : m_lists(lists) {
    m_categoryRoots =
        readRoots(db, lists, lists.categoryTree, "select * from real_categories order by rc_name",
                  "rc_id", "rc_name", &TItem::CategoryID);
    m_countryRoots =
        readRoots(db, lists, lists.countryTree, "select * from categories order by c_name", "c_id",
                  "c_name", &TItem::CountryID);
    // Read apart from the stations: most have none, and a database from
    // before them has no table for them.
    m_extras = ReadAllStationExtras(db);
    // The query stays open between calls of readStations. A row whose s_language is NULL is left
    // out too, as SQL does not count that comparison as true.
    m_query = RunSql(db, "select * from stations where s_language<>'1' order by s_name");
}

ChannelListsReader::~ChannelListsReader() = default;

bool ChannelListsReader::readStations(const std::function<bool(int)>& onStation) {
    ChannelLists& lists = m_lists;
    while (m_query.next()) {
        // The answer is kept until the station is added: next() has already moved onto this row,
        // and returning here would lose it.
        const bool goOn = !onStation || onStation(++m_count);
        // Built from the first row's columns and kept for later calls; with no stations it is
        // never built.
        if (!m_reader)
            m_reader.emplace(m_query.record());
        TItem& record = lists.records.emplace_back(m_reader->read(m_query));
        if (const auto found = m_extras.constFind(record.StationID); found != m_extras.cend()) {
            record.Headers = found->headers;
            record.Logo = found->logo;
            record.GuideId = found->guideId;
            record.GuideName = found->guideName;
            record.GuideChannel = found->guideChannel;
        }
        const ChannelLists::Entry entry{record.Name, m_reader->format(m_query), &record};

        // The panel's "Category:": the genre, or for a station filed under
        // a country alone that country.
        const auto nameIn = [](const std::vector<ChannelLists::Node>& tree,
                               const QHash<int, size_t>& roots, int id) {
            const auto root = roots.constFind(id);
            return root == roots.cend() ? QString() : tree[*root].entry.text;
        };
        // A genre id without a root gives an empty name, even if the station has a country.
        record.CategoryName = record.CategoryID != 0
                                  ? nameIn(lists.categoryTree, m_categoryRoots, record.CategoryID)
                                  : nameIn(lists.countryTree, m_countryRoots, record.CountryID);
        // The country decides the place, the genre the name: a station with genre 3 and country 7
        // sits under country 7 and shows the name of genre 3.
        const bool byCountry = record.CountryID != 0;
        auto& tree = byCountry ? lists.countryTree : lists.categoryTree;
        const auto& roots = byCountry ? m_countryRoots : m_categoryRoots;
        const auto parent = roots.constFind(byCountry ? record.CountryID : record.CategoryID);
        // A station without a root is appended at the end, which leaves the positions in the
        // hashes valid.
        if (parent != roots.cend())
            tree[*parent].children.push_back(entry);
        else
            tree.push_back({entry, {}});

        if (record.Favorite)
            lists.favourites.push_back(entry);
        if (!goOn)
            return false;
    }
    if (m_query.lastError().isValid())
        throw DatabaseError(m_query.lastError());
    return true;
}

void FillChannelLists(const QSqlDatabase& db, ChannelLists& lists,
                      const std::function<void(int)>& onStation) {
    ChannelListsReader reader(db, lists);
    // The callback never asks for a pause, so this one call reads every station or throws.
    reader.readStations([&onStation](int count) {
        if (onStation)
            onStation(count);
        return true;
    });
}

void RemoveEmptyRoots(std::vector<ChannelLists::Node>& tree) {
    std::erase_if(tree, [](const ChannelLists::Node& node) { return node.children.empty(); });
}
