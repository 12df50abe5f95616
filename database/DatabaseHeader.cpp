#include "DatabaseHeader.h"

#include <QtEndian>

namespace {

quint32 Word(const QByteArray& head, int at) {
    return qFromBigEndian<quint32>(head.constData() + at);
}

} // namespace

bool IsWholeDatabaseHeader(const QByteArray& head, qint64 fileSize) {
    if (head.size() < kDatabaseHeaderSize ||
        !head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    // A power of two from 512 to 65536; 65536 is written as 1.
    quint32 pageSize = qFromBigEndian<quint16>(head.constData() + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return false;
    // The page count is SQLite's own only while the change counter matches
    // the number it was written with; otherwise the file must hold page 1.
    const quint32 pages = Word(head, 28);
    const bool counted = pages != 0 && Word(head, 24) == Word(head, 92);
    return fileSize >= qint64(counted ? pages : 1) * pageSize;
}
