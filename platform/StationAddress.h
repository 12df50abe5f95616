#pragma once

#include <QString>

// The rules on a station's address text that the viewer and the scanner
// share: which player serves it, and when two addresses are the same.

enum class AddressKind { WebPage, RealMedia, Stream };

// A text holding "<html>" is a whole web page to show. RealMedia, for the
// second player, is a "pnm://" or "rtsp://" address, or one whose path ends
// in a RealMedia extension (the query and fragment left out, letter case
// ignored); an "mms:/" address never is. Everything else is a stream.
AddressKind ClassifyAddress(const QString& text);

// Whether the text has the form of an address a player or the probe may
// open: a network stream ("http", "https", "mms", "rtsp", "rtmp", "rtp",
// "udp" and their kin), or a local file given by its path or as "file://"
// with no host. The media library's own schemes ("fd://", "fdclose://",
// "av://", "edl://", "memory://" and the like) reach into the program
// itself and are refused, as is a text that begins with "-": standard input,
// or an option to whatever program is handed it.
bool IsOpenableAddressForm(const QString& address);

// Whether a player or the probe may open the address now: it has the form
// above, and a local file resolves, symbolic links followed, to a regular
// file outside the system's own folders. A device, a pipe, a process's
// open file or the system's configuration is no stream the user chose.
bool IsOpenableAddress(const QString& address);

// Whether an absolute, cleaned path lies in one of the system's own folders
// ("/etc", "/dev", "/proc", "/usr", ...) or is the root itself. Removable
// media mounted under "/run/media/" are the user's.
bool IsSystemPath(const QString& path);

// Addresses compare as the database's address column does: ASCII letters
// without regard to case, everything else as it stands. Merging and marking
// by the same comparison keeps the two from disagreeing.
int CompareAddresses(const QString& a, const QString& b);

struct AddressLess {
    bool operator()(const QString& a, const QString& b) const { return CompareAddresses(a, b) < 0; }
};
