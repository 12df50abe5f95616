// libFuzzer target for the import rules that take outside text apart: the
// decoding of a file into lines, the channel line splitter and the saved
// page cuts. Besides not crashing, each rule must keep what it promises.
#include "ChannelLine.h"
#include "FileError.h"
#include "SavedPages.h"
#include "TextLines.h"

#include <cstddef>
#include <cstdint>

namespace {

void require(bool condition) {
    if (!condition)
        __builtin_trap();
}

const QString kSeparator = QStringLiteral(";;");

// Every surrogate has its partner: the decoding gives characters only.
bool wellFormed(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

void checkChannelLine(const QString& line) {
    const ChannelLine channel = SplitChannelLine(line);
    // The first three fields are text before a separator, the country the
    // end of the line.
    for (const QString& field : {channel.name, channel.genre, channel.address})
        require(!field.contains(kSeparator));
    require(line.startsWith(channel.name) && line.endsWith(channel.country));
    require(channel.name.size() + channel.genre.size() + channel.address.size() +
                channel.country.size() <=
            line.size());
    // Joined again, the fields split into themselves.
    const QString joined = channel.name + kSeparator + channel.genre + kSeparator +
                           channel.address + kSeparator + channel.country;
    const ChannelLine again = SplitChannelLine(joined);
    require(again.name == channel.name && again.genre == channel.genre &&
            again.address == channel.address && again.country == channel.country);
}

void checkDirectoryLine(const QString& line) {
    for (const DirectoryLayout layout : {DirectoryLayout::Table, DirectoryLayout::Links}) {
        ListsChannel(layout, line);
        const DirectoryEntry entry = CutDirectoryLine(layout, line);
        // Every field is cut out of the line; the bit rate gets its unit.
        for (const QString& field :
             {entry.address, entry.website, entry.name, entry.country, entry.type, entry.comment})
            require(line.contains(field));
        require(entry.bitrate.endsWith(QStringLiteral(" Kbits")));
        require(line.contains(entry.bitrate.chopped(6)));
        require(entry.format() == (entry.type == QStringLiteral("Media") ? 0 : 1));
    }
    require(line.contains(IndexedName(line)));
}

void checkPage(const QStringList& lines) {
    const QString address = EmbeddedPageAddress(lines);
    require(address.startsWith(QStringLiteral("<html>")) &&
            address.endsWith(QStringLiteral("</html>")));
    qsizetype longest = 13;
    for (const QString& line : lines)
        longest += line.size() + 1;
    require(address.size() <= longest);
    if (const auto heading = CountryHeading(lines, lines.size()))
        require(lines.join(QChar(u'\n')).contains(*heading));
    if (!lines.isEmpty())
        IndexLineOf(lines, lines.first());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines;
    try {
        lines = DecodeTextLines(bytes, QStringLiteral("fuzz input"));
    } catch (const FileError&) {
        require(bytes.contains('\0')); // refused only as no text
        return 0;
    }
    for (const QString& line : lines) {
        require(!line.contains(QChar(u'\n')) && !line.contains(QChar(u'\r')));
        require(wellFormed(line));
        checkChannelLine(line);
        checkDirectoryLine(line);
    }
    checkPage(lines);
    return 0;
}
