/*
 * Turns the cipher key setting from text into three 16-bit words and back. Parsing reports bad
 * text as an empty optional, which leaves ConfiguredCryptKey to tell an unset key, which gives the
 * default, from a malformed one, which throws.
 */
#include "CryptKeySetting.h"

#include "Settings.h"

#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>

std::optional<TCryptKey> ParseCryptKey(const QString& text) {
    const QStringList words = text.split(',');
    if (words.size() != 3)
        return std::nullopt;
    std::uint16_t values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Base 0 lets the prefix choose the base: "0x10" reads as 16 and "10" as 10. A word above
        // 65535 clears `ok`, so it is refused and not cut down.
        values[i] = words[i].trimmed().toUShort(&ok, 0);
        if (!ok)
            return std::nullopt;
    }
    return TCryptKey{values[0], values[1], values[2]};
}

QString FormatCryptKey(TCryptKey key) {
    const auto word = [](std::uint16_t w) {
        // toUpper raises the prefix along with the digits, so the prefix is put back: 0x2b71
        // becomes 0X2B71, then 0x2B71.
        return QStringLiteral("0x%1").arg(w, 4, 16, QLatin1Char('0')).toUpper().replace("0X", "0x");
    };
    return QStringList{word(key.K0), word(key.K1), word(key.K2)}.join(',');
}

TCryptKey ConfiguredCryptKey() {
    const QString text = Settings::cipherKey();
    if (text.isEmpty())
        return kDefaultCryptKey;
    if (const auto key = ParseCryptKey(text))
        return *key;
    throw std::runtime_error(
        QCoreApplication::translate(
            "CryptKeySetting", "The cipher key setting \"%1\" in %2 is not three 16-bit words.")
            .arg(text, Settings::filePath())
            .toStdString());
}
