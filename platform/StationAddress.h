#pragma once

#include <QString>

// The rules on a station's address text that the viewer and the scanner
// share: which player serves it, and when two addresses are the same.

// True when the station's text is a whole web page to show, not an address.
bool IsWebPageText(const QString& text);

// True for addresses the second (RealMedia) player opens: a "pnm://" or
// "rtsp://" address, or one whose path ends in a RealMedia extension (the
// query and fragment left out, letter case ignored). An "mms:/" address is
// never one.
bool IsRealMediaUrl(const QString& address);

enum class AddressKind { WebPage, RealMedia, Stream };
AddressKind ClassifyAddress(const QString& text);

// Addresses compare as the database's address column does: ASCII letters
// without regard to case, everything else as it stands. Merging and marking
// by the same comparison keeps the two from disagreeing.
int CompareAddresses(const QString& a, const QString& b);

struct AddressLess {
    bool operator()(const QString& a, const QString& b) const { return CompareAddresses(a, b) < 0; }
};
