#include "TextLineReader.h"

#include "FileError.h"
#include "SafeFile.h"
#include "TextLines.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kPiece = qsizetype(1) << 20;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Where the last whole UTF-8 character of `bytes` ends: a sequence cut by
// the end of a piece is checked with the next piece.
qsizetype wholeCharactersEnd(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    qsizetype lead = size - 1;
    while (lead >= 0 && size - lead <= 3 && (quint8(bytes[lead]) & 0xC0) == 0x80)
        --lead;
    if (lead < 0 || quint8(bytes[lead]) < 0xC0)
        return size;
    const quint8 first = quint8(bytes[lead]);
    const qsizetype length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    return size - lead < length ? lead : size;
}

// Cuts decoded text into lines at CR LF, LF or CR, also where a break is
// split between two pieces; a break at the very end starts no further line.
class BreakSplitter {
public:
    explicit BreakSplitter(const std::function<bool(const QString&)>& line) : m_line(line) {}

    // False once the receiver asked to stop.
    bool add(QStringView text) {
        qsizetype start = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (m_afterCr) {
                m_afterCr = false;
                if (c == u'\n') {
                    start = i + 1;
                    continue;
                }
            }
            if (c != u'\r' && c != u'\n')
                continue;
            m_afterCr = c == u'\r';
            const QStringView piece = text.sliced(start, i - start);
            start = i + 1;
            if (!hand(piece))
                return false;
        }
        m_partial += text.sliced(start);
        return true;
    }
    void finish() {
        if (!m_partial.isEmpty())
            hand({});
    }

private:
    bool hand(QStringView piece) {
        if (m_partial.isEmpty())
            return m_line(piece.toString());
        m_partial += piece;
        const QString whole = std::move(m_partial);
        m_partial = QString();
        return m_line(whole);
    }

    const std::function<bool(const QString&)>& m_line;
    QString m_partial;
    bool m_afterCr = false;
};

} // namespace

TextLineReader TextLineReader::file(const QString& path, qint64 limit) {
    // Non-blocking, so that opening a pipe cannot wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileError(FileError::CannotOpen, path, systemReason(errno));
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FileError(FileError::CannotOpen, path, file->errorString());
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw FileError(FileError::CannotOpen, path, systemReason(errno));
    if (!S_ISREG(info.st_mode))
        throw FileError(FileError::CannotOpen, path,
                        QCoreApplication::translate("TextLineReader", "It is not a regular file."));
    if (info.st_size > limit)
        throw FileError(
            FileError::CannotOpen, path,
            QCoreApplication::translate("TextLineReader", "The file is larger than %1 MB.")
                .arg(limit >> 20));
    TextLineReader reader;
    reader.m_path = path;
    reader.m_file = std::move(file);
    reader.inspect();
    return reader;
}

TextLineReader TextLineReader::bytes(QByteArray bytes, const QString& source) {
    TextLineReader reader;
    reader.m_path = source;
    reader.m_bytes = std::move(bytes);
    reader.inspect();
    return reader;
}

TextLineReader::TextLineReader(TextLineReader&&) noexcept = default;
TextLineReader& TextLineReader::operator=(TextLineReader&&) noexcept = default;
TextLineReader::~TextLineReader() = default;

void TextLineReader::forEachPiece(const std::function<bool(const QByteArray&)>& piece) const {
    if (!m_file) {
        for (qsizetype at = 0; at < m_bytes.size(); at += kPiece)
            if (!piece(m_bytes.sliced(at, std::min(kPiece, m_bytes.size() - at))))
                return;
        return;
    }
    if (!m_file->seek(0))
        throw FileError(FileError::CannotOpen, m_path, m_file->errorString());
    while (true) {
        const QByteArray read = m_file->read(kPiece);
        if (read.isEmpty()) {
            if (m_file->error() != QFileDevice::NoError)
                throw FileError(FileError::CannotOpen, m_path, m_file->errorString());
            return;
        }
        if (!piece(read))
            return;
    }
}

void TextLineReader::inspect() {
    QByteArray start;
    forEachPiece([&start](const QByteArray& piece) {
        start = piece.first(std::min<qsizetype>(4, piece.size()));
        return false;
    });
    if (const auto marked = QStringConverter::encodingForData(start)) {
        if (*marked == QStringConverter::Utf8) {
            m_encoding = Encoding::Utf8;
            return;
        }
        m_encoding = Encoding::Whole;
        m_whole =
            DecodeTextLines(m_file ? ReadRegularFile(m_path, kImportListLimit) : m_bytes, m_path);
        m_bytes.clear();
        return;
    }
    bool valid = true;
    QByteArray carried;
    forEachPiece([&](const QByteArray& piece) {
        if (piece.contains('\0'))
            throw FileError(FileError::NotText, m_path,
                            QCoreApplication::translate("TextLineReader", "It holds NUL bytes."));
        if (!valid)
            return true;
        const QByteArray bytes = carried + piece;
        const qsizetype end = wholeCharactersEnd(bytes);
        valid = QByteArrayView(bytes).first(end).isValidUtf8();
        carried = bytes.sliced(end);
        return true;
    });
    m_encoding = valid && carried.isEmpty() ? Encoding::Utf8 : Encoding::Latin1;
}

void TextLineReader::forEachLine(const std::function<bool(const QString&)>& line) const {
    if (m_encoding == Encoding::Whole) {
        for (const QString& each : m_whole)
            if (!line(each))
                return;
        return;
    }
    BreakSplitter cutter(line);
    // A mark at the start is dropped. The decoder is given whole characters
    // only: one split between two pieces waits for the next, as a byte that
    // is no UTF-8 at the end of a piece would otherwise take the next
    // piece's first character with it. Cut short at the very end, it is
    // dropped, as a whole decoding drops it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray carried;
    bool more = true;
    forEachPiece([&](const QByteArray& piece) {
        if (m_encoding == Encoding::Latin1) {
            more = cutter.add(QString::fromLatin1(piece));
            return more;
        }
        const QByteArray bytes = carried + piece;
        const qsizetype end = wholeCharactersEnd(bytes);
        carried = bytes.sliced(end);
        more = cutter.add(QString(utf8.decode(QByteArrayView(bytes).first(end))));
        return more;
    });
    if (more)
        cutter.finish();
}
