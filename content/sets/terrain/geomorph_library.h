#pragma once

#include "content/sets/terrain/land.h"
#include "geomorph_editor/geomorphs.h"

namespace content {

// A few blocks of islands and mainland whose edges fit, in the land's own colours.
geomorph::GEO geomorphLibrary(const Land& land);

}  // namespace content
