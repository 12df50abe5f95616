/*
 * Checks whether header names and values can be sent in an HTTP request, and turns further headers
 * into text and back. The fault functions return the end of a sentence, or an empty text when
 * nothing is wrong, and StreamHeadersFault() puts the header's name before the first one found.
 * The text form has no escaping: it relies on names without colons and values without line breaks,
 * which the checks demand, so they belong before FurtherHeadersText().
 */
#include "StreamHeaders.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

QString HeaderValueFault(const QString& value) {
    // Counts UTF-16 units: 4096 still pass, 4097 do not.
    if (value.size() > kLongestHeaderValue)
        return QCoreApplication::translate("StreamHeaders", "is longer than %1 characters")
            .arg(kLongestHeaderValue);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        // The control character test below would catch these too; testing them first gives the
        // more exact message.
        if (u == u'\r' || u == u'\n')
            return QCoreApplication::translate("StreamHeaders", "holds a line break");
        // Tab is allowed in a header value; C1 controls come from bytes that
        // were no text.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return QCoreApplication::translate("StreamHeaders", "holds a control character");
    }
    return {};
}

bool IsHeaderName(const QString& name) {
    // RFC 9110's token characters.
    static const QString kSymbols = QStringLiteral("!#$%&'*+-.^_`|~");
    // The test for an empty name is needed because all_of() is true for an empty range.
    return !name.isEmpty() && name.size() <= 64 &&
           std::all_of(name.begin(), name.end(), [](QChar c) {
               // isLetterOrNumber() also accepts letters beyond ASCII, such as U+00E9, so the
               // range is tested first. "X-Token" passes, "X Token" fails at the blank.
               return c.unicode() < 0x80 && (c.isLetterOrNumber() || kSymbols.contains(c));
           });
}

QString HeaderNameFault(const QString& name) {
    if (!IsHeaderName(name))
        return QCoreApplication::translate("StreamHeaders", "is no header name");
    static const QStringList kPlayers{"host",       "content-length", "transfer-encoding",
                                      "connection", "keep-alive",     "upgrade",
                                      "te",         "trailer",        "expect",
                                      "range",      "referer",        "user-agent",
                                      "origin"};
    // Header names ignore letter case and the list is in lower case, so "User-Agent" is found as
    // "user-agent". That one, "referer" and "origin" have fields of their own in StreamHeaders.
    const QString lower = name.toLower();
    if (kPlayers.contains(lower) || lower.startsWith(QLatin1String("proxy-")))
        return QCoreApplication::translate("StreamHeaders", "is a header the player writes itself");
    return {};
}

QString StreamHeadersFault(const StreamHeaders& headers) {
    // The values are references into `headers`, so nothing is copied. The names are only marked
    // for translation here and translated when a message is built.
    const struct {
        const char* name;
        const QString& value;
    } named[] = {{QT_TRANSLATE_NOOP("StreamHeaders", "referrer"), headers.referrer},
                 {QT_TRANSLATE_NOOP("StreamHeaders", "user agent"), headers.userAgent},
                 {QT_TRANSLATE_NOOP("StreamHeaders", "origin"), headers.origin}};
    for (const auto& header : named)
        if (const QString fault = HeaderValueFault(header.value); !fault.isEmpty())
            return QCoreApplication::translate("StreamHeaders", "The %1 %2")
                .arg(QCoreApplication::translate("StreamHeaders", header.name), fault);
    for (const auto& [name, value] : headers.further) {
        // The name is checked before the value. A refused name may be of any length, so the
        // message shows its first 64 characters; the message below can show the whole name, which
        // has passed.
        if (const QString fault = HeaderNameFault(name); !fault.isEmpty())
            return QCoreApplication::translate("StreamHeaders", "The header \"%1\" %2")
                .arg(name.left(64), fault);
        if (const QString fault = HeaderValueFault(value); !fault.isEmpty())
            return QCoreApplication::translate("StreamHeaders", "The header %1 %2")
                .arg(name, fault);
    }
    return {};
}

QString FurtherHeadersText(const QList<FurtherHeader>& headers) {
    QStringList lines;
    for (const auto& [name, value] : headers)
        lines << name + QStringLiteral(": ") + value;
    return lines.join(u'\n');
}

QList<FurtherHeader> ReadFurtherHeaders(const QString& text) {
    QList<FurtherHeader> headers;
    // Only the first colon divides a line: "Cookie: a=1:2" gives "Cookie" and "a=1:2". Lines
    // without a colon, or starting with one, are skipped. Trimming removes the blank written after
    // the colon, but also any at the ends of the value itself.
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        if (const qsizetype colon = line.indexOf(u':'); colon > 0)
            headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return headers;
}
