#include "TextLines.h"

#include "FileError.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

QString decode(const QByteArray& bytes, const QString& path) {
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked); // drops the mark
        return decoder.decode(bytes);
    }
    if (bytes.contains('\0'))
        throw FileError(FileError::NotText, path, QStringLiteral("It holds NUL bytes."));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

} // namespace

QStringList DecodeTextLines(const QByteArray& bytes, const QString& path) {
    QString text = decode(bytes, path);
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (lines.last().isEmpty())
        lines.removeLast(); // the break that ends the last line
    return lines;
}

QStringList ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::CannotOpen, path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(FileError::CannotOpen, path, file.errorString());
    return DecodeTextLines(bytes, path);
}
