#include "PlaylistFile.h"

#include "SafeFile.h"
#include "TextLines.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

namespace {

// What a text that is no playlist is, from how it begins: servers answer a
// wrong or stale address with a web page, and its lines would otherwise
// pass for addresses relative to it. Empty for what may be a playlist.
QString NotAPlaylist(const QString& firstLine) {
    const QString start = firstLine.trimmed().left(64).toLower();
    if (start.startsWith(QLatin1String("<!doctype html")) ||
        start.startsWith(QLatin1String("<html")) || start.startsWith(QLatin1String("<head")) ||
        start.startsWith(QLatin1String("<body")))
        return QStringLiteral("it is a web page");
    if (start.startsWith(u'<'))
        return QStringLiteral("it is an XML or HTML document");
    if (start.startsWith(u'{') ||
        (start.startsWith(u'[') && !start.startsWith(QLatin1String("[playlist]"))))
        return QStringLiteral("it is JSON data");
    return {};
}

} // namespace

Playlist DecodePlaylist(const QByteArray& bytes, const QString& source) {
    const QStringList lines = DecodeTextLines(bytes, source);
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return !line.trimmed().isEmpty(); });
    if (first == lines.end())
        throw std::runtime_error(
            QStringLiteral("The playlist \"%1\" is empty: it lists no channels.")
                .arg(source)
                .toStdString());
    if (const QString what = NotAPlaylist(*first); !what.isEmpty())
        throw std::runtime_error(
            QStringLiteral("\"%1\" is not a playlist: %2.").arg(source, what).toStdString());
    return ParsePlaylist(lines, source);
}

Playlist ReadPlaylistFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return DecodePlaylist(ReadRegularFile(absolute, kImportListLimit), absolute);
}

Playlist LoadPlaylist(const QString& fileOrAddress, const DownloadLimits& limits,
                      const DownloadProgress& progress) {
    if (IsPlaylistAddress(fileOrAddress))
        return DecodePlaylist(DownloadPlaylist(fileOrAddress, limits, progress), fileOrAddress);
    return ReadPlaylistFile(fileOrAddress);
}
