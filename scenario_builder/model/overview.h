// The colours of the strategic map: the whole map at 2 x 2 pixels a square.
#pragma once

#include "common/overview_bands.h"
#include "common/records.h"
#include "platform/kit/surface.h"
#include "scenario_builder/model/scenario.h"

namespace builder {

using common::kBandCount, common::kOverviewBands, common::OverviewBand;
using common::kOverviewHeight, common::kOverviewWidth;

constexpr int kOverviewScale = 2;
static_assert(kOverviewWidth == kOverviewScale * kMapWidth);
static_assert(kOverviewHeight == kOverviewScale * kMapHeight);

// The overview's pixels, row by row: the same for the same map every time. No value in the tables
// can lead outside them.
Bytes colourOverview(const MAPCOL& tables, const common::TERRINFO& info);

// Lays a band's rows of those pixels over its picture, which shows through colour 0.
void plotBand(ByteView overview, const OverviewBand& band, Surface picture);

// The square under a pixel of the overview. Beyond the far edges it is one past the last.
constexpr Point squareOfOverview(Point pixel) {
    return {std::clamp(pixel.x / kOverviewScale, 0, kMapWidth),
            std::clamp(pixel.y / kOverviewScale, 0, kMapHeight)};
}

}  // namespace builder
