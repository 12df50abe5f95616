/*
 * Turns an SQL error into a sentence for the user, with the engine's own text added below it.
 * Describe takes the result code out of the error and InWords picks the sentence by it. The
 * exception's text is made this way when it is built from a QSqlError, and textFor goes the same
 * way again later for another subject, which is possible because the error object is kept beside
 * the text.
 */
#include "DatabaseError.h"

#include <QCoreApplication>

namespace {

// SQLite's primary result codes, as the driver reports them, said of
// `subject`, the channel database when empty.
QString InWords(int code, const QString& subject) {
    const bool channels = subject.isEmpty();
    const QString what =
        channels ? QCoreApplication::translate("DatabaseError", "The channel database") : subject;
    // Extended result codes carry the primary code in their low byte, so the mask brings them to
    // the cases below: 2067, a broken unique constraint, is 8 * 256 + 19 and ends at 19.
    switch (code & 0xff) {
    case 5: // busy
    case 6: // locked
        return QCoreApplication::translate("DatabaseError", "%1 is in use by another program.")
            .arg(what);
    case 8: // read-only
        return channels ? QCoreApplication::translate(
                              "DatabaseError",
                              "The channel database cannot be changed: its working copy "
                              "is read-only or was replaced by another program.")
                        : QCoreApplication::translate("DatabaseError",
                                                      "%1 cannot be changed: it is read-only.")
                              .arg(what);
    case 10: // I/O error
        return QCoreApplication::translate(
                   "DatabaseError", "%1 could not be read or written: the disk reported an error.")
            .arg(what);
    case 11: // corrupt
    case 26: // not a database
        return channels ? QCoreApplication::translate(
                              "DatabaseError",
                              "The channel database is damaged or is not a channel database.")
                        : QCoreApplication::translate("DatabaseError", "%1 is damaged.").arg(what);
    case 13: // full
        return QCoreApplication::translate("DatabaseError",
                                           "%1 could not be changed: the disk is full.")
            .arg(what);
    case 14: // cannot open
        return QCoreApplication::translate("DatabaseError", "%1 could not be opened.").arg(what);
    case 19: // constraint
        return QCoreApplication::translate("DatabaseError", "%1 refused the change.").arg(what);
    default:
        return QCoreApplication::translate("DatabaseError", "%1 reported an error.").arg(what);
    }
}

} // namespace

QString DatabaseError::Describe(const QSqlError& error, const QString& subject) {
    const QString detail = error.text().trimmed();
    bool numbered = false;
    // A native code that is empty or not a number leaves `numbered` false, and the 0 passed on
    // then takes the default sentence.
    const int code = error.nativeErrorCode().toInt(&numbered);
    const QString words = InWords(numbered ? code : 0, subject);
    return detail.isEmpty()
               ? words
               : words + QCoreApplication::translate("DatabaseError", "\n\nDetails: ") + detail;
}

QString DatabaseError::textFor(const QString& subject) const {
    // m_error keeps its default type, NoError, when the exception was built from a plain message.
    // That message is then returned as it is and `subject` plays no part.
    return m_error.type() == QSqlError::NoError ? QString::fromStdString(what())
                                                : Describe(m_error, subject);
}
