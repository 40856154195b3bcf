// Roads and bridges.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"

namespace content {

// Transparent beside the road.
Canvas roadPiece(const Land& land, int piece);

// Half a bridge over a shore whose water covers one side's corners.
Canvas bridgeTile(const Land& land, int corners, int variant);

}  // namespace content
