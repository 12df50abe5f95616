#pragma once

#include <QString>

// Folders the programs share. Each ends with a path separator.

// The folder of the running program's executable.
QString ProgramFolder();

// The per-user folder that the three programs share for their settings, the
// recording windows' "Orvanta.ini" and the probe's verdict; made on demand.
QString ConfigFolder();
