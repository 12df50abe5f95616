#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// The cipher of the channel database file: a byte-wise stream cipher whose
// key stream is fed back from the plain bytes, so the enciphered file has
// exactly the length of the plain one and no header.

struct TCryptKey {
    std::uint16_t K0 = 0;
    std::uint16_t K1 = 0;
    std::uint16_t K2 = 0;
    friend bool operator==(const TCryptKey&, const TCryptKey&) = default;
};

enum class CryptDirection { Encrypt, Decrypt };

// Both return false and leave the target untouched when the lengths differ.
bool EncryptBuffer(const void* source, std::size_t sourceLength, void* target,
                   std::size_t targetLength, TCryptKey key);
bool DecryptBuffer(const void* source, std::size_t sourceLength, void* target,
                   std::size_t targetLength, TCryptKey key);

// Reads the whole source, transforms it and writes the whole target, replacing
// its contents. File errors are thrown as std::runtime_error carrying
// "Cannot open file "%s". %s" or "Cannot create file "%s". %s".
bool CryptFile(const QString& sourcePath, const QString& targetPath, TCryptKey key,
               CryptDirection direction);
bool EncryptToFile(const QString& sourcePath, const QString& targetPath, TCryptKey key);
bool DecryptToFile(const QString& sourcePath, const QString& targetPath, TCryptKey key);
