#pragma once

#include <QString>

// Folders the programs share. Each ends with a path separator.

// The folder of the running program's executable.
QString ProgramFolder();

// The per-user folder that the three programs share for their settings, the
// recording windows' "Orvanta.ini" and the probe's verdict; made on demand.
QString ConfigFolder();

// The file that only the install step puts into a program folder. Its
// presence, not whether the folder can be written (root can write anywhere),
// tells an installed program from a source build.
inline constexpr char kInstalledMarker[] = "installed";

bool IsInstalledProgramFolder(const QString& programFolder);

// Where the channel database, its lock, "Orvanta.ini" and "settings.ini"
// live: beside the programs in a source build; in the user's data folder
// ($XDG_DATA_HOME/Orvanta/, made on demand) when installed, since an
// installed program folder is shared by every user and never written.
QString DataFolder(const QString& programFolder);

// Where recordings go unless the user chose a folder: the program folder of a
// source build, the user's music folder's "Orvanta" when installed. Not made
// here: it is made when a recording first needs it.
QString DefaultRecordingFolder(const QString& programFolder);
