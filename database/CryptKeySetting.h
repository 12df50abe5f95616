#pragma once

#include "Crypt.h"

#include <QString>
#include <optional>

// The cipher key is a setting ("Database/CipherKey" in the shared settings
// file), written as three 16-bit words: "0x6A3F,0x2B71,0xC5E9". The viewer and
// the scanner read the same setting, so each reads what the other wrote.
inline constexpr TCryptKey kDefaultCryptKey{0x6A3F, 0x2B71, 0xC5E9};

std::optional<TCryptKey> ParseCryptKey(const QString& text);
QString FormatCryptKey(TCryptKey key);

// The key from the settings; the built-in default when it is unset. Throws
// std::runtime_error when the setting is present but malformed, so that a
// database is never enciphered with a key nobody chose.
TCryptKey ConfiguredCryptKey();
