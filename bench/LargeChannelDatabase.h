#pragma once

#include <QString>

// A channel database the size of a well-filled one, made with the project's
// own schema: every station filed under a country or, failing that, a genre,
// with a few favourites and a few hidden ones. The same seed always gives
// the same database.
struct LargeChannelDatabase {
    int stations = 100000;
    int genres = 200;
    int countries = 250;

    // What was written.
    int listed = 0; // the stations the lists show (not hidden)
    int favourites = 0;
    qint64 plainBytes = 0;
};

// Writes it enciphered with the configured key to `datPath`. Throws on any
// database or file error.
void WriteLargeChannelDatabase(const QString& datPath, LargeChannelDatabase& shape);
