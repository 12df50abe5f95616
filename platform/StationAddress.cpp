#include "StationAddress.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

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

// The file a local file address names, as the media library reads it: a
// text without "://" is a path, and "file://" is followed by a
// percent-encoded path. A "file://" address naming a host gives an empty
// text (refused: the library would read the host as a folder). None for
// any other scheme.
std::optional<QString> LocalFileText(const QString& address) {
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return address;
    if (address.left(schemeEnd).compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString rest = address.mid(schemeEnd + 3);
    if (!rest.startsWith(u'/'))
        return QString();
    return QUrl::fromPercentEncoding(rest.toUtf8());
}

bool IsRegularFile(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

AddressKind ClassifyAddress(const QString& text) {
    if (IsWebPageText(text))
        return AddressKind::WebPage;
    return IsRealMediaUrl(text) ? AddressKind::RealMedia : AddressKind::Stream;
}

bool IsOpenableAddressForm(const QString& address) {
    static const QStringList kSchemes{"http",     "https",     "mms",   "mmsh",  "mmst",  "rtsp",
                                      "rtsps",    "rtmp",      "rtmps", "rtmpe", "rtmpt", "rtmpte",
                                      "rtmpts",   "rtp",       "srtp",  "udp",   "srt",   "hls",
                                      "hls+http", "hls+https", "icyx",  "pnm",   "ftp",   "file"};
    // Blanks do not hide a leading "-" from a program that trims.
    if (address.trimmed().isEmpty() || address.trimmed().startsWith(u'-'))
        return false;
    if (const std::optional<QString> path = LocalFileText(address))
        return !path->isEmpty();
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    return kSchemes.contains(address.left(schemeEnd), Qt::CaseInsensitive);
}

bool IsOpenableAddress(const QString& address) {
    if (!IsOpenableAddressForm(address))
        return false;
    const std::optional<QString> path = LocalFileText(address);
    if (!path)
        return true;
    const QFileInfo file(*path);
    // Every link followed, so the check is on the file that would be read.
    const QString canonical = file.canonicalFilePath();
    return !canonical.isEmpty() && IsRegularFile(canonical) && !IsSystemPath(canonical);
}

bool IsSystemPath(const QString& path) {
    if (path.startsWith(QLatin1String("/run/media/")))
        return false;
    static const QStringList kSystem{"/bin",  "/boot", "/dev", "/etc",  "/lib", "/lib32", "/lib64",
                                     "/proc", "/root", "/run", "/sbin", "/sys", "/usr",   "/var"};
    for (const QString& folder : kSystem)
        if (path == folder || path.startsWith(folder + u'/'))
            return true;
    return path.isEmpty() || path == QLatin1String("/");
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
