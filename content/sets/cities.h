// The city set Valdren.
#pragma once

#include <array>

#include "content/toolkit/medium.h"

namespace content {

// The three sheets of 640 x 80: the eight sides' castles; the same castles razed; the free town
// at the left and, from x = 80, the sides' watchtowers in two rows of four.
const std::array<Canvas, 3>& citySheets();

// The set's folder, and the sheets that a new city set starts from.
void makeCities(const Medium& medium);

}  // namespace content
