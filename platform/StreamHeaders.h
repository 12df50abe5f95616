#pragma once

#include <QString>

// The HTTP headers a channel's server demands: many TV servers refuse a
// stream to a player that does not name the page it was linked from, or
// that does not present itself as a browser.
struct StreamHeaders {
    QString referrer;
    QString userAgent;
    QString origin;

    bool isEmpty() const { return referrer.isEmpty() && userAgent.isEmpty() && origin.isEmpty(); }
    bool operator==(const StreamHeaders&) const = default;
};

// Longer values are no header a server asks for; they would only bloat
// every request.
inline constexpr qsizetype kLongestHeaderValue = 4096;

// Why `value` cannot be sent as a header value, or an empty text when it
// can: a line break or any other control character would let a station
// write headers (or a request) of its own.
QString HeaderValueFault(const QString& value);

// The first fault of `headers`, naming the header ("The referrer holds a
// line break"); empty when all can be sent.
QString StreamHeadersFault(const StreamHeaders& headers);
