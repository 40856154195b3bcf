// The tiles of woods, hills and mountains. With no corner covered, a lone copse or hill.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"

namespace content {

// Full mountains that smoothing never lays, to break the pattern of a wide range by hand.
constexpr int kSummitTile = 87;
constexpr int kCragsTile = 94;

Canvas woodsTile(const Land& land, int corners, int variant);
Canvas hillsTile(const Land& land, int corners, int variant);

// The downs that a range stands on: of its shape, with whole mounds further out than hills have.
Canvas foothillsTile(const Land& land, int corners, int variant);

// Peaks over the foothills of the same corners, so that a range fades into open land as downs do.
Canvas mountainsTile(const Land& land, int corners, int tile);

}  // namespace content
