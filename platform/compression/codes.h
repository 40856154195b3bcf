// The fixed codes of the imploded stream. Bits fill each byte from its lowest bit.
#pragma once

#include <array>
#include <cstdint>

namespace compression {

constexpr int kBinaryMode = 0;
constexpr int kSmallestDistanceBits = 4;
constexpr int kLargestDistanceBits = 6;
constexpr int kDictionarySize = 64 << kLargestDistanceBits;

constexpr int kShortestMatch = 2;
constexpr int kShortMatchDistanceBits = 2;
constexpr int kLongestMatch = 518;
constexpr int kEndOfStream = 519;  // as a length

// `bits` holds the code with its first bit lowest, ready for the stream.
struct Code {
    std::uint32_t bits = 0;
    int size = 0;
};

// Each code follows the one before it, counting down from all ones, shortest first.
template <std::size_t N>
constexpr std::array<Code, N> codesOfSizes(const std::array<int, N>& sizes) {
    std::array<Code, N> codes{};
    std::uint32_t next = 0;
    for (int size = 1; size <= 8; ++size, next <<= 1) {
        for (std::size_t symbol = 0; symbol < N; ++symbol) {
            if (sizes[symbol] != size) continue;
            codes[symbol].size = size;
            for (int bit = 0; bit < size; ++bit) {
                codes[symbol].bits |= (~next >> (size - 1 - bit) & 1) << bit;
            }
            ++next;
        }
    }
    return codes;
}

// A length code stands for `first` plus a number in `extraBits` more bits.
struct LengthRange {
    int first;
    int extraBits;
};

constexpr std::array<LengthRange, 16> kLengthRanges{{{2, 0},
                                                     {3, 0},
                                                     {4, 0},
                                                     {5, 0},
                                                     {6, 0},
                                                     {7, 0},
                                                     {8, 0},
                                                     {9, 0},
                                                     {10, 1},
                                                     {12, 2},
                                                     {16, 3},
                                                     {24, 4},
                                                     {40, 5},
                                                     {72, 6},
                                                     {136, 7},
                                                     {264, 8}}};

constexpr auto kLengthCodes = codesOfSizes<16>({3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7});

// By the high part of the distance less one.
constexpr auto kDistanceCodes = [] {
    std::array<int, 64> sizes{};
    for (int high = 0; high < 64; ++high) {
        sizes[high] = high < 1 ? 2 : 4 + (high >= 3) + (high >= 7) + (high >= 22) + (high >= 48);
    }
    return codesOfSizes(sizes);
}();

}  // namespace compression
