#pragma once

#include <QString>

#include <optional>

// libvlc 3's ASF muxer leaves the preroll out of the file's play duration, which players
// subtract from it: a recording would show a length two seconds short (or none at all).
// Puts the preroll in and the whole file's size with it (the index comes after the header
// was written), and tells how many data packets the file holds. A file whose writes failed
// part way keeps its whole packets, and its header says so. Nothing when path is no
// finished ASF file.
std::optional<quint64> FinishAsf(const QString& path);
