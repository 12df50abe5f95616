/*
 * Decides whether an address is a URL or a local file.
 */
#include "StreamAddress.h"

#include <QFile>
#include <QUrl>

StreamAddress ToStreamAddress(const QString& address) {
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::TolerantMode);
    // Without "://", a file name like "a:b" would pass as a URL.
    if (url.isValid() && !url.scheme().isEmpty() && trimmed.contains(QStringLiteral("://")))
        return {url.toEncoded(), {}};
    return {{}, QFile::encodeName(trimmed)};
}
