// What sets one terrain set apart from another: the painters are the same for all.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "content/toolkit/ramp.h"
#include "platform/base/colour.h"

namespace content {

// Any palette entries, from dark to light.
struct Shades {
    std::vector<int> colours;

    // The entry for a lightness from 0 to 1: the nearest, or dithered for the pixel (x, y).
    int at(double light) const { return colours[steps().at(light)]; }
    int at(double light, int x, int y) const { return colours[steps().at(light, x, y)]; }

private:
    Ramp steps() const { return {0, static_cast<int>(colours.size()) - 1}; }
};

enum class Climate { kMild, kFrozen, kSodden };

struct TerrainItemText {
    std::string_view name;
    std::string_view description;
};

struct Land {
    std::string_view folder;
    std::string_view longName;
    Climate climate;
    Rgb shadowTint;  // what white looks like in shadow

    double openLight;  // of open land among the shades of `ground`

    Shades ground;
    Shades bank;
    Shades beach;
    Shades water;  // the deep, the shallows and at last the foam
    Shades mire;
    Shades pool;
    Shades reeds;
    Shades leaves;
    Shades otherLeaves;
    Shades needles;
    Shades hill;
    Shades rock;
    Shades scree;
    Shades cap;  // what lies on the peaks
    Shades road;
    Shades masonry;
    Shades blossom;

    // Colour schemes keep to the entries below 192, and a relief has seven.
    int overviewRoad;
    Shades overviewHills;
    Shades overviewPeaks;

    std::array<TerrainItemText, common::kTerrainItemCount> items;
};

// Grasslands first.
const std::array<Land, 3>& lands();

}  // namespace content
