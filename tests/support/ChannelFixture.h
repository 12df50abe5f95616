#pragma once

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

QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& bytes);
