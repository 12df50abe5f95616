#include "PlaylistFile.h"

#include "SafeFile.h"
#include "TextLines.h"

#include <QFileInfo>
#include <algorithm>
#include <stdexcept>

Playlist DecodePlaylist(const QByteArray& bytes, const QString& source) {
    const QStringList lines = DecodeTextLines(bytes, source);
    const bool blank = std::all_of(lines.begin(), lines.end(),
                                   [](const QString& line) { return line.trimmed().isEmpty(); });
    if (blank)
        throw std::runtime_error(
            QStringLiteral("The playlist \"%1\" is empty: it lists no channels.")
                .arg(source)
                .toStdString());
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
