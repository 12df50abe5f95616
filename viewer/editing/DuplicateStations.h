#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>

// One row of `stations` as duplicate removal remembers it.
struct DuplicateEntry {
    qint64 id = 0;
    QVariant url;
    QVariant countryId;
    QVariant categoryId;
};

struct DuplicateRemoval {
    // Called with each row's position, from 0, while the rows are read and
    // again for each entry while they are compared.
    std::function<void(int position)> progress;
    // Called when the delete statement of an entry fails; the run goes on.
    std::function<void(int position, const DuplicateEntry& entry)> failed;
};

// Removes repeated stations: rows with the same s_url (compared as the
// database compares that column), c_id and rc_id; of each group the row with
// the lowest s_id stays. Throws DatabaseError when the rows cannot be read,
// before anything is deleted.
void DeleteDuplicateStations(const QSqlDatabase& db, const DuplicateRemoval& removal);

// The text of the box that reports a failed entry.
QString DuplicateFailureText(int position, const DuplicateEntry& entry);
