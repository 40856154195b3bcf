// The tiles that show one thing on open land, and the marks that are laid over other tiles.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"

namespace content {

// Each is its tile.
enum Ornament : int {
    kFlowersTile = 1,
    kBouldersTile,
    kBushesTile,
    kLoneTreeTile,
    kPondTile,
    kStonesTile,
    kLogTile,
    kCampTile,
};

Canvas ornamentTile(const Land& land, int ornament);
Canvas signpostTile(const Land& land);
// Tiles 10 to 12, whatever the site's kind: only its record tells a ruin from a temple.
Canvas siteTile(const Land& land, int tile);

// Transparent around the mark.
Canvas portMark();

// Two tiles wide: five patches of terrain for an army to stand on, and a skiff.
Canvas smallPictures(const Land& land);

}  // namespace content
