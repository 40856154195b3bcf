#pragma once

#include "content/toolkit/canvas.h"

namespace content {

// The scenario's picture: `builder::gScenario` as an old chart between the sides' shields.
Canvas realmChart();

}  // namespace content
