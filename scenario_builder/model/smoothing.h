// Smoothing gives every square the tile of its terrain that fits its neighbours, joins the roads
// and builds bridges.
#pragma once

#include "scenario_builder/model/scenario.h"

namespace builder {

// The shape for the neighbours that share a square's terrain, or `kNoShape`. Bit 0 of the mask is
// the south, and the bits go on by the east and the north to the south-west.
int shapeOfMask(int mask);

// Changes only the squares of `area`, but reads their neighbours too. A mountain too thin for any
// shape becomes hills or plain, as the terrain set's flag says.
void smoothArea(Rect area, bool hillsAroundMountains, const Dice& dice);

}  // namespace builder
