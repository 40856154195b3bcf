// How the terrain sets look on the strategic map.
#pragma once

#include "content/sets/terrain/land.h"
#include "content/toolkit/canvas.h"
#include "scenario_builder/model/records.h"

namespace content {

builder::MAPCOL overviewTables();

// Open land has colour 0 in these, so that the backdrop shows there.
std::array<common::COLORSCHEME, common::kSchemeCount> colourSchemes(const Land& land);

// Gently rolling open land, as large as the overview.
Canvas backdrop(const Land& land);

}  // namespace content
