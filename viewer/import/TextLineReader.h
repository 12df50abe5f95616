#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QFile;

// The lines of a text read a piece at a time, so that a large file is never
// held whole, decoded by the rule of ReadTextLines (TextLines.h): UTF-8 with
// or without a byte-order mark, Latin-1 when the bytes are not valid UTF-8;
// any line ends. A text marked as UTF-16 or UTF-32 is rare and small, and is
// decoded whole by ReadTextLines itself.
class TextLineReader {
public:
    // The file at `path`: a regular file of at most `limit` bytes, opened
    // without waiting on a pipe. It is read through once at once, to find
    // its encoding and refuse what is no text. Throws FileError.
    static TextLineReader file(const QString& path, qint64 limit);
    // Bytes already in memory (a downloaded body); throws FileError naming
    // `source` when they are no text.
    static TextLineReader bytes(QByteArray bytes, const QString& source);

    TextLineReader(TextLineReader&&) noexcept;
    TextLineReader& operator=(TextLineReader&&) noexcept;
    ~TextLineReader();

    // Hands each line to `line`, in order, from the first; `line` returns
    // false to stop. Throws FileError when the file cannot be read.
    void forEachLine(const std::function<bool(const QString& line)>& line) const;

private:
    enum class Encoding { Utf8, Latin1, Whole };
    TextLineReader() = default;
    // Finds the encoding, reading the text through once.
    void inspect();
    // Hands each piece of the bytes to `piece`, which returns false to stop.
    void forEachPiece(const std::function<bool(const QByteArray& piece)>& piece) const;

    QString m_path;
    std::unique_ptr<QFile> m_file; // or, for bytes in memory:
    QByteArray m_bytes;
    Encoding m_encoding = Encoding::Utf8;
    QStringList m_whole; // the lines of a text decoded whole
};
