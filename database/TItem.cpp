/*
 * Turns one query row into a station record through a reader made for it.
 */
#include "TItem.h"

#include "StationRowReader.h"

TItem StationItemFromRecord(const QSqlRecord& record) {
    return StationRowReader(record).read(record);
}
