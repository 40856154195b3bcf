#pragma once

namespace builder {

// The Load command: lists the scenarios with their figures, and loads the one that is chosen.
void initLoadScenario();

}  // namespace builder
