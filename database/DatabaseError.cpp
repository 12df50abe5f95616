#include "DatabaseError.h"

namespace {

// SQLite's primary result codes, as the driver reports them.
QString InWords(int code) {
    switch (code & 0xff) {
    case 5: // busy
    case 6: // locked
        return QStringLiteral("The channel database is in use by another program.");
    case 8: // read-only
        return QStringLiteral("The channel database cannot be changed: its working copy is "
                              "read-only or was replaced by another program.");
    case 10: // I/O error
        return QStringLiteral("The channel database could not be read or written: the disk "
                              "reported an error.");
    case 11: // corrupt
    case 26: // not a database
        return QStringLiteral("The channel database is damaged or is not a channel database.");
    case 13: // full
        return QStringLiteral("The channel database could not be changed: the disk is full.");
    case 14: // cannot open
        return QStringLiteral("The channel database could not be opened.");
    case 19: // constraint
        return QStringLiteral("The channel database refused the change.");
    default:
        return QStringLiteral("The channel database reported an error.");
    }
}

} // namespace

QString DatabaseError::Describe(const QSqlError& error) {
    const QString detail = error.text().trimmed();
    bool numbered = false;
    const int code = error.nativeErrorCode().toInt(&numbered);
    const QString words = InWords(numbered ? code : 0);
    return detail.isEmpty() ? words : words + QStringLiteral("\n\nDetails: ") + detail;
}
