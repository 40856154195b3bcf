#pragma once

#include <array>
#include <cstdint>

// A palette entry; each component runs from 0 to 63.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

constexpr int kPaletteSize = 256;
using Palette = std::array<Rgb, kPaletteSize>;

// Between a palette component and the 0 to 255 of picture files and displays.
constexpr std::uint8_t toEightBits(int component) {
    return static_cast<std::uint8_t>((component & 63) << 2 | (component & 63) >> 4);
}
constexpr std::uint8_t toSixBits(int component) {
    return static_cast<std::uint8_t>(component >> 2);
}
