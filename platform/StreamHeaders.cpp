#include "StreamHeaders.h"

QString HeaderValueFault(const QString& value) {
    if (value.size() > kLongestHeaderValue)
        return QStringLiteral("is longer than %1 characters").arg(kLongestHeaderValue);
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n')
            return QStringLiteral("holds a line break");
        // Tab is allowed in a header value; C1 controls come from bytes that
        // were no text.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F))
            return QStringLiteral("holds a control character");
    }
    return {};
}

QString StreamHeadersFault(const StreamHeaders& headers) {
    const struct {
        const char* name;
        const QString& value;
    } named[] = {{"referrer", headers.referrer},
                 {"user agent", headers.userAgent},
                 {"origin", headers.origin}};
    for (const auto& header : named)
        if (const QString fault = HeaderValueFault(header.value); !fault.isEmpty())
            return QStringLiteral("The %1 %2").arg(QLatin1String(header.name), fault);
    return {};
}
