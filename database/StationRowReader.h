#pragma once

#include "TItem.h"

#include <QChar>
#include <QSqlQuery>
#include <QSqlRecord>

// Reads station rows of one query into records. The columns are looked up
// once, by name and without regard to letter case; a column the query does
// not have is an error, as reading it by name would be.
class StationRowReader {
public:
    // Throws DatabaseError naming the first missing column.
    explicit StationRowReader(const QSqlRecord& columns);

    TItem read(const QSqlRecord& row) const;
    // The current row of a query, read without copying it first.
    TItem read(const QSqlQuery& row) const;
    // The picture index of the row's entries (s_format).
    int format(const QSqlQuery& row) const;

private:
    template <typename Row> TItem readRow(const Row& row) const;

    int m_id, m_country, m_category, m_name, m_url, m_website, m_bitrate, m_comment, m_created,
        m_played, m_favorite, m_format;
    QChar m_dateSeparator;
};
