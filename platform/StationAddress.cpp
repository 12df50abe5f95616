#include "StationAddress.h"

#include <QStringList>
#include <algorithm>

namespace {

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// The path of an address: what follows the host, up to any query or
// fragment. Text that is no URL is taken whole.
QString AddressPath(const QString& address) {
    QString path = address;
    for (const QChar mark : {QLatin1Char('?'), QLatin1Char('#')}) {
        if (const qsizetype end = path.indexOf(mark); end >= 0)
            path.truncate(end);
    }
    const qsizetype scheme = path.indexOf(QLatin1String("://"));
    if (scheme >= 0) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), scheme + 3);
        path = slash >= 0 ? path.mid(slash) : QString();
    }
    return path;
}

bool IsWebPageText(const QString& text) {
    return text.contains(QLatin1String("<html>"), Qt::CaseInsensitive);
}

bool IsRealMediaUrl(const QString& address) {
    if (address.contains(QLatin1String("mms:/"), Qt::CaseInsensitive))
        return false;
    const QString trimmed = address.trimmed();
    for (const char* scheme : {"pnm://", "rtsp://"}) {
        if (trimmed.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    const QString path = AddressPath(trimmed);
    for (const char* extension : {".rm", ".rt", ".ra", ".ram", ".rmvb", ".rp", ".rpm", ".rv"}) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

AddressKind ClassifyAddress(const QString& text) {
    if (IsWebPageText(text))
        return AddressKind::WebPage;
    return IsRealMediaUrl(text) ? AddressKind::RealMedia : AddressKind::Stream;
}

bool IsOpenableAddress(const QString& address) {
    static const QStringList kSchemes{"http",     "https",     "mms",   "mmsh",  "mmst",  "rtsp",
                                      "rtsps",    "rtmp",      "rtmps", "rtmpe", "rtmpt", "rtmpte",
                                      "rtmpts",   "rtp",       "srtp",  "udp",   "srt",   "hls",
                                      "hls+http", "hls+https", "icyx",  "pnm",   "ftp",   "file"};
    if (address.isEmpty() || address == QLatin1String("-"))
        return false;
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    // Without "://" the media library reads the text as a file's path.
    return schemeEnd < 0 || kSchemes.contains(address.left(schemeEnd), Qt::CaseInsensitive);
}

int CompareAddresses(const QString& a, const QString& b) {
    const qsizetype length = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t x = AsciiLower(a[i].unicode());
        const char16_t y = AsciiLower(b[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
