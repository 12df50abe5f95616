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

// Whether a player or the probe may open the address: a network stream
// ("http", "https", "mms", "rtsp", "rtmp", "rtp", "udp" and their kin), or
// a local file the user gave by its path or as "file://". The media
// library's own schemes ("fd://", "fdclose://", "av://", "edl://",
// "memory://" and the like) reach into the program itself and are refused,
// as is "-", standard input.
bool IsOpenableAddress(const QString& address);

// Addresses compare as the database's address column does: ASCII letters
// without regard to case, everything else as it stands. Merging and marking
// by the same comparison keeps the two from disagreeing.
int CompareAddresses(const QString& a, const QString& b);

struct AddressLess {
    bool operator()(const QString& a, const QString& b) const { return CompareAddresses(a, b) < 0; }
};
