// The colours of the strategic map: the whole map at 2 x 2 pixels a square.
#pragma once

#include "common/records.h"
#include "platform/kit/surface.h"
#include "scenario_builder/model/scenario.h"

namespace builder {

constexpr int kOverviewScale = 2;
constexpr int kOverviewWidth = kOverviewScale * kMapWidth;
constexpr int kOverviewHeight = kOverviewScale * kMapHeight;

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

// The overview's pixels, row by row. No value in the tables can lead outside them.
Bytes colourOverview(const MAPCOL& tables, const common::TERRINFO& info, const Dice& dice);

// Lays a band's rows of those pixels over its picture, which shows through colour 0.
void plotBand(ByteView overview, const OverviewBand& band, Surface picture);

// The square under a pixel of the overview. Beyond the far edges it is one past the last.
constexpr Point squareOfOverview(Point pixel) {
    return {std::clamp(pixel.x / kOverviewScale, 0, kMapWidth),
            std::clamp(pixel.y / kOverviewScale, 0, kMapHeight)};
}

}  // namespace builder
