/*
 * Enciphers or deciphers a whole file in memory and then replaces the target. CryptFile picks the
 * direction, the buffer functions compare the lengths, and transform does the work with a 16-bit
 * running state whose high byte masks each byte.
 */
#include "Crypt.h"

#include "SafeFile.h"

namespace {

// Enciphering and deciphering differ only in which byte is fed back: always
// the plain one, so both sides walk the same key stream.
template <CryptDirection Direction>
void transform(const std::uint8_t* source, std::uint8_t* target, std::size_t length,
               TCryptKey key) {
    const unsigned k0 = key.K0;
    const unsigned k1 = key.K1;
    unsigned k2 = key.K2;
    for (std::size_t i = 0; i < length; ++i) {
        // Read before the target byte is written, so source and target may be the same buffer.
        const std::uint8_t in = source[i];
        const std::uint8_t out = in ^ static_cast<std::uint8_t>(k2 >> 8);
        target[i] = out;
        const unsigned plain = Direction == CryptDirection::Encrypt ? in : out;
        // With K0 = 3, K1 = 5 and K2 = 258, the mask is 1 and plain byte 10 becomes 11; the state
        // is then (10 + 2) * 3 + 5 = 41. Deciphering 11 gives back 10 and so the same 41. The
        // product and sum stay below 2^24, so nothing overflows before the cut to 16 bits.
        k2 = (((plain + (k2 & 0xFFu)) & 0xFFu) * k0 + k1) & 0xFFFFu;
    }
}

template <CryptDirection Direction>
bool cryptBuffer(const void* source, std::size_t sourceLength, void* target,
                 std::size_t targetLength, TCryptKey key) {
    if (sourceLength != targetLength)
        return false;
    transform<Direction>(static_cast<const std::uint8_t*>(source),
                         static_cast<std::uint8_t*>(target), sourceLength, key);
    return true;
}

} // namespace

bool EncryptBuffer(const void* source, std::size_t sourceLength, void* target,
                   std::size_t targetLength, TCryptKey key) {
    return cryptBuffer<CryptDirection::Encrypt>(source, sourceLength, target, targetLength, key);
}

bool DecryptBuffer(const void* source, std::size_t sourceLength, void* target,
                   std::size_t targetLength, TCryptKey key) {
    return cryptBuffer<CryptDirection::Decrypt>(source, sourceLength, target, targetLength, key);
}

bool CryptFile(const QString& sourcePath, const QString& targetPath, TCryptKey key,
               CryptDirection direction) {
    // The source is in memory before the target is written, so both paths may name the same file.
    const QByteArray source = ReadRegularFile(sourcePath, kDatabaseFileLimit);
    // Can stay unfilled, because the lengths passed below are equal and transform then writes each
    // byte.
    QByteArray result(source.size(), Qt::Uninitialized);
    const auto size = static_cast<std::size_t>(source.size());
    const bool ok = direction == CryptDirection::Encrypt
                        ? EncryptBuffer(source.constData(), size, result.data(), size, key)
                        : DecryptBuffer(source.constData(), size, result.data(), size, key);
    // A failed write leaves the previous file whole.
    WriteFileAtomically(targetPath, result);
    return ok;
}

bool EncryptToFile(const QString& sourcePath, const QString& targetPath, TCryptKey key) {
    return CryptFile(sourcePath, targetPath, key, CryptDirection::Encrypt);
}

bool DecryptToFile(const QString& sourcePath, const QString& targetPath, TCryptKey key) {
    return CryptFile(sourcePath, targetPath, key, CryptDirection::Decrypt);
}
