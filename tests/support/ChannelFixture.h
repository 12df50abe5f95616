#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Small channel databases for tests, made with the project's own schema.

// Creates a plain channel database at `path` holding `channelLines`
// ("name;;genre;;address;;country"), each filed under its genre and country.
void MakePlainDatabase(const QString& path, const QStringList& channelLines);

// The same, enciphered with the configured key into `datPath`.
void MakeEncipheredDatabase(const QString& datPath, const QStringList& channelLines);

// A database with the project's schema and the rows that `statements` insert.
void MakeDatabaseFromSql(const QString& path, const QStringList& statements);
void MakeEncipheredDatabaseFromSql(const QString& datPath, const QStringList& statements);

// A statement that inserts a station under genre 1, with no country.
QString StationInsert(const QString& name, const QString& address, const QString& mark = {});
// The rows `sql` gives on an enciphered database, each as its columns
// joined with "|".
QStringList QueryEncipheredDatabase(const QString& datPath, const QString& sql);
// The same on an open database.
QStringList QueryRows(const QSqlDatabase& db, const QString& sql);
// The s_language mark of every station of an enciphered database, by name.
QMap<QString, QString> ReadStationMarks(const QString& datPath);

QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& bytes);
