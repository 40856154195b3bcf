// The default scenario.
#pragma once

#include "content/toolkit/medium.h"

namespace content {

// SCENARIO\VALDREN, locked. It needs RANDOM.DAT and the terrain set on the medium.
void makeScenario(const Medium& medium);

}  // namespace content
