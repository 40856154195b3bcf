#pragma once

#include "library/core/keys.h"

namespace builder {

constexpr int kReportKey = altFunctionKey(5);

// Writes the current scenario's report into SCENDATA and says so. Nothing without a scenario.
void writeScenarioReport();

}  // namespace builder
