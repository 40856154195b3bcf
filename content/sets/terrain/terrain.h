// The terrain sets Grasslands, Ice World and Mudflats.
#pragma once

#include "content/toolkit/medium.h"

namespace content {

// A tile of Grasslands, and a road piece to lay over one; both 40 x 40 and painted once.
const Canvas& grassTile(int tile);
const Canvas& grassRoad(int piece);

// The three sets' folders, MAPCOL.DAT and EXAMPLE.PCX.
void makeTerrain(const Medium& medium);

}  // namespace content
