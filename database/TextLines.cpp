#include "TextLines.h"

#include "FileError.h"
#include "SafeFile.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// A surrogate without its partner is no character, and text holding one
// cannot be searched (the line split would find no break after it), so
// each becomes U+FFFD.
QString replaceLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar(kReplacement);
    }
    return text;
}

// Decoded here rather than by QStringDecoder, which passes surrogate code
// points through (two of them become a character they never were), makes
// surrogates of units beyond Unicode and drops a unit cut short. Each such
// unit becomes U+FFFD.
QString decodeUtf32(const QByteArray& bytes, bool bigEndian) {
    QString text;
    text.reserve(bytes.size() / 4);
    qsizetype at = 4; // after the mark
    for (; at + 4 <= bytes.size(); at += 4) {
        const auto byte = [&](int i) { return char32_t(quint8(bytes[at + i])); };
        const char32_t unit = bigEndian ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                                        : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
        if (unit > QChar::LastValidCodePoint || QChar::isSurrogate(unit))
            text.append(QChar(kReplacement));
        else
            text.append(QChar::fromUcs4(unit));
    }
    if (at < bytes.size())
        text.append(QChar(kReplacement));
    return text;
}

QString decode(const QByteArray& bytes, const QString& path) {
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        if (*marked == QStringConverter::Utf32LE || *marked == QStringConverter::Utf32BE)
            return decodeUtf32(bytes, *marked == QStringConverter::Utf32BE);
        QStringDecoder decoder(*marked); // drops the mark
        return replaceLoneSurrogates(decoder.decode(bytes));
    }
    if (bytes.contains('\0'))
        throw FileError(FileError::NotText, path,
                        QCoreApplication::translate("TextLines", "It holds NUL bytes."));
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
    return DecodeTextLines(ReadRegularFile(path, kImportListLimit), path);
}
