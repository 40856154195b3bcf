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

constexpr int kTempleTile = 11;

Canvas ornamentTile(const Land& land, int ornament);
Canvas signpostTile(const Land& land);
Canvas towerRuinTile(const Land& land);
Canvas hallRuinTile(const Land& land);
Canvas templeTile(const Land& land);

// Transparent around the mark.
Canvas portMark();

// Two tiles wide: five patches of terrain for an army to stand on, and a skiff.
Canvas smallPictures(const Land& land);

}  // namespace content
