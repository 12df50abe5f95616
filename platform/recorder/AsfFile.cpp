/*
 * Patches the header of an ASF file in place once recording is over. FinishAsf loads the header
 * object and the fixed part of the data object behind it, walks the header's inner objects until
 * it meets the file properties, then overwrites single fields through the same QFile. The loaded
 * copy is not updated by those writes, so later tests see the stored values as they were on
 * opening, while file.size() follows a truncation.
 */
#include "AsfFile.h"

#include <QFile>
#include <QtEndian>

namespace {

// GUIDs as stored in the file.
constexpr char kHeaderObject[] = "\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr char kFileProperties[] =
    "\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65";
constexpr char kDataObject[] = "\x36\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C";
constexpr qsizetype kGuidSize = 16;
constexpr qsizetype kObjectHeaderSize = kGuidSize + 8;
constexpr qsizetype kHeaderObjectSize = kObjectHeaderSize + 6;

// Fields of the file properties object, from its start.
constexpr qsizetype kFileSize = 40;
constexpr qsizetype kPacketCount = 56;
constexpr qsizetype kPlayDuration = 64; // 100 ns units, preroll included
constexpr qsizetype kSendDuration = 72; // 100 ns units
constexpr qsizetype kPreroll = 80;      // milliseconds
constexpr qsizetype kFlags = 88;
constexpr qsizetype kMinPacketSize = 92;
constexpr qsizetype kMaxPacketSize = 96;
constexpr qsizetype kFilePropertiesSize = 104;
// Fields of the data object, from its start; its packets follow it.
constexpr qsizetype kDataPacketCount = 40;
constexpr qsizetype kDataObjectSize = 50;
constexpr quint32 kBroadcastFlag = 1;

bool IsGuid(const QByteArray& data, qsizetype at, const char* guid) {
    // The explicit length matters: the GUIDs hold zero bytes, at which a plain C string would end.
    return data.size() >= at + kGuidSize && data.mid(at, kGuidSize) == QByteArray(guid, kGuidSize);
}

quint64 Read64(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint64>(data.constData() + at);
}

bool Write64(QFile& file, qint64 at, quint64 value) {
    const quint64 little = qToLittleEndian(value);
    return file.seek(at) &&
           file.write(reinterpret_cast<const char*>(&little), sizeof little) == sizeof little;
}

} // namespace

std::optional<quint64> FinishAsf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return std::nullopt;
    QByteArray data = file.read(kHeaderObjectSize);
    if (!IsGuid(data, 0, kHeaderObject))
        return std::nullopt;
    const quint64 headerSize = Read64(data, kGuidSize);
    // The stored size counts the whole header object, its first 30 bytes included. The lower bound
    // keeps the subtraction below from going negative, the upper one limits the read to 1 MiB.
    if (headerSize < kHeaderObjectSize || headerSize > 1 << 20)
        return std::nullopt;
    data += file.read(static_cast<qint64>(headerSize) - kHeaderObjectSize);
    const QByteArray dataObject = file.read(kDataObjectSize);
    for (qsizetype at = kHeaderObjectSize; at + kObjectHeaderSize <= data.size();) {
        const quint64 size = Read64(data, at + kGuidSize);
        // A size under 24 would stall the walk (0 would repeat the same object for ever), and one
        // beyond the loaded bytes would carry it past the end.
        if (size < kObjectHeaderSize || size > quint64(data.size() - at))
            return std::nullopt;
        // With at least 104 bytes present, the fixed offsets read below stay inside data; the last
        // one ends at byte 100.
        if (IsGuid(data, at, kFileProperties) && size >= kFilePropertiesSize) {
            const quint32 flags = qFromLittleEndian<quint32>(data.constData() + at + kFlags);
            quint64 packets = Read64(data, at + kPacketCount);
            quint64 play = Read64(data, at + kPlayDuration);
            quint64 send = Read64(data, at + kSendDuration);
            const quint64 preroll = Read64(data, at + kPreroll);
            const quint32 packetSize =
                qFromLittleEndian<quint32>(data.constData() + at + kMinPacketSize);
            // Broadcast files leave these fields invalid on purpose.
            if (!(flags & kBroadcastFlag)) {
                // The muxer's own mark: both durations alike, the preroll in neither.
                const bool muxerMark = preroll > 0 && play == send && send > 0;
                // Packets the muxer counted that never reached the file (the disk filled up):
                // the file keeps its whole packets, and the header their share of the time.
                const qint64 dataStart = qint64(headerSize) + kDataObjectSize;
                // The division drops a partly written last packet: with a 1000 byte header, 3200
                // byte packets and a 10000 byte file, (10000 - 1050) / 3200 gives 2. An index
                // behind the packets can only raise the result, so a complete file never counts as
                // short.
                const quint64 present = packetSize > 0 && file.size() >= dataStart
                                            ? quint64(file.size() - dataStart) / packetSize
                                            : packets;
                // Counting by division holds only when all packets have one size, hence minimum
                // equal to maximum. The data object must also follow the header directly, as its
                // fields are patched at offsets from there.
                if (packetSize > 0 &&
                    packetSize ==
                        qFromLittleEndian<quint32>(data.constData() + at + kMaxPacketSize) &&
                    IsGuid(dataObject, 0, kDataObject) && present < packets) {
                    // Dividing first avoids overflowing play * present, and the remainder term
                    // keeps the result exact to the unit: 1003 with 4 of 10 packets gives 100 * 4
                    // + 3 * 4 / 10 = 401.
                    play = play / packets * present + play % packets * present / packets;
                    send = send / packets * present + send % packets * present / packets;
                    const quint64 dataSize = kDataObjectSize + present * packetSize;
                    if (!file.resize(dataStart + qint64(present * packetSize)) ||
                        !Write64(file, qint64(headerSize) + kGuidSize, dataSize) ||
                        !Write64(file, qint64(headerSize) + kDataPacketCount, present) ||
                        !Write64(file, at + kPacketCount, present) ||
                        !Write64(file, at + kSendDuration, send) ||
                        !Write64(file, at + kPlayDuration, play))
                        return std::nullopt;
                    packets = present;
                }
                // Milliseconds become 100 ns units, so 2000 adds 20000000. Afterwards the two
                // durations differ, so a second run does not add the preroll again.
                if (muxerMark)
                    Write64(file, at + kPlayDuration, play + preroll * 10000);
                if (Read64(data, at + kFileSize) != quint64(file.size()))
                    Write64(file, at + kFileSize, quint64(file.size()));
            }
            return packets;
        }
        at += static_cast<qsizetype>(size);
    }
    return std::nullopt;
}
