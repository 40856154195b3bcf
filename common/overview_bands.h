// The shape of the strategic map's pictures, which a terrain set's backdrop shares.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace common {

constexpr int kOverviewWidth = 224;
constexpr int kOverviewHeight = 312;

// The overview is kept and stored as three pictures that overlap. Rows are the overview's.
struct OverviewBand {
    int top;     // the row at the top of the picture
    int height;  // of the picture
    int firstRow;
    int rows;  // these it holds in colour and shows

    // The rows that it shows, in its own picture.
    constexpr Rect shown() const { return {0, firstRow - top, kOverviewWidth, rows}; }
};

constexpr int kBandCount = 3;
constexpr std::array<OverviewBand, kBandCount> kOverviewBands{
    {{0, 114, 0, 100}, {86, 128, 100, 100}, {186, 126, 200, 112}}};

}  // namespace common
