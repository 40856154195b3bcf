// The flat tiles. `variant` is any number: tiles of different variants still join.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"

namespace content {

Canvas plainTile(const Land& land, int variant);
Canvas waterTile(const Land& land, int corners, int variant);

// A marsh has no shapes, so its pools end just short of the edges, which are open land.
Canvas marshTile(const Land& land, int variant);
Canvas pondTile(const Land& land, int variant);

}  // namespace content
