/*
 * Keeps an SQLite connection in Qt's registry and holds only its name, by which the methods look
 * it up. Calling open() again closes the current file and reuses the registered entry; the
 * destructor closes and unregisters it.
 */
#include "Connection.h"

#include "DatabaseError.h"

#include <QSqlQuery>
#include <QUrl>

Connection::Connection(QString name) : m_name(std::move(name)) {}

Connection::~Connection() {
    // The handle used inside close() is gone when it returns, as removeDatabase expects no handle
    // in use.
    close();
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open(const QString& path) {
    close();
    QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                     : QSqlDatabase::addDatabase("QSQLITE", m_name);
    // mode=rw: never create an empty database in place of a missing working copy.
    QUrl uri = QUrl::fromLocalFile(path);
    uri.setQuery(QStringLiteral("mode=rw"));
    db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open())
        throw DatabaseError(db.lastError());
    // SQLite opens lazily: a file that is no database shows only on first read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError error = probe.lastError();
        // The probe is finished before closing, so no active statement holds the file; its error
        // was copied beforehand.
        probe.finish();
        db.close();
        throw DatabaseError(error);
    }
}

void Connection::close() {
    if (!QSqlDatabase::contains(m_name))
        return;
    // Passing false keeps the lookup from opening a closed connection.
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen())
        db.close();
}

bool Connection::isOpen() const {
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase Connection::database() const {
    return QSqlDatabase::database(m_name, false);
}
