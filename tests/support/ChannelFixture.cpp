/*
 * Builds channel databases for tests and reads them back. The makers write a plain database from
 * channel lines or SQL statements; the enciphered variants do this in a temporary folder and
 * encipher the result with the configured key. The readers go the other way, deciphering into a
 * temporary folder and querying the copy, so a test's data file is not changed by looking at it.
 * Most failures throw.
 */
#include "ChannelFixture.h"

#include "ChannelLine.h"
#include "Connection.h"
#include "Crypt.h"
#include "CryptKeySetting.h"
#include "Schema.h"
#include "Table.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

namespace {

// Appends without looking for the name first, so a repeated name gets a row of its own. Returns
// what Post() gives, which the caller stores as the station's link to this row.
qint64 appendNamed(Table& table, const QString& column, const QString& name) {
    table.Append();
    table.SetField(column, name);
    return table.Post();
}

// Makes a plain database with `make` and enciphers it into `datPath`.
void encipherMade(const QString& datPath, const std::function<void(const QString&)>& make) {
    // The folder and the plain copy in it are removed when this goes out of scope, also after an
    // exception.
    QTemporaryDir work;
    const QString plain = work.filePath(QStringLiteral("plain.db"));
    // The makers close their connection before they return, so the file is complete when it is
    // enciphered.
    make(plain);
    EncryptToFile(plain, datPath, ConfiguredCryptKey());
}

} // namespace

void MakePlainDatabase(const QString& path, const QStringList& channelLines) {
    // Creates the file or empties an old one, so the schema never meets earlier tables.
    WriteWholeFile(path, {});
    Connection connection(QStringLiteral("fixture"));
    connection.open(path);
    QSqlDatabase db = connection.database();
    CreateSchema(db);
    Table genres(connection, QStringLiteral("real_categories"));
    Table countries(connection, QStringLiteral("categories"));
    Table stations(connection, QStringLiteral("stations"));
    genres.Open();
    countries.Open();
    stations.Open();
    for (const QString& line : channelLines) {
        const ChannelLine channel = SplitChannelLine(line);
        const qint64 genre = appendNamed(genres, QStringLiteral("rc_name"), channel.genre);
        const qint64 country = appendNamed(countries, QStringLiteral("c_name"), channel.country);
        // Each line becomes two stations with one name and address, the first under its genre with
        // c_id 0, the second under its country with rc_id 0. Three lines thus give three genres,
        // three countries and six stations, and a scan sees at most three addresses.
        for (const auto& [c, rc] : {std::pair{qint64(0), genre}, std::pair{country, qint64(0)}}) {
            stations.Append();
            stations.SetField("s_name", channel.name);
            stations.SetField("s_url", channel.address);
            stations.SetField("c_id", c);
            stations.SetField("rc_id", rc);
            stations.Post();
        }
    }
    connection.close();
}

void MakeEncipheredDatabase(const QString& datPath, const QStringList& channelLines) {
    encipherMade(datPath, [&](const QString& plain) { MakePlainDatabase(plain, channelLines); });
}

void MakeDatabaseFromSql(const QString& path, const QStringList& statements) {
    WriteWholeFile(path, {});
    Connection connection(QStringLiteral("fixture"));
    connection.open(path);
    QSqlDatabase db = connection.database();
    CreateSchema(db);
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        // Statements run in the order given, and the first that fails ends the work with its text
        // in the exception.
        if (!query.exec(statement))
            throw std::runtime_error("fixture statement failed: " + statement.toStdString());
    }
    // Ends the last statement, which could otherwise still hold the database when the connection
    // closes.
    query.finish();
    connection.close();
}

void MakeEncipheredDatabaseFromSql(const QString& datPath, const QStringList& statements) {
    encipherMade(datPath, [&](const QString& plain) { MakeDatabaseFromSql(plain, statements); });
}

QString StationInsert(const QString& name, const QString& address, const QString& mark) {
    // replace() changes a string in place, so it works on copies.
    QString quotedName = name;
    QString quotedAddress = address;
    // Quotes in the name and address are doubled for SQL, so O'Neil becomes O''Neil; the mark goes
    // in as given and must hold none. The three values are filled in together, so a "%2" inside a
    // name is left alone.
    return QStringLiteral("insert into stations (s_name, s_url, s_language, c_id, rc_id) values "
                          "('%1', '%2', '%3', 0, 1)")
        .arg(quotedName.replace('\'', "''"), quotedAddress.replace('\'', "''"), mark);
}

QMap<QString, QString> ReadStationMarks(const QString& datPath) {
    // Declared before the connection, so the folder is removed only after the connection to the
    // file in it is gone.
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("check.mdb"));
    DecryptToFile(datPath, plain, ConfiguredCryptKey());
    QMap<QString, QString> result;
    Connection connection(QStringLiteral("marks"));
    connection.open(plain);
    QSqlQuery query(connection.database());
    query.exec(QStringLiteral("select s_name, s_language from stations"));
    // The map has one entry per name: of several stations with the same name, the row read last
    // decides the mark. The two rows MakePlainDatabase adds for a line therefore show up as one.
    while (query.next())
        result.insert(query.value(0).toString(), query.value(1).toString());
    return result;
}

QStringList QueryEncipheredDatabase(const QString& datPath, const QString& sql) {
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("query.mdb"));
    DecryptToFile(datPath, plain, ConfiguredCryptKey());
    Connection connection(QStringLiteral("query"));
    connection.open(plain);
    return QueryRows(connection.database(), sql);
}

QStringList QueryRows(const QSqlDatabase& db, const QString& sql) {
    QStringList rows;
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        // A null column becomes empty text, so "Rock" and null give "Rock|". A value that itself
        // holds "|" cannot be told from two columns.
        rows << columns.join('|');
    }
    return rows;
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly empties an existing file. A short or failed write differs from the size and
    // throws, while empty content writes 0 bytes and passes.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
