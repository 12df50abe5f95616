/*
 * Opens a playlist from a file, from bytes or from a web address, and feeds its lines to the
 * reader that makes entries of them. All ways in end in one constructor, which throws if the
 * source is blank or plainly something else, so each PlaylistText built has passed that test.
 * read() hands entries on one by one; the functions returning a Playlist collect them in memory
 * instead.
 */
#include "PlaylistFile.h"

#include "SafeFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <limits>
#include <stdexcept>

namespace {

// What a text that is no playlist is, from how it begins: servers answer a
// wrong or stale address with a web page, and its lines would otherwise
// pass for addresses relative to it. Empty for what may be a playlist.
QString NotAPlaylist(const QString& firstLine) {
    // Trimmed before it is shortened, so leading blanks do not use up the 64 characters. That is
    // more than the longest beginning compared below, and spares lowercasing a very long line.
    const QString start = firstLine.trimmed().left(64).toLower();
    if (start.startsWith(QLatin1String("<!doctype html")) ||
        start.startsWith(QLatin1String("<html")) || start.startsWith(QLatin1String("<head")) ||
        start.startsWith(QLatin1String("<body")))
        return QCoreApplication::translate("PlaylistImport", "it is a web page");
    // Comes after the HTML beginnings, which also start with "<" and have a more exact message.
    if (start.startsWith(u'<'))
        return QCoreApplication::translate("PlaylistImport", "it is an XML or HTML document");
    // A "[" opens a JSON array but also the header of a PLS file, so "[playlist]" is let through
    // in any case, the text being lowercased already.
    if (start.startsWith(u'{') ||
        (start.startsWith(u'[') && !start.startsWith(QLatin1String("[playlist]"))))
        return QCoreApplication::translate("PlaylistImport", "it is JSON data");
    return {};
}

Playlist Whole(const PlaylistText& text) {
    Playlist playlist;
    // With no limit on the skips kept, each one is in the list, so the count of further skips is
    // not copied.
    PlaylistText::Skips skips =
        text.read([&playlist](PlaylistEntry&& entry) { playlist.entries << std::move(entry); },
                  std::numeric_limits<qsizetype>::max());
    playlist.skipped = std::move(skips.kept);
    playlist.notes = std::move(skips.notes);
    return playlist;
}

} // namespace

PlaylistText::PlaylistText(TextLineReader lines, QString source)
    : m_lines(std::move(lines)), m_source(std::move(source)) {
    QString first;
    m_lines.forEachLine([&first](const QString& line) {
        // True asks for the next line, false ends the pass: blank lines are passed over, and a
        // long playlist is looked at only up to its first line with text.
        if (line.trimmed().isEmpty())
            return true;
        first = line;
        return false;
    });
    // Still empty when there was no line at all, or only blank ones.
    if (first.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("PlaylistImport",
                                        "The playlist \"%1\" is empty: it lists no channels.")
                .arg(m_source)
                .toStdString());
    if (const QString what = NotAPlaylist(first); !what.isEmpty())
        throw std::runtime_error(
            QCoreApplication::translate("PlaylistImport", "\"%1\" is not a playlist: %2.")
                .arg(m_source, what)
                .toStdString());
}

PlaylistText PlaylistText::file(const QString& path) {
    // The full path is also the source name, so messages and the reader get the same name whatever
    // the current folder is.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    return PlaylistText(TextLineReader::file(absolute, kImportListLimit), absolute);
}

PlaylistText PlaylistText::bytes(QByteArray bytes, const QString& source) {
    return PlaylistText(TextLineReader::bytes(std::move(bytes), source), source);
}

PlaylistText PlaylistText::open(const QString& fileOrAddress, const DownloadLimits& limits,
                                const DownloadProgress& progress) {
    // The limits and the progress function apply to downloads only; a local file has its own size
    // limit, kImportListLimit.
    if (IsPlaylistAddress(fileOrAddress))
        return bytes(DownloadPlaylist(fileOrAddress, limits, progress), fileOrAddress);
    return file(fileOrAddress);
}

PlaylistText::Skips PlaylistText::read(const PlaylistReader::EntrySink& entry,
                                       qsizetype keptSkips) const {
    PlaylistReader reader(m_source, entry, keptSkips);
    m_lines.forEachLine([&reader](const QString& line) {
        reader.addLine(line);
        return true;
    });
    // Comes after the last line and before the results are fetched, so that whatever it still adds
    // is among them.
    reader.finish();
    return {reader.skipped(), reader.moreSkipped(), reader.notes(), reader.moreNotes()};
}

Playlist DecodePlaylist(const QByteArray& bytes, const QString& source) {
    return Whole(PlaylistText::bytes(bytes, source));
}

Playlist ReadPlaylistFile(const QString& path) {
    return Whole(PlaylistText::file(path));
}

Playlist LoadPlaylist(const QString& fileOrAddress, const DownloadLimits& limits,
                      const DownloadProgress& progress) {
    return Whole(PlaylistText::open(fileOrAddress, limits, progress));
}
