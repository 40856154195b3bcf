// The one palette of tiles, sprites and the four tools' screens.
#pragma once

#include "content/toolkit/ramp.h"
#include "library/graphics/records.h"

namespace content {

constexpr int kTransparent = 0;
constexpr int kBlack = 1;
constexpr int kWhite = 255;

constexpr Ramp kWater{14, 2};
constexpr Ramp kBlue{16, 31};
constexpr Ramp kGrey{32, 47};
constexpr Ramp kFire{48, 63};
constexpr Ramp kGreen{64, 79};
constexpr Ramp kMoss{80, 95};
constexpr Ramp kBrown{111, 96};
constexpr Ramp kPurple{112, 119};
constexpr Ramp kSkin{120, 127};

// The pixel editors do not offer these, so army and city pictures do without them.
constexpr Ramp kOlive{137, 152};
constexpr Ramp kStone{153, 168};
constexpr Ramp kTeal{181, 191};
constexpr Ramp kSlate{192, 207};
constexpr Ramp kGold{208, 223};
constexpr Ramp kDusk{224, 254};

constexpr Rgb fromHex(std::uint32_t rgb) {
    return {toSixBits(rgb >> 16 & 0xFF), toSixBits(rgb >> 8 & 0xFF), toSixBits(rgb & 0xFF)};
}

const Palette& gamePalette();

// The entry from `first` to `last` that looks most like a colour.
int nearestColour(const Palette& palette, Rgb wanted, int first = 1, int last = kPaletteSize - 1);

DarkerTable darkerTable(const Palette& palette);

}  // namespace content
