#pragma once

#include <QString>

class Dialogs;

// `orvanta --import FILE_OR_ADDRESS` and `orvanta --export FILE`: the
// playlist jobs for scripts, run on the channel database of
// `programFolder` without the window. The import prints its summary on
// standard output and each skipped line on standard error, and writes the
// database back. Exit codes: 0 done; 2 the playlist is missing or cannot be
// read or reached, or the database is in use; 1 any other failure, said on
// standard error. `dialogs` answers what the start-up asks (a working copy
// a killed session left).
int RunPlaylistImport(const QString& programFolder, const QString& tempFolder, Dialogs& dialogs,
                      const QString& fileOrAddress);
int RunPlaylistExport(const QString& programFolder, const QString& tempFolder, Dialogs& dialogs,
                      const QString& file);
