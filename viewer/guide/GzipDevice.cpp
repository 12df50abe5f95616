/*
 * Unpacks gzip data through zlib as a reader asks for it. Each read refills the packed input when
 * zlib has used it up and lets it write straight into the caller's buffer. The end of the stream,
 * an error or the limit sets m_ended, after which no more is unpacked; problem() tells an error
 * from a normal end.
 */
#include "GzipDevice.h"

#include <QCoreApplication>

namespace {

constexpr qint64 kInputChunk = 64 * 1024;

} // namespace

GzipDevice::GzipDevice(QIODevice& packed, qint64 limit) : m_packed(packed), m_limit(limit) {
    // 16 + the largest window: a gzip header and trailer around the stream.
    if (inflateInit2(&m_stream, 16 + MAX_WBITS) != Z_OK) {
        m_ended = true;
        m_problem = QCoreApplication::translate("GzipDevice", "the unpacker could not start");
    }
    open(QIODevice::ReadOnly);
}

GzipDevice::~GzipDevice() {
    inflateEnd(&m_stream);
}

bool GzipDevice::IsGzip(const QByteArray& start) {
    // Both bytes are compared unsigned, as 0x8b would be negative in a signed char.
    return start.size() >= 2 && quint8(start[0]) == 0x1f && quint8(start[1]) == 0x8b;
}

qint64 GzipDevice::readData(char* data, qint64 maxSize) {
    qint64 written = 0;
    while (written < maxSize && !m_ended) {
        if (m_stream.avail_in == 0) {
            m_input = m_packed.read(kInputChunk);
            if (m_input.isEmpty()) {
                // The packed file ends before its stream does.
                m_ended = true;
                m_problem =
                    QCoreApplication::translate("GzipDevice", "the packed guide is cut short");
                break;
            }
            m_stream.next_in = reinterpret_cast<Bytef*>(m_input.data());
            m_stream.avail_in = uInt(m_input.size());
        }
        // Output follows what earlier rounds wrote, at most 1 MiB a round, which also keeps the
        // size within zlib's uInt.
        m_stream.next_out = reinterpret_cast<Bytef*>(data + written);
        m_stream.avail_out = uInt(std::min<qint64>(maxSize - written, 1 << 20));
        const uInt before = m_stream.avail_out;
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        written += before - m_stream.avail_out;
        m_unpacked += before - m_stream.avail_out;
        // Exactly `limit` bytes are still allowed; one more fails the whole call, including bytes
        // already written in it.
        if (m_unpacked > m_limit) {
            m_ended = true;
            m_problem =
                QCoreApplication::translate("GzipDevice", "the guide unpacks to more than %1 MB")
                    .arg(m_limit >> 20);
            return -1;
        }
        if (status == Z_STREAM_END) {
            m_ended = true;
        } else if (status != Z_OK && status != Z_BUF_ERROR) {
            m_ended = true;
            m_problem = QCoreApplication::translate("GzipDevice", "the packed guide is damaged");
        }
    }
    // Bytes unpacked before the end or an error are handed over first, and the next call returns
    // -1.
    return written == 0 && m_ended ? -1 : written;
}
