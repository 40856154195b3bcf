// The shield set Valdren.
#pragma once

#include "content/toolkit/medium.h"

namespace content {

// The eight sides' shields in every size.
Canvas shieldSheet();

// The builder's own picture 66: the neutral side's shields and the blank one of no side.
Canvas neutralShieldSheet();

void makeShields(const Medium& medium);

}  // namespace content
