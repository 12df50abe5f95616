// libFuzzer target for the playlist parser: any bytes, read as a file and
// as a download. Besides not crashing, the parser must keep its promises:
// only openable addresses, every line accounted for at most once, and an
// export of what it read reads back to the same addresses.
#include "FileError.h"
#include "PlaylistMapping.h"
#include "PlaylistParser.h"
#include "PlaylistWriter.h"
#include "StationAddress.h"
#include "TextLines.h"

#include <QSet>
#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

void check(const QStringList& lines, const QString& source) {
    const Playlist playlist = ParsePlaylist(lines, source);
    QSet<int> used;
    for (const PlaylistEntry& entry : playlist.entries) {
        require(IsOpenableAddressForm(entry.address));
        require(entry.line >= 1 && entry.line <= lines.size());
        require(!used.contains(entry.line));
        used.insert(entry.line);
    }
    int previous = 0;
    for (const SkippedLine& line : playlist.skipped) {
        require(line.line >= 1 && line.line <= lines.size());
        require(line.line >= previous);
        require(!line.reason.isEmpty());
        previous = line.line;
    }
    QList<PlaylistChannel> channels;
    const QString genre = PlaylistGenre(source);
    for (const PlaylistEntry& entry : playlist.entries) {
        channels << MapPlaylistEntry(entry, genre);
        require(!channels.last().name.isEmpty());
        require(!channels.last().genre.isEmpty() || !channels.last().country.isEmpty());
    }
    const Playlist again = ParsePlaylist(DecodeTextLines(WritePlaylist(channels), source), source);
    require(again.entries.size() == playlist.entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i)
        require(again.entries[i].address == playlist.entries[i].address);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    try {
        lines = DecodeTextLines(bytes, QStringLiteral("fuzz.m3u"));
    } catch (const FileError&) {
        return 0; // NUL bytes: no text, refused before parsing
    }
    check(lines, QStringLiteral("/home/user/lists/fuzz.m3u"));
    check(lines, QStringLiteral("http://127.0.0.1:9/lists/fuzz.m3u"));
    return 0;
}
