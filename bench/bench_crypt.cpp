// Cipher throughput on a 64 MiB buffer, beside a minimal loop of the same
// algorithm: the library's buffer cipher should stay within 1.2x of it.
#include "Crypt.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::size_t kSize = 64u << 20;
constexpr int kRounds = 7;
constexpr TCryptKey kKey{0x6A3F, 0x2B71, 0xC5E9};

// The algorithm as plainly as it can be written.
__attribute__((noinline)) void referenceEncrypt(const std::uint8_t* in, std::uint8_t* out,
                                                std::size_t n, TCryptKey key) {
    // The running key: its high byte masks the data, and each plain byte feeds into the next key,
    // so bytes must be taken in order. With K0 = 257, K1 = 1 and K2 = 0x1234, the byte 0x10
    // becomes 0x02; the sum is cut to 0x44, and the next key is 0x4445.
    std::uint16_t k2 = key.K2;
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = in[i] ^ static_cast<std::uint8_t>(k2 >> 8);
        k2 = static_cast<std::uint16_t>(static_cast<std::uint8_t>(in[i] + k2) * key.K0 + key.K1);
    }
}

// Keeps the fastest round, the one least disturbed by other work on the machine.
template <typename Run> double bestSeconds(Run run) {
    double best = 1e9;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

} // namespace

int main() {
    // The vectors zero their memory here, so the first timed round does not pay for touching new
    // pages.
    std::vector<std::uint8_t> plain(kSize), cipher(kSize), reference(kSize), back(kSize);
    std::uint32_t seed = 12345;
    for (auto& byte : plain) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }

    const double library =
        bestSeconds([&] { EncryptBuffer(plain.data(), kSize, cipher.data(), kSize, kKey); });
    const double minimal =
        bestSeconds([&] { referenceEncrypt(plain.data(), reference.data(), kSize, kKey); });
    // Must follow the encryption, whose output it reads.
    const double decrypt =
        bestSeconds([&] { DecryptBuffer(cipher.data(), kSize, back.data(), kSize, kKey); });

    // Checks the library against the reference loop and the round trip against the input before
    // any figure is printed.
    if (cipher != reference || back != plain) {
        std::fprintf(stderr, "the cipher and the reference loop disagree\n");
        return 1;
    }
    const double mib = static_cast<double>(kSize) / (1 << 20);
    std::printf("EncryptBuffer   %8.1f MiB/s\n", mib / library);
    std::printf("DecryptBuffer   %8.1f MiB/s\n", mib / decrypt);
    std::printf("reference loop  %8.1f MiB/s\n", mib / minimal);
    // A ratio above the goal is only printed; the exit code stays 0.
    std::printf("ratio (EncryptBuffer time / reference time): %.2fx (goal: at most 1.2x)\n",
                library / minimal);
    return 0;
}
