// Chance that comes out the same on every build.
#pragma once

#include <cstdint>

namespace content {

constexpr std::uint32_t scramble(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^
                      static_cast<std::uint32_t>(y) * 0x85EBCA77U ^
                      static_cast<std::uint32_t>(seed) * 0xC2B2AE3DU;
    h = (h ^ h >> 15) * 0x2C1B3C6DU;
    h = (h ^ h >> 12) * 0x297A2D39U;
    return h ^ h >> 15;
}

// From 0 up to 1, unrelated from point to point.
constexpr double whiteNoise(int x, int y, int seed) { return scramble(x, y, seed) / 4294967296.0; }

// From 0 to 1, with a hill or dale about every unit. It repeats every `period` units unless 0.
double smoothNoise(double x, double y, int seed, int period = 0);

// Smooth noise with `octaves` - 1 ever finer and fainter layers on top.
double fractalNoise(double x, double y, int seed, int octaves, int period = 0);

// The level between 0 and 1 of an ordered 4 x 4 dither.
constexpr double ditherThreshold(int x, int y) {
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kOrder[y & 3][x & 3] + 0.5) / 16;
}

// A sequence of numbers. Draw at most once in an expression: the order of arguments is not fixed.
class Chance {
public:
    explicit constexpr Chance(int seed) : seed_(seed) {}

    constexpr double unit() { return whiteNoise(drawn_++, 1, seed_); }
    constexpr double real(double low, double high) { return low + unit() * (high - low); }
    constexpr int between(int low, int high) {
        return low + static_cast<int>(unit() * (high - low + 1));
    }

private:
    int seed_;
    int drawn_ = 0;
};

}  // namespace content
