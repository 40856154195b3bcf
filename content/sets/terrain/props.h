// The things that stand on the ground, lit from the upper left. Each fills the size it is given.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"

namespace content {

// In a prop, a pixel that darkens what lies under it. No tile keeps this colour.
constexpr int kCastShadow = 135;

// Draws a prop and the shadow it casts.
void stand(Canvas& tile, const Land& land, const Canvas& prop, Point at);

// An empty prop with an oval shadow `depth` rows deep along its foot.
Canvas shadowed(int width, int height, int depth);

Canvas tree(const Land& land, int width, int height, int seed);
Canvas bush(const Land& land, int width, int height, int seed);
// A bush that suits the climate.
Canvas shrub(const Land& land, int width, int height, int seed);
Canvas mound(const Land& land, int width, int height, int seed);
Canvas peak(const Land& land, int width, int height, int seed);
Canvas boulder(const Land& land, int width, int height, int seed);

}  // namespace content
