/*
 * Steps a 64-bit linear congruential state and derives bounded numbers and array picks from its
 * high bits.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Deterministic, so every run of a benchmark works on the same data.
class BenchRandom {
public:
    explicit BenchRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint32_t next() {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(m_state >> 33);
    }
    // `n` must be above zero; the result runs from 0 to n - 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    template <typename T, std::size_t N> const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(int(N)))];
    }

private:
    std::uint64_t m_state;
};
