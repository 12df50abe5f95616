#pragma once

#include <QList>
#include <QString>
#include <utility>

// A header beyond the three named ones, by name as the playlist wrote it.
using FurtherHeader = std::pair<QString, QString>;

// The HTTP headers a channel's server demands: many TV servers refuse a
// stream to a player that does not name the page it was linked from, or
// that does not present itself as a browser.
struct StreamHeaders {
    QString referrer;
    QString userAgent;
    QString origin;
    // Any other header a playlist names for the channel ("X-Token", "Cookie").
    QList<FurtherHeader> further;

    bool isEmpty() const {
        return referrer.isEmpty() && userAgent.isEmpty() && origin.isEmpty() && further.isEmpty();
    }
    bool operator==(const StreamHeaders&) const = default;
};

// Longer values are no header a server asks for; they would only bloat
// every request.
inline constexpr qsizetype kLongestHeaderValue = 4096;

// Why `value` cannot be sent as a header value, or an empty text when it
// can: a line break or any other control character would let a station
// write headers (or a request) of its own.
QString HeaderValueFault(const QString& value);

// Whether `name` is written as a header's name may be: an HTTP token.
bool IsHeaderName(const QString& name);
// Why `name` cannot be sent as a further header, or an empty text when it
// can: it must be an HTTP token, and none of those the player writes
// itself (the host, the body's length and framing, the connection).
QString HeaderNameFault(const QString& name);

// The first fault of `headers`, naming the header ("The referrer holds a
// line break"); empty when all can be sent.
QString StreamHeadersFault(const StreamHeaders& headers);

// Further headers as one text, a "Name: value" line each, as they are
// stored and handed to the probe; and that text read back.
QString FurtherHeadersText(const QList<FurtherHeader>& headers);
QList<FurtherHeader> ReadFurtherHeaders(const QString& text);
